#include "app/editor_windows.h"

#include "editors/editors.h"
#include "ui/prompts.h"

namespace kq7::app {

EditorWindows::EditorWindows(ui::Prompts& prompts) : prompts_(prompts) {}
EditorWindows::~EditorWindows() {
    for (auto& w : windows_)
        if (w && !w->parent()) delete w;  // created without a parent: nobody else deletes it
}

void EditorWindows::createWindows(QWidget* parent) {
    for (int type = 0; type < model::kAlgorithmCount; ++type)
        if (!windows_[static_cast<std::size_t>(type)])
            windows_[static_cast<std::size_t>(type)] = editors::createEditorWindow(type, parent).release();
}

editors::EditorWindow* EditorWindows::window(int algorithmType) const {
    return model::isValidAlgorithm(algorithmType) ? windows_[static_cast<std::size_t>(algorithmType)].data() : nullptr;
}

bool EditorWindows::hasEditorWindow(int algorithmType) const { return window(algorithmType) != nullptr; }

void EditorWindows::capture(int algorithmType, model::ParameterStore& store) const {
    if (auto* w = window(algorithmType)) w->capture(store);
}

void EditorWindows::restore(int algorithmType, model::ParameterStore& store) {
    if (auto* w = window(algorithmType)) w->restore(store);
}

bool EditorWindows::runEditor(int algorithmType) {
    auto* w = window(algorithmType);
    if (!w) return false;
    prompts_.runModal(*w);
    const bool accepted = w->editorAccepted();
    w->clearEditorAccepted();
    return accepted;
}

}  // namespace kq7::app

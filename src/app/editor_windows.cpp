#include "app/editor_windows.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "editors/editors.h"
#include "forms/patch_values.h"
#include "model/slot_maps.h"
#include "ui/prompts.h"

namespace kq7::app {

EditorWindows::EditorWindows(ui::Prompts& prompts) : prompts_(prompts) {}
EditorWindows::~EditorWindows() {
    for (auto& w : windows_)
        if (w && !w->parent()) delete w;  // created without a parent: nobody else deletes it
}

void EditorWindows::createWindows(QWidget* parent) {
    started_ = true;
    parented_ = parent != nullptr;
    parent_ = parent;
}

bool EditorWindows::creatable(int algorithmType) const {
    return started_ && (!parented_ || parent_) && editors::hasEditorWindow(algorithmType);
}

editors::EditorWindow* EditorWindows::window(int algorithmType) const {
    if (!model::isValidAlgorithm(algorithmType)) return nullptr;
    auto& w = windows_[static_cast<std::size_t>(algorithmType)];
    if (!w && creatable(algorithmType)) {
        releaseOthers(algorithmType);
        w = editors::createEditorWindow(algorithmType, parent_).release();
        if (w) w->setPrompts(prompts_);  // the edit's questions and refusals
    }
    return w.data();
}

void EditorWindows::releaseOthers(int algorithmType) const {
    // Only the current algorithm's window holds values that matter (the patch's store has
    // them too): the others go with their widgets and drawing buffers, and are built again
    // from their tables, quickly, when their algorithm comes back.
    bool released = false;
    for (std::size_t t = 0; t < windows_.size(); ++t) {
        auto& other = windows_[t];
        if (static_cast<int>(t) == algorithmType || !other || other->isVisible()) continue;
        delete other.data();
        released = true;
    }
#ifdef __GLIBC__
    if (released) malloc_trim(0);  // hand the freed pages back, not only to the heap
#endif
}

bool EditorWindows::hasEditorWindow(int algorithmType) const {
    if (!model::isValidAlgorithm(algorithmType)) return false;
    return windows_[static_cast<std::size_t>(algorithmType)] || creatable(algorithmType);
}

void EditorWindows::capture(int algorithmType, model::ParameterStore& store) const {
    if (!hasEditorWindow(algorithmType)) return;
    if (auto* w = windows_[static_cast<std::size_t>(algorithmType)].data()) {
        w->capture(store);
        return;
    }
    // Not created yet: the window would hold its table's defaults, so those are captured.
    if (const auto defaults = forms::windowDefaults(algorithmType))
        for (const auto& entry : model::slotMap(algorithmType)) store.set(entry.slot, defaults->get(entry.slot));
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

QMetaObject::Connection EditorWindows::onEdited(int algorithmType, std::function<void()> handler) {
    auto* w = window(algorithmType);
    if (!w) return {};
    return QObject::connect(w, &editors::EditorWindow::edited, w, std::move(handler));
}

}  // namespace kq7::app

#include "editors/editors.h"

#include <algorithm>
#include <vector>

#include "editors/guitar_multi1_form.h"
#include "model/algorithms.h"
#include "model/parameter_store.h"

namespace kq7::editors {

namespace {
using Factory = std::unique_ptr<EditorWindow> (*)(QWidget*);

template <class Window>
std::unique_ptr<EditorWindow> make(QWidget* parent) {
    return std::make_unique<Window>(parent);
}

struct WindowEntry {
    int algorithmType;
    Factory create;
    const WindowTable& (*table)();
};

constexpr WindowEntry kWindows[] = {
    {.algorithmType = 0, .create = &make<TGuitarMulti1Form>, .table = &guitarMulti1Table},
};

const WindowEntry* entryOf(int algorithmType) {
    for (const auto& e : kWindows)
        if (e.algorithmType == algorithmType) return &e;
    return nullptr;
}
}  // namespace

std::unique_ptr<EditorWindow> createEditorWindow(int algorithmType, QWidget* parent) {
    const WindowEntry* e = entryOf(algorithmType);
    return e ? e->create(parent) : nullptr;
}

bool hasEditorWindow(int algorithmType) { return entryOf(algorithmType) != nullptr; }

const WindowTable* windowTable(int algorithmType) {
    const WindowEntry* e = entryOf(algorithmType);
    return e ? &e->table() : nullptr;
}

void captureDefaults(std::span<EditorWindow* const> windows, model::ParameterStore& store,
                     model::DefaultsTable& defaults) {
    std::vector<EditorWindow*> ordered;
    for (auto* w : windows)
        if (w && model::isValidAlgorithm(w->algorithmType())) ordered.push_back(w);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const EditorWindow* a, const EditorWindow* b) { return a->algorithmType() < b->algorithmType(); });
    for (auto* w : ordered) {
        w->capture(store);
        defaults.storeColumn(w->algorithmType(), store);
    }
}

}  // namespace kq7::editors

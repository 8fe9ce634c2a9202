#include "editors/editors.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "editors/window_classes.h"
#include "forms/windows.h"
#include "model/algorithms.h"
#include "model/parameter_store.h"

namespace kq7::editors {

namespace {
using Factory = std::unique_ptr<EditorWindow> (*)(QWidget*);

// A window class with behaviours of its own builds its table itself; EditorWindow is
// given the table.
template <class Window, const WindowTable& (*table)()>
std::unique_ptr<EditorWindow> make(QWidget* parent) {
    if constexpr (std::is_same_v<Window, EditorWindow>)
        return std::make_unique<EditorWindow>(table(), parent);
    else
        return std::make_unique<Window>(parent);
}

struct WindowEntry {
    const WindowTable& (*table)();
    Factory create;
};

constexpr WindowEntry kWindows[] = {
#define KQ7_WINDOW_ENTRY(table, windowClass) {&forms::table, &make<windowClass, &forms::table>},
    KQ7_EDITOR_WINDOWS(KQ7_WINDOW_ENTRY)
#undef KQ7_WINDOW_ENTRY
};

const WindowEntry* entryOf(int algorithmType) {
    for (const auto& e : kWindows)
        if (e.table().algorithmType == algorithmType) return &e;
    return nullptr;
}
}  // namespace

std::unique_ptr<EditorWindow> createEditorWindow(int algorithmType, QWidget* parent) {
    const WindowEntry* e = entryOf(algorithmType);
    return e ? e->create(parent) : nullptr;
}

bool hasEditorWindow(int algorithmType) { return forms::windowTable(algorithmType) != nullptr; }

const WindowTable* windowTable(int algorithmType) { return forms::windowTable(algorithmType); }

void captureDefaults(std::span<EditorWindow* const> windows, model::ParameterStore& store,
                     model::DefaultsTable& defaults) {
    captureDefaults(
        [windows](int type, model::ParameterStore& into) {
            bool found = false;
            for (auto* w : windows) {
                if (!w || w->algorithmType() != type) continue;
                w->capture(into);
                found = true;
            }
            return found;
        },
        store, defaults);
}

void captureDefaults(const std::function<bool(int algorithmType, model::ParameterStore& store)>& capture,
                     model::ParameterStore& store, model::DefaultsTable& defaults) {
    for (int type = 0; type < model::kAlgorithmCount; ++type)
        if (capture(type, store)) defaults.storeColumn(type, store);
}

}  // namespace kq7::editors

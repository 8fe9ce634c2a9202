/*
 * Chooses and builds an algorithm's editor window, and runs the start-up capture of windows into
 * the defaults table. A type with no window table gets nullptr. A listed table gets its own
 * subclass, and any other table a plain EditorWindow over it. The span overload adapts a window
 * list to the function form, which asks every type from 0 up and stores a column only where a
 * capture happened.
 */
#include "editors/editors.h"

#include <algorithm>
#include <vector>

#include "editors/guitar_multi1_form.h"
#include "editors/guitar_multi2_form.h"
#include "editors/mic_simulator_form.h"
#include "forms/windows.h"
#include "model/algorithms.h"
#include "model/parameter_store.h"

namespace kq7::editors {

namespace {
using Factory = std::unique_ptr<EditorWindow> (*)(QWidget*);

template <class Window>
std::unique_ptr<EditorWindow> make(QWidget* parent) {
    return std::make_unique<Window>(parent);
}

// The windows with numbered behaviours of their own, by their tables; every other
// registered window is an EditorWindow over its table.
struct OwnClass {
    const WindowTable& (*table)();
    Factory create;
};

constexpr OwnClass kOwnClasses[] = {
    {&forms::guitarMulti1Table, &make<TGuitarMulti1Form>},
    {&forms::guitarMulti2Table, &make<TGuitarMulti2Form>},
    {&forms::micSimulatorTable, &make<TMicSimulatorForm>},
};
}  // namespace

std::unique_ptr<EditorWindow> createEditorWindow(int algorithmType, QWidget* parent) {
    const WindowTable* table = forms::windowTable(algorithmType);
    if (!table) return nullptr;
    for (const auto& own : kOwnClasses)
        if (&own.table() == table) return own.create(parent);
    return std::make_unique<EditorWindow>(*table, parent);
}

bool hasEditorWindow(int algorithmType) { return forms::windowTable(algorithmType) != nullptr; }

void captureDefaults(std::span<EditorWindow* const> windows, model::ParameterStore& store,
                     model::DefaultsTable& defaults) {
    captureDefaults(
        [windows](int type, model::ParameterStore& into) {
            bool found = false;
            for (auto* w : windows) {
                // Null entries are skipped, and several windows of one type all capture into the
                // same store, the later ones over the earlier.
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

#pragma once
// The editor windows of the algorithms, as the application shell uses them.

#include <functional>
#include <memory>
#include <span>

#include "editors/editor_window.h"

namespace kq7::model {
class DefaultsTable;
}

namespace kq7::editors {

// The window of an algorithm, or nullptr while that algorithm's window is not built yet.
std::unique_ptr<EditorWindow> createEditorWindow(int algorithmType, QWidget* parent = nullptr);
bool hasEditorWindow(int algorithmType);

// Start-up capture of every existing window into the defaults table, in AlgorithmType
// order: each window is captured into `store` and the whole store becomes its column.
void captureDefaults(std::span<EditorWindow* const> windows, model::ParameterStore& store,
                     model::DefaultsTable& defaults);
// The same over windows reached by AlgorithmType: `capture` fills `store` from the window
// of a type and returns false when that type has no window.
void captureDefaults(const std::function<bool(int algorithmType, model::ParameterStore& store)>& capture,
                     model::ParameterStore& store, model::DefaultsTable& defaults);

}  // namespace kq7::editors

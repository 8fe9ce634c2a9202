#pragma once
// The editor windows of the algorithms, as the shell drives them.

#include <QPointer>
#include <array>

#include "app/editor_host.h"
#include "editors/editor_window.h"
#include "model/algorithms.h"

namespace kq7::ui {
class Prompts;
}

namespace kq7::app {

class EditorWindows final : public EditorHost {
public:
    // Windows are shown modally through `prompts`.
    explicit EditorWindows(ui::Prompts& prompts);
    ~EditorWindows() override;

    // Windows are created on first use, owned by `parent`; until then a capture gives what
    // a freshly created window holds, straight from its table.
    void createWindows(QWidget* parent) override;
    bool hasEditorWindow(int algorithmType) const override;
    void capture(int algorithmType, model::ParameterStore& store) const override;
    void restore(int algorithmType, model::ParameterStore& store) override;
    bool runEditor(int algorithmType) override;
    QMetaObject::Connection onEdited(int algorithmType, std::function<void()> handler) override;

    // The algorithm's window, created on first use; nullptr without one. Creating one
    // deletes the other algorithms' hidden windows: one window lives at a time.
    editors::EditorWindow* window(int algorithmType) const;

private:
    bool creatable(int algorithmType) const;
    // Deletes every hidden window but the algorithm's.
    void releaseOthers(int algorithmType) const;

    ui::Prompts& prompts_;
    // The windows belong to the parent given to createWindows (Qt deletes them with it);
    // a QPointer forgets a window once it is gone.
    mutable std::array<QPointer<editors::EditorWindow>, model::kAlgorithmCount> windows_;
    bool started_ = false;  // createWindows has run
    bool parented_ = false;
    QPointer<QWidget> parent_;
};

}  // namespace kq7::app

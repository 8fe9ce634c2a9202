#pragma once
// What an editor window offers while a musician shapes a sound: undo and redo, A/B
// compare, copy and paste of a block's values, reset and randomize. Every one works on
// snapshots of the window's captured store and changes the window through restore(), as
// a load does, so whatever listens to the window's edited() hears each change.
//
// The edit runs from the window's showing until it is hidden (OK or Cancel): A is what
// the window showed when it opened, the history starts there and is gone with the edit.

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "forms/control_table.h"
#include "model/parameter_store.h"

class QBoxLayout;
class QMenu;
class QPushButton;

namespace kq7::ui {
class Prompts;
}

namespace kq7::editors {

class EditorWindow;

class EditComfort : public QObject {
    Q_OBJECT
public:
    // Puts its buttons below OK and Cancel in `buttons`.
    EditComfort(EditorWindow& window, QBoxLayout* buttons);
    ~EditComfort() override;

    void setPrompts(ui::Prompts& prompts) { prompts_ = &prompts; }

    bool editing() const { return editing_; }
    bool canUndo() const { return editing_ && index_ > 0; }
    bool canRedo() const { return editing_ && index_ + 1 < history_.size(); }
    bool showingA() const { return showingA_; }

    void undo();
    void redo();
    // Shows A when B is shown, and B again when A is.
    void toggleAB();

    // Each is one step of the history.
    void resetWindow();
    void resetBlock(std::span<const forms::TableControl> block);
    void randomize(std::span<const forms::TableControl> block, std::uint32_t seed, int amountPercent);
    // The block's values as `show` lines, also put on the clipboard.
    QString copyBlock(std::span<const forms::TableControl> block);
    // Pastes `text` into the block; refused with the reason (reported, and returned) and
    // nothing changed when a line does not fit. Empty when pasted.
    QString pasteBlock(std::span<const forms::TableControl> block, const QString& blockTitle, const QString& text);

    // The seed of the last randomize from the window's buttons or menus.
    std::uint32_t lastSeed() const { return lastSeed_; }

    // A block's menu: copy, paste, reset, randomize.
    QMenu* blockMenu(std::vector<forms::TableControl> block, const QString& title, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin();
    void end();
    // Takes what the window shows as a step when it differs from the last one.
    void commit();
    void commitSoon();
    void apply(const model::ParameterStore& store);
    void change(const std::function<void(model::ParameterStore&)>& edit);
    model::ParameterStore captured() const;
    void randomizeWithNewSeed(std::vector<forms::TableControl> block, int amountPercent);
    void updateButtons();
    void addBlockMenus();
    ui::Prompts& prompts();

    EditorWindow& window_;
    ui::Prompts* prompts_ = nullptr;
    std::unique_ptr<ui::Prompts> ownPrompts_;
    bool editing_ = false;
    bool showingA_ = false;
    bool keyHeld_ = false;
    model::ParameterStore a_;
    model::ParameterStore shown_;  // what the window holds as far as the edit knows
    std::vector<model::ParameterStore> history_;
    std::size_t index_ = 0;
    std::uint32_t lastSeed_ = 0;
    QPushButton* undo_ = nullptr;
    QPushButton* redo_ = nullptr;
    QPushButton* ab_ = nullptr;
    QPushButton* random_ = nullptr;
};

}  // namespace kq7::editors

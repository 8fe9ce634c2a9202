#pragma once
// Bank and patch number for the patch-change command.

#include <QDialog>

class QLineEdit;
class QSpinBox;

namespace kq7::ui {
class Prompts;
}

namespace kq7::ui {
class RadioGroup;
}

namespace kq7::app {


class TPatchSelectForm : public QDialog {
    Q_OBJECT
public:
    TPatchSelectForm(ui::Prompts& prompts, QWidget* parent = nullptr);

    // Left by OK: the bank value (2..5 for Preset A, Preset B, User A, User B) and the
    // patch number 1..100.
    bool isAccepted() const { return accepted_; }
    void clearAccepted() { accepted_ = false; }
    int bankValue() const { return bank_; }
    int patchNumber() const { return patch_; }

public Q_SLOTS:
    void Button1Click();
    void Button2Click();

private:
    ui::Prompts& prompts_;
    ui::RadioGroup* bankSelect_;
    QSpinBox* upDown_;
    QLineEdit* patchEdit_;
    bool accepted_ = false;
    int bank_ = 2;
    int patch_ = 1;
};

}  // namespace kq7::app

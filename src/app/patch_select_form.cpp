/*
 * A fixed-size dialog that picks a bank from four radio buttons and a patch number 1..100 from a
 * spin box whose text cannot be typed into. OK checks the number shown in the spin box's text
 * field, stores bank and patch, and sets accepted_ before accept(). A bad number shows an error,
 * puts the spin box back to 1 and keeps the dialog open. Cancel only rejects, so the last stored
 * bank and patch stay as they were.
 */
#include "app/patch_select_form.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "ui/dialog_buttons.h"
#include "ui/prompts.h"
#include "ui/radio_group.h"

namespace kq7::app {

namespace {
constexpr int kFirstBankValue = 2;  // Preset A; then Preset B, User A, User B
}

TPatchSelectForm::TPatchSelectForm(ui::Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setObjectName(QStringLiteral("TPatchSelectForm"));
    setWindowTitle(QStringLiteral("Patch Select"));
    setFixedSize(244, 168);

    bankSelect_ = new ui::RadioGroup(QStringLiteral("Bank Select"),
                                 {QStringLiteral("Preset A"), QStringLiteral("Preset B"), QStringLiteral("User A"),
                                  QStringLiteral("User B")},
                                 1, this);
    bankSelect_->setObjectName(QStringLiteral("BankSelect"));
    bankSelect_->setItemIndex(0);

    auto* label = new QLabel(QStringLiteral("Patch No."), this);
    label->setObjectName(QStringLiteral("Label1"));
    upDown_ = new QSpinBox(this);
    upDown_->setObjectName(QStringLiteral("UpDown1"));
    upDown_->setRange(1, 100);
    upDown_->setWrapping(false);
    upDown_->setValue(1);
    // The number is chosen with the arrows (or arrow keys), not typed.
    patchEdit_ = upDown_->findChild<QLineEdit*>();
    patchEdit_->setObjectName(QStringLiteral("PatchEdit"));
    patchEdit_->setReadOnly(true);
    patchEdit_->setMaxLength(3);
    upDown_->setMinimumWidth(70);
    label->setBuddy(upDown_);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->addWidget(bankSelect_, 0, 0, 3, 1);
    grid->addWidget(label, 0, 1, Qt::AlignBottom);
    grid->addWidget(upDown_, 1, 1, Qt::AlignTop);
    grid->setRowStretch(2, 1);
    grid->addLayout(ui::dialogButtonRow(this, {"Button1", "OK"}, &TPatchSelectForm::Button1Click, {"Button2", "Cancel"},
                                    &TPatchSelectForm::Button2Click),
                    3, 0, 1, 2);
}

void TPatchSelectForm::Button1Click() {
    bool ok = false;
    const int number = patchEdit_->text().toInt(&ok);
    // The range and the read-only field keep the text to 1..100 in use, but an empty or odd text
    // still fails here; then both the spin box and its text go back to 1 and the dialog stays up.
    if (!ok || number < 1 || number > 100) {
        prompts_.message(QCoreApplication::translate("TPatchSelectForm", "入力値が不正です。"), QCoreApplication::translate("TPatchSelectForm", "エラー！"));
        upDown_->setValue(1);
        patchEdit_->setText(QStringLiteral("1"));
        return;
    }
    // Radio index 0..3 becomes bank 2..5, for example User A (index 2) gives 4; std::max turns any
    // negative index into 0, so Preset A.
    bank_ = kFirstBankValue + std::max(bankSelect_->itemIndex(), 0);
    patch_ = number;
    // accepted_ stays true until clearAccepted is called; Cancel does not reset it.
    accepted_ = true;
    accept();
}

void TPatchSelectForm::Button2Click() { reject(); }

}  // namespace kq7::app

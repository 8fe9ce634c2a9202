/*
 * A dialog for choosing one MIDI input and one MIDI output from two combo lists, where Cancel puts
 * back the selections the dialog opened with. showEvent records the selections on entry. done()
 * restores them unless OKBtnClick set accepted_, then copies the combos' current indexes into
 * inputIndex_ and outputIndex_, which the owner reads after closing. setPorts and choosePorts
 * change the lists or selections between showings and copy the indexes at once, so the stored
 * indexes always match what the combos show.
 */
#include "app/midi_device_form.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/dialog_buttons.h"

namespace kq7::app {

namespace {

// Makes an empty-selection combo with a fixed width: index -1 shows the prompt until the user
// picks a port.
QComboBox* portList(const char* name, const QStringList& ports, const QString& prompt, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setFixedWidth(361);
    list->addItems(ports);
    list->setPlaceholderText(prompt);  // shown while no port is chosen
    list->setCurrentIndex(-1);
    return list;
}

}  // namespace

TMIDI_DeviceForm::TMIDI_DeviceForm(const QStringList& inputs, const QStringList& outputs, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TMIDI_DeviceForm"));
    setWindowTitle(QCoreApplication::translate("TMIDI_DeviceForm", "MIDI　デバイスの選択"));

    auto* label1 = new QLabel(QCoreApplication::translate("TMIDI_DeviceForm", "MIDI　入力デバイス選択"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    in_ = portList("MIDI_IN_CHOICE", inputs, QCoreApplication::translate("TMIDI_DeviceForm", "MIDI　入力デバイスの選択"), this);
    label1->setBuddy(in_);
    auto* label2 = new QLabel(QCoreApplication::translate("TMIDI_DeviceForm", "MIDI　出力デバイス選択"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    out_ = portList("MIDI_OUT_CHOICE", outputs, QCoreApplication::translate("TMIDI_DeviceForm", "MIDI　出力デバイスの選択"), this);
    label2->setBuddy(out_);

    QHBoxLayout* buttons = ui::dialogButtonRow(this, {"OKBtn", "OK"}, &TMIDI_DeviceForm::OKBtnClick,
                                           {"CancelBtn", "Cancel"}, &TMIDI_DeviceForm::CancelBtnClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(label1);
    layout->addWidget(in_);
    layout->addSpacing(12);
    layout->addWidget(label2);
    layout->addWidget(out_);
    layout->addSpacing(16);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// accepted_ is set before accept() so that done() keeps the new selections instead of restoring
// the entry ones.
void TMIDI_DeviceForm::OKBtnClick() {
    accepted_ = true;
    accept();
}

void TMIDI_DeviceForm::CancelBtnClick() {
    accepted_ = false;
    reject();
}

namespace {

void replaceItems(QComboBox* list, const QStringList& ports) {
    // The selection is remembered by name, not by index, because a port may sit at another index
    // in the new list.
    const QString chosen = list->currentIndex() >= 0 ? list->currentText() : QString();
    // When the new list equals the current items, nothing is rebuilt and the selection is left
    // exactly as it is.
    if (ports == QStringList([&] {
            QStringList items;
            for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
            return items;
        }()))
        return;
    list->clear();
    list->addItems(ports);
    // For example, a chosen "B" with new ports ["C", "B"] becomes index 1; a chosen port missing
    // from the new list, or no choice at all, becomes -1.
    list->setCurrentIndex(chosen.isEmpty() ? -1 : static_cast<int>(ports.indexOf(chosen)));
}

}  // namespace

void TMIDI_DeviceForm::setPorts(const QStringList& inputs, const QStringList& outputs) {
    replaceItems(in_, inputs);
    replaceItems(out_, outputs);
    inputIndex_ = in_->currentIndex();
    outputIndex_ = out_->currentIndex();
}

void TMIDI_DeviceForm::choosePorts(int inputIndex, int outputIndex) {
    // An index past the end of a list becomes -1, so a stale index from a shorter list selects no
    // port.
    in_->setCurrentIndex(inputIndex < in_->count() ? inputIndex : -1);
    out_->setCurrentIndex(outputIndex < out_->count() ? outputIndex : -1);
    inputIndex_ = in_->currentIndex();
    outputIndex_ = out_->currentIndex();
}

void TMIDI_DeviceForm::showEvent(QShowEvent* event) {
    // Activation: the selections on entry are what Cancel returns to.
    inputIndex_ = in_->currentIndex();
    outputIndex_ = out_->currentIndex();
    QDialog::showEvent(event);
}

void TMIDI_DeviceForm::done(int result) {
    // Every way of closing (OK, Cancel, Esc, title bar) ends here.
    if (!accepted_) {
        in_->setCurrentIndex(inputIndex_);
        out_->setCurrentIndex(outputIndex_);
    }
    inputIndex_ = in_->currentIndex();
    outputIndex_ = out_->currentIndex();
    // Cleared on every close, so the next close without OK counts as a cancel.
    accepted_ = false;
    QDialog::done(result);
}

}  // namespace kq7::app

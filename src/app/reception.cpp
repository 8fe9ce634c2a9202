/*
 * Collects system-exclusive bytes from the MIDI input while a modal reception window is up, then
 * shows them as hex text in a second modal window. Calls go in order: open opens the input, then
 * listen resets the buffers, starts input, runs the reception window, and afterwards stops and
 * closes the input. onSysexReceived fills the buffers only while listening_ is set. setWindows
 * must come before listen, which reaches both windows through their pointers.
 */
#include "app/reception.h"

#include <QCoreApplication>

#include "app/midi_transport.h"
#include "app/status_log.h"
#include "protocol/typed_message.h"
#include "tools/ex_edit_form.h"
#include "tools/sys_ex_receive_form.h"
#include "ui/prompts.h"

namespace kq7::app {

Reception::Reception(MidiTransport& midi, ui::Prompts& prompts, StatusLog& log, QObject* parent)
    : QObject(parent), midi_(midi), prompts_(prompts), log_(log) {
    connect(&midi_, &MidiTransport::sysexReceived, this, &Reception::onSysexReceived);
}

void Reception::setWindows(tools::TSysExReceiveForm& receiveForm, tools::TExEditForm& exEdit) {
    receiveForm_ = &receiveForm;
    exEdit_ = &exEdit;
}

bool Reception::open() {
    // On failure open_ stays false and the last received text is kept.
    if (!midi_.openInput(port_)) return false;
    open_ = true;
    receivedText_.clear();
    log_.append(QCoreApplication::translate("Reception", "MIDI入力を開きました．受信開始ボタンで受信を始めます．"));
    return true;
}

void Reception::stop() {
    midi_.stopInput();
    listening_ = false;
}

void Reception::listen() {
    receivedText_.clear();
    received_.clear();
    pending_.clear();
    messages_ = 0;
    receiveForm_->showByteCount(0);
    receiveForm_->showMessageCount(0);
    listening_ = true;
    midi_.startInput();
    // Deliveries count only while this window is up, since listening_ is set just before it opens
    // and cleared just after.
    prompts_.runModal(*receiveForm_);
    listening_ = false;
    midi_.stopInput();
    if (receiveForm_->receiveComplete()) {
        // Lines of 16 bytes: a long dump is laid out and painted a screenful at a time.
        receivedText_ = QString::fromStdString(protocol::hexMessageLines(received_));
        log_.append(QCoreApplication::translate("Reception", "%1バイト受信しました．").arg(received_.size()));
        exEdit_->prepareViewMode(receivedText_);
        prompts_.runModal(*exEdit_);
        exEdit_->finishViewMode();
    } else {
        log_.append(QCoreApplication::translate("Reception", "受信はキャンセルされました．"));
    }
    midi_.closeInput();
    open_ = false;
    receiveForm_->clearReceiveComplete();
}

void Reception::onSysexReceived(const QByteArray& bytes) {
    // A message that arrives after the reception window closed changes nothing.
    if (!listening_) return;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    // A message longer than a block comes as full blocks and then the rest, ending with F7.
    pending_.insert(pending_.end(), data, data + bytes.size());
    // Only a chunk ending in F7 completes a message; for example chunks of 256, 256 and 40 bytes,
    // the last ending in F7, make one message of 552 bytes. Until then the byte count shown
    // includes the pending part.
    if (!pending_.empty() && pending_.back() == 0xF7) {
        received_.insert(received_.end(), pending_.begin(), pending_.end());
        pending_.clear();
        ++messages_;
        receiveForm_->showMessageCount(messages_);
    }
    receiveForm_->showByteCount(static_cast<qsizetype>(received_.size() + pending_.size()));
}

}  // namespace kq7::app

#pragma once
// System-exclusive reception: the chosen MIDI input, opened by Receive, listened to while
// the reception window is up, and every complete message received meanwhile shown in the
// message window, in order, each from a line of its own.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

namespace kq7::ui {
class Prompts;
}

namespace kq7::tools {
class TExEditForm;
class TSysExReceiveForm;
}

namespace kq7::app {

class MidiTransport;
class StatusLog;

class Reception : public QObject {
    Q_OBJECT
public:
    Reception(MidiTransport& midi, ui::Prompts& prompts, StatusLog& log, QObject* parent = nullptr);

    void setWindows(tools::TSysExReceiveForm& receiveForm, tools::TExEditForm& exEdit);
    int port() const { return port_; }
    void setPort(int inputIndex) { port_ = inputIndex; }

    // Opens the input; false when it failed (the transport has reported why).
    bool open();
    bool isOpen() const { return open_; }
    bool isListening() const { return listening_; }
    // The reception window, modal: what it completes goes to the message window to view,
    // and the input is closed afterwards either way.
    void listen();
    // Listening given up while the reception window is up.
    void stop();
    // The messages of the last reception, as hexadecimal text.
    const QString& receivedText() const { return receivedText_; }
    int receivedMessages() const { return messages_; }

private:
    void onSysexReceived(const QByteArray& bytes);

    MidiTransport& midi_;
    ui::Prompts& prompts_;
    StatusLog& log_;
    tools::TSysExReceiveForm* receiveForm_ = nullptr;
    tools::TExEditForm* exEdit_ = nullptr;
    int port_ = -1;
    bool open_ = false;
    bool listening_ = false;
    QString receivedText_;
    std::vector<std::uint8_t> received_;  // the complete messages, one after the other
    std::vector<std::uint8_t> pending_;   // the blocks so far of a message longer than a block
    int messages_ = 0;
};

}  // namespace kq7::app

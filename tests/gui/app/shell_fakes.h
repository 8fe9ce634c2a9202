#pragma once
// Fakes behind the shell's interfaces, and a prompts script that answers every message
// box, question, file dialog and modal window in order.

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "app/editor_host.h"
#include "app/midi_transport.h"
#include "app/patch_transmitter.h"
#include "app/status_log.h"
#include "support/scripted_prompts.h"
#include "ui/prompts.h"

namespace kq7::app::testing {

using kq7::testing::PromptCall;
using kq7::testing::ScriptedPrompts;

// What the user does in a window.
void click(QDialog& dialog, const char* button);
void choose(QDialog& dialog, const char* list, int index);  // combo box item
void pick(QDialog& dialog, const char* radioGroup, int index);

// The MIDI service: records each operation and delivers each message at once; an open
// can be made to fail as a driver would.
class FakeTransport : public MidiTransport {
public:
    QStringList inputs{QStringLiteral("USB MIDI In"), QStringLiteral("KQ-7 Simulator")};
    QStringList outputs{QStringLiteral("USB MIDI Out"), QStringLiteral("KQ-7 Simulator")};
    bool failOpen = false;
    // Paced: messages wait in a queue and are delivered one by one while the output closes;
    // `onDelivery` is called after each delivery notice.
    bool paced = false;
    std::function<void()> onDelivery;

    std::vector<QString> log;  // "open 1", "close", "patch 1"
    std::vector<std::vector<std::uint8_t>> sent;  // every message that reached a port, in order

    QStringList inputPortNames() const override { return inputs; }
    QStringList outputPortNames() const override { return outputs; }
    bool openOutput(int outputIndex) override;
    void sendParameterMessage(std::span<const std::uint8_t> message) override;
    void closeOutput() override;
    bool sendPatchChange(int outputIndex, int bank, int program) override;
    bool openInput(int inputIndex) override;
    void startInput() override;
    void stopInput() override;
    void closeInput() override;
    // What a device sends: delivered only while the input is started, as the service does.
    void receive(const QByteArray& message);

    bool failInputOpen = false;
    bool inputOpen = false;
    bool listening = false;

private:
    bool open_ = false;
    int delivered_ = 0;
    std::vector<std::vector<std::uint8_t>> queue_;
};

// Editor windows reduced to four controls each, mirrored in store slots 0..3.
class FakeEditors : public EditorHost {
public:
    using Controls = std::vector<std::int32_t>;
    std::set<int> withWindow{0, 3};
    std::map<int, Controls> controls;
    // One entry per showing: the user's edit of the controls, and OK (true) or Cancel.
    std::deque<std::function<bool(Controls&)>> sessions;
    std::vector<int> shown;
    int created = 0;

    static Controls initialControls(int type) { return {type * 10 + 1, type * 10 + 2, type * 10 + 3, type * 10 + 4}; }

    void createWindows(QWidget*) override;
    bool hasEditorWindow(int type) const override { return withWindow.count(type) > 0; }
    void capture(int type, model::ParameterStore& store) const override;
    void restore(int type, model::ParameterStore& store) override;
    bool runEditor(int type) override;
};

// Sends slots 0..3 to 20 01 00..03, one progress step of the shell's step each.
class FakeTransmitter : public PatchTransmitter {
public:
    std::vector<int> transmitted;
    std::vector<int> progressSeen;  // the bar's value after each step
    std::function<int()> progressValue;

    void transmit(int type, model::ParameterStore& store, PatchOutput& output) override;
};

// The status memo as a list of lines.
class ListLog final : public StatusLog {
public:
    QStringList lines;
    void clear() override { lines.clear(); }
    void append(const QString& line) override { lines << line; }
};

std::vector<std::uint8_t> patchMessage(int slot, std::int32_t value);
QString hex(std::span<const std::uint8_t> bytes);

}  // namespace kq7::app::testing

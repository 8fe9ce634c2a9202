#pragma once
// Fakes behind the shell's interfaces, and a prompts script that answers every message
// box, question, file dialog and modal window in order.

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "app/editor_host.h"
#include "app/midi_transport.h"
#include "app/patch_transmitter.h"
#include "app/status_log.h"
#include "midi/midi_service.h"
#include "support/fake_midi_backend.h"
#include "support/scripted_prompts.h"
#include "ui/prompts.h"

namespace kq7::app::testing {

using kq7::testing::PromptCall;
using kq7::testing::ScriptedPrompts;

// What the user does in a window.
void click(QDialog& dialog, const char* button);
void choose(QDialog& dialog, const char* list, int index);  // combo box item
void pick(QDialog& dialog, const char* radioGroup, int index);

// The shell's MIDI: the program's MIDI service over the tests' fake backend
// (support/fake_midi_backend.h), recording each operation. The fake lists the ports below,
// its last one named like the simulated unit; the service's own simulated unit, listed
// after them, is left out. An open can be made to fail as a driver would.
class FakeTransport : public MidiTransport {
public:
    FakeTransport();
    ~FakeTransport() override;

    QStringList inputs{QStringLiteral("USB MIDI In"), QStringLiteral("KQ-7 Simulator")};
    QStringList outputs{QStringLiteral("USB MIDI Out"), QStringLiteral("KQ-7 Simulator")};
    bool failOpen = false;
    // Paced: the messages of an operation are on their way until it closes, and their
    // delivery notices come while it closes; otherwise each is delivered before its send
    // returns. `onDelivery` is called after each delivery notice.
    bool paced = false;
    std::function<void()> onDelivery;
    // When set, an output operation delivers only its first `deliverOnly` messages: the rest
    // never arrive, as when a port stops taking data.
    std::optional<int> deliverOnly;

    std::vector<QString> log;  // "open 1", "close", "patch 1"
    std::vector<std::vector<std::uint8_t>> sent;  // every message that reached a port, in order
    std::vector<std::vector<std::uint8_t>> live;  // every message handed to the live path, in order

    QStringList inputPortNames() const override { return inputs; }
    QStringList outputPortNames() const override { return outputs; }
    void refreshPorts() override;
    bool openOutput(int outputIndex) override;
    void sendParameterMessage(std::span<const std::uint8_t> message) override;
    void closeOutput() override;
    void sendLive(int, std::span<const std::uint8_t>, std::span<const std::uint8_t> message) override {
        live.emplace_back(message.begin(), message.end());
    }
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
    // The fake lists `inputs` and `outputs`; an index past them names no port.
    void listPorts();
    static int listed(int index, const QStringList& ports) { return index < ports.size() ? index : -1; }
    // The next open fails as a driver's would, or succeeds.
    void scriptOpen(bool fail);
    // Moves what reached the fake's ports since the last look into `sent`.
    void collectSent();

    std::shared_ptr<kq7::test::FakeState> state_;
    kq7::test::FakeBackend* backend_ = nullptr;
    std::unique_ptr<midi::MidiService> service_;
    std::size_t collected_ = 0;
    bool open_ = false;
    int handed_ = 0;
    int delivered_ = 0;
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

/*
 * Builds each shell test's main window over the fixture's fakes and supplies the user's steps:
 * choosing ports, running the sound-create wizard and reading which commands are enabled. Each
 * step queues its window scripts on the prompts before calling the command that opens those
 * windows, so every modal dialog finds its answer waiting in order.
 */
#include "shell_fixture.h"

#include <QProgressBar>

#include "app/system_facts.h"
#include "protocol/message.h"

namespace kq7::app::testing {

// enabledCommands returns its names in this order, so the expected lists in tests follow it.
const QStringList kAllCommands{
    "OpenBtn",   "SaveBtn", "SaveAsBtn", "UtilitySpBt", "PatchChange",     "SendBtn",          "ReceiveBtn",
    "ReceiveSpBtn", "SoundCreate", "MidiDeviceBtn", "open1", "save1", "SaveAs", "ExitX1", "UtilitySetting1",
    "KQ7PatchChangeP1", "SendS1", "Receive1", "MIDIDevice", "UserScale2", "MIDI2", "ContensC1", "KQ7Editor1",
    "EFFECT_Setting", "SendPatch", "SendPatchBtn"};

void ShellTest::SetUp() {
    form = std::make_unique<TMainForm>(services());
    form->createWindows(SystemFacts{});
    // The bar is looked up by name on each call, so the lambda works only while form is alive.
    transmitter.progressValue = [this] { return form->findChild<QProgressBar*>("ProgressBar1")->value(); };
}

// The form is released before the fakes it was built over are destroyed with the fixture.
void ShellTest::TearDown() { form.reset(); }

void ShellTest::choosePorts(int input, int output) {
    // -1 skips a list, so a test can change only one port.
    prompts.windows.push_back({"TMIDI_DeviceForm", [=](QDialog& d) {
                                   if (input >= 0) choose(d, "MIDI_IN_CHOICE", input);
                                   if (output >= 0) choose(d, "MIDI_OUT_CHOICE", output);
                                   click(d, "OKBtn");
                               }});
    form->MidiDeviceBtnClick();
}

void ShellTest::queueWizard(int source, int type) {
    prompts.windows.push_back({"TSoundCreateForm1", [=](QDialog& d) {
                                   pick(d, "SelectPatch", source);
                                   click(d, "Next");
                               }});
    prompts.windows.push_back({"TSoundCreateForm2", [=](QDialog& d) {
                                   choose(d, "AlgorithmType", type);
                                   click(d, "Button1");
                               }});
}

// The wizard always starts from source item 1. When no session is given, none is queued, so a
// window showing would then fail in FakeEditors.
void ShellTest::createSound(int type, std::function<bool(FakeEditors::Controls&)> session) {
    queueWizard(1, type);
    if (session) editors.sessions.push_back(std::move(session));
    form->SoundCreateClick();
}

QStringList ShellTest::enabledCommands() const {
    QStringList enabled;
    for (const QString& name : kAllCommands) {
        // A command that does not exist is a non-fatal failure, and the loop goes on with the
        // rest.
        EXPECT_NE(form->command(name), nullptr) << name.toStdString();
        if (form->isCommandEnabled(name)) enabled << name;
    }
    return enabled;
}

void ShellTest::expectScriptDone() const {
    // This fails if any window script, answer or editor session is still queued.
    EXPECT_TRUE(prompts.allAnswered()) << "left: " << prompts.windows.size() << " windows, "
                                       << prompts.answers.size() << " answers; unexpected: "
                                       << prompts.unexpected.join(", ").toStdString();
    EXPECT_TRUE(editors.sessions.empty());
}

std::vector<std::uint8_t> algorithmMessage(int type) {
    // Address 20 00 00 carrying `type` is what tests expect first in the output.
    return protocol::parameterMessage({0x20, 0x00, 0x00}, type, protocol::kForm4);
}

}  // namespace kq7::app::testing

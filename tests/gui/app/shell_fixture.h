#pragma once
// A main window wired to fakes, with its windows created, and the steps a user takes.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "app/main_form.h"
#include "shell_fakes.h"

namespace kq7::app::testing {

// Every command whose enabling the main window manages.
extern const QStringList kAllCommands;

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ShellServices services() { return {prompts, midi, editors, transmitter}; }

    // Port dialog: chooses the given items (-1 leaves the list untouched) and presses OK.
    void choosePorts(int input, int output);
    // Sound create from the unit's default with algorithm `type`; `session` is the user's
    // edit in the editor window (nothing when the algorithm has no window).
    void createSound(int type, std::function<bool(FakeEditors::Controls&)> session);
    void queueWizard(int source, int type);

    QStringList enabledCommands() const;
    QStringList property() const { return form->propertyLines(); }
    void expectScriptDone() const;

    ScriptedPrompts prompts;
    FakeTransport midi;
    FakeEditors editors;
    FakeTransmitter transmitter;
    std::unique_ptr<TMainForm> form;
};

std::vector<std::uint8_t> algorithmMessage(int type);

}  // namespace kq7::app::testing

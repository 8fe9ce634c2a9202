// The patch session on its own: no main window, the fakes behind its parts.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QTemporaryDir>

#include "app/output_progress.h"
#include "app/patch_session.h"
#include "model/algorithms.h"
#include "protocol/message.h"
#include "shell_fakes.h"
#include "ui/qt_text.h"

namespace kq7::app::testing {
namespace {

using Controls = FakeEditors::Controls;
using Messages = std::vector<std::vector<std::uint8_t>>;

// Each test gets fresh fakes, and the session is built from them with a callback that appends
// every ShellEvent it raises to events, so tests can check which events fired and in what order.
class PatchSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The save and open tests write into this directory, so a failure to create it stops the
        // test here instead of failing later in less clear ways.
        ASSERT_TRUE(dir.isValid());
        // Editor windows are created with no parent widget.
        editors.createWindows(nullptr);
        // Tests expect the transport log to read "open 1", so this port number is what each send
        // asks the transport to open.
        output.setPort(1);
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The log line expected after an algorithm is chosen, built from that algorithm's name text.
    static QString algorithmLine(int type) {
        return QStringLiteral("AlgorithmType = ") + ui::qs(model::algorithm(type)->nameText);
    }
    static std::vector<std::uint8_t> algorithmMessage(int type) {
        // The message the session is expected to send first for an algorithm type; tests compare
        // it byte for byte with the first entry of midi.sent.
        return protocol::parameterMessage({0x20, 0x00, 0x00}, type, protocol::kForm4);
    }
    // The session's parts: these fakes, with the fixture's editors and transmitter.
    PatchSession::Parts parts(ui::Prompts& p, MidiTransport& m, OutputProgress& o, StatusLog& l) {
        // The session keeps these as references, so whatever is passed in must outlive it; the
        // table-driven save test passes its own prompts and log for each case.
        return {.prompts = p, .midi = m, .editors = editors, .transmitter = transmitter, .output = o, .log = l};
    }
    // A new sound of `type` whose editor window is left with OK after `edit`.
    void newSound(int type, std::function<void(Controls&)> edit) {
        // Each entry scripts one showing of an editor window; returning true stands for OK, false
        // for Cancel.
        editors.sessions.push_back([edit](Controls& c) {
            edit(c);
            return true;
        });
        // Choosing the algorithm is what shows the window, so the scripted edit runs inside this
        // call.
        session.chooseAlgorithm(type);
    }

    ScriptedPrompts prompts;
    FakeTransport midi;
    FakeEditors editors;
    FakeTransmitter transmitter;
    ListLog log;
    QProgressBar bar;
    // Declared after midi, bar and log, so they are already constructed when it takes them.
    OutputProgress output{midi, bar, log};
    std::vector<ShellEvent> events;
    // Declared after every part and after events, because members are initialized in declaration
    // order and the session needs them all built.
    PatchSession session{parts(prompts, midi, output, log), [this](ShellEvent e) { events.push_back(e); }};
    QTemporaryDir dir;
};

TEST_F(PatchSessionTest, ANewSoundSendsItsAlgorithmThenThePatchEditedFromTheDefaults) {
    session.captureDefaults();
    ASSERT_TRUE(session.defaultsCaptured());
    editors.controls[3] = {7, 7, 7, 7};  // left over from an earlier sound: the defaults replace it

    newSound(3, [](Controls& c) {
        EXPECT_EQ(c, FakeEditors::initialControls(3)) << "the window opens on the algorithm's defaults";
        c[0] = 99;
    });

    // Only control 0 was edited, so the other three values are the fake's defaults for type 3.
    EXPECT_EQ(midi.sent, (Messages{algorithmMessage(3), patchMessage(0, 99), patchMessage(1, 32), patchMessage(2, 33),
                                   patchMessage(3, 34)}));
    // The port is opened and closed twice: once for the algorithm message and once for the patch.
    EXPECT_EQ(midi.log, (std::vector<QString>{"open 1", "close", "open 1", "close"}));
    EXPECT_EQ(log.lines, (QStringList{algorithmLine(3), "エフェクトの設定を送信しました（4 メッセージ）。"}));
    EXPECT_EQ(session.algorithmType(), 3);
    EXPECT_EQ(session.store().get(0), 99);
    EXPECT_TRUE(session.hasUnsavedChanges());
    EXPECT_EQ(events, std::vector<ShellEvent>{ShellEvent::DispatcherRan});
    // The bar runs to 40 for the four patch messages, 10 per message, and ends full when all of
    // them are delivered.
    EXPECT_EQ(bar.maximum(), 40);
    EXPECT_EQ(bar.value(), 40);
    EXPECT_EQ(session.defaults().value(0, 0), 1) << "the other window's column is its own";
}

TEST_F(PatchSessionTest, CancelInTheEditorSendsNothingAndBringsTheWindowBack) {
    session.captureDefaults();
    // The first showing is accepted unchanged and sends the patch; clearing sent leaves only what
    // the cancelled showing sends.
    newSound(0, [](Controls&) {});
    midi.sent.clear();
    // The second showing zeroes the controls, then cancels.
    editors.sessions.push_back([](Controls& c) {
        c = {0, 0, 0, 0};
        return false;
    });

    session.runDispatcher();

    EXPECT_TRUE(midi.sent.empty());
    EXPECT_EQ(transmitter.transmitted, std::vector<int>{0}) << "only the first, accepted showing sent the patch";
    // Cancel restores the controls that were in place before the showing, not the zeroed ones.
    EXPECT_EQ(editors.controls[0], FakeEditors::initialControls(0));
    EXPECT_EQ(log.lines, (QStringList{algorithmLine(0), "", "エフェクトの設定はキャンセルされました。",
                                      "エフェクトの設定を行うには右クリックして下さい。"}));
    EXPECT_TRUE(session.hasUnsavedChanges());
}

TEST_F(PatchSessionTest, ASendThatStopsSaysHowFarItGotAndTheBarStaysThere) {
    struct Case {
        const char* what;
        bool failOpen;
        std::optional<int> deliverOnly;  // of each output operation
        std::size_t sent;                // the algorithm message included
        const char* lastLine;
        int bar;  // of 40
    };
    const Case cases[] = {
        {"the port stops after two of the four", false, 2, 3, "エフェクトの設定の送信は途中で止まりました（2 / 4 メッセージ）。", 20},
        {"the port does not open", true, std::nullopt, 0, "エフェクトの設定の送信は途中で止まりました（0 / 4 メッセージ）。", 0},
    };
    // The cases share the fixture's transport and log, so every transport setting is reset at the
    // start of each pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        midi.sent.clear();
        midi.failOpen = c.failOpen;
        midi.deliverOnly = c.deliverOnly;
        editors.sessions.push_back([](Controls&) { return true; });

        session.chooseAlgorithm(0);

        // With two deliveries per operation, the algorithm message goes through and then two of
        // the four patch messages do, giving 3 sent and a bar at 2/4 of 40 = 20; when the port
        // fails to open, nothing is sent and the bar stays at 0.
        EXPECT_EQ(midi.sent.size(), c.sent);
        EXPECT_EQ(log.lines.last(), c.lastLine);
        EXPECT_FALSE(log.lines.join('\n').contains("を送信しました")) << "nothing says it was sent";
        EXPECT_EQ(bar.maximum(), 40);
        EXPECT_EQ(bar.value(), c.bar);
    }
}

TEST_F(PatchSessionTest, SaveAsThenOpenBringsBackThePatchAndItsFile) {
    session.captureDefaults();
    newSound(3, [](Controls& c) { c = {5, -60, 7, 1}; });
    // Clearing the events leaves only those raised by the save and the open.
    events.clear();

    const QString file = path("lead.kq7");
    prompts.saveNames.push_back(file);
    ASSERT_TRUE(session.saveAs());
    EXPECT_EQ(session.currentFileName(), file);
    EXPECT_FALSE(session.hasUnsavedChanges());
    EXPECT_EQ(log.lines.last(), file + "を保存しました．");

    // Scrambling the editor and the store means the open has to restore both.
    editors.controls[3] = {0, 0, 0, 0};
    session.store().set(0, 0);
    prompts.openNames.push_back(file);
    session.open();

    EXPECT_EQ(session.algorithmType(), 3);
    EXPECT_EQ(session.store().get(1), -60);
    EXPECT_EQ(editors.controls[3], (Controls{5, -60, 7, 1}));
    EXPECT_EQ(log.lines.last(), file + "を開きました．");
    EXPECT_EQ(events, (std::vector<ShellEvent>{ShellEvent::SavedAs, ShellEvent::FileOpened}));
    EXPECT_TRUE(prompts.allAnswered()) << prompts.unexpected.join(", ").toStdString();
}

TEST_F(PatchSessionTest, AFileThatCannotBeReadChangesNothing) {
    session.captureDefaults();
    newSound(3, [](Controls& c) { c[0] = 12; });
    events.clear();
    const QString file = path("short.kq7");
    // A three-byte file is too short to be read as a patch.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("KQ7");
    f.close();

    // Opens the path directly, with no file dialog.
    session.openFile(file);

    EXPECT_EQ(session.algorithmType(), 3);
    EXPECT_EQ(session.store().get(0), 12);
    EXPECT_TRUE(session.currentFileName().isEmpty());
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(prompts.textsOf("message").size(), 1);
    EXPECT_TRUE(prompts.textsOf("message")[0].startsWith("エラーが発生しました．ファイル操作を行えません．\n"));
}

TEST_F(PatchSessionTest, UnsavedChangesAreSavedOnlyAfterYesAndAName) {
    struct Case {
        const char* what;
        bool changed;
        std::optional<bool> answer;
        std::optional<QString> saveName;  // "" cancels the dialog
        PatchSession::SaveAnswer expected;
        bool unsavedAfter;
    };
    using A = PatchSession::SaveAnswer;
    const Case cases[] = {
        {"nothing changed", false, std::nullopt, std::nullopt, A::NothingToSave, false},
        {"No", true, false, std::nullopt, A::Declined, true},
        {"Yes, then the dialog cancelled", true, true, QString(), A::NotSaved, true},
        {"Yes and a name", true, true, QStringLiteral("kept.kq7"), A::Saved, false},
    };
    for (const Case& c : cases) {
        // Fresh prompts and log for each case keep queued answers and log lines from leaking into
        // the next case; the session is built with no event callback.
        ScriptedPrompts casePrompts;
        ListLog caseLog;
        PatchSession s(parts(casePrompts, midi, output, caseLog));
        if (c.changed) s.runDispatcher();  // no algorithm yet: nothing shown, but the patch counts as changed
        if (c.answer) casePrompts.answers.push_back(*c.answer);
        // An empty QString from the save dialog stands for Cancel.
        if (c.saveName) casePrompts.saveNames.push_back(c.saveName->isEmpty() ? QString() : dir.filePath(*c.saveName));

        EXPECT_EQ(s.askToSaveChanges(), c.expected) << c.what;
        EXPECT_EQ(s.hasUnsavedChanges(), c.unsavedAfter) << c.what;
        // The question is asked only when there are changes.
        EXPECT_EQ(casePrompts.textsOf("question").size(), c.answer ? 1 : 0) << c.what;
        EXPECT_TRUE(casePrompts.allAnswered()) << c.what;
    }
    // Only the "Yes and a name" case writes this file.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("kept.kq7")));
}

}  // namespace
}  // namespace kq7::app::testing

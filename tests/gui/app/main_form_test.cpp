/*
 * Tests TMainForm through the ShellTest fixture, which builds the form over scripted prompts, a
 * fake MIDI transport, fake editors and a fake transmitter. Each test acts as a user would,
 * through the form's click handlers, actions or keys, then checks what the fakes recorded:
 * messages sent, ports opened, editors shown, prompts raised. It also checks the lines of the
 * status memo, the window title and the enabled commands. Dialog answers are queued in
 * prompts.windows under the dialog's object name before the action that opens them, and tests end
 * by calling expectScriptDone.
 */
#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QWindow>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "app/system_facts.h"
#include "shell_fixture.h"

namespace kq7::app::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Each step acts, then compares the full set of enabled commands, both lists sorted so order does
// not matter. Steps share one form, so each step's result depends on all the steps before it.
TEST_F(ShellTest, CommandsBecomeUsableAsTheRunGoesOn) {
    QTemporaryDir dir;
    const QString file = dir.filePath("a.kq7");
    const char* const atStart = "MidiDeviceBtn ExitX1 MIDIDevice ContensC1 KQ7Editor1";
    const char* const withPorts =
        "PatchChange SendBtn ReceiveBtn SoundCreate UtilitySpBt OpenBtn open1 UtilitySetting1 KQ7PatchChangeP1 "
        "SendS1 Receive1 UserScale2 MIDI2";
    struct Step {
        const char* what;
        std::function<void()> act;
        QString enabled;
    };
    // An output port at index 0 counts as chosen. Only a created or opened patch enables the
    // editor, the send and Save As, and only a patch with a file enables Save. After the algorithm
    // choice is cancelled, Save As stays enabled while the editor, the send and Save are disabled
    // again.
    const std::vector<Step> steps = {
        {"start", [] {}, atStart},
        {"only an input port", [&] { choosePorts(0, -1); }, QString(atStart) + " ReceiveBtn Receive1"},
        {"the first output port (index 0)", [&] { choosePorts(-1, 0); }, QString(atStart) + " " + withPorts},
        {"algorithm choice cancelled",
         [&] {
             // Item 1 of SelectPatch goes straight to the algorithm page without a patch selection
             // window; Button2 there cancels.
             prompts.windows.push_back({"TSoundCreateForm1", [](QDialog& d) {
                                            pick(d, "SelectPatch", 1);
                                            click(d, "Next");
                                        }});
             prompts.windows.push_back({"TSoundCreateForm2", [](QDialog& d) { click(d, "Button2"); }});
             form->SoundCreateClick();
         },
         QString(atStart) + " " + withPorts},
        {"sound created, editor closed with OK", [&] { createSound(0, [](auto&) { return true; }); },
         QString(atStart) + " " + withPorts + " EFFECT_Setting SendPatch SendPatchBtn SaveAs SaveAsBtn"},
        {"saved as",
         [&] {
             prompts.saveNames.push_back(file);
             form->SaveAsBtnClick();
         },
         QString(atStart) + " " + withPorts + " EFFECT_Setting SendPatch SendPatchBtn SaveAs SaveAsBtn save1 SaveBtn"},
        {"editor cancelled, then saving declined and the algorithm choice cancelled",
         [&] {
             // Even a cancelled editor leaves the patch marked as changed, so the next SoundCreate
             // first asks whether to save; the queued No answers it.
             editors.sessions.push_back([](auto&) { return false; });
             form->EFFECT_SettingClick();
             prompts.answers.push_back(false);
             prompts.windows.push_back({"TSoundCreateForm1", [](QDialog& d) {
                                            pick(d, "SelectPatch", 0);
                                            click(d, "Next");
                                        }});
             // Item 0 of SelectPatch opens the patch selection, where Button1 confirms, before the
             // algorithm page is cancelled.
             prompts.windows.push_back({"TPatchSelectForm", [](QDialog& d) { click(d, "Button1"); }});
             prompts.windows.push_back({"TSoundCreateForm2", [](QDialog& d) { click(d, "Button2"); }});
             form->SoundCreateClick();
         },
         QString(atStart) + " " + withPorts + " SaveAs SaveAsBtn"},
        {"patch file opened",
         [&] {
             prompts.openNames.push_back(file);
             form->OpenBtnClick();
         },
         QString(atStart) + " " + withPorts + " SaveAs SaveAsBtn EFFECT_Setting SendPatch SendPatchBtn save1 SaveBtn"},
    };
    for (const Step& step : steps) {
        step.act();
        // The expected names are split from one space-separated string; empty parts are skipped,
        // so double spaces do no harm.
        QStringList expected = step.enabled.split(' ', Qt::SkipEmptyParts);
        QStringList actual = enabledCommands();
        expected.sort();
        actual.sort();
        EXPECT_EQ(actual, expected) << "after: " << step.what;
    }
    expectScriptDone();
}

// The memo opens with the set-up instructions, line for line, and is read-only, with lime text (0,
// 255, 0) on black.
TEST_F(ShellTest, StatusMemoStartsWithTheSetUpTextAndIsReadOnlyLimeOnBlack) {
    const QStringList expected{"KQ-7 Editor",
                               "・はじめに",
                               "  KQ-7を次のように設定してください．",
                               "　[UTILITY]　->　[MIDI]　で",
                               "　MIDI CH = 1　,　DEVICE ID = 1",
                               "",
                               "以上",
                               "",
                               "それでは、MIDI DEVICE ボタンをおして MIDI入出力デバイスを選択して下さい．"};
    EXPECT_EQ(property(), expected);
    auto* memo = form->findChild<QPlainTextEdit*>("Property");
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(0, 255, 0));
}

// Every menu action has its shortcut; every tool button has its tool tip and an icon that is not
// null.
TEST_F(ShellTest, MenusCarryTheStandardShortcutsAndToolButtonsTheirHints) {
    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {"open1", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"save1", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"SaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"ExitX1", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"EFFECT_Setting", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"SendPatch", QKeySequence(Qt::CTRL | Qt::Key_Return)},
    };
    for (const auto& [name, keys] : shortcuts)
        EXPECT_EQ(form->findChild<QAction*>(name)->shortcut(), keys) << name;
    const std::pair<const char*, const char*> hints[] = {
        {"OpenBtn", "ﾌｧｲﾙを開く"}, {"SaveBtn", "上書き保存"}, {"SaveAsBtn", "名前を付けて保存"},
        {"UtilitySpBt", "Utility Setting"}, {"PatchChange", "Patch Change"}, {"SendBtn", "送信"},
        {"ReceiveBtn", "受信"}, {"ReceiveSpBtn", "受信開始"}, {"SendPatchBtn", "Send patch"},
    };
    for (const auto& [name, hint] : hints) {
        auto* b = form->findChild<QToolButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(hint)) << name;
        EXPECT_FALSE(b->icon().isNull()) << name;
    }
}

TEST_F(ShellTest, EnabledAndDisabledToolButtonsDifferAtAGlance) {
    // How far an icon stands from the window's background: the contrast its lines (the
    // strongest tenth of its opaque pixels) reach, and its total ink, opacity times contrast.
    const int background = qGray(form->palette().color(QPalette::Window).rgb());
    struct Ink {
        int lines = 0;
        double total = 0;
    };
    // Renders the icon at 24 by 24 pixels, scale 1, in the given mode. total adds each pixel's
    // grey contrast to the window background, weighted by its opacity. lines takes the 90th
    // percentile of the contrasts of pixels more than half opaque: with 200 such pixels it is the
    // sorted entry at index 180.
    auto ink = [background](const QIcon& icon, QIcon::Mode mode) {
        const QImage image = icon.pixmap(QSize(24, 24), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
        Ink ink;
        std::vector<int> contrasts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                const int contrast = std::abs(qGray(p) - background);
                ink.total += qAlpha(p) / 255.0 * contrast;
                if (qAlpha(p) > 128) contrasts.push_back(contrast);
            }
        std::sort(contrasts.begin(), contrasts.end());
        // An icon with no pixel more than half opaque keeps lines at 0 and so fails the check that
        // an enabled icon is not pale.
        if (!contrasts.empty()) ink.lines = contrasts[contrasts.size() * 9 / 10];
        return ink;
    };
    for (const char* name : {"OpenBtn", "SaveBtn", "SaveAsBtn", "UtilitySpBt", "PatchChange", "SendPatchBtn", "SendBtn",
                             "ReceiveBtn", "ReceiveSpBtn", "SoundCreate", "MidiDeviceBtn"}) {
        const QIcon icon = form->findChild<QToolButton*>(name)->icon();
        const Ink normal = ink(icon, QIcon::Normal), disabled = ink(icon, QIcon::Disabled);
        // 100 on the grey scale of 0 to 255 is the least contrast an enabled icon's lines must
        // have against the background.
        EXPECT_GE(normal.lines, 100) << name << ": an enabled icon is not pale";
        EXPECT_LT(disabled.total, 0.5 * normal.total) << name << ": a disabled icon is faded";
    }
}

// The form is shown first because a child widget counts as visible only while its window is. The
// first click shows the whole utility area and the second hides it again.
TEST_F(ShellTest, UtilityButtonShowsAndHidesTheUtilityArea) {
    choosePorts(-1, 1);
    form->show();
    auto* toggle = form->findChild<QToolButton*>("UtilitySpBt");
    const char* area[] = {"Bevel1", "TunerBt", "SystemEffectsBt", "ContrastBt", "NumberUDBt", "ControlBt",
                          "AssignHoldBt", "UserScaleBt", "System_GroupBox", "GlobalBt", "MidiBt", "PatchNameBt",
                          "CategoryTypeBt"};
    for (bool down : {true, false}) {
        toggle->click();
        for (const char* name : area) {
            auto* w = form->findChild<QWidget*>(name);
            ASSERT_NE(w, nullptr) << name;
            EXPECT_EQ(w->isVisible(), down) << name;
        }
    }
}

TEST_F(ShellTest, PatchChangeSendsBankSelectAndProgramChangeOnChannelOne) {
    struct Case {
        int bank;  // radio item
        int patch;
        Bytes bankSelect, programChange;
    };
    // Bank select is control 0 on channel 1, with radio item 0 sending 2 and item 3 sending 5. The
    // program number is the patch minus one, so patch 100 sends 0x63, which is 99. The log line
    // names output port 1, the one chosen.
    const Case cases[] = {
        {0, 1, {0xB0, 0x00, 0x02}, {0xC0, 0x00}},   // Preset A 1
        {3, 100, {0xB0, 0x00, 0x05}, {0xC0, 0x63}},  // User B 100
    };
    choosePorts(-1, 1);
    for (const Case& c : cases) {
        midi.sent.clear();
        prompts.windows.push_back({"TPatchSelectForm", [&](QDialog& d) {
                                       pick(d, "BankSelect", c.bank);
                                       d.findChild<QSpinBox*>("UpDown1")->setValue(c.patch);
                                       click(d, "Button1");
                                   }});
        form->PatchChangeClick();
        EXPECT_EQ(midi.sent, (std::vector<Bytes>{c.bankSelect, c.programChange}));
        EXPECT_EQ(midi.log.back(), "patch 1");
    }
    midi.sent.clear();
    // Button2 cancels the patch selection.
    prompts.windows.push_back({"TPatchSelectForm", [](QDialog& d) { click(d, "Button2"); }});
    form->PatchChangeClick();
    EXPECT_TRUE(midi.sent.empty()) << "a cancelled selection sends nothing";
    expectScriptDone();
}

TEST_F(ShellTest, ThePortDialogListsThePortsOfNowAndKeepsTheChosenOnesByName) {
    // Meanwhile the outputs gained a port before the simulator, moving it from 1 to 2, and the
    // inputs lost it. The dialog lists today's outputs, reselects the simulator at index 2 by
    // name, and selects no input (-1). Later sends log port 2.
    choosePorts(1, 1);  // the simulator, both ways
    // Meanwhile a port came before it in the outputs, and its input went away.
    midi.outputs = QStringList{"New Port", "USB MIDI Out", "KQ-7 Simulator"};
    midi.inputs = QStringList{"USB MIDI In"};
    QStringList listed;
    int chosenIn = -2, chosenOut = -2;
    prompts.windows.push_back({"TMIDI_DeviceForm", [&](QDialog& d) {
                                   auto* out = d.findChild<QComboBox*>("MIDI_OUT_CHOICE");
                                   for (int i = 0; i < out->count(); ++i) listed << out->itemText(i);
                                   chosenOut = out->currentIndex();
                                   chosenIn = d.findChild<QComboBox*>("MIDI_IN_CHOICE")->currentIndex();
                                   click(d, "OKBtn");
                               }});
    form->MidiDeviceBtnClick();
    EXPECT_EQ(listed, midi.outputs);
    EXPECT_EQ(chosenOut, 2);
    EXPECT_EQ(chosenIn, -1);
    // What is sent now goes to the same port under its new number.
    prompts.windows.push_back({"TPatchSelectForm", [](QDialog& d) { click(d, "Button1"); }});
    form->PatchChangeClick();
    EXPECT_EQ(midi.log.back(), "patch 2");
    expectScriptDone();
}

TEST_F(ShellTest, SoundCreateSendsTheAlgorithmThenTheEditedPatchFromTheDefaults) {
    struct Case {
        int type;
        const char* algorithmMessage;
        const char* nameLine;
    };
    const Case cases[] = {
        {0, "F0 41 00 00 23 12 20 00 00 00 00 00 00 60 F7", "AlgorithmType = GUITAR MULTI 1"},
        {3, "F0 41 00 00 23 12 20 00 00 00 00 00 03 5D F7", "AlgorithmType = ACOUSTIC MULTI"},
    };
    choosePorts(-1, 1);
    // Captures the default controls of every editor window, which new sounds start from.
    form->Timer1Timer();  // the defaults of every window
    ASSERT_TRUE(form->session().defaultsCaptured());
    for (const Case& c : cases) {
        midi.sent.clear();
        midi.log.clear();
        // Controls left from an earlier edit must not reach the new sound: the expected messages
        // come from initialControls with only slot 1 changed to 77.
        editors.controls[c.type] = {-5, -5, -5, -5};  // left over from an earlier edit
        // After the first case the form holds an unsaved sound, so the save question comes again
        // and is answered No.
        if (form->session().hasUnsavedChanges()) prompts.answers.push_back(false);
        createSound(c.type, [](FakeEditors::Controls& controls) {
            controls[1] = 77;
            return true;
        });
        auto expected = FakeEditors::initialControls(c.type);
        expected[1] = 77;
        // One algorithm message, then four patch messages, one per control slot. The port is
        // opened and closed once for the algorithm message and once for the patch. The two
        // algorithm messages differ only in the type byte and the byte before F7.
        ASSERT_EQ(midi.sent.size(), 5u);
        EXPECT_EQ(hex(midi.sent[0]), c.algorithmMessage);
        for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(midi.sent[slot + 1], patchMessage(slot, expected[slot]));
        EXPECT_EQ(midi.log, (std::vector<QString>{"open 1", "close", "open 1", "close"}));
        EXPECT_EQ(editors.shown.back(), c.type);
        EXPECT_EQ(property().first(), c.nameLine);
        EXPECT_EQ(form->session().algorithmType(), c.type);
        EXPECT_TRUE(form->session().hasUnsavedChanges());
        auto* bar = form->findChild<QProgressBar*>("ProgressBar1");
        // The progress reaches 10 more per patch message, up to a maximum of 40.
        EXPECT_EQ(transmitter.progressSeen, (std::vector<int>{10, 20, 30, 40}));
        EXPECT_EQ(bar->value(), 40);
        EXPECT_EQ(bar->maximum(), 40);
        transmitter.progressSeen.clear();
    }
    expectScriptDone();
}

// With paced delivery, sending only queues the messages, so every progress report made while
// queueing is 0. The bar then moves as the fake delivers each message; its value is read at each
// delivery, before that message counts.
TEST_F(ShellTest, WhilePacedMessagesAreOnTheirWayTheBarFollowsTheirDelivery) {
    choosePorts(-1, 1);
    midi.paced = true;
    auto* bar = form->findChild<QProgressBar*>("ProgressBar1");
    std::vector<int> duringDelivery;
    midi.onDelivery = [&] { duringDelivery.push_back(bar->value()); };
    createSound(0, [](auto&) { return true; });
    EXPECT_EQ(transmitter.progressSeen, (std::vector<int>{0, 0, 0, 0})) << "nothing delivered while queueing";
    // The algorithm message alone, then the four patch messages.
    EXPECT_EQ(duringDelivery, (std::vector<int>{0, 10, 20, 30, 40}));
    EXPECT_EQ(bar->value(), 40);
    expectScriptDone();
}

// After a sound is made with the controls {1, 77, 3, 4}, a cancelled edit that changed all four
// puts them back. It writes the cancel texts, sends nothing and leaves the bar at 0. The only
// transmit is still the one from creating the sound, and the patch stays unsaved.
TEST_F(ShellTest, CancelInTheEditorRestoresItsControlsAndWritesTheCancelText) {
    choosePorts(-1, 1);
    form->Timer1Timer();
    createSound(0, [](FakeEditors::Controls& c) {
        c = {1, 77, 3, 4};
        return true;
    });
    const auto sentBefore = midi.sent.size();
    editors.sessions.push_back([](FakeEditors::Controls& c) {
        c = {900, 901, 902, 903};
        return false;
    });
    form->EFFECT_SettingClick();
    EXPECT_EQ(editors.controls[0], (FakeEditors::Controls{1, 77, 3, 4}));
    EXPECT_EQ(property(), (QStringList{"AlgorithmType = GUITAR MULTI 1", "", "エフェクトの設定はキャンセルされました。",
                                       "エフェクトの設定を行うには右クリックして下さい。"}));
    EXPECT_EQ(midi.sent.size(), sentBefore) << "Cancel sends nothing";
    EXPECT_EQ(transmitter.transmitted.size(), 1u);
    EXPECT_TRUE(form->session().hasUnsavedChanges());
    EXPECT_EQ(form->findChild<QProgressBar*>("ProgressBar1")->value(), 0);
    expectScriptDone();
}

TEST_F(ShellTest, ASendAfterACancelReportsWhatWasDeliveredInsteadOfTheCancelText) {
    struct Case {
        const char* what;
        bool failOpen;
        bool paced;
        QStringList log;
    };
    const Case cases[] = {
        {"delivered at once", false, false,
         {"AlgorithmType = ACOUSTIC MULTI", "エフェクトの設定を送信しました（4 メッセージ）。"}},
        {"paced delivery", false, true,
         {"AlgorithmType = ACOUSTIC MULTI", "エフェクトの設定を送信しました（4 メッセージ）。"}},
        {"the output cannot be opened", true, false,
         {"AlgorithmType = ACOUSTIC MULTI", "MIDI ERROR No.2", "エフェクトの設定の送信は途中で止まりました（0 / 4 メッセージ）。"}},
    };
    // The sound is created with its editor cancelled, so every case starts with cancel text in the
    // memo; the OK that follows must replace that text with the count of messages delivered.
    choosePorts(-1, 1);
    createSound(3, [](auto&) { return false; });
    for (const Case& c : cases) {
        editors.sessions.push_back([](auto&) { return false; });
        form->EFFECT_SettingClick();
        ASSERT_TRUE(property().contains("エフェクトの設定はキャンセルされました。")) << c.what;
        // Only the last case fails to open the output, so a single error box is raised across all
        // cases, and its memo shows 0 of 4 messages delivered.
        midi.failOpen = c.failOpen;
        midi.paced = c.paced;
        editors.sessions.push_back([](auto&) { return true; });
        form->EFFECT_SettingClick();
        EXPECT_EQ(property(), c.log) << c.what;
    }
    EXPECT_EQ(prompts.callsOf("error").size(), 1u);
    expectScriptDone();
}

TEST_F(ShellTest, EachWindowsTitleIsItsCaption) {
    // Qt appends a display name, when one is set, to every title the window manager shows.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    // The help window is opened here, so that it exists among the windows checked below.
    form->ContensC1Click();
    const std::pair<const char*, const char*> titles[] = {
        {"TMainForm", "KQ-7 Editor"},
        {"TMIDI_DeviceForm", "MIDI　デバイスの選択"},
        {"TExEditForm", "NewFile.kqs - KQ-7 Editor"},
        {"TSysExReceiveForm", "System Exclusive Message 受信..."},
        {"TPatchSelectForm", "Patch Select"},
        {"TSoundCreateForm1", "パッチの選択"},
        {"TSoundCreateForm2", "アルゴリズムタイプの選択"},
        {"TAboutBox", "ﾊﾞｰｼﾞｮﾝ情報"},
        {"HelpWindow", "KQ-7 Editor - Help"},
    };
    for (const auto& [name, title] : titles) {
        QWidget* window = QString::fromLatin1(name) == "TMainForm" ? form.get() : form->findChild<QWidget*>(name);
        ASSERT_NE(window, nullptr) << name;
        if (window->layout()) window->layout()->activate();  // its size, as when shown
        window->winId();  // the title as the window manager is given it
        const QString shown = window->windowHandle()->title();
        EXPECT_EQ(shown, QString::fromUtf8(title)) << name;
        // A title bar's bold caption beside its icon and three buttons (about 100 pixels).
        QFont bold = window->font();
        bold.setBold(true);
        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(shown) + 100, window->width())
            << name << ": the whole title is readable in the title bar";
    }
}

// Three ways of cancelling SoundCreate. Cancelling the patch selection or the first page leaves
// the memo as it was and sends nothing. Cancelling the algorithm page after a confirmed patch
// selection has already sent that patch change, bank 2 and program 0, and leaves the memo with
// only the cancel text and no algorithm type (-1).
TEST_F(ShellTest, CancelledChoicesEndSoundCreateWithTheirTexts) {
    choosePorts(-1, 1);
    const QStringList intro = property();
    // "Select Patch" with the patch selection cancelled: no algorithm page, no text.
    prompts.windows.push_back({"TSoundCreateForm1", [](QDialog& d) {
                                   pick(d, "SelectPatch", 0);
                                   click(d, "Next");
                               }});
    prompts.windows.push_back({"TPatchSelectForm", [](QDialog& d) { click(d, "Button2"); }});
    form->SoundCreateClick();
    EXPECT_EQ(property(), intro);
    EXPECT_TRUE(midi.sent.empty());

    // The first page cancelled.
    prompts.windows.push_back({"TSoundCreateForm1", [](QDialog& d) { click(d, "Cancel"); }});
    form->SoundCreateClick();
    EXPECT_EQ(property(), intro);

    // The algorithm page cancelled after a patch change.
    prompts.windows.push_back({"TSoundCreateForm1", [](QDialog& d) { click(d, "Next"); }});
    prompts.windows.push_back({"TPatchSelectForm", [](QDialog& d) { click(d, "Button1"); }});
    prompts.windows.push_back({"TSoundCreateForm2", [](QDialog& d) {
                                   choose(d, "AlgorithmType", 5);
                                   click(d, "Button2");
                               }});
    form->SoundCreateClick();
    EXPECT_EQ(property(), QStringList{"アルゴリズムタイプの選択はキャンセルされました。"});
    EXPECT_EQ(midi.sent, (std::vector<Bytes>{{0xB0, 0x00, 0x02}, {0xC0, 0x00}}));
    EXPECT_EQ(form->session().algorithmType(), -1);
    expectScriptDone();
}

// Each case builds a new form so that it starts from one unsaved sound. Only a save that was
// actually written clears the changes and enables Save; a cancelled save dialog or a No leaves the
// patch unsaved and Save disabled, since the patch has no file.
TEST_F(ShellTest, UnsavedChangesPromptPaths) {
    QTemporaryDir dir;
    struct Case {
        const char* what;
        bool answer;
        QString saveName;  // empty: the save dialog is cancelled
        bool saved, unsavedAfter, saveEnabledAfter;
    };
    const Case cases[] = {
        {"Yes, then saved", true, dir.filePath("yes.kq7"), true, false, true},
        {"Yes, then the save dialog cancelled", true, QString(), false, true, false},
        {"No", false, QString(), false, true, false},
    };
    for (const Case& c : cases) {
        // Replacing the form destroys the previous one; createWindows builds the form's windows,
        // which the steps below use.
        form = std::make_unique<TMainForm>(services());
        form->createWindows(SystemFacts{});
        choosePorts(-1, 1);
        prompts.calls.clear();
        createSound(0, [](auto&) { return true; });
        ASSERT_TRUE(form->session().hasUnsavedChanges());
        prompts.answers.push_back(c.answer);
        if (c.answer) prompts.saveNames.push_back(c.saveName);
        prompts.windows.push_back({"TSoundCreateForm1", [](QDialog& d) { click(d, "Cancel"); }});
        form->SoundCreateClick();
        const auto questions = prompts.callsOf("question");
        ASSERT_EQ(questions.size(), 1u) << c.what;
        EXPECT_EQ(questions[0].text, "設定が変更されています保存しますか？");
        EXPECT_EQ(!c.saveName.isEmpty() && QFileInfo::exists(c.saveName), c.saved) << c.what;
        EXPECT_EQ(form->session().hasUnsavedChanges(), c.unsavedAfter) << c.what;
        EXPECT_EQ(form->isCommandEnabled("save1"), c.saveEnabledAfter) << c.what;
        EXPECT_EQ(form->isCommandEnabled("SaveBtn"), c.saveEnabledAfter) << c.what;
        expectScriptDone();
    }
}

// With nothing to save, Exit closes without asking. With unsaved changes it asks once, and the
// window stays open only when the answer was Yes but no file was written. That happens when the
// save dialog is cancelled, or when its folder "missing" does not exist and the write fails.
TEST_F(ShellTest, ExitAsksOnceAboutUnsavedChangesAndStaysOnlyWhenTheSaveWasNotDone) {
    QTemporaryDir dir;
    choosePorts(-1, 1);
    form->show();
    form->ExitX1Click();
    EXPECT_TRUE(prompts.callsOf("question").empty()) << "nothing to save";
    EXPECT_FALSE(form->isVisible());

    struct Case {
        const char* what;
        bool answer;
        QString saveName;  // empty: the save dialog is cancelled
        bool closed;
    };
    const Case cases[] = {
        {"No", false, QString(), true},
        {"Yes, saved", true, dir.filePath("exit.kq7"), true},
        {"Yes, but the save dialog cancelled", true, QString(), false},
        {"Yes, but the file cannot be written", true, dir.filePath("missing/exit.kq7"), false},
    };
    for (const Case& c : cases) {
        form = std::make_unique<TMainForm>(services());
        form->createWindows(SystemFacts{});
        choosePorts(-1, 1);
        form->show();
        createSound(0, [](auto&) { return true; });
        prompts.calls.clear();
        prompts.answers.push_back(c.answer);
        if (c.answer) prompts.saveNames.push_back(c.saveName);
        form->ExitX1Click();
        EXPECT_EQ(prompts.callsOf("question").size(), 1u) << c.what;
        EXPECT_EQ(!form->isVisible(), c.closed) << c.what;
        // The patch stays unsaved unless the named file now exists, that is, unless the save was
        // written.
        EXPECT_EQ(form->session().hasUnsavedChanges(), c.saveName.isEmpty() || !QFileInfo::exists(c.saveName)) << c.what;
        expectScriptDone();
        prompts.calls.clear();
    }
}

// When the output cannot be opened, each of the two operations, the algorithm message and the
// patch, raises its own error box and logs the error line, and no message is sent.
TEST_F(ShellTest, OutputOpenFailureIsShownOncePerOperationAndNothingIsSent) {
    choosePorts(-1, 1);
    midi.failOpen = true;
    createSound(0, [](auto&) { return true; });
    EXPECT_EQ(prompts.callsOf("error").size(), 2u) << "algorithm message and patch: one box each";
    EXPECT_TRUE(form->propertyLines().contains("MIDI ERROR No.2"));
    EXPECT_TRUE(midi.sent.empty());
    expectScriptDone();
}

// Run > Send patch, its tool button and its keys send the patch the window holds: the
// messages EFFECT SETTING's OK sends, without showing the window or marking the patch
// changed. After File > Open that is the opened file's patch.
TEST_F(ShellTest, SendPatchSendsWhatTheEffectSettingsOkSends) {
    QTemporaryDir dir;
    const QString file = dir.filePath("lead.kq7");
    choosePorts(-1, 1);
    form->show();
    // Keys as the user presses them in the main window (the dialogs shown meanwhile took
    // the focus away).
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }));
        QTest::keyClick(form.get(), key, modifiers);
    };
    createSound(3, [](FakeEditors::Controls& c) {
        c[1] = 77;
        return true;
    });
    prompts.saveNames.push_back(file);
    form->SaveAsBtnClick();
    auto* bar = form->findChild<QProgressBar*>("ProgressBar1");

    midi.sent.clear();
    editors.sessions.push_back([](auto&) { return true; });
    form->EFFECT_SettingClick();
    // What EFFECT SETTING's OK sent and wrote is the reference that every other way of sending
    // must match exactly.
    const auto okSent = midi.sent;
    const QStringList okLog = property();
    ASSERT_EQ(okSent.size(), 4u);
    EXPECT_EQ(okSent[1], patchMessage(1, 77));
    // Saving first makes the patch unsaved state false, so a send that wrongly marked the patch
    // changed would show.
    form->SaveBtnClick();
    ASSERT_FALSE(form->session().hasUnsavedChanges());

    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"Run > Send patch", [&] { form->findChild<QAction*>("SendPatch")->trigger(); }},
        {"the tool button", [&] { form->findChild<QToolButton*>("SendPatchBtn")->click(); }},
        {"Ctrl+Return", [&] { press(Qt::Key_Return, Qt::ControlModifier); }},
        {"Ctrl+Enter on the keypad", [&] { press(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier); }},
    };
    for (const Case& c : cases) {
        midi.sent.clear();
        // The bar is reset before each send, so that reaching 40 proves this send moved it.
        bar->setValue(0);
        const std::size_t shown = editors.shown.size();
        const bool unsaved = form->session().hasUnsavedChanges();
        c.act();
        EXPECT_EQ(midi.sent, okSent) << c.what;
        EXPECT_EQ(property(), okLog) << c.what;
        EXPECT_EQ(editors.shown.size(), shown) << c.what << ": the editor window is not shown";
        EXPECT_EQ(form->session().hasUnsavedChanges(), unsaved) << c.what;
        EXPECT_EQ(bar->value(), 40) << c.what;
    }

    // Another sound, then the saved patch opened: its messages go.
    createSound(0, [](auto&) { return true; });
    prompts.openNames.push_back(file);
    form->OpenBtnClick();
    midi.sent.clear();
    form->findChild<QAction*>("SendPatch")->trigger();
    EXPECT_EQ(midi.sent, okSent) << "after File > Open";

    // Ctrl+E opens EFFECT SETTING from the Run menu as the status area's item does.
    editors.sessions.push_back([](auto&) { return false; });
    // The opened patch is type 3, so Ctrl+E must show the type-3 editor.
    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(editors.shown.back(), 3);
    const QList<QAction*> inRunMenu = form->findChild<QMenu*>("RunMenu")->actions();
    EXPECT_TRUE(inRunMenu.contains(form->findChild<QAction*>("EFFECT_Setting")));
    EXPECT_TRUE(inRunMenu.contains(form->findChild<QAction*>("SendPatch")));
    expectScriptDone();
}

// The title bar: the program's name until the patch has a file, then the file's name
// before it; marked while the patch has changes that are not saved.
TEST_F(ShellTest, TheTitleBarNamesThePatchFileAndMarksUnsavedChanges) {
    QTemporaryDir dir;
    choosePorts(-1, 1);
    // winId creates the native window, so that windowHandle and its title exist before anything is
    // shown.
    form->winId();
    auto title = [&] { return form->windowHandle()->title(); };
    struct Step {
        const char* what;
        std::function<void()> act;
        QString title;
    };
    // Steps share one form: the title is the program's name until the patch has a file, then the
    // file name with an em dash before the program's name. An asterisk follows the name while
    // changes are unsaved, and Save As or Open switches the name.
    const std::vector<Step> steps = {
        {"start", [] {}, "KQ-7 Editor"},
        {"a new sound, not saved", [&] { createSound(0, [](auto&) { return true; }); }, "KQ-7 Editor*"},
        {"saved as",
         [&] {
             prompts.saveNames.push_back(dir.filePath("Lead.KQ7"));
             form->SaveAsBtnClick();
         },
         "Lead.KQ7 \u2014 KQ-7 Editor"},
        {"edited again",
         [&] {
             editors.sessions.push_back([](auto&) { return false; });
             form->EFFECT_SettingClick();
         },
         "Lead.KQ7* \u2014 KQ-7 Editor"},
        {"saved", [&] { form->SaveBtnClick(); }, "Lead.KQ7 \u2014 KQ-7 Editor"},
        {"saved under another name",
         [&] {
             prompts.saveNames.push_back(dir.filePath("Copy.KQ7"));
             form->SaveAsBtnClick();
         },
         "Copy.KQ7 \u2014 KQ-7 Editor"},
        {"the first opened again",
         [&] {
             prompts.openNames.push_back(dir.filePath("Lead.KQ7"));
             form->OpenBtnClick();
         },
         "Lead.KQ7 \u2014 KQ-7 Editor"},
        {"a save that fails leaves the mark",
         [&] {
             editors.sessions.push_back([](auto&) { return true; });
             form->EFFECT_SettingClick();
             // A folder now stands where the file was, so the save cannot write, and the asterisk
             // must stay.
             ASSERT_TRUE(QFile::remove(dir.filePath("Lead.KQ7")));
             ASSERT_TRUE(QDir().mkdir(dir.filePath("Lead.KQ7")));
             form->SaveBtnClick();
         },
         "Lead.KQ7* \u2014 KQ-7 Editor"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(title(), step.title) << step.what;
    }
    // Exactly one prompt, an error or a message, is allowed across all steps: the one for the
    // failed save.
    EXPECT_EQ(prompts.callsOf("error").size() + prompts.callsOf("message").size(), 1u) << "the failed save";
    prompts.calls.clear();
}

// With no output port chosen (a patch opened from the command line before the port
// dialog), a send says so and leaves the bar empty: nothing left the program.
TEST_F(ShellTest, WithNoOutputPortASendLeavesTheBarEmpty) {
    QTemporaryDir dir;
    const QString file = dir.filePath("opened.kq7");
    {
        QFile patch(file);
        ASSERT_TRUE(patch.open(QIODevice::WriteOnly));
        // 2052 zero bytes make a type-0 patch with every control at zero, which enables SendPatch
        // even though no port was chosen.
        patch.write(QByteArray(2052, '\0'));
    }
    form->openFileFromOutside(file);
    ASSERT_TRUE(form->isCommandEnabled("SendPatch"));
    auto* bar = form->findChild<QProgressBar*>("ProgressBar1");
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"EFFECT SETTING, OK",
         [&] {
             editors.sessions.push_back([](auto&) { return true; });
             form->EFFECT_SettingClick();
         }},
        {"Send patch", [&] { form->findChild<QAction*>("SendPatch")->trigger(); }},
        {"a settings window's OK",
         [&] {
             prompts.windows.push_back({"TNumberUDForm", [](QDialog& d) { click(d, "Ok_BitBtn"); }});
             form->findChild<QToolButton*>("NumberUDBt")->click();
         }},
    };
    // Each way of sending must raise exactly the one error naming the missing output port, leave
    // the bar at 0 and send nothing.
    for (const Case& c : cases) {
        prompts.calls.clear();
        c.act();
        EXPECT_EQ(prompts.textsOf("error"), QStringList{"No MIDI output port is chosen."}) << c.what;
        EXPECT_EQ(bar->value(), 0) << c.what;
        EXPECT_TRUE(midi.sent.empty()) << c.what;
    }
    expectScriptDone();
}

// A tick before createWindows captures nothing. Once the windows exist, Timer1 captures the
// defaults on its own, emits defaultsCaptureDone once and stops. The captured columns for types 0
// and 3 equal the editors' initial controls.
TEST(ShellTimer, DefaultsAreCapturedOnceOnlyAfterTheWindowsExist) {
    ScriptedPrompts prompts;
    FakeTransport midi;
    FakeEditors editors;
    FakeTransmitter transmitter;
    TMainForm form({prompts, midi, editors, transmitter});
    form.Timer1Timer();
    EXPECT_FALSE(form.session().defaultsCaptured()) << "a tick before the windows exist changes nothing";

    QSignalSpy done(&form, &TMainForm::defaultsCaptureDone);
    form.createWindows(SystemFacts{});
    ASSERT_TRUE(done.wait(5000)) << "Timer1 captures the defaults on its own";
    EXPECT_FALSE(form.findChild<QTimer*>("Timer1")->isActive());
    model::ParameterStore store;
    for (int type : {0, 3}) {
        form.session().defaults().loadColumn(type, store);
        const auto initial = FakeEditors::initialControls(type);
        for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(store.get(slot), initial[slot]) << type << "/" << slot;
    }
    // Changing the editor's controls and waiting 300 ms must not capture again: slot 0 of type 0
    // keeps its initial value 1 instead of the new 9.
    editors.controls[0] = {9, 9, 9, 9};
    QTest::qWait(300);
    form.session().defaults().loadColumn(0, store);
    EXPECT_EQ(store.get(0), 1) << "the capture runs once";
    EXPECT_EQ(done.count(), 1);
}

}  // namespace
}  // namespace kq7::app::testing

// The settings dispatcher: every utility button and Run > Utility Setting item opens its
// window, and OK sends exactly that window's messages in one output operation, with its
// progress and log lines; Cancel sends nothing.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include "model/transmit.h"
#include "protocol/message.h"
#include "settings/settings_form.h"
#include "shell_fixture.h"

namespace kq7::app::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a form-4 parameter message for the three address bytes; for example, m4(0x08, 0x00, 0x08,
// 15) is the expected CONTRAST send.
Bytes m4(std::uint8_t a1, std::uint8_t a2, std::uint8_t a3, int value) {
    return protocol::parameterMessage({a1, a2, a3}, value, protocol::kForm4);
}

// Uses EXPECT rather than ASSERT so it can return a value; a missing widget fails the test and
// yields null.
template <typename T>
T* child(QDialog& d, const char* name) {
    T* w = d.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// One settings window reached two ways, with the scripted user action, the button that confirms,
// and the exact messages OK must send.
struct SettingsCase {
    const char* button;
    const char* menuItem;
    const char* window;
    const char* caption;  // the window's title
    std::function<void(QDialog&)> user;  // what the user does before OK
    const char* ok;
    std::vector<Bytes> expected;
    int progress = 0;  // the bar's value and maximum after the send (0: left at 0)
    int maximum = 0;
};

class SettingsCommandsTest : public ShellTest {
protected:
    // Every test here starts with ports already chosen, so OK has an output to send through.
    void SetUp() override {
        ShellTest::SetUp();
        choosePorts(-1, 1);
    }
    QProgressBar* bar() { return form->findChild<QProgressBar*>("ProgressBar1"); }
};

TEST_F(SettingsCommandsTest, EveryButtonAndMenuItemOpensItsWindowAndOkSendsItsMessages) {
    // Values sent are not always the values shown: the CONTRAST spin box set to 16 is expected to
    // send 15.
    std::vector<SettingsCase> cases = {
        {"TunerBt", "TUNER1", "TTunerSettingForm", "Tuner Setting", [](QDialog&) {}, "OK",
         {m4(0x08, 0x00, 0x00, 5), m4(0x08, 0x00, 0x04, 0)}},
        {"SystemEffectsBt", "Effects1", "TEFFECTS_OFF_MD_Form", "EFFECTS OFF MD Select",
         [](QDialog& d) { pick(d, "Effects_Off_Md_Select", 0); }, "OK", {m4(0x08, 0x00, 0x0C, 0)}},
        {"ContrastBt", "Contrast1", "TContrastForm", "CONTRAST",
         [](QDialog& d) { child<QSpinBox>(d, "UpDown1")->setValue(16); }, "OK", {m4(0x08, 0x00, 0x08, 15)}},
        {"NumberUDBt", "NUMBERUD1", "TNumberUDForm", "NUMBER U/D MIN : MAX",
         [](QDialog& d) { child<QSlider>(d, "UDMAX_UB_Bar")->setValue(-100); }, "Ok_BitBtn",
         {m4(0x08, 0x00, 0x10, 0), m4(0x08, 0x00, 0x10, 101), m4(0x08, 0x00, 0x10, 201), m4(0x08, 0x00, 0x10, 301),
          m4(0x08, 0x00, 0x14, 0), m4(0x08, 0x00, 0x14, 101), m4(0x08, 0x00, 0x14, 201), m4(0x08, 0x00, 0x14, 401)},
         20, 20},
        {"ControlBt", "CONTRO1", "TControlForm", "CONTROL 1/2",
         [](QDialog& d) {
             choose(d, "Control1", 2);
             choose(d, "Control2", 4);
         },
         "BitBtn1", {m4(0x08, 0x00, 0x18, 2), m4(0x08, 0x00, 0x1C, 4)}},
        {"AssignHoldBt", "AssignHold1", "TAssignHoldForm", "ASSIGN HOLD", [](QDialog& d) { pick(d, "AssignHold", 1); },
         "OK", {m4(0x08, 0x00, 0x20, 1)}},
        {"GlobalBt", "GLOBAL1", "TGlobalSoundSettingForm", "GLOBAL SOUND SETTING", [](QDialog&) {}, "Ok_BitBtn",
         {m4(0x08, 0x01, 0x1C, 0), m4(0x08, 0x01, 0x20, 20), m4(0x08, 0x01, 0x24, 0), m4(0x08, 0x01, 0x28, 0),
          m4(0x08, 0x01, 0x2C, 40), m4(0x08, 0x01, 0x30, 0)},
         10, 10},
        {"CategoryTypeBt", "CATEGORYTYPE1", "TCategoryTypeForm", "CATEGORY TYPE", [](QDialog& d) { choose(d, "CT", 13); },
         "OK", {m4(0x20, 0x00, 0x04, 13)}},
    };
    std::vector<Bytes> scales, midiMap;
    // 60 user-scale keys at addresses 0x24 + 2k, split into 7-bit bytes; k = 59 gives 154, sent as
    // 08 01 1A, each with value 24 in form 2.
    for (int k = 0; k < 60; ++k) {
        const int offset = 0x24 + 2 * k;
        scales.push_back(protocol::parameterMessage(
            {0x08, static_cast<std::uint8_t>(offset / 128), static_cast<std::uint8_t>(offset % 128)}, 24, protocol::kForm2));
    }
    midiMap = {m4(0x08, 0x01, 0x34, 0), m4(0x08, 0x01, 0x38, 0)};
    // After two head messages, 256 entries at 0x3C + 4k, with 1 added to the middle byte; k = 17
    // gives 128, which is address 08 02 00, the patch of entry 9.
    for (int k = 0; k < 256; ++k) {
        const int offset = 0x3C + 4 * k;
        midiMap.push_back(m4(0x08, static_cast<std::uint8_t>(1 + offset / 128), static_cast<std::uint8_t>(offset % 128),
                             k == 17 ? 100 : 0));
    }
    // 60 messages are shown on a 50-step bar, so value and maximum are both 50 when the send
    // finishes.
    cases.push_back({"UserScaleBt", "UserScale1", "TUserScaleForm", "USER SCALE", [](QDialog&) {}, "BitBtn1", scales, 50, 50});
    cases.push_back({"MidiBt", "MIDI1", "TMidiForm", "MIDI",
                     [](QDialog& d) {
                         choose(d, "MPM_Select", 8);  // entry 9: its patch crosses into 08 02 00
                         child<QSpinBox>(d, "MPM_UpDown")->setValue(101);
                     },
                     "OK", midiMap, 258, 258});
    // Each case runs twice, by toolbar button and by menu item; both must act the same.
    for (const bool viaMenu : {false, true}) {
        for (const SettingsCase& c : cases) {
            SCOPED_TRACE(std::string(viaMenu ? c.menuItem : c.button));
            // Sent bytes, port log and prompt calls are cleared so each run is checked on its own.
            midi.sent.clear();
            midi.log.clear();
            prompts.calls.clear();
            prompts.windows.push_back({c.window, [&](QDialog& d) {
                                           c.user(d);
                                           click(d, c.ok);
                                       }});
            if (viaMenu)
                form->findChild<QAction*>(c.menuItem)->trigger();
            else
                form->findChild<QToolButton*>(c.button)->click();
            expectScriptDone();
            // Exactly one modal window opens per command, and its caption is the window's title.
            ASSERT_EQ(prompts.callsOf("modal").size(), 1u);
            EXPECT_EQ(prompts.callsOf("modal").front().caption, c.caption);
            EXPECT_EQ(midi.sent, c.expected);
            // A single open and close of output 1 shows that all of a window's messages go out in
            // one output operation.
            EXPECT_EQ(midi.log, (std::vector<QString>{"open 1", "close"})) << "one output operation";
            EXPECT_EQ(bar()->value(), c.progress);
            // The maximum is checked only when the case gives one; zero means the bar was not
            // used.
            if (c.maximum) {
                EXPECT_EQ(bar()->maximum(), c.maximum);
            }
        }
    }
}

// Records the messages the window would send for the values it shows now, without a port, so
// opening and changed states can be compared.
std::vector<Bytes> shownMessages(QDialog& d) {
    model::MessageRecorder r;
    static_cast<settings::SettingsForm&>(d).transmitShown(r);
    return r.messages;
}

// The messages of `after` that `before` does not hold byte for byte.
std::vector<Bytes> notIn(const std::vector<Bytes>& before, const std::vector<Bytes>& after) {
    std::vector<Bytes> out;
    for (const Bytes& m : after)
        if (std::ranges::find(before, m) == before.end()) out.push_back(m);
    return out;
}

// Send while editing in every settings window: a change sends the messages of the values
// shown that differ, Cancel sends back those of the opening, and no output operation runs.
TEST_F(SettingsCommandsTest, EveryWindowSendsItsChangesLiveAndCancelSendsTheUnitBack) {
    struct Case {
        const char* button;
        const char* window;
        std::function<void(QDialog&)> user;
        const char* cancel;
    };
    const std::vector<Case> cases{
        {"TunerBt", "TTunerSettingForm", [](QDialog& d) { choose(d, "Pitch_Select", 3); }, "Cancel"},
        {"SystemEffectsBt", "TEFFECTS_OFF_MD_Form", [](QDialog& d) { pick(d, "Effects_Off_Md_Select", 0); }, "Cancel"},
        {"ContrastBt", "TContrastForm", [](QDialog& d) { child<QSpinBox>(d, "UpDown1")->setValue(16); }, "Cancel"},
        {"NumberUDBt", "TNumberUDForm", [](QDialog& d) { child<QSlider>(d, "UDMAX_UB_Bar")->setValue(-100); },
         "Cancel_BitBtn"},
        {"ControlBt", "TControlForm", [](QDialog& d) { choose(d, "Control2", 4); }, "BitBtn2"},
        {"AssignHoldBt", "TAssignHoldForm", [](QDialog& d) { pick(d, "AssignHold", 1); }, "BitBtn2"},
        {"GlobalBt", "TGlobalSoundSettingForm", [](QDialog& d) { child<QSlider>(d, "GSS_BPM_Bar")->setValue(90); },
         "Cancel_BitBtn"},
        {"CategoryTypeBt", "TCategoryTypeForm", [](QDialog& d) { choose(d, "CT", 13); }, "CANCEL"},
        {"UserScaleBt", "TUserScaleForm",
         [](QDialog& d) {
             // Takes the first combo box whose name starts with "Scale1_" and flips it between
             // indexes 0 and 1, so it changes whatever it started at.
             auto* note = d.findChildren<QComboBox*>(QRegularExpression("^Scale1_")).value(0);
             ASSERT_NE(note, nullptr);
             note->setCurrentIndex(note->currentIndex() == 0 ? 1 : 0);
         },
         "BitBtn2"},
        {"MidiBt", "TMidiForm", [](QDialog& d) { child<QSpinBox>(d, "MPM_UpDown")->setValue(101); }, "BitBtn1"},
        {"PatchNameBt", "TPatchNameForm", [](QDialog& d) { child<QLineEdit>(d, "PN_Edit")->setText("Lead"); }, "CANCEL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        midi.sent.clear();
        midi.live.clear();
        std::vector<Bytes> opening, changed;
        std::size_t afterEdit = 0;
        prompts.windows.push_back({c.window, [&](QDialog& d) {
                                       opening = shownMessages(d);
                                       c.user(d);
                                       // Queued events run here so the live send caused by the
                                       // change happens before the shown messages are read again.
                                       QCoreApplication::processEvents();
                                       changed = shownMessages(d);
                                       // The expected live messages are those whose bytes differ
                                       // from the opening; there must be at least one.
                                       const std::vector<Bytes> expected = notIn(opening, changed);
                                       EXPECT_FALSE(expected.empty()) << "the change is one the unit hears";
                                       EXPECT_EQ(midi.live, expected);
                                       // Marks where the messages sent by Cancel begin in
                                       // midi.live.
                                       afterEdit = midi.live.size();
                                       click(d, c.cancel);
                                   }});
        form->findChild<QToolButton*>(c.button)->click();
        expectScriptDone();
        // std::min keeps the start of the range inside midi.live; what follows must be the opening
        // bytes of each message that changed.
        EXPECT_EQ(std::vector<Bytes>(midi.live.begin() + static_cast<long>(std::min(afterEdit, midi.live.size())), midi.live.end()),
                  notIn(changed, opening))
            << "Cancel sends the opening values of what changed";
        // Live sends do not count as a whole send, so midi.sent stays empty.
        EXPECT_TRUE(midi.sent.empty()) << "no whole send";
    }
}

// A send the port stops taking (or a port that does not open) ends with a line saying how
// far it got, and the bar stays there; nothing says it was sent.
TEST_F(SettingsCommandsTest, ASendThatStopsSaysHowFarItGotAndTheBarStaysThere) {
    struct Case {
        const char* what;
        std::function<void()> command;
        bool failOpen;
        std::optional<int> deliverOnly;
        const char* lastLine;
        int bar;  // the bar's value; its maximum is the messages' count
        int maximum;
    };
    // Builds a command that scripts a window so that OK is clicked, then presses the toolbar
    // button that opens it.
    const auto okIn = [this](const char* window, const char* ok, const char* button) {
        return [=, this] {
            prompts.windows.push_back({window, [ok](QDialog& d) { click(d, ok); }});
            form->findChild<QToolButton*>(button)->click();
        };
    };
    const auto sendUnitSetup = [this] { form->findChild<QAction*>("SendUnitSetup")->trigger(); };
    const Case cases[] = {
        // 60 messages in 50 steps of the bar
        {"user scale", okIn("TUserScaleForm", "BitBtn1", "UserScaleBt"), false, 20,
         "User Scaleの送信は途中で止まりました（20 / 60 メッセージ）。", 16, 50},
        {"MIDI map", okIn("TMidiForm", "OK", "MidiBt"), false, 100, "MIDIの送信は途中で止まりました（100 / 258 メッセージ）。",
         100, 258},
        {"tuner, port not opened", okIn("TTunerSettingForm", "OK", "TunerBt"), true, std::nullopt,
         "TUNERの送信は途中で止まりました（0 / 2 メッセージ）。", 0, 0},
        {"unit setup", sendUnitSetup, false, 300, "UNIT SETUPの送信は途中で止まりました（300 / 339 メッセージ）。", 300, 339},
        {"unit setup, port not opened", sendUnitSetup, true, std::nullopt,
         "UNIT SETUPの送信は途中で止まりました（0 / 339 メッセージ）。", 0, 339},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // failOpen makes the fake port refuse to open, and deliverOnly caps how many messages it
        // accepts before it stops taking them.
        midi.failOpen = c.failOpen;
        midi.deliverOnly = c.deliverOnly;
        c.command();
        expectScriptDone();
        // The last log line gives the send's name and how many of its messages got through.
        EXPECT_EQ(property().last().toStdString(), c.lastLine);
        EXPECT_FALSE(property().join('\n').contains("messages")) << "no line of a finished send";
        EXPECT_EQ(bar()->value(), c.bar);
        if (c.maximum) {
            EXPECT_EQ(bar()->maximum(), c.maximum);
        }
    }
}

// The utility area: TUNER, GLOBAL and MIDI down the left, the SYSTEM group in the middle
// (three rows, filled a column at a time), PATCH NAME and CATEGORY TYPE down the right; the
// menu lists them in the same order with two separators.
TEST_F(SettingsCommandsTest, UtilityButtonsAndMenuItemsStandInTheirOrder) {
    // Separators are listed as "-" so the grouping of menu items is checked along with their
    // order.
    QStringList menu;
    for (QAction* a : form->findChild<QMenu*>("UtilitySetting1Menu")->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(menu.join(' ').toStdString(),
              "TUNER1 GLOBAL1 MIDI1 - PATCHNAME1 CATEGORYTYPE1 - Effects1 Contrast1 AssignHold1 CONTRO1 NUMBERUD1 UserScale1");

    struct Place {
        const char* button;
        bool inSystemGroup;
        int row;
        int column;
    };
    const Place places[] = {
        {"TunerBt", false, 0, 0},         {"GlobalBt", false, 1, 0},     {"MidiBt", false, 2, 0},
        {"PatchNameBt", false, 0, 2},     {"CategoryTypeBt", false, 1, 2}, {"SystemEffectsBt", true, 0, 0},
        {"ContrastBt", true, 1, 0},       {"AssignHoldBt", true, 2, 0},  {"ControlBt", true, 0, 1},
        {"NumberUDBt", true, 1, 1},       {"UserScaleBt", true, 2, 1},
    };
    auto* system = form->findChild<QGroupBox*>("System_GroupBox");
    auto* area = form->findChild<QFrame*>("Bevel1");
    for (const Place& p : places) {
        auto* button = form->findChild<QToolButton*>(p.button);
        ASSERT_NE(button, nullptr) << p.button;
        // Buttons in the SYSTEM group sit in that group box's grid, and the rest sit in the grid
        // of the "Bevel1" frame; both layouts must be QGridLayout.
        auto* grid = qobject_cast<QGridLayout*>((p.inSystemGroup ? static_cast<QWidget*>(system) : area)->layout());
        ASSERT_NE(grid, nullptr) << p.button;
        const int index = grid->indexOf(button);
        ASSERT_GE(index, 0) << p.button;
        int row = 0, column = 0, rows = 0, columns = 0;
        // Only row and column are compared; spans are read but not checked.
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        EXPECT_EQ(row, p.row) << p.button;
        EXPECT_EQ(column, p.column) << p.button;
    }
}

TEST_F(SettingsCommandsTest, CancelSendsNothingAndASnapshotWindowComesBackAsItOpened) {
    const struct {
        const char* button;
        const char* window;
        const char* cancel;
    } cases[] = {{"TunerBt", "TTunerSettingForm", "Cancel"},     {"SystemEffectsBt", "TEFFECTS_OFF_MD_Form", "Cancel"},
                 {"ContrastBt", "TContrastForm", "Cancel"},      {"NumberUDBt", "TNumberUDForm", "Cancel_BitBtn"},
                 {"ControlBt", "TControlForm", "BitBtn2"},       {"AssignHoldBt", "TAssignHoldForm", "BitBtn2"},
                 {"GlobalBt", "TGlobalSoundSettingForm", "Cancel_BitBtn"}, {"CategoryTypeBt", "TCategoryTypeForm", "CANCEL"},
                 {"PatchNameBt", "TPatchNameForm", "CANCEL"},     {"UserScaleBt", "TUserScaleForm", "BitBtn2"},
                 {"MidiBt", "TMidiForm", "BitBtn1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        midi.log.clear();
        // midi.sent is not cleared between cases, so the check below proves that no cancelled
        // window so far has sent anything.
        prompts.windows.push_back({c.window, [&](QDialog& d) { click(d, c.cancel); }});
        form->findChild<QToolButton*>(c.button)->click();
        expectScriptDone();
        EXPECT_TRUE(midi.sent.empty());
        EXPECT_TRUE(midi.log.empty()) << "no output operation";
    }

    // NUMBER U/D: a change before Cancel is gone at the next opening.
    prompts.windows.push_back({"TNumberUDForm", [](QDialog& d) {
                                   child<QSlider>(d, "UDMIN_PB_Bar")->setValue(-40);
                                   // The edit shows 1 minus the slider value: -40 shows "41", and
                                   // 0 shows "1".
                                   EXPECT_EQ(child<QLineEdit>(d, "UDMIN_PB_Edit")->text(), "41");
                                   click(d, "Cancel_BitBtn");
                               }});
    prompts.windows.push_back({"TNumberUDForm", [](QDialog& d) {
                                   EXPECT_EQ(child<QSlider>(d, "UDMIN_PB_Bar")->value(), 0);
                                   EXPECT_EQ(child<QLineEdit>(d, "UDMIN_PB_Edit")->text(), "1");
                                   click(d, "Ok_BitBtn");
                               }});
    auto* numberUD = form->findChild<QToolButton*>("NumberUDBt");
    numberUD->click();
    // Clearing after the cancelled opening leaves only what the OK opening sends.
    midi.sent.clear();
    numberUD->click();
    expectScriptDone();
    // The OK send holds the same 8 messages as in the dispatcher test, with the cancelled change
    // gone.
    EXPECT_EQ(midi.sent.size(), 8u);
    EXPECT_EQ(midi.sent[1], m4(0x08, 0x00, 0x10, 101)) << "PB sent as shown 1 again";
}

TEST_F(SettingsCommandsTest, PatchNameIsCheckedThenSentAsThirteenMessagesWithItsLogLines) {
    prompts.windows.push_back({"TPatchNameForm", [](QDialog& d) {
                                   auto* edit = child<QLineEdit>(d, "PN_Edit");
                                   // A name with "~" is refused and the window stays open, while
                                   // the next name with "\" and "}" is accepted.
                                   edit->setText("Dr~ve");
                                   click(d, "OK");
                                   EXPECT_TRUE(d.isVisible()) << "a bad name keeps the window open";
                                   edit->setText("Drive \\ }");
                                   click(d, "OK");
                               }});
    form->findChild<QAction*>("PATCHNAME1")->trigger();
    expectScriptDone();
    // The accepted name, padded with spaces to 13 characters, one message per character.
    const std::string name = "Drive \\ }    ";
    ASSERT_EQ(midi.sent.size(), 13u);
    QStringList expectedLog;
    // Character n goes to address 20 00 (0x06 + 2n) in form 2, so n = 1 is 0x08 and n = 13 is
    // 0x20, each with a log line "PATCH NAME #n".
    for (int n = 1; n <= 13; ++n) {
        const char c = name[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(midi.sent[static_cast<std::size_t>(n - 1)],
                  protocol::parameterMessage({0x20, 0x00, static_cast<std::uint8_t>(0x06 + 2 * n)}, c, protocol::kForm2));
        expectedLog << QStringLiteral("PATCH NAME #%1 : %2").arg(n).arg(QLatin1Char(c));
    }
    const QStringList lines = property();
    // The 13 name lines are the last lines of the log, in order.
    EXPECT_EQ(lines.mid(lines.size() - 13), expectedLog);
    EXPECT_EQ(bar()->maximum(), 13);
    EXPECT_EQ(bar()->value(), 13);

    // A whole-patch send afterwards steps by 10 again, not by the name's 1.
    createSound(0, [](auto&) { return true; });
    // The progress steps seen by the whole-patch send are 10, 20, 30 and 40.
    EXPECT_EQ(transmitter.progressSeen, (std::vector<int>{10, 20, 30, 40}));
}

}  // namespace
}  // namespace kq7::app::testing

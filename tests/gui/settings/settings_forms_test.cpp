// What lives in the settings windows themselves: resets on opening, value boxes, the
// snapshot that Cancel brings back, the checks and their error boxes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "settings/patch_name_form.h"
#include "settings/scale_midi_forms.h"
#include "settings/snapshot_forms.h"
#include "settings/system_forms.h"
#include "support/scripted_prompts.h"
#include "ui/radio_group.h"

namespace kq7::settings {
namespace {

// Finds a descendant of type T by object name. A miss is recorded without stopping the test, and
// null is returned. The name is converted as Latin-1, so ASCII object names are expected.
template <typename T>
T* child(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Both helpers dereference the result of child, so the named button or line edit must exist.
void click(QWidget& w, const char* name) { child<QPushButton>(w, name)->click(); }
QString text(QWidget& w, const char* name) { return child<QLineEdit>(w, name)->text(); }

// Values accepted once do not carry into the next showing. Showing again resets the pitch to
// 440Hz, TunerLevel to item 0 (mute) and the level to 1, and disables both the level edit and
// UpDown1. In values() that state is pitch 5, mute true, level 1.
TEST(TunerSettingForm, EveryShowingStartsAt440HzAndMute) {
    kq7::testing::ScriptedPrompts prompts;
    TTunerSettingForm form(prompts);
    form.show();
    child<QComboBox>(form, "Pitch_Select")->setCurrentIndex(9);
    // Item 1 of TunerLevel sets a level, which enables the level controls and gives mute false.
    child<ui::RadioGroup>(form, "TunerLevel")->setItemIndex(1);
    EXPECT_TRUE(child<QLineEdit>(form, "Level")->isEnabled()) << "Set a level enables the level";
    // The level set through UpDown1 reaches values().level as 42.
    child<QSpinBox>(form, "UpDown1")->setValue(42);
    click(form, "OK");
    EXPECT_TRUE(form.isAccepted());
    EXPECT_EQ(form.values(), (model::TunerSetting{.pitch = 9, .mute = false, .level = 42}));
    // Resets the accepted flag before the second showing, so the final OK is checked on its own.
    form.clearAccepted();

    form.show();
    EXPECT_EQ(child<QComboBox>(form, "Pitch_Select")->currentText(), "440Hz");
    EXPECT_EQ(child<ui::RadioGroup>(form, "TunerLevel")->itemIndex(), 0);
    EXPECT_EQ(text(form, "Level"), "1");
    EXPECT_FALSE(child<QLineEdit>(form, "Level")->isEnabled());
    EXPECT_FALSE(child<QSpinBox>(form, "UpDown1")->isEnabled());
    click(form, "OK");
    EXPECT_EQ(form.values(), (model::TunerSetting{.pitch = 5, .mute = true, .level = 1}));
}

TEST(TunerSettingForm, ALevelOutside1To100IsRefusedWithAnErrorBox) {
    // Each bad level is refused. "0" and "101" lie just outside 1 to 100; the empty text and "x1"
    // are not numbers.
    for (const char* bad : {"0", "101", "", "x1"}) {
        SCOPED_TRACE(bad);
        kq7::testing::ScriptedPrompts prompts;
        TTunerSettingForm form(prompts);
        form.show();
        child<ui::RadioGroup>(form, "TunerLevel")->setItemIndex(1);
        child<QLineEdit>(form, "Level")->setText(QString::fromLatin1(bad));
        click(form, "OK");
        EXPECT_FALSE(form.isAccepted());
        EXPECT_TRUE(form.isVisible()) << "the window stays open";
        // Exactly one prompt is raised, a message box with this text and title. The window stays
        // open and the level edit goes back to 1.
        EXPECT_EQ(prompts.calls, (std::vector<kq7::testing::PromptCall>{{"message", "入力値が不正です。", "エラー！"}}));
        EXPECT_EQ(text(form, "Level"), "1");
        // OK is pressed again at the reset level, and 1 is accepted.
        click(form, "OK");
        EXPECT_TRUE(form.isAccepted()) << "level 1 is accepted";
        EXPECT_EQ(form.values().level, 1);
    }
}

// Each value box shows 1 minus its bar's position: 0 gives 1, -30 gives 31 and -100 gives 101.
TEST(NumberUDForm, ValueBoxesShowOneMinusThePositionAndCancelRestoresTheSnapshot) {
    TNumberUDForm form;
    const char* bars[] = {"UDMIN_PA_Bar", "UDMIN_PB_Bar", "UDMIN_UA_Bar", "UDMIN_UB_Bar",
                          "UDMAX_PA_Bar", "UDMAX_PB_Bar", "UDMAX_UA_Bar", "UDMAX_UB_Bar"};
    const char* edits[] = {"UDMIN_PA_Edit", "UDMIN_PB_Edit", "UDMIN_UA_Edit", "UDMIN_UB_Edit",
                           "UDMAX_PA_Edit", "UDMAX_PB_Edit", "UDMAX_UA_Edit", "UDMAX_UB_Edit"};
    for (const char* e : edits) EXPECT_EQ(text(form, e), "1") << e;

    child<QSlider>(form, "UDMIN_UA_Bar")->setValue(-30);
    child<QSlider>(form, "UDMAX_UB_Bar")->setValue(-100);
    // opening() takes a snapshot of the eight positions. This snapshot holds -30 and -100, and
    // closed(false) brings it back.
    form.opening();  // what was accepted last time is the snapshot
    EXPECT_EQ(text(form, "UDMIN_UA_Edit"), "31");
    EXPECT_EQ(text(form, "UDMAX_UB_Edit"), "101");
    // Every bar is moved after the snapshot, so Cancel must restore each one, including the boxes
    // that read 1.
    for (const char* b : bars) child<QSlider>(form, b)->setValue(-77);
    form.closed(false);
    // Positions are in the order of the bars array: index 2 is UDMIN_UA and index 7 is UDMAX_UB.
    const model::NumberUpDownSetting expected{.positions = {0, 0, -30, 0, 0, 0, 0, -100}};
    EXPECT_EQ(form.values(), expected);
    EXPECT_EQ(text(form, "UDMIN_UA_Edit"), "31");
    EXPECT_EQ(text(form, "UDMIN_PA_Edit"), "1");
    EXPECT_EQ(text(form, "UDMAX_UB_Edit"), "101");

    // closed(true) keeps the change. Index 4 is UDMAX_PA.
    form.opening();
    child<QSlider>(form, "UDMAX_PA_Bar")->setValue(-9);
    form.closed(true);
    EXPECT_EQ(form.values().positions[4], -9) << "OK keeps the change";
}

// The boxes are not the raw positions. OL at -50 reads 100 and NS at -12 reads 12. After the MIDI
// check box is ticked, the BPM box reads 120 and its bar is disabled. The accepted bpm stays 170,
// as the bar was set.
TEST(GlobalSoundSettingForm, ShowsItsValuesAndCancelBringsBackTheWindowAsItOpened) {
    TGlobalSoundSettingForm form;
    EXPECT_EQ(text(form, "GSS_OL_Edit"), "0");
    EXPECT_EQ(text(form, "GSS_NS_Edit"), "0");
    EXPECT_EQ(text(form, "GSS_RL_Edit"), "0");
    EXPECT_EQ(text(form, "GSS_BPM_Edit"), "40");
    EXPECT_EQ(form.values(), model::GlobalSoundSetting{});

    // The first opening snapshots the default state. closed(true) then accepts every change made
    // after it, including directMix from the radio group and outputSelect from the combo.
    form.opening();
    child<QSlider>(form, "GSS_OL_Bar")->setValue(-50);
    child<QSlider>(form, "GSS_NS_Bar")->setValue(-12);
    child<QSlider>(form, "GSS_BPM_Bar")->setValue(170);
    child<QComboBox>(form, "GSS_OS")->setCurrentIndex(4);
    child<ui::RadioGroup>(form, "GSS_DM")->setItemIndex(1);
    child<QCheckBox>(form, "GSS_BPM_Midi_CheckBox")->click();
    EXPECT_EQ(text(form, "GSS_OL_Edit"), "100");
    EXPECT_EQ(text(form, "GSS_NS_Edit"), "12");
    EXPECT_EQ(text(form, "GSS_BPM_Edit"), "120");
    EXPECT_FALSE(child<QSlider>(form, "GSS_BPM_Bar")->isEnabled()) << "MIDI -> BPM takes the tempo off the bar";
    EXPECT_FALSE(child<QLineEdit>(form, "GSS_BPM_Edit")->isEnabled());
    form.closed(true);
    const model::GlobalSoundSetting accepted{.outputLevel = -50, .nsThreshold = -12, .reverbLevel = 0,
                                             .outputSelect = 4, .bpm = 170, .bpmFromMidi = true, .directMix = 1};
    EXPECT_EQ(form.values(), accepted);

    // The second opening snapshots the accepted state. After Cancel the window matches that state
    // again: OL back at -50, RL at 0, and the BPM bar disabled again because MIDI is ticked.
    form.opening();
    child<QSlider>(form, "GSS_OL_Bar")->setValue(-100);
    child<QSlider>(form, "GSS_RL_Bar")->setValue(-25);
    child<QCheckBox>(form, "GSS_BPM_Midi_CheckBox")->click();
    child<QComboBox>(form, "GSS_OS")->setCurrentIndex(0);
    form.closed(false);
    EXPECT_EQ(form.values(), accepted);
    EXPECT_EQ(text(form, "GSS_OL_Edit"), "100") << "the bar at -50 shows 100 again";
    EXPECT_EQ(text(form, "GSS_RL_Edit"), "0");
    EXPECT_FALSE(child<QSlider>(form, "GSS_BPM_Bar")->isEnabled());
}

TEST(ControlForm, BothListsGoBackToEffectsOnOffAfterEveryUse) {
    // The form is created new for each pass. BitBtn1 is the button that accepts. Without it,
    // values() stays the default even though both combos were changed.
    for (bool accepted : {true, false}) {
        TControlForm form;
        child<QComboBox>(form, "Control1")->setCurrentIndex(3);
        child<QComboBox>(form, "Control2")->setCurrentIndex(4);
        form.show();
        if (accepted) click(form, "BitBtn1");
        EXPECT_EQ(form.values(), (accepted ? model::ControlSetting{3, 4} : model::ControlSetting{}));
        // Whether accepted or not, closed() puts both lists back on EFFECTS ON/OFF.
        form.closed(accepted);
        EXPECT_EQ(child<QComboBox>(form, "Control1")->currentText(), "EFFECTS ON/OFF");
        EXPECT_EQ(child<QComboBox>(form, "Control2")->currentText(), "EFFECTS ON/OFF");
    }
}

// Neither Cancel nor a new showing resets the radio group. OK on the second showing takes item 0,
// which was picked before the Cancel, while values() changed only at OK.
TEST(EffectsOffForm, OkTakesTheChoiceAndCancelLeavesTheLastAcceptedValue) {
    TEFFECTS_OFF_MD_Form form;
    EXPECT_EQ(child<ui::RadioGroup>(form, "Effects_Off_Md_Select")->itemIndex(), 1) << "DIRECT at first";
    form.show();
    child<ui::RadioGroup>(form, "Effects_Off_Md_Select")->setItemIndex(0);
    click(form, "Cancel");
    EXPECT_FALSE(form.isAccepted());
    EXPECT_EQ(form.values().mode, 1);
    form.show();
    click(form, "OK");
    EXPECT_TRUE(form.isAccepted());
    EXPECT_EQ(form.values().mode, 0);
}

// OK pads the edit with spaces to its 13-character maximum and writes one memo line per position.
// The '~' at position 3 fails the check, so the form is not accepted and stays visible. The padded
// blanks at the end are reported OK.
TEST(PatchNameForm, TheCheckReportsEachPositionAndOnlyAGoodNameCloses) {
    TPatchNameForm form;
    auto* edit = child<QLineEdit>(form, "PN_Edit");
    auto* memo = child<QPlainTextEdit>(form, "PN_Memo");
    EXPECT_EQ(edit->text(), "Untitle1");
    EXPECT_EQ(edit->maxLength(), 13);
    EXPECT_EQ(memo->toPlainText(), "現在のPATCHのNAMEを変更します．");

    form.show();
    edit->setText("AB~");
    click(form, "OK");
    EXPECT_FALSE(form.isAccepted());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(edit->text(), "AB~          ") << "padded to 13";
    const QStringList failed = memo->toPlainText().split('\n');
    ASSERT_EQ(failed.size(), 13);
    EXPECT_EQ(failed[0], "HIT!= A :\t1文字目OK!");
    EXPECT_EQ(failed[2], "NO! : 3文字目の文字が不正です．");
    EXPECT_EQ(failed[12], "HIT!=   :\t13文字目OK!");
    click(form, "CANCEL");
    EXPECT_FALSE(form.isAccepted());
    EXPECT_EQ(edit->text(), "AB~          ") << "Cancel leaves the padded text";

    // A good name closes the form. The memo still has 13 report lines, none of them "NO!", and
    // name().padded holds the padded text.
    form.show();
    edit->setText("Untitle1");
    click(form, "OK");
    EXPECT_TRUE(form.isAccepted());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(edit->text(), "Untitle1     ");
    EXPECT_EQ(memo->toPlainText().split('\n').size(), 13);
    EXPECT_FALSE(memo->toPlainText().contains("NO!"));
    EXPECT_EQ(form.name().padded, "Untitle1     ");
}

TEST(PatchNameForm, TheTableHoldsBlankToBraceColumnByColumnThenDots) {
    struct Case {
        int entry;
        const char* text;
    };
    // The expected entries 0 to 93 match character code 32 + n: 9 gives ')', 19 gives '3' and 93
    // gives '}' (125). Entries 94 and 99 give '・'.
    const Case cases[] = {{0, " "}, {9, ")"}, {10, "*"}, {19, "3"}, {60, "\\"}, {90, "z"}, {93, "}"}, {94, "・"}, {99, "・"}};
    for (const Case& c : cases) EXPECT_EQ(TPatchNameForm::tableEntry(c.entry), QString::fromUtf8(c.text)) << c.entry;
}

// There are 5 scales × 12 note names, so 60 lists. Each list has 49 items and starts at index 24,
// the unshifted note. Items 0 and 48 are two octave marks down and up.
TEST(UserScaleForm, FiveBy12ListsOf49NotesAtNoShiftAndCancelBringsThemBack) {
    TUserScaleForm form;
    const char* names[] = {"C1", "C2", "D1", "D2", "E", "F1", "F2", "G1", "G2", "A1", "A2", "B"};
    for (int scale = 1; scale <= 5; ++scale)
        for (const char* n : names) {
            const QString name = QStringLiteral("Scale%1_%2").arg(scale).arg(QLatin1String(n));
            auto* list = form.findChild<QComboBox*>(name);
            ASSERT_NE(list, nullptr) << name.toStdString();
            EXPECT_EQ(list->count(), 49);
            EXPECT_EQ(list->currentIndex(), 24);
        }
    auto* g = child<QComboBox>(form, "Scale3_G1");
    EXPECT_EQ(g->currentText(), "G");
    EXPECT_EQ(g->itemText(47), "↑#F");
    EXPECT_EQ(child<QComboBox>(form, "Scale1_F2")->itemText(48), "↑↑#F");
    EXPECT_EQ(child<QComboBox>(form, "Scale1_C1")->itemText(0), "↓↓C");

    form.opening();
    g->setCurrentIndex(47);
    child<QComboBox>(form, "Scale5_B")->setCurrentIndex(0);
    // Items are indexed as 12 × (scale − 1) + note position. Scale3_G1 is 24 + 7 = 31, and
    // Scale5_B is 48 + 11 = 59.
    EXPECT_EQ(form.values().items[12 * 2 + 7], 47);
    EXPECT_EQ(form.values().items[59], 0);
    // The snapshot taken by opening() was the default setting, so Cancel returns values() to
    // UserScaleSetting{}.
    form.closed(false);
    EXPECT_EQ(form.values(), model::UserScaleSetting{});
}

// The map list has 128 lines, one per entry. The entry editor changes the stored entry at once,
// but the text list is rebuilt only by LISTUP.
TEST(MidiForm, TheEntryEditorWritesTheMapListUpShowsItAndCancelRestoresIt) {
    TMidiForm form;
    auto* list = child<QPlainTextEdit>(form, "MPM_LIST");
    QStringList lines = list->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 128);
    EXPECT_EQ(lines.first(), "MIDI PC MAP #1 BANK : PA ; PATCH NO : 1");
    EXPECT_EQ(lines.last(), "MIDI PC MAP #128 BANK : PA ; PATCH NO : 1");

    form.opening();
    auto* select = child<QComboBox>(form, "MPM_Select");
    auto* bank = child<QComboBox>(form, "MPM_Bank");
    auto* patch = child<QSpinBox>(form, "MPM_UpDown");
    select->setCurrentIndex(8);
    EXPECT_EQ(child<QGroupBox>(form, "MPM")->title(), "MIDI PC MAP #9");
    bank->setCurrentIndex(3);
    // setCurrentIndex does not emit QComboBox::activated. The signal is emitted by hand so the
    // form's handler for a user pick runs.
    Q_EMIT bank->activated(3);  // as the user's pick does
    patch->setValue(500);
    // The spin box clamps 500 to 101. The stored patch is 100, one less than the number shown in
    // the list.
    EXPECT_EQ(patch->value(), 101) << "the up-down stops at 101";
    child<QComboBox>(form, "MIDI_CH")->setCurrentIndex(15);
    EXPECT_EQ(list->toPlainText().split('\n')[8], "MIDI PC MAP #9 BANK : PA ; PATCH NO : 1") << "only LIST UP refreshes";
    click(form, "LISTUP");
    EXPECT_EQ(list->toPlainText().split('\n')[8], "MIDI PC MAP #9 BANK : UB ; PATCH NO : 101");
    EXPECT_EQ(form.values().channel, 15);
    EXPECT_EQ(form.values().banks[8], 3);
    EXPECT_EQ(form.values().patches[8], 100);

    // Moving to entry 1 and back shows that the editor loads each entry's stored bank and patch
    // when the selection changes.
    select->setCurrentIndex(0);
    EXPECT_EQ(bank->currentIndex(), 0) << "entry 1 shown unchanged";
    select->setCurrentIndex(8);
    EXPECT_EQ(bank->currentIndex(), 3);
    EXPECT_EQ(patch->value(), 101);

    // closed(false) brings back the default snapshot: the channel, every entry, and the entry
    // editor's view of entry 9. After LISTUP the list shows the restored entry again.
    form.closed(false);
    EXPECT_EQ(form.values(), model::MidiSetting{});
    EXPECT_EQ(child<QComboBox>(form, "MIDI_CH")->currentIndex(), 0);
    EXPECT_EQ(bank->currentIndex(), 0) << "the entry editor shows the restored entry";
    EXPECT_EQ(patch->value(), 1);
    click(form, "LISTUP");
    EXPECT_EQ(list->toPlainText().split('\n')[8], "MIDI PC MAP #9 BANK : PA ; PATCH NO : 1");
}

}  // namespace
}  // namespace kq7::settings

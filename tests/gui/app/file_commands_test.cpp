/*
 * Drives the editor's file commands through the main form, with scripted prompts standing in for
 * dialogs and fakes recording what the editors and the MIDI port receive. Each test starts from a
 * fixture that picks ports and creates a sound of algorithm 0 with known control values; the
 * saveAs and open helpers queue a file name for the next dialog and then run the command. A dialog
 * that a command shows again takes the next queued name, which lets one test walk through refusals
 * and retries. Tests check the bytes written, the status lines from property(), the recorded
 * prompt calls, the session's file name, store and unsaved flag, and the MIDI messages sent.
 * Patch, user scale and MIDI map files are 2052-byte records, unit setups are text, and
 * openFileFromOutside sends each type to the command that opens it.
 */
#include <sys/stat.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>

#include <cstring>

#include "files/record_file.h"
#include "model/system_settings.h"
#include "settings/scale_midi_forms.h"
#include "settings/system_forms.h"
#include "shell_fixture.h"

namespace kq7::app::testing {
namespace {

// Gives an empty array when the file cannot be opened, so a missing file just compares unequal to
// the expected bytes instead of stopping the test.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT_TRUE leaves only this helper when the open fails, and the calling test goes on with
// its next line.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class FileCommandsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Runs before createSound so that the sound's messages have a port to go out on; the tests
        // then count 5 messages per created sound.
        choosePorts(-1, 1);
        form->Timer1Timer();
        // These four values are the reference the round-trip tests expect back after opening a
        // file; returning true accepts the editor session.
        createSound(0, [](FakeEditors::Controls& c) {
            c = {5, -60, 7, 1};
            return true;
        });
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Pushes rather than replaces, so names queued earlier by a test are used first.
    void saveAs(const QString& file) {
        prompts.saveNames.push_back(file);
        form->SaveAsBtnClick();
    }
    void open(const QString& file) {
        prompts.openNames.push_back(file);
        form->OpenBtnClick();
    }

    QTemporaryDir dir;
};

TEST_F(FileCommandsTest, SaveAsOpenAndSaveRoundTripByteForByte) {
    const QString file = path("guitar.kq7");
    saveAs(file);
    const QByteArray saved = readAll(file);
    // 2052 bytes is a 4-byte head holding the algorithm type plus 512 slots of 4 bytes (4 + 512 ×
    // 4).
    ASSERT_EQ(saved.size(), 2052);
    EXPECT_EQ(saved.left(4), QByteArray(4, '\0')) << "AlgorithmType 0";
    EXPECT_EQ(property().last(), file + "を保存しました．");
    EXPECT_EQ(prompts.callsOf("save")[0], (PromptCall{"save", "KQ-7 Editorﾌｧｲﾙ(*.KQ7)", "*.kq7"}));
    EXPECT_EQ(form->session().currentFileName(), file);
    EXPECT_FALSE(form->session().hasUnsavedChanges());

    // Another sound, then the file again: its algorithm and values come back.
    createSound(3, [](auto&) { return true; });
    // Opening must bring back algorithm 0 and its controls even though algorithm 3 is current now.
    open(file);
    EXPECT_EQ(property().last(), file + "を開きました．");
    EXPECT_EQ(form->session().algorithmType(), 0);
    EXPECT_EQ(editors.controls[0], (FakeEditors::Controls{5, -60, 7, 1}));
    EXPECT_TRUE(form->session().hasUnsavedChanges()) << "opening leaves the unsaved-changes flag alone";
    // Ten is two created sounds at five messages each; the open itself adds none.
    EXPECT_EQ(midi.sent.size(), 10u) << "opening sends nothing";

    // Save without a dialog writes to the current file name, so recreating the deleted file proves
    // it is the same name with identical bytes.
    QFile::remove(file);
    form->SaveBtnClick();
    EXPECT_EQ(readAll(file), saved);

    // The editor of the opened file's algorithm shows the file's values.
    editors.sessions.push_back([](FakeEditors::Controls& c) {
        EXPECT_EQ(c, (FakeEditors::Controls{5, -60, 7, 1}));
        return false;
    });
    form->EFFECT_SettingClick();
    EXPECT_EQ(editors.shown.back(), 0);
    expectScriptDone();
}

TEST_F(FileCommandsTest, SaveAsAsksBeforeOverwritingAndNoShowsTheDialogAgain) {
    const QString existing = path("old.kq7");
    writeAll(existing, "keep me");
    // The first name is refused by answering no to the overwrite question, so the dialog shows
    // again and takes the second name.
    prompts.saveNames = {existing, path("new.kq7")};
    prompts.answers = {false};
    form->SaveAsBtnClick();
    EXPECT_EQ(prompts.callsOf("question")[0].text, existing + "はすでに存在します.上書きしますか？");
    EXPECT_EQ(readAll(existing), "keep me");
    EXPECT_EQ(readAll(path("new.kq7")).size(), 2052);
    EXPECT_EQ(form->session().currentFileName(), path("new.kq7"));

    // Answering yes this time replaces the 7-byte file with a full 2052-byte record.
    prompts.saveNames = {existing};
    prompts.answers = {true};
    form->SaveAsBtnClick();
    EXPECT_EQ(readAll(existing).size(), 2052);
    expectScriptDone();
}

TEST_F(FileCommandsTest, OpeningAMissingFileSaysSoAndShowsTheDialogAgain) {
    const QString file = path("there.kq7");
    saveAs(file);
    // The missing name brings one message and a second open dialog, which takes the file that
    // exists.
    prompts.openNames = {path("missing.kq7"), file};
    form->OpenBtnClick();
    ASSERT_EQ(prompts.callsOf("message").size(), 1u);
    EXPECT_EQ(prompts.callsOf("message")[0].text, "指定のファイルは存在しません．ファイル名を確認下さい．");
    EXPECT_EQ(prompts.callsOf("open").size(), 2u);
    EXPECT_EQ(property().last(), file + "を開きました．");
    expectScriptDone();
}

TEST_F(FileCommandsTest, RefusedFilesNameTheFileAndChangeNothing) {
    QByteArray wrongAlgorithm(2052, '\0');
    // Sets the head's low byte, so the algorithm field reads 40 and the file is refused.
    wrongAlgorithm[0] = 40;
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
        bool pipe = false;  // a named pipe: opening it for reading would wait for a writer
    };
    const Case cases[] = {
        {"short.kq7", QByteArray(100, '\0'), "100 bytes"},
        {"long.kq7", QByteArray(4000, '\0'), "longer than 2052"},
        {"algorithm.kq7", wrongAlgorithm, "40"},
        {"pipe.kq7", {}, "is a named pipe", true},
    };
    const QString current = path("current.kq7");
    saveAs(current);
    for (const Case& c : cases) {
        const QString file = path(c.name);
        if (c.pipe) {
            // 0600 gives the owner read and write; the fifo must exist before open so the command
            // sees a pipe and not a missing file.
            ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else {
            writeAll(file, c.bytes);
        }
        // Cleared each round so that callsOf counts only the message of this file.
        prompts.calls.clear();
        const QStringList before = property();
        // Snapshots of the status lines and the store, compared after the refusal to prove nothing
        // changed.
        const model::ParameterStore store = form->session().store();
        open(file);
        const auto messages = prompts.callsOf("message");
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_TRUE(messages[0].text.startsWith("エラーが発生しました．ファイル操作を行えません．")) << c.name;
        EXPECT_TRUE(messages[0].text.contains(file)) << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(c.reason)) << messages[0].text.toStdString();
        EXPECT_EQ(form->session().algorithmType(), 0) << c.name;
        EXPECT_EQ(form->session().currentFileName(), current) << c.name;
        EXPECT_TRUE(form->session().store() == store) << c.name;
        EXPECT_EQ(property(), before) << c.name;
    }
    expectScriptDone();
}

TEST_F(FileCommandsTest, AFailedSaveKeepsTheFileNameAndTheUnsavedFlag) {
    // The folder does not exist, so the write fails and the file name stays empty; with no name
    // the save1 command stays disabled.
    saveAs(path("nowhere/sub/x.kq7"));
    const auto messages = prompts.callsOf("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith("エラーが発生しました．ファイル操作を行えません．"));
    EXPECT_TRUE(messages[0].text.contains("x.kq7"));
    EXPECT_TRUE(form->session().currentFileName().isEmpty());
    EXPECT_TRUE(form->session().hasUnsavedChanges());
    EXPECT_FALSE(form->isCommandEnabled("save1"));
    expectScriptDone();
}

// Reads slot n at byte 4 + 4n in native byte order; for example slot 1 is at bytes 8 to 11. memcpy
// avoids an unaligned read.
std::int32_t slotOf(const QByteArray& record, int slot) {
    std::int32_t v = 0;
    std::memcpy(&v, record.constData() + 4 + 4 * slot, 4);
    return v;
}

TEST_F(FileCommandsTest, UserScaleAndMidiMapFilesHoldTheirWindowsValuesAndComeBackIntoThem) {
    auto* scales = form->findChild<settings::TUserScaleForm*>("TUserScaleForm");
    auto* midiForm = form->findChild<settings::TMidiForm*>("TMidiForm");
    ASSERT_TRUE(scales && midiForm);
    model::UserScaleSetting scale;
    scale.items[0] = 48;
    scale.items[46] = 0;
    scale.items[59] = 30;
    scales->setValues(scale);
    model::MidiSetting map;
    map.channel = 15;
    map.omni = 1;
    map.banks[8] = 3;
    map.patches[8] = 100;
    map.patches[127] = 41;
    midiForm->setValues(map);
    const model::ParameterStore patchStore = form->session().store();

    const QString scaleFile = path("scale.kqu"), mapFile = path("map.kqm");
    prompts.saveNames.push_back(scaleFile);
    form->findChild<QAction*>("UserScale_SaveAs")->trigger();
    prompts.saveNames.push_back(mapFile);
    form->findChild<QAction*>("MIDI_SaveAs")->trigger();
    EXPECT_EQ(prompts.callsOf("save")[0], (PromptCall{"save", "KQ-7 Editorﾌｧｲﾙ(*.KQU)", "*.kqu"}));
    EXPECT_EQ(prompts.callsOf("save")[1], (PromptCall{"save", "KQ-7 Editorﾌｧｲﾙ(*.KQM)", "*.kqm"}));
    const QByteArray scaleBytes = readAll(scaleFile), mapBytes = readAll(mapFile);
    ASSERT_EQ(scaleBytes.size(), 2052);
    ASSERT_EQ(mapBytes.size(), 2052);
    // Slot 1 holds 24 though items[1] was never set, so the window's default value is saved too.
    const std::pair<int, int> scaleSlots[] = {{0, 48}, {1, 24}, {46, 0}, {59, 30}, {60, 0}};
    for (const auto& [slot, value] : scaleSlots) EXPECT_EQ(slotOf(scaleBytes, slot), value) << slot;
    // Per these numbers the channel sits in slot 0, omni in slot 1, banks from slot 2 (banks[8] at
    // 10) and patches from slot 258 (patches[8] at 266, patches[127] at 385).
    const std::pair<int, int> mapSlots[] = {{0, 15}, {1, 1}, {10, 3}, {266, 100}, {385, 41}, {2, 0}};
    for (const auto& [slot, value] : mapSlots) EXPECT_EQ(slotOf(mapBytes, slot), value) << slot;

    // Clearing both windows first means equality after opening can only come from the files.
    scales->setValues({});
    midiForm->setValues({});
    prompts.openNames.push_back(scaleFile);
    form->findChild<QAction*>("UserScale_Open")->trigger();
    prompts.openNames.push_back(mapFile);
    form->findChild<QAction*>("MIDI_Open")->trigger();
    EXPECT_EQ(scales->values(), scale);
    EXPECT_EQ(midiForm->values(), map);
    EXPECT_EQ(property().last(), mapFile + "を開きました．");
    EXPECT_TRUE(form->session().store() == patchStore) << "the patch's store is left alone";
    // One plus four is the fixture sound's five messages; saving and opening settings files send
    // none.
    EXPECT_TRUE(midi.sent.size() == 1 + 4) << "opening sends nothing (the sound's five messages only)";
    expectScriptDone();
}

TEST_F(FileCommandsTest, OpeningAUserScaleAfterEditingAPatchLeavesThePatchFileUnchanged) {
    const QString before = path("before.kq7"), after = path("after.kq7"), scaleFile = path("scale.kqu");
    saveAs(before);
    model::UserScaleSetting scale;
    scale.items.fill(3);
    files::Record record{.head = 0, .store = {}};
    // Slots 60 and above hold 7777, which the scale window must ignore; opening a scale must leave
    // the patch store, and so the saved patch bytes, unchanged.
    for (int slot = 0; slot < 512; ++slot) record.store.set(slot, slot < 60 ? 3 : 7777);  // stray values behind
    ASSERT_FALSE(files::writeRecordFile(scaleFile.toStdString(), record).has_value());
    prompts.openNames.push_back(scaleFile);
    form->findChild<QAction*>("UserScale_Open")->trigger();
    EXPECT_EQ(form->findChild<settings::TUserScaleForm*>("TUserScaleForm")->values(), scale);
    saveAs(after);
    EXPECT_EQ(readAll(after), readAll(before));
    expectScriptDone();
}

TEST_F(FileCommandsTest, ASettingsFileWithAValueItsWindowCannotShowIsRefusedAndChangesNothing) {
    struct Case {
        const char* open;
        const char* file;
        int slot, value;
    };
    // Each value is one past what the earlier test accepts: 49 for a scale item (48 is fine), 101
    // for a map patch (100 is fine) and 16 for the channel (15 is fine).
    const Case cases[] = {{"UserScale_Open", "bad.kqu", 30, 49}, {"MIDI_Open", "bad.kqm", 300, 101},
                          {"MIDI_Open", "channel.kqm", 0, 16}};
    auto* scales = form->findChild<settings::TUserScaleForm*>("TUserScaleForm");
    auto* midiForm = form->findChild<settings::TMidiForm*>("TMidiForm");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        prompts.calls.clear();
        files::Record record{.head = 0, .store = {}};
        record.store.set(c.slot, c.value);
        ASSERT_FALSE(files::writeRecordFile(path(c.file).toStdString(), record).has_value());
        const QStringList linesBefore = property();
        prompts.openNames.push_back(path(c.file));
        form->findChild<QAction*>(c.open)->trigger();
        const auto messages = prompts.callsOf("message");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.startsWith("エラーが発生しました．ファイル操作を行えません．"));
        EXPECT_TRUE(messages[0].text.contains(QStringLiteral("slot %1").arg(c.slot)));
        EXPECT_TRUE(messages[0].text.contains(path(c.file) + ": ")) << "the refusal names the file";
        EXPECT_EQ(property(), linesBefore) << "not reported as opened";
        // The windows were never set in this test, so their defaults show that the refused file
        // reached neither.
        EXPECT_EQ(scales->values(), model::UserScaleSetting{});
        EXPECT_EQ(midiForm->values(), model::MidiSetting{});
    }
    expectScriptDone();
}

TEST_F(FileCommandsTest, AUnitSetupIsSavedAsTextOpenedIntoEveryWindowAndSentWhole) {
    auto* contrast = form->findChild<settings::TContrastForm*>("TContrastForm");
    auto* midiForm = form->findChild<settings::TMidiForm*>("TMidiForm");
    auto* scales = form->findChild<settings::TUserScaleForm*>("TUserScaleForm");
    contrast->setValues({.contrast = 7});
    model::MidiSetting map;
    map.channel = 2;
    map.banks[0] = 3;
    midiForm->setValues(map);
    const QString file = path("gig.kq7setup");
    prompts.saveNames.push_back(file);
    form->findChild<QAction*>("SaveUnitSetup")->trigger();
    EXPECT_EQ(prompts.callsOf("save")[0], (PromptCall{"save", "KQ-7 unit setup (*.kq7setup)", "*.kq7setup"}));
    const QString text = QString::fromUtf8(readAll(file));
    EXPECT_TRUE(text.startsWith("# KQ-7 unit setup\n"));
    EXPECT_TRUE(text.contains("[Contrast]\nContrast=7\n"));
    // The window's channel 2 is written as Channel=3, so the text file counts channels from one.
    EXPECT_TRUE(text.contains("[Midi]\nChannel=3\nOmni=OFF\nMap1=UB 1\n"));
    EXPECT_EQ(property().last(), file + "を保存しました．");

    // Other values in the windows, then the file again: everything comes back, nothing is sent.
    contrast->setValues({.contrast = 1});
    midiForm->setValues({});
    model::UserScaleSetting up;
    up.items.fill(30);
    scales->setValues(up);
    const auto sentBefore = midi.sent.size();
    const model::ParameterStore storeBefore = form->session().store();
    prompts.openNames.push_back(file);
    form->findChild<QAction*>("OpenUnitSetup")->trigger();
    EXPECT_EQ(contrast->values().contrast, 7);
    EXPECT_EQ(midiForm->values(), map);
    // The setup file held the scale window's default values, so opening it overwrites the 30s set
    // just before.
    EXPECT_EQ(scales->values(), model::UserScaleSetting{});
    EXPECT_EQ(midi.sent.size(), sentBefore);
    EXPECT_TRUE(form->session().store() == storeBefore);

    // A damaged file changes nothing and says where.
    const QString bad = path("bad.kq7setup");
    // Only the contrast value is damaged, so the message must point to that section and line.
    writeAll(bad, QString(text).replace("Contrast=7", "Contrast=seven").toUtf8());
    contrast->setValues({.contrast = 3});
    prompts.openNames.push_back(bad);
    form->findChild<QAction*>("OpenUnitSetup")->trigger();
    const auto messages = prompts.callsOf("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("[Contrast] Contrast cannot be 'seven'")) << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.contains("line "));
    // A refused setup leaves every window as it was, including contrast 3 set after the good open.
    EXPECT_EQ(contrast->values().contrast, 3);
    EXPECT_EQ(midiForm->values(), map);

    // Send: every window's messages in one operation, the bar full at the end.
    midi.sent.clear();
    midi.log.clear();
    model::UnitSetup expectedSetup;
    expectedSetup.contrast.contrast = 3;
    expectedSetup.midi = map;
    model::MessageRecorder expected;
    model::sendUnitSetup(expectedSetup, expected);
    form->findChild<QAction*>("SendUnitSetup")->trigger();
    EXPECT_EQ(midi.sent, expected.messages);
    // A single open of port 1 and a close show that all windows' messages go out in one operation.
    EXPECT_EQ(midi.log, (std::vector<QString>{"open 1", "close"}));
    auto* bar = form->findChild<QProgressBar*>("ProgressBar1");
    EXPECT_EQ(bar->maximum(), static_cast<int>(expected.messages.size()));
    EXPECT_EQ(bar->value(), bar->maximum());
    expectScriptDone();
}

}  // namespace
}  // namespace kq7::app::testing

namespace kq7::app::testing {
namespace {

// Each of the five file types the desktop hands the editor (by any case of its
// extension) opens where its own command opens it.
TEST_F(FileCommandsTest, EveryFileTypeFromOutsideOpensWhereItsCommandOpensIt) {
    auto* scales = form->findChild<settings::TUserScaleForm*>("TUserScaleForm");
    auto* midiForm = form->findChild<settings::TMidiForm*>("TMidiForm");
    auto* contrast = form->findChild<settings::TContrastForm*>("TContrastForm");
    model::UserScaleSetting scale;
    scale.items[5] = 40;
    scales->setValues(scale);
    model::MidiSetting map;
    map.channel = 9;
    midiForm->setValues(map);
    contrast->setValues({.contrast = 6});
    const QString patch = path("Lead.KQ7"), scaleFile = path("Scales.KQU"), mapFile = path("Map.Kqm"),
                  setupFile = path("Gig.KQ7SETUP"), textFile = path("Dump.KQS");
    // Saving each type through its own command makes files that the outside opener must route back
    // by extension, whatever its case.
    saveAs(patch);
    prompts.saveNames.push_back(scaleFile);
    form->UserScale_SaveAsClick();
    prompts.saveNames.push_back(mapFile);
    form->MIDI_SaveAsClick();
    prompts.saveNames.push_back(setupFile);
    form->SaveUnitSetupClick();
    // A text file of one exclusive message, which the outside opener shows in the message window
    // instead of applying.
    const QString messages = "F0 41 00 00 23 12 20 01 24 00 01 3A F7";
    writeAll(textFile, messages.toUtf8());
    // Other values everywhere, then each file from outside.
    createSound(3, [](auto&) { return true; });
    // Creating algorithm 3 leaves unsaved changes, so opening the patch asks once; false drops the
    // new sound.
    prompts.answers.push_back(false);  // the new sound is not saved before the patch opens
    scales->setValues({});
    midiForm->setValues({});
    contrast->setValues({.contrast = 1});
    QString shownText, shownTitle;
    // The message window's script records what it was shown and closes it, so the text-file case
    // can check text and title afterwards.
    prompts.windows.push_back({"TExEditForm", [&](QDialog& d) {
                                   shownText = d.findChild<QPlainTextEdit*>("EXM_Memo")->toPlainText();
                                   shownTitle = d.windowTitle();
                                   click(d, "CloseBt");
                               }});

    // Holding the file by reference lets the loop tell the text-file case by address.
    struct Case {
        const QString& file;
        std::function<void()> expect;
    };
    const Case cases[] = {
        {patch,
         [&] {
             EXPECT_EQ(form->session().algorithmType(), 0);
             EXPECT_EQ(form->session().currentFileName(), patch);
         }},
        {scaleFile, [&] { EXPECT_EQ(scales->values(), scale); }},
        {mapFile, [&] { EXPECT_EQ(midiForm->values(), map); }},
        {setupFile, [&] { EXPECT_EQ(contrast->values().contrast, 6); }},
        {textFile,
         [&] {
             EXPECT_EQ(shownText, messages);
             EXPECT_EQ(shownTitle, textFile);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        form->openFileFromOutside(c.file);
        c.expect();
        // The text file goes to the message window and reports no opened line, so only the other
        // four cases check it.
        if (&c.file != &textFile) {
            EXPECT_EQ(property().last(), c.file + "を開きました．");
        }
    }
    // Two created sounds at five messages each; none of the five opens sends anything.
    EXPECT_EQ(midi.sent.size(), 1u + 4 + 1 + 4) << "two sounds; opening sends nothing";
    expectScriptDone();
}

// A patch named on the command line or handed over by a second start: opened as Open
// does, but unsaved edits are offered for saving first.
TEST_F(FileCommandsTest, AFileFromOutsideAsksToSaveUnsavedChangesFirst) {
    struct Case {
        const char* what;
        bool answer;         // to "設定が変更されています保存しますか？"
        const char* saveAs;  // name given in the save dialog; "" cancels it
        bool opens;
    };
    const Case cases[] = {
        {"changes dropped", false, nullptr, true},
        {"changes saved first", true, "kept.kq7", true},
        {"save dialog cancelled", true, "", false},
    };
    const QString file = path("other.kq7");
    saveAs(file);
    int round = 0;
    for (const Case& c : cases) {
        // Saving first makes a fresh current file, so createSound in the same round is the only
        // unsaved change.
        saveAs(dir.filePath(QStringLiteral("before%1.kq7").arg(++round)));
        createSound(3, [](auto&) { return true; });
        ASSERT_TRUE(form->session().hasUnsavedChanges()) << c.what;
        prompts.calls.clear();
        prompts.answers.push_back(c.answer);
        // A null saveAs queues no name because no save dialog is expected; an empty name cancels
        // the dialog, which also cancels the open.
        if (c.saveAs) prompts.saveNames.push_back(*c.saveAs ? path(c.saveAs) : QString());
        form->openFileFromOutside(file);
        EXPECT_EQ(prompts.textsOf("question"), QStringList{"設定が変更されています保存しますか？"}) << c.what;
        // A cancelled save keeps algorithm 3 and the file stays unopened.
        EXPECT_EQ(form->session().algorithmType(), c.opens ? 0 : 3) << c.what;
        if (c.saveAs && *c.saveAs) {
            // The first four bytes of the saved file read 3, the algorithm the save question kept.
            EXPECT_EQ(readAll(path(c.saveAs)).left(4), QByteArray("\x03\0\0\0", 4)) << c.what;
        }
        expectScriptDone();
    }

    // Nothing unsaved: nothing asked.
    saveAs(path("saved.kq7"));
    prompts.calls.clear();
    form->openFileFromOutside(file);
    EXPECT_TRUE(prompts.calls.empty());
    EXPECT_EQ(form->session().currentFileName(), file);
}

}  // namespace
}  // namespace kq7::app::testing

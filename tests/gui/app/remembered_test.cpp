// The language choice and the settings kept between runs: which language a desktop gets,
// what the settings file keeps, a file that cannot be used, and the main window taking
// up the ports of the last run.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLockFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWidget>

#include "app/language.h"
#include "app/main_form.h"
#include "app/remembered_settings.h"
#include "app/startup.h"
#include "app/system_facts.h"
#include "model/system_settings.h"
#include "protocol/typed_message.h"
#include "shell_fakes.h"
#include "ui/translated_text.h"

namespace kq7::app::testing {
namespace {

// Each case resolves a preferred-languages list with a choice; under System only a Japanese tag in
// first place gives Japanese, so "en-US, ja-JP" stays English, and an explicit choice overrides
// the list either way.
TEST(LanguageChoice, JapaneseOnlyWhenThePreferredLanguagesPutJapaneseFirst) {
    struct Case {
        QStringList uiLanguages;
        LanguageChoice choice;
        Language expected;
    };
    // Tags are matched as language codes, not by prefix letters: "ja", "ja-JP" and "ja_JP" count
    // as Japanese, "jv-ID" does not, and "C" or an empty list falls back to English.
    const Case cases[] = {
        {{"ja-JP", "en-US"}, LanguageChoice::System, Language::Japanese},
        {{"ja"}, LanguageChoice::System, Language::Japanese},
        {{"ja_JP"}, LanguageChoice::System, Language::Japanese},
        {{"en-US", "ja-JP"}, LanguageChoice::System, Language::English},
        {{"de-DE"}, LanguageChoice::System, Language::English},
        {{"jv-ID"}, LanguageChoice::System, Language::English},  // Javanese, not Japanese
        {{"C"}, LanguageChoice::System, Language::English},
        {{}, LanguageChoice::System, Language::English},
        {{"ja-JP"}, LanguageChoice::English, Language::English},
        {{"en-US"}, LanguageChoice::Japanese, Language::Japanese},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolveLanguage(c.choice, c.uiLanguages), c.expected)
            << c.uiLanguages.join(",").toStdString() << " choice " << languageChoiceKey(c.choice).toStdString();
        // Every choice must survive a round trip through its stored key, since the settings file
        // keeps the key and not the enum.
        EXPECT_EQ(languageChoiceFromKey(languageChoiceKey(c.choice)), c.choice);
    }
    // An unknown key reads as System, so a settings file with a bad language value still starts.
    EXPECT_EQ(languageChoiceFromKey("klingon"), LanguageChoice::System);
}

// Qt's own texts (standard buttons, file dialogs) follow: Japanese from the system's Qt
// translations, English as Qt has them.
TEST(LanguageChoice, QtsOwnTextsFollowTheLanguage) {
    LanguageSwitch language;
    // apply returns false when Qt's Japanese translation cannot be loaded; the whole test then
    // stops, because nothing below means anything without it.
    ASSERT_TRUE(language.apply(Language::Japanese)) << "qtbase_ja.qm of qt6-translations-l10n";
    const QString japanese = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // Only checks that the text differs from the English source; the exact Japanese wording is
    // left to Qt's translation.
    EXPECT_NE(japanese, "Cancel");
    ASSERT_TRUE(language.apply(Language::English));
    // The same lookup must give the untranslated text again, so applying English has to take the
    // Japanese translation back out rather than add to it.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

// A report line of a check, built from pieces and numbers below Qt, as the window shows it.
TEST(TranslatedReports, EnglishReplacesEveryPieceAndKeepsNumbersJapaneseKeepsTheLine) {
    // Two wrong characters in a DATA byte; the English report must say so and that nothing can be
    // sent.
    const auto typed = protocol::checkTypedMessage("F0 4X 1 F7");
    std::string manyBad = "F0";  // appends: GCC 12 at -O3 misreads a chain of + here
    // 90 bad characters pair into 45 bytes, which is the size line expected below, and give far
    // more errors than the report lists one by one.
    manyBad.append(90, 'G');
    manyBad += "F7";
    const auto tooMany = protocol::checkTypedMessage(manyBad);
    std::string longText = "F0";
    // F0, then 512 DATA bytes of 00, then F7; the size line and the over-512 line are checked
    // below.
    for (int i = 0; i < 512; ++i) longText += " 00";
    const auto tooLong = protocol::checkTypedMessage(longText + " F7");
    const auto name = model::checkPatchName("AB\xE3\x81\x82" "CDEFGHIJKLMN");  // a kana at 3, 15 long
    // context picks the translation context, and pieces are the fragments the translator may
    // replace inside a report line.
    struct Case {
        const char* context;
        std::vector<std::string> lines;
        std::span<const std::string_view> pieces;
        QStringList english;  // lines that must be in the English report
    };
    const Case cases[] = {
        {"TypedMessage", typed.report, protocol::typed_text::kTranslatedPieces,
         {"Example: F0 7E 7F 09 01 F7", "Checking the input...", "The input is wrong: two characters make one DATA byte.",
          "The input is wrong: it cannot be sent."}},
        {"TypedMessage", tooMany.report, protocol::typed_text::kTranslatedPieces,
         {"Size to send: 45 bytes", "2: a character of this byte is wrong", "and 50 more wrong characters"}},
        {"TypedMessage", tooLong.report, protocol::typed_text::kTranslatedPieces,
         {"Size to send: 512 bytes", "A message over 512 bytes cannot be sent.", "Done!"}},
        {"PatchNameCheck", name.report, model::patch_name_text::kTranslatedPieces,
         {"HIT!= A :\t1: OK!", "NO! : 3: this character cannot be used.",
          "NO! : 14 and after cannot be entered. 13 characters at most."}},
    };
    // One switch serves every case, so each pass sets Japanese again after the previous pass left
    // English.
    LanguageSwitch language;
    for (const Case& c : cases) {
        language.apply(Language::Japanese);
        QStringList original, english;
        // The Japanese rendering comes from the same translatedLine call as the English one, with
        // only the running language changed.
        for (const std::string& line : c.lines) original << ui::translatedLine(c.context, line, c.pieces);
        language.apply(Language::English);
        for (const std::string& line : c.lines) english << ui::translatedLine(c.context, line, c.pieces);
        // In Japanese a line must come back byte for byte as the report produced it, since the
        // report's own text is the Japanese source.
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(original[static_cast<qsizetype>(i)], QString::fromStdString(c.lines[i])) << "Japanese is the line itself";
        // Each listed English line must appear somewhere in the report; their order is not
        // checked.
        for (const QString& expected : c.english) EXPECT_TRUE(english.contains(expected)) << expected.toStdString();
        // No English line may keep CJK punctuation, kana, ideographs or fullwidth forms, except
        // the "HIT!=" line, which echoes the checked name with its kana.
        for (const QString& line : english)
            EXPECT_FALSE(line.contains(QRegularExpression(QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"))) &&
                         !line.startsWith("HIT!="))
                << line.toStdString();
    }
}

// The temporary directory is removed with the fixture, so every test starts with no settings file.
class RememberedTest : public ::testing::Test {
protected:
    // The config folders do not exist beforehand; saving is expected to create them, since nothing
    // below makes them.
    QString path() const { return dir.filePath("config/kq7-editor/kq7-editor.conf"); }
    QTemporaryDir dir;
};

TEST_F(RememberedTest, WhatIsKeptComesBackInTheNextRun) {
    // Geometry is kept per object name: this "TExEditForm" comes back below, while a "HelpWindow"
    // with nothing kept does not.
    QWidget window;
    window.setObjectName("TExEditForm");
    window.setGeometry(130, 140, 300, 200);
    {
        // The scope ends this object before the file is read again, so everything set here must be
        // on disk by then.
        RememberedSettings kept(path());
        // A file that does not exist yet is the ordinary first run and must not count as a
        // problem.
        EXPECT_TRUE(kept.problem().isEmpty()) << "no file yet is no problem";
        kept.setLanguage(LanguageChoice::English);
        kept.setPorts("USB MIDI In", "KQ-7 Simulator");
        kept.setFolder("KQ7", "/patches");
        kept.setFolder("KQS", "/messages");
        kept.setLiveEditing(false);  // on unless switched off
        kept.setLibraryFolder("/library");
        kept.rememberGeometry(window);
    }
    // A fresh object reads only what the first one wrote, which is the next run as the program
    // sees it.
    RememberedSettings kept(path());
    EXPECT_TRUE(kept.problem().isEmpty());
    EXPECT_EQ(kept.language(), LanguageChoice::English);
    EXPECT_EQ(kept.inputPort(), "USB MIDI In");
    EXPECT_EQ(kept.outputPort(), "KQ-7 Simulator");
    EXPECT_EQ(kept.folder("KQ7"), "/patches");
    EXPECT_EQ(kept.folder("KQS"), "/messages");
    EXPECT_EQ(kept.folder("KQU"), "") << "each kind of dialog has its own folder";
    EXPECT_FALSE(kept.liveEditing());
    EXPECT_EQ(kept.libraryFolder(), "/library");
    QWidget again;
    again.setObjectName("TExEditForm");
    // The kept rectangle is found by the widget's object name, not by the widget instance.
    ASSERT_TRUE(kept.restoreGeometry(again));
    EXPECT_EQ(again.geometry(), QRect(130, 140, 300, 200));
    QWidget other;
    other.setObjectName("HelpWindow");
    // With nothing kept for this name, restoreGeometry returns false and the widget keeps its own
    // geometry.
    EXPECT_FALSE(kept.restoreGeometry(other));
    // A window kept where no screen is now (a monitor unplugged) comes back onto one.
    other.setGeometry(5000, 4000, 300, 200);
    kept.rememberGeometry(other);
    QWidget lost;
    lost.setObjectName("HelpWindow");
    ASSERT_TRUE(kept.restoreGeometry(lost));
    // Only the top-left corner is checked against the primary screen's available area; the size
    // may change.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(lost.geometry().topLeft()))
        << lost.geometry().x() << "," << lost.geometry().y();

    kept.forget();
    kept.rememberGeometry(window);  // as the program ends after Forget settings
    // After forget, even the geometry remembered afterwards does not come back, so restoring
    // "TExEditForm" fails along with the language, ports and folders.
    RememberedSettings forgotten(path());
    EXPECT_EQ(forgotten.language(), LanguageChoice::System);
    EXPECT_EQ(forgotten.inputPort(), "");
    EXPECT_EQ(forgotten.folder("KQ7"), "");
    EXPECT_FALSE(forgotten.restoreGeometry(again));
}

TEST_F(RememberedTest, AFileThatCannotBeUsedGivesTheDefaultsAndIsWrittenAnew) {
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
        bool writable;  // a later choice is kept in it
    };
    const Case cases[] = {
        {"garbled", [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // Readable input= and language= lines are mixed with broken ones, so taking any part
             // of a partial read would show up in the checks below.
             f.write("[midi]\ninput=USB MIDI In\n\x01\x02[\xff\xfe=\n[unclosed\nlanguage=en\n=\n");
         }, true},
        {"a folder in its place", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own subfolder named after it, so the two cases never share a file.
        const QString file = dir.filePath(QString::fromLatin1(c.what) + "/kq7-editor.conf");
        QDir().mkpath(QFileInfo(file).absolutePath());
        c.make(file);
        {
            RememberedSettings kept(file);
            // The problem text must name the file's path, so the user can tell which file was
            // refused.
            EXPECT_TRUE(kept.problem().contains(file)) << kept.problem().toStdString();
            EXPECT_EQ(kept.language(), LanguageChoice::System);
            EXPECT_EQ(kept.inputPort(), "") << "nothing read from a bad file is used";
            // For the garbled file this write must replace the bad file; for the folder case there
            // is nowhere to write.
            kept.setPorts("USB MIDI In", "");
        }
        // A folder in the file's place cannot be written, so there is no next run to check.
        if (!c.writable) continue;
        RememberedSettings again(file);
        // Once rewritten, the file reads with no problem and keeps only the port set after the
        // failure.
        EXPECT_TRUE(again.problem().isEmpty()) << again.problem().toStdString();
        EXPECT_EQ(again.inputPort(), "USB MIDI In");
    }
}

class RememberedShellTest : public RememberedTest {
protected:
    std::unique_ptr<TMainForm> startForm(RememberedSettings& kept) {
        // kept and language are passed by pointer, so each test declares kept before the form, and
        // the form is destroyed first.
        auto form = std::make_unique<TMainForm>(ShellServices{prompts, midi, editors, transmitter, nullptr, &kept, &language});
        // Windows are created before restoreRemembered, the same order in every run, so each run
        // restores into new windows.
        form->createWindows(SystemFacts{});
        form->restoreRemembered();
        return form;
    }
    bool enabled(TMainForm& form, const char* command) { return form.isCommandEnabled(command); }

    // prompts answers modal windows from a queue of scripted callbacks, and midi lists the fake
    // ports and records what is sent.
    ScriptedPrompts prompts;
    FakeTransport midi;
    FakeEditors editors;
    FakeTransmitter transmitter;
    LanguageSwitch language;
};

TEST_F(RememberedShellTest, ThePortsOfTheLastRunAreChosenByNameAndAMissingOneIsNamed) {
    {
        RememberedSettings kept(path());
        auto first = startForm(kept);
        // The names expected later show that input 0 and output 1 of the fake's lists are "USB
        // MIDI In" and "KQ-7 Simulator".
        prompts.windows.push_back({"TMIDI_DeviceForm", [](QDialog& d) {
                                       choose(d, "MIDI_IN_CHOICE", 0);
                                       choose(d, "MIDI_OUT_CHOICE", 1);
                                       click(d, "OKBtn");
                                   }});
        // OK in the device window stores the chosen names in kept, which the scope then closes.
        first->MidiDeviceBtnClick();
    }
    // The next run lists another port first: the same names are chosen at new places.
    midi.inputs.prepend("Keyboard In");
    midi.outputs.prepend("Synth Out");
    {
        RememberedSettings kept(path());
        auto second = startForm(kept);
        // The log must report both ports as taken from the last run.
        const QStringList log = second->propertyLines();
        EXPECT_TRUE(log.contains("前回のMIDI入力デバイス USB MIDI In を選択しました．")) << log.join("\n").toStdString();
        EXPECT_TRUE(log.contains("前回のMIDI出力デバイス KQ-7 Simulator を選択しました．"));
        // Receive needs an input port and Send an output port; both are enabled because both names
        // were found.
        EXPECT_TRUE(enabled(*second, "ReceiveBtn"));
        EXPECT_TRUE(enabled(*second, "SendBtn"));
        // The device window must open showing the remembered names at their new places, and Cancel
        // leaves the choice as it is.
        prompts.windows.push_back({"TMIDI_DeviceForm", [](QDialog& d) {
                                       EXPECT_EQ(d.findChild<QComboBox*>("MIDI_IN_CHOICE")->currentText(), "USB MIDI In");
                                       EXPECT_EQ(d.findChild<QComboBox*>("MIDI_OUT_CHOICE")->currentText(), "KQ-7 Simulator");
                                       click(d, "CancelBtn");
                                   }});
        second->MidiDeviceBtnClick();
    }
    // The input is unplugged before the third run: it stays unchosen and is named.
    midi.inputs.removeAll("USB MIDI In");
    RememberedSettings kept(path());
    auto third = startForm(kept);
    const QStringList log = third->propertyLines();
    // The missing input is named in the log, and the user is told to choose one with the MIDI
    // DEVICE button.
    EXPECT_TRUE(log.contains("前回のMIDI入力デバイス USB MIDI In が見つかりません．MIDI DEVICE ボタンで選択して下さい．"))
        << log.join("\n").toStdString();
    EXPECT_TRUE(log.contains("前回のMIDI出力デバイス KQ-7 Simulator を選択しました．"));
    // With no input, Receive stays disabled while Send still works through the remembered output.
    EXPECT_FALSE(enabled(*third, "ReceiveBtn"));
    EXPECT_TRUE(enabled(*third, "SendBtn"));
    // Every scripted window was opened and answered.
    EXPECT_TRUE(prompts.allAnswered());
}

TEST_F(RememberedShellTest, AGarbledSettingsFileIsOneLogLineAndTheEditorStarts) {
    QDir().mkpath(QFileInfo(path()).absolutePath());
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Binary bytes that are not a settings file at all.
    f.write("\x89PNG\r\n\x1a\n[[[=\xff\n");
    f.close();
    RememberedSettings kept(path());
    // The lock file is placed in the temporary directory, and the splash is turned off so startup
    // runs with no splash window.
    StartupOptions options{.lockPath = dir.filePath("run/kq7-editor.lock"), .splash = false};
    Shell shell = startShell(ShellServices{prompts, midi, editors, transmitter, nullptr, &kept, &language}, options);
    ASSERT_TRUE(shell.mainForm);
    const QStringList log = shell.mainForm->propertyLines();
    // A bad file yields exactly one log line naming its path.
    EXPECT_EQ(log.filter(path()).size(), 1) << log.join("\n").toStdString();
    // That line ends by saying the editor starts with the default settings.
    EXPECT_TRUE(log.filter(path()).value(0).endsWith("既定の設定で起動します．"));
    EXPECT_FALSE(enabled(*shell.mainForm, "SendBtn")) << "no port is chosen from a bad file";
    // The problem appears only in the log: no prompt is called during startup.
    EXPECT_TRUE(prompts.calls.empty()) << "no box stops the start";
}

TEST_F(RememberedShellTest, OptionLanguageSwitchesTheOpenWindowsAtOnceAndIsKept) {
    RememberedSettings kept(path());
    auto form = startForm(kept);
    auto* receive = form->findChild<QToolButton*>("ReceiveBtn");
    // The device window exists before it is ever opened, so its title can be checked for
    // retranslation.
    auto* title = form->findChild<QDialog*>("TMIDI_DeviceForm");
    ASSERT_TRUE(receive && title);
    ASSERT_EQ(receive->toolTip(), "受信");

    // Choosing the menu item switches at once: the running language, tooltips, titles and the
    // memo's fixed lines change without a restart.
    form->findChild<QAction*>("LanguageEnglish")->trigger();
    EXPECT_EQ(runningLanguage(), Language::English);
    EXPECT_EQ(receive->toolTip(), "Receive");
    EXPECT_EQ(title->windowTitle(), "MIDI device selection");
    EXPECT_TRUE(form->propertyLines().contains("- Getting started")) << "the memo's fixed lines follow";
    // A new reader sees English at once, so the choice is written when made, not only at exit.
    EXPECT_EQ(RememberedSettings(path()).language(), LanguageChoice::English);

    form->findChild<QAction*>("LanguageJapanese")->trigger();
    EXPECT_EQ(receive->toolTip(), "受信");
    EXPECT_EQ(title->windowTitle(), "MIDI　デバイスの選択");
    EXPECT_TRUE(form->propertyLines().contains("・はじめに"));

    // The true answer is for the confirmation that Forget settings asks first.
    prompts.answers.push_back(true);
    form->findChild<QAction*>("ForgetSettings")->trigger();
    // Forgetting stores System again, and the menu's check mark moves to the System item.
    EXPECT_EQ(RememberedSettings(path()).language(), LanguageChoice::System);
    EXPECT_TRUE(form->findChild<QAction*>("LanguageSystem")->isChecked());
    EXPECT_TRUE(prompts.allAnswered());
}

}  // namespace
}  // namespace kq7::app::testing

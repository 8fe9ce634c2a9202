/*
 * Checks the editor's command-line parsing and that every option the help text lists appears in
 * the troff manual page. Also checks that the program icon is drawn in each theme size and set on
 * every top-level window of a started shell.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/command_line.h"
#include "app/program_icon.h"
#include "app/startup.h"
#include "shell_fakes.h"
#include <gtest/gtest.h>

namespace kq7::app::testing {
namespace {

TEST(EditorCommandLine, TakesOnePatchFileAndTheReportOption) {
    // Each case gives the arguments, the expected file and report flag, and whether parsing must
    // fail. An error case checks nothing else.
    struct Case {
        QStringList args;
        QString file;  // relative to the working folder
        bool report;
        bool error;
    };
    const Case cases[] = {
        {{}, {}, false, false},
        {{"lead.KQ7"}, "lead.KQ7", false, false},
        {{"/abs/lead.KQ7"}, "/abs/lead.KQ7", false, false},
        {{"--startup-report"}, {}, true, false},
        {{"a.KQ7", "b.KQ7"}, {}, false, true},
        {{"--frobnicate"}, {}, false, true},
        {{"-"}, {}, false, true},
    };
    for (const Case& c : cases) {
        const EditorCommandLine line = parseEditorArguments(c.args);
        const QString what = c.args.join(' ');
        EXPECT_EQ(line.error.isEmpty(), !c.error) << what.toStdString() << ": " << line.error.toStdString();
        if (c.error) continue;
        // A relative file name comes back made absolute against the current folder; no file gives
        // an empty string.
        EXPECT_EQ(line.file, c.file.isEmpty() ? QString() : QDir::current().absoluteFilePath(c.file)) << what.toStdString();
        EXPECT_EQ(line.startupReport, c.report) << what.toStdString();
    }
}

TEST(EditorCommandLine, EveryOptionOfTheHelpIsInTheManualPage) {
    QFile page(QStringLiteral(KQ7_SOURCE_DIR "/dist/man/kq7-editor.1.in"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(page.readAll());
    // Lines of the help text that begin with two spaces and a word are taken as options. troff
    // writes each hyphen as \-, so --help is looked for as \-\-help.
    const QRegularExpression option(QStringLiteral("^  (\\S+)"), QRegularExpression::MultilineOption);
    int found = 0;
    for (const auto& match : option.globalMatch(editorHelpText())) {
        const QString troff = QString(match.captured(1)).replace('-', QStringLiteral("\\-"));
        EXPECT_TRUE(manual.contains(troff)) << match.captured(1).toStdString() << " is not in the manual page";
        ++found;
    }
    EXPECT_GE(found, 4) << "FILE.KQ7, --help, --version, --startup-report";
}

TEST(ProgramIcon, EveryWindowOfTheProgramCarriesTheIconInTheThemeSizes) {
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    FakeTransport midi;
    FakeEditors editors;
    FakeTransmitter transmitter;
    // The lock file sits in a temporary folder and the splash screen is off. The shell runs on
    // fake prompts, MIDI, editors and transmitter.
    Shell shell = startShell({prompts, midi, editors, transmitter}, {.lockPath = dir.filePath("kq7-editor.lock"), .splash = false});
    ASSERT_TRUE(shell.mainForm);

    const QIcon icon = programIcon();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        const QImage picture = icon.pixmap(size, size).toImage();
        EXPECT_EQ(picture.size(), QSize(size, size));
        // A centre pixel with alpha above 200 shows that the pixmap is actually drawn at that
        // size, not transparent.
        EXPECT_GT(qAlpha(picture.pixel(size / 2, size / 2)), 200) << "drawn, not empty, at " << size;
    }
    // Equal cache keys mean each window carries this same icon's data, not just an icon that looks
    // alike.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(window->windowIcon().cacheKey(), icon.cacheKey()) << window->objectName().toStdString();
}

}  // namespace
}  // namespace kq7::app::testing

// kq7-editor: the KQ-7 patch editor and librarian.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLocale>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "ui/qt_prompts.h"
#include "app/command_line.h"
#include "app/startup.h"
#include "app/language.h"
#include "app/remembered_settings.h"
#include "app/editor_windows.h"
#include "app/patch_transmitter.h"
#include "app/midi_service_transport.h"
#include "midi/midi_service.h"

namespace {

// Exit status for a display that is missing or cannot be reached. Both the early check and the
// fatal handler use it, and it differs from 0 and from the 1 returned after an uncaught exception.
constexpr int kNoDisplayExit = 2;

const char* const kNoDisplayText =
    "kq7-editor: no display to open the editor's windows on.\n"
    "Start it from a desktop session, or run it on a virtual display with\n"
    "  scripts/run --xvfb\n";

// Only checks that the variables are non-empty, not that the display answers. A named but
// unreachable display is left to reportUnreachableDisplay.
bool displayNamed() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;  // the user chose a platform
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Qt ends the program with a fatal message when the named display cannot be reached.
void reportUnreachableDisplay(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Non-fatal messages are printed to stderr as they come. A fatal one gets the display hint
    // appended, and std::_Exit ends the program without running destructors or atexit handlers.
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    std::fprintf(stderr, "%s\n%s", qPrintable(message), kNoDisplayText);
    std::_Exit(kNoDisplayExit);
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    // A request answered by text alone is printed and ends the run before any display is checked
    // or opened.
    if (const auto text = kq7::app::informationRequested(argc, argv)) {
        std::fputs(qPrintable(*text), stdout);
        return 0;
    }
    if (!displayNamed()) {
        std::fputs(kNoDisplayText, stderr);
        return kNoDisplayExit;
    }
    // The handler is installed only while QApplication is constructed and the previous one is
    // restored afterwards, so later fatal messages are not reported as display problems.
    const QtMessageHandler previous = qInstallMessageHandler(reportUnreachableDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    kq7::app::configureApplication();
    // The program path, the first argument, is dropped before parsing.
    const kq7::app::EditorCommandLine commandLine = kq7::app::parseEditorArguments(QApplication::arguments().mid(1));
    if (!commandLine.error.isEmpty()) {
        std::fprintf(stderr, "kq7-editor: %s\n", qPrintable(commandLine.error));
        return kq7::app::kEditorUsageExit;
    }

    // The language before the first window: the one chosen in Option > Language, else
    // the desktop's.
    kq7::app::RememberedSettings remembered;
    kq7::app::LanguageSwitch language;
    // Applied before any window is built, so every window is created in that language.
    language.apply(kq7::app::resolveLanguage(remembered.language(), QLocale::system().uiLanguages()));

    kq7::ui::QtPrompts prompts;
    prompts.setFolderMemory(&remembered);
    kq7::midi::MidiService midiService;
    kq7::app::MidiServiceTransport midi(midiService);
    kq7::app::EditorWindows editors(prompts);
    kq7::app::ModelTransmitter transmitter;
    try {
        if (commandLine.startupReport) {
            // Measured without the splash and with a lock of its own beside any running copy.
            kq7::app::StartupOptions options;
            options.splash = false;
            // The process id keeps the lock apart from a running copy's lock in the same folder,
            // e.g. kq7-startup-report-4321.lock.
            options.lockPath = QFileInfo(kq7::app::defaultLockPath())
                                   .dir()
                                   .filePath(QStringLiteral("kq7-startup-report-%1.lock").arg(QCoreApplication::applicationPid()));
            return kq7::app::reportStartup(app, {prompts, midi, editors, transmitter, &midiService.simulator()}, options,
                                           [&] { return sinceMain.elapsed(); });
        }
        // At most one file from the command line is handed to the editor.
        const QStringList files = commandLine.file.isEmpty() ? QStringList() : QStringList{commandLine.file};
        return kq7::app::runEditor(app, {prompts, midi, editors, transmitter, &midiService.simulator(), &remembered, &language}, {}, files);
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("KQ-7 Editor"), QString::fromLocal8Bit(e.what()));
        return 1;
    }
}

// Takes the pictures of the program's windows shown in its AppStream metadata: the main
// window with a patch opened from the command line, and that patch's editor window.
//   QT_QPA_PLATFORM=offscreen kq7-screenshots OUT_FOLDER

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

#include "app/editor_windows.h"
#include "app/midi_service_transport.h"
#include "app/patch_transmitter.h"
#include "app/startup.h"
#include "editors/editor_window.h"
#include "files/record_file.h"
#include "midi/midi_service.h"
#include "ui/qt_prompts.h"

namespace {

// Returns true as soon as done holds, possibly before any events are processed; otherwise it
// handles events for up to 50 ms at a time and gives up after 30 s.
bool waitFor(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(30000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// Returns 1 so that main can hand it straight back as the exit status.
int fail(const char* what) {
    std::fprintf(stderr, "kq7-screenshots: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // QApplication removes the Qt options it recognises from argc and argv, so the check below
    // counts only what remains.
    QApplication app(argc, argv);
    if (argc != 2) return fail("usage: kq7-screenshots OUT_FOLDER");
    QApplication::setApplicationName(QStringLiteral("kq7-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("KQ-7 Editor"));
    kq7::app::configureIconTheme();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Removed with its contents when main returns, taking the patch and the lock file with it.
    QTemporaryDir work;
    // A patch of GUITAR MULTI 1 at its default values, as a user would have saved it.
    const QString patch = work.filePath(QStringLiteral("Crunch Lead.KQ7"));

    kq7::ui::QtPrompts prompts;
    kq7::midi::MidiService midiService;
    kq7::app::MidiServiceTransport midi(midiService);
    kq7::app::EditorWindows editors(prompts);
    kq7::app::ModelTransmitter transmitter;
    kq7::app::StartupOptions options;
    options.splash = false;
    options.lockPath = work.filePath(QStringLiteral("kq7-editor.lock"));
    kq7::app::Shell shell = kq7::app::startShell({prompts, midi, editors, transmitter, &midiService.simulator()}, options);
    if (!shell.mainForm) return fail("the editor did not start");
    kq7::app::TMainForm& form = *shell.mainForm;
    // Nothing is edited until the session reports its defaults captured, or 30 s pass.
    if (!waitFor([&] { return form.session().defaultsCaptured(); })) return fail("the defaults were not captured");

    // A sound a guitarist might have made: the amplifier on, its tone controls set.
    kq7::editors::EditorWindow* editor = editors.window(0);
    if (!editor) return fail("no editor window for GUITAR MULTI 1");
    auto* tabs = editor->findChild<QTabWidget*>();
    if (!tabs || tabs->count() < 3) return fail("the editor window has no tabs");
    // Index 2 is the third tab; the count check above guarantees it exists.
    tabs->setCurrentIndex(2);
    const double settings[] = {0.7, 0.55, 0.45, 0.6, 0.5, 0.8, 0.4, 0.25};
    int next = 0;
    // Sliders take the eight fractions in turn, in the order findChildren returns them. On a 0–100
    // slider the first gets 0 + int(0.7 × 100) = 70, and the ninth again gets 0.7.
    for (QSlider* bar : tabs->currentWidget()->findChildren<QSlider*>()) {
        const double at = settings[next++ % std::size(settings)];
        bar->setValue(bar->minimum() + static_cast<int>(at * (bar->maximum() - bar->minimum())));
    }
    for (QRadioButton* on : tabs->currentWidget()->findChildren<QRadioButton*>())
        if (on->text() == QLatin1String("ON")) on->click();
    kq7::files::Record record{.head = 0, .store = {}};
    // The record starts with head 0 and an empty store; capture fills the store from editor 0.
    editors.capture(0, record.store);
    // A true result from writeRecordFile is treated as failure.
    if (kq7::files::writeRecordFile(std::filesystem::path(patch.toStdString()), record)) return fail("cannot write the patch");
    form.openFileFromOutside(patch);
    // The opened file is confirmed by comparing the session's current file name with the path.
    if (form.session().currentFileName() != patch) return fail("the patch did not open");
    // Lets pending layout and painting finish before the window is grabbed.
    QApplication::processEvents();
    if (!form.grab().save(out.filePath(QStringLiteral("main-window.png")))) return fail("cannot write main-window.png");

    // The editor window is shown only for its picture and hidden again afterwards.
    editor->show();
    QApplication::processEvents();
    if (!editor->grab().save(out.filePath(QStringLiteral("editor-window.png")))) return fail("cannot write editor-window.png");
    editor->hide();
    return 0;
}

#pragma once
// Start-up: one copy per user, the windows in their order, the splash.

#include <QString>
#include <functional>
#include <memory>

#include "app/instance_handover.h"
#include "app/main_form.h"

class QApplication;
class QLockFile;

namespace kq7::app {

// The lock file in the user's runtime folder.
QString defaultLockPath();

// Takes the single-instance lock, or returns nullptr while another running copy holds it.
// A lock left behind by a copy that crashed is taken over.
std::unique_ptr<QLockFile> acquireSingleInstance(const QString& lockPath);

// Uses the Adwaita icons when the desktop names no icon theme of its own.
void configureIconTheme();

struct StartupOptions {
    QString lockPath = defaultLockPath();
    bool splash = true;
};

// The running shell: the lock it holds and its main window with every other window.
struct Shell {
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<TMainForm> mainForm;
    std::unique_ptr<HandoverServer> handover;
};

// Takes the lock, creates the windows in order and shows the main window after the
// splash. Shows "すでに起動しています..." and returns an empty Shell when another copy runs.
// `files` are patch files to open once the editor is ready; when another copy runs they
// are handed to it, which opens them and comes to the front, and nothing is said.
Shell startShell(ShellServices services, const StartupOptions& options, const QStringList& files = {});

// startShell, then the event loop. Returns the program's exit code.
int runEditor(QApplication& app, ShellServices services, const StartupOptions& options = {},
              const QStringList& files = {});

// Start-up cost: starts the shell without the splash, and once the defaults capture is
// done prints the time since the process started and since main(), and the resident
// memory, then ends. `sinceMainMs` reads the time since main() began.
int reportStartup(QApplication& app, ShellServices services, const StartupOptions& options,
                  const std::function<qint64()>& sinceMainMs);

}  // namespace kq7::app

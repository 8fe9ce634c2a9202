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

// The lock file, in a folder that is the user's alone: $XDG_RUNTIME_DIR when it is such a
// folder, otherwise one made for the editor under the user's cache folder (named with the
// host, for a home folder shared between machines). Never the shared temporary folder.
QString defaultLockPath();

// Why `folder` cannot hold the lock and the hand-over socket, or empty when it can: looked
// at without following links, it must be a folder (not a link to one) that belongs to this
// user and that no other user may enter or change (no permission for group or others).
QString privateFolderProblem(const QString& folder);

// The outcome of taking the single-instance lock.
struct InstanceLock {
    std::unique_ptr<QLockFile> lock;  // held for the life of this copy
    bool otherCopyRuns = false;       // a running copy holds the lock
    QString problem;                  // why no lock could be made; this copy runs without one
};

// Takes the single-instance lock. A lock whose owner no longer runs (a copy that crashed)
// or whose content names no owner (empty or damaged) is stale and taken over. The lock's
// folder is made (mode 0700) when missing; a folder that is not private to the user
// (privateFolderProblem), or anything but a file at the lock's path, gives no lock and
// the problem.
InstanceLock acquireSingleInstance(const QString& lockPath);

// Uses the Adwaita icons when the desktop names no icon theme of its own.
void configureIconTheme();

// The application's name, desktop file name and icon theme. No display name is set: Qt
// would append it to every window's title, and each title is the window's own caption.
void configureApplication();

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
// Without a lock the editor runs without the hand-over, and the main window's log says why;
// so it does when the hand-over socket cannot listen.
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

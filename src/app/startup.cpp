/*
 * Starts the editor as a single running copy and reports on startup. acquireSingleInstance makes
 * or checks a folder private to the user, refuses a lock path held by anything but a regular file,
 * and tries a QLockFile there, telling a running owner from a stale lock and from a lock that
 * cannot be made at all. startShell acts on that result: a second copy hands its files to the
 * first over a socket or shows a message, while the first builds the main form, the optional
 * splash and the hand-over server. runEditor and reportStartup wrap startShell with the event
 * loop; the latter prints timing and memory figures.
 */
#include "app/startup.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <cstdio>

#include "ui/prompts.h"
#include "app/program_icon.h"
#include "app/status_log.h"
#include "app/system_facts.h"
#include "app/top_view_form.h"

namespace kq7::app {

namespace {

// Permission bits as four octal digits: mode 040700 gives "0700".
QString modeText(mode_t mode) { return QStringLiteral("%1").arg(mode & 07777, 4, 8, QLatin1Char('0')); }

// A folder missing at `folder` is made for this user alone; its parents as usual.
QString makePrivateFolder(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat st {};
    // Anything already at the path, or an lstat failure other than not-existing, is left to
    // privateFolderProblem to judge; only a missing folder is made here.
    if (::lstat(name.constData(), &st) == 0 || errno != ENOENT) return {};
    QDir().mkpath(QFileInfo(folder).absolutePath());
    // Only the last folder gets mode 0700 from mkdir; EEXIST is accepted because the folder may
    // have appeared after lstat, and privateFolderProblem checks it next.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        return QCoreApplication::translate("Startup", "The folder %1 cannot be made (%2)").arg(folder, reason);
    }
    return {};
}

// Why the lock cannot be made in `folder` after QLockFile said it had no permission.
QString notWritableReason(const QString& folder) {
    struct statvfs fs {};
    // ST_RDONLY in the mount flags separates a read-only file system from a plain lack of rights.
    if (::statvfs(QFile::encodeName(folder).constData(), &fs) == 0 && (fs.f_flag & ST_RDONLY) != 0)
        return QCoreApplication::translate("Startup", "the file system is read-only");
    return QCoreApplication::translate("Startup", "no permission");
}

}  // namespace

QString privateFolderProblem(const QString& folder) {
    struct stat st {};
    // lstat rather than stat, so a symbolic link is seen as such and refused below instead of
    // followed.
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        return QCoreApplication::translate("Startup", "The folder %1 cannot be used (%2)").arg(folder, reason);
    }
    if (S_ISLNK(st.st_mode))
        return QCoreApplication::translate("Startup", "%1 is a symbolic link, not a folder of this user").arg(folder);
    if (!S_ISDIR(st.st_mode))
        return QCoreApplication::translate("Startup", "%1 is a file, not a folder; the lock cannot be made there")
            .arg(folder);
    if (st.st_uid != ::geteuid())
        return QCoreApplication::translate("Startup", "The folder %1 belongs to another user (user id %2)")
            .arg(folder)
            .arg(st.st_uid);
    // Any group or other permission bit refuses the folder: 0755 & 077 = 055.
    if ((st.st_mode & 077) != 0)
        return QCoreApplication::translate("Startup", "The folder %1 can be used by other users (mode %2, not 0700)")
            .arg(folder, modeText(st.st_mode));
    return {};
}

QString defaultLockPath() {
    const QString lockName = QStringLiteral("kq7-editor.lock");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The runtime folder is used only when it is absolute and passes the same ownership and mode
    // checks as the lock's folder.
    if (QDir::isAbsolutePath(runtime) && privateFolderProblem(runtime).isEmpty())
        return QDir(runtime).filePath(lockName);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // An empty or relative cache location gives an empty path, which acquireSingleInstance reports
    // as a problem.
    if (!QDir::isAbsolutePath(cache)) return {};
    // The fallback lock folder under the cache carries the host name, so each host gets its own
    // folder.
    const QString folder = QStringLiteral("kq7-editor-") + QSysInfo::machineHostName();
    return QDir(cache).filePath(folder + QLatin1Char('/') + lockName);
}

InstanceLock acquireSingleInstance(const QString& lockPath) {
    InstanceLock result;
    if (lockPath.isEmpty()) {
        result.problem = QCoreApplication::translate("Startup", "No folder of this user's own is known for the lock");
        return result;
    }
    const QString folder = QFileInfo(lockPath).absolutePath();
    if (QString problem = makePrivateFolder(folder); !problem.isEmpty()) {
        result.problem = problem;
        return result;
    }
    if (QString problem = privateFolderProblem(folder); !problem.isEmpty()) {
        result.problem = problem;
        return result;
    }
    struct stat st {};
    // A missing lock is fine; an existing path must be a regular file, so a folder, link or other
    // node is refused before QLockFile touches it.
    if (::lstat(QFile::encodeName(lockPath).constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        result.problem =
            (S_ISDIR(st.st_mode) ? QCoreApplication::translate("Startup", "A folder is at the lock's place %1")
                                 : QCoreApplication::translate("Startup", "Something other than a file is at the lock's place %1"))
                .arg(lockPath);
        return result;
    }
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Only a lock whose owner no longer runs is stale, however old it is.
    lock->setStaleLockTime(0);
    // Twice: once more after a lock that names no owner was removed.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (lock->tryLock(0)) {
            result.lock = std::move(lock);
            return result;
        }
        // Any error other than the lock being held is final: no retry and no other-copy result.
        if (lock->error() != QLockFile::LockFailedError) {
            result.problem = QCoreApplication::translate("Startup", "The lock file %1 cannot be made (%2)")
                                 .arg(lockPath, lock->error() == QLockFile::PermissionError
                                                    ? notWritableReason(folder)
                                                    : QCoreApplication::translate("Startup", "the folder is read-only or full"));
            return result;
        }
        // A readable lock that QLockFile did not take over names a running owner. One that
        // names nobody can only be removed when no running copy holds it open and locked.
        qint64 pid = 0;
        QString host, application;
        // Stops, counting as another copy, when the lock names an owner or cannot be removed;
        // otherwise tries once more, and a second failure also ends as another copy.
        if (lock->getLockInfo(&pid, &host, &application) || !lock->removeStaleLockFile()) break;
    }
    result.otherCopyRuns = true;
    return result;
}

void configureIconTheme() {
    const QString theme = QIcon::themeName();
    // A theme already chosen other than hicolor is kept; Adwaita is set only when found under one
    // of the search paths.
    if (!theme.isEmpty() && theme != QLatin1String("hicolor")) return;
    for (const QString& path : QIcon::themeSearchPaths()) {
        if (QFileInfo::exists(path + QStringLiteral("/Adwaita/index.theme"))) {
            QIcon::setThemeName(QStringLiteral("Adwaita"));
            return;
        }
    }
}

void configureApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("kq7-editor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kq7editor.KQ7Editor"));
    configureIconTheme();
}

Shell startShell(ShellServices services, const StartupOptions& options, const QStringList& files) {
    Shell shell;
    InstanceLock instance = acquireSingleInstance(options.lockPath);
    if (instance.otherCopyRuns) {
        // Files go to the running copy when possible; with no files, or when the hand-over fails,
        // the user is told a copy runs and no form is made.
        if (!files.isEmpty() && handOverFiles(handoverSocketPath(options.lockPath), files)) return shell;
        services.prompts.message(QCoreApplication::translate("Startup", "すでに起動しています..."));
        return shell;
    }
    shell.lock = std::move(instance.lock);
    // Without the lock another copy may be listening at the socket: no hand-over then.
    if (shell.lock) shell.handover = std::make_unique<HandoverServer>(handoverSocketPath(options.lockPath));
    shell.mainForm = std::make_unique<TMainForm>(services);
    QApplication::setWindowIcon(programIcon());
    if (shell.handover)
        QObject::connect(shell.handover.get(), &HandoverServer::filesHandedOver, shell.mainForm.get(),
                         [form = shell.mainForm.get()](const QStringList& paths) { openHandedOverFiles(*form, paths); });
    QPointer<TTopViewForm> splash;
    if (options.splash) {
        splash = new TTopViewForm;
        splash->show();
        splash->revealLines();
    }
    shell.mainForm->createWindows(querySystemFacts());
    shell.mainForm->restoreRemembered();
    if (splash) {
        splash->runGauge();
        splash->close();  // deletes itself once pending events are handled
    }
    shell.mainForm->show();
    // A lock problem still lets the editor start, without the single-copy check and hand-over, and
    // goes to stderr and the status log; only with a lock is there a hand-over server whose
    // problem can be read.
    if (!instance.problem.isEmpty()) {
        std::fprintf(stderr, "kq7-editor: %s\n", qPrintable(instance.problem));
        shell.mainForm->statusLog().append(
            QCoreApplication::translate("Startup", "二重起動の確認とファイルの受け渡しを行わずに起動しました：%1")
                .arg(instance.problem));
    } else if (!shell.handover->problem().isEmpty()) {
        shell.mainForm->statusLog().append(
            QCoreApplication::translate("Startup", "2 つ目の起動からファイルを受け取れません：%1")
                .arg(shell.handover->problem()));
    }
    for (const QString& file : files) openWhenReady(*shell.mainForm, file);
    return shell;
}

namespace {

// Milliseconds since the kernel started this process (10 ms steps), or -1.
qint64 sinceProcessStartMs() {
    QFile stat(QStringLiteral("/proc/self/stat")), uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly)) return -1;
    // The name in parentheses may hold blanks: count fields after its closing parenthesis.
    const QByteArray s = stat.readAll();
    // fields[0] is the third field of /proc/self/stat, so fields[19] is the 22nd, the start time
    // in clock ticks since boot.
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20) return -1;
    const double startSeconds = fields[19].toDouble() / static_cast<double>(::sysconf(_SC_CLK_TCK));
    const double upSeconds = uptime.readAll().split(' ').value(0).toDouble();
    // Uptime minus start time: 1000.5 s up and 100000 ticks at 100 per second give (1000.5 - 1000)
    // * 1000 = 500 ms.
    return static_cast<qint64>((upSeconds - startSeconds) * 1000.0);
}

// Resident memory in KB from /proc/self/status, or -1.
qint64 residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

}  // namespace

int reportStartup(QApplication& app, ShellServices services, const StartupOptions& options,
                  const std::function<qint64()>& sinceMainMs) {
    Shell shell = startShell(services, options);
    if (!shell.mainForm) return 1;
    int code = 1;
    // code is captured by reference and stays 1 unless the main form reports the defaults
    // captured; it outlives the loop, which ends before the return below.
    QObject::connect(shell.mainForm.get(), &TMainForm::defaultsCaptureDone, &app, [&] {
        std::printf("defaults captured: %lld ms after the process started, %lld ms after main(); "
                    "resident memory %lld KB\n",
                    static_cast<long long>(sinceProcessStartMs()), static_cast<long long>(sinceMainMs()),
                    static_cast<long long>(residentKb()));
        std::fflush(stdout);
        code = 0;
        app.quit();
    });
    // If the capture never finishes, the loop ends after 60 s and 1 is returned.
    QTimer::singleShot(60000, &app, [&] { app.quit(); });  // never wait for ever
    app.exec();
    return code;
}

int runEditor(QApplication& app, ShellServices services, const StartupOptions& options, const QStringList& files) {
    Shell shell = startShell(services, options, files);
    // No main form means another copy runs and was told or given the files; that ends with 0, not
    // as an error.
    if (!shell.mainForm) return 0;
    const int code = app.exec();
    // Window places are saved after the loop ends, while the main form still exists.
    shell.mainForm->rememberWindows();
    return code;
}

}  // namespace kq7::app

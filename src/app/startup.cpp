#include "app/startup.h"

#include <QCoreApplication>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

#include "ui/prompts.h"
#include "app/program_icon.h"
#include "app/system_facts.h"
#include "app/top_view_form.h"

namespace kq7::app {

QString defaultLockPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("kq7-editor.lock"));
}

InstanceLock acquireSingleInstance(const QString& lockPath) {
    InstanceLock result;
    const QString folder = QFileInfo(lockPath).absolutePath();
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Only a lock whose owner no longer runs is stale, however old it is.
    lock->setStaleLockTime(0);
    // Twice: once more after a lock that names no owner was removed.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!QDir().mkpath(folder)) {
            result.problem = QStringLiteral("The folder %1 cannot be made").arg(folder);
            return result;
        }
        if (lock->tryLock(0)) {
            result.lock = std::move(lock);
            return result;
        }
        if (lock->error() != QLockFile::LockFailedError) {
            result.problem = QStringLiteral("The lock file %1 cannot be made (%2)")
                                 .arg(lockPath, lock->error() == QLockFile::PermissionError
                                                    ? QStringLiteral("no permission")
                                                    : QStringLiteral("the folder is read-only or full"));
            return result;
        }
        // A readable lock that QLockFile did not take over names a running owner. One that
        // names nobody can only be removed when no running copy holds it open and locked.
        qint64 pid = 0;
        QString host, application;
        if (lock->getLockInfo(&pid, &host, &application) || !lock->removeStaleLockFile()) break;
    }
    result.otherCopyRuns = true;
    return result;
}

void configureIconTheme() {
    const QString theme = QIcon::themeName();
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
        if (!files.isEmpty() && handOverFiles(handoverSocketPath(options.lockPath), files)) return shell;
        services.prompts.message(QCoreApplication::translate("Startup", "すでに起動しています..."));
        return shell;
    }
    if (!instance.problem.isEmpty())
        services.prompts.message(instance.problem +
                                 QStringLiteral(". The editor runs, but cannot tell whether another copy is running."));
    shell.lock = std::move(instance.lock);
    shell.handover = std::make_unique<HandoverServer>(handoverSocketPath(options.lockPath));
    shell.mainForm = std::make_unique<TMainForm>(services);
    QApplication::setWindowIcon(programIcon());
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
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20) return -1;
    const double startSeconds = fields[19].toDouble() / static_cast<double>(::sysconf(_SC_CLK_TCK));
    const double upSeconds = uptime.readAll().split(' ').value(0).toDouble();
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
    QObject::connect(shell.mainForm.get(), &TMainForm::defaultsCaptureDone, &app, [&] {
        std::printf("defaults captured: %lld ms after the process started, %lld ms after main(); "
                    "resident memory %lld KB\n",
                    static_cast<long long>(sinceProcessStartMs()), static_cast<long long>(sinceMainMs()),
                    static_cast<long long>(residentKb()));
        std::fflush(stdout);
        code = 0;
        app.quit();
    });
    QTimer::singleShot(60000, &app, [&] { app.quit(); });  // never wait for ever
    app.exec();
    return code;
}

int runEditor(QApplication& app, ShellServices services, const StartupOptions& options, const QStringList& files) {
    Shell shell = startShell(services, options, files);
    if (!shell.mainForm) return 0;
    const int code = app.exec();
    shell.mainForm->rememberWindows();
    return code;
}

}  // namespace kq7::app

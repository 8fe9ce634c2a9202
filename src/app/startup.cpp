#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>

#include "ui/prompts.h"
#include "app/system_facts.h"
#include "app/top_view_form.h"

namespace kq7::app {

QString defaultLockPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("kq7-editor.lock"));
}

std::unique_ptr<QLockFile> acquireSingleInstance(const QString& lockPath) {
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Only a lock whose owner no longer runs is stale, however old it is.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    return lock;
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

Shell startShell(ShellServices services, const StartupOptions& options) {
    Shell shell;
    shell.lock = acquireSingleInstance(options.lockPath);
    if (!shell.lock) {
        services.prompts.message(QStringLiteral("すでに起動しています..."));
        return shell;
    }
    shell.mainForm = std::make_unique<TMainForm>(services);
    QPointer<TTopViewForm> splash;
    if (options.splash) {
        splash = new TTopViewForm;
        splash->show();
        splash->revealLines();
    }
    shell.mainForm->createWindows(querySystemFacts());
    if (splash) {
        splash->runGauge();
        splash->close();  // deletes itself once pending events are handled
    }
    shell.mainForm->show();
    return shell;
}

int runEditor(QApplication& app, ShellServices services, const StartupOptions& options) {
    Shell shell = startShell(services, options);
    if (!shell.mainForm) return 0;
    return app.exec();
}

}  // namespace kq7::app

// Developer preview of the settings windows: writes a PNG of each window (both pages of
// NUMBER U/D, the patch name window after a check) to a folder and exits.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>
#include <memory>
#include <vector>

#include "settings/settings_registry.h"
#include "ui/qt_prompts.h"

using namespace kq7::settings;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    // The output folder is the first argument, or the working folder when none is given.
    const QString folder = args.size() > 1 ? args.at(1) : QStringLiteral(".");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    kq7::ui::QtPrompts prompts;
    std::vector<std::unique_ptr<SettingsForm>> windows;
    for (const SettingsWindowEntry& entry : settingsWindowEntries())
        windows.emplace_back(entry.create(prompts, nullptr));
    bool ok = true;
    auto save = [&](QWidget& w, const QString& name) {
        // Pending layout and paint events are handled first so the grab shows the settled window.
        QApplication::processEvents();
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        // A failed save turns ok false for good, but the remaining windows are still written and
        // the path is printed either way.
        ok = w.grab().save(path) && ok;
        std::printf("%s\n", qPrintable(path));
    };
    for (auto& w : windows) {
        w->show();
        save(*w, w->objectName());
        if (auto* pages = w->findChild<QTabWidget*>()) {
            // Page 1 is the one saved just above; pages 2 onward get a _pageN suffix.
            for (int i = 1; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                save(*w, w->objectName() + QStringLiteral("_page%1").arg(i + 1));
            }
        }
        if (w->objectName() == QLatin1String("TPatchNameForm")) {
            // Types a sample name and presses OK, so the grab shows the check report in the pane.
            w->findChild<QLineEdit*>(QStringLiteral("PN_Edit"))->setText(QStringLiteral("Solo~Lead"));
            w->findChild<QPushButton*>(QStringLiteral("OK"))->click();
            save(*w, w->objectName() + QStringLiteral("_checked"));
        }
    }
    return ok ? 0 : 1;
}

// Developer preview of the editor windows: opens one window alone, or writes a PNG of
// every tab (and of every type of the blocks with variant group boxes) to a folder.

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QTabWidget>
#include <cstdio>

#include "editors/editors.h"

using namespace kq7::editors;

namespace {
// Shows the window and saves one grab per tab, or one per type on tabs with variant types. A
// failed save does not stop the rest, but it makes the result false, as does a folder that cannot
// be made.
bool grabTabs(EditorWindow& window, const QString& folder) {
    if (!QDir().mkpath(folder)) return false;
    window.show();
    QTabWidget* tabs = window.tabWidget();
    bool ok = true;
    auto save = [&](const QString& name) {
        // Runs pending events so that the tab or type just picked has been handled before the
        // grab.
        QApplication::processEvents();
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        ok = window.grab().save(path) && ok;
        std::printf("%s\n", qPrintable(path));
    };
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // The index is zero-padded to two digits: tab 3 of a window named Foo gives Foo_tab03, and
        // its second type gives Foo_tab03_type01.
        const QString base = QStringLiteral("%1_tab%2").arg(window.objectName()).arg(i, 2, 10, QLatin1Char('0'));
        // A block with variant group boxes: one picture per type, picked as the user does.
        const Tab* tab = nullptr;
        // The tab is found by matching its caption to the tab's text, and with no match it gets a
        // single picture.
        for (const auto& t : window.table().tabs)
            if (QString::fromUtf8(t.caption.data(), static_cast<qsizetype>(t.caption.size())) == tabs->tabText(i))
                tab = &t;
        const bool variants = tab && (tab->typeSwitch == TypeSwitch::Variants ||
                                      tab->typeSwitch == TypeSwitch::VariantsDisabling);
        // A type combo that is not found as a QComboBox also falls back to one picture.
        auto* types = variants ? window.find<QComboBox>(tab->typeCombo) : nullptr;
        if (!types) {
            save(base);
            continue;
        }
        for (int t = 0; t < types->count(); ++t) {
            types->setCurrentIndex(t);
            save(QStringLiteral("%1_type%2").arg(base).arg(t, 2, 10, QLatin1Char('0')));
        }
        // Each variant tab is left on its first type.
        types->setCurrentIndex(0);
    }
    return ok;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opens one KQ-7 editor window alone."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("algorithm"), QStringLiteral("AlgorithmType of the window (default 0)."),
                      QStringLiteral("type"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("grab"), QStringLiteral("Write a PNG of every tab to <folder> and exit."),
                      QStringLiteral("folder")});
    parser.process(app);

    bool ok = false;
    // A non-numeric value leaves ok false and makes no window. Both that case and an algorithm
    // with no table exit with 2.
    const int type = parser.value(QStringLiteral("algorithm")).toInt(&ok);
    auto window = ok ? createEditorWindow(type) : nullptr;
    if (!window) {
        std::fprintf(stderr, "No editor window for algorithm \"%s\" yet.\n",
                     qPrintable(parser.value(QStringLiteral("algorithm"))));
        return 2;
    }
    // Exits with 0 only when every picture was written, and the dialog is not run in this mode.
    if (parser.isSet(QStringLiteral("grab"))) return grabTabs(*window, parser.value(QStringLiteral("grab"))) ? 0 : 1;
    window->exec();
    std::printf("%s\n", window->editorAccepted() ? "OK" : "Cancel");
    return 0;
}

/*
 * Builds a top-level window holding a text browser that shows the bundled HTML guide for the
 * running language, with the browser filling the window edge to edge.
 */
#include "app/help_window.h"

#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/language.h"

namespace kq7::app {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("KQ-7 Editor - Help"));
    auto* browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Links to outside pages open in the system's browser rather than replacing the guide.
    browser->setOpenExternalLinks(true);
    browser->document()->setDocumentMargin(16);
    // The guide of the running language: the English one quotes the English texts.
    browser->setSource(QUrl(runningLanguage() == Language::English ? QStringLiteral("qrc:/help/index_en.html")
                                                                   : QStringLiteral("qrc:/help/index.html")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    resize(680, 620);
}

}  // namespace kq7::app

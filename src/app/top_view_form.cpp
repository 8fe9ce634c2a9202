/*
 * Builds the splash: a dark, frameless window of fixed size with the program icon, three text
 * lines that start disabled and a gauge. revealLines enables the lines one by one and runGauge
 * advances the gauge. Both pace themselves with waitProcessingEvents, so the window keeps painting
 * between steps, and it deletes itself when closed.
 */
#include "app/top_view_form.h"

#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/program_icon.h"
#include "kq7_version.h"

namespace kq7::app {

// A local event loop quits when the single-shot timer fires after `ms`, so the caller blocks while
// queued events are still handled.
void waitProcessingEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

TTopViewForm::TTopViewForm(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("TTopViewForm"));
    setWindowTitle(QStringLiteral("KQ-7 Editor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(24, 26, 32));
    pal.setColor(QPalette::WindowText, QColor(0, 255, 0));
    // The lines are created disabled, so they show in this dim green until revealLines enables
    // them and they turn the bright green above.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(60, 80, 60));
    setPalette(pal);

    auto* icon = new QLabel(this);
    icon->setPixmap(programIcon().pixmap(96, 96));
    icon->setAlignment(Qt::AlignCenter);

    const char* texts[3] = {"KQ-7 Editor", "Version " KQ7_VERSION, "Patch editor and librarian for the KQ-7"};
    const int sizes[3] = {30, 16, 13};
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 20);
    layout->addWidget(icon);
    for (int i = 0; i < 3; ++i) {
        lines_[i] = new QLabel(QString::fromLatin1(texts[i]), this);
        lines_[i]->setAlignment(Qt::AlignCenter);
        QFont f = lines_[i]->font();
        f.setPixelSize(sizes[i]);
        f.setBold(i == 0);
        lines_[i]->setFont(f);
        lines_[i]->setEnabled(false);
        layout->addWidget(lines_[i]);
    }
    gauge_ = new QProgressBar(this);
    gauge_->setObjectName(QStringLiteral("Gauge"));
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setTextVisible(false);
    gauge_->setFixedHeight(10);
    layout->addSpacing(12);
    layout->addWidget(gauge_);
    setFixedSize(420, 300);
}

void TTopViewForm::revealLines() {
    for (QLabel* line : lines_) {
        // Each line appears 300 ms after the one before it, and a last 100 ms pause follows, about
        // one second for the three.
        waitProcessingEvents(300);
        line->setEnabled(true);
    }
    waitProcessingEvents(100);
}

void TTopViewForm::runGauge() {
    // Seventy steps with at least 2 ms between them; the gauge goes from 30 to 99 and never
    // reaches 100 here.
    for (int value = 30; value <= 99; ++value) {
        gauge_->setValue(value);
        waitProcessingEvents(2);
    }
}

}  // namespace kq7::app

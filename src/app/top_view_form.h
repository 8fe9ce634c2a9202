#pragma once
// The splash window shown while the program starts, and the waits that pace it.

#include <QWidget>

class QLabel;
class QProgressBar;

namespace kq7::app {

// Waits `ms` milliseconds while window events, timers and MIDI notices keep running.
void waitProcessingEvents(int ms);

class TTopViewForm : public QWidget {
    Q_OBJECT
public:
    explicit TTopViewForm(QWidget* parent = nullptr);

    // Shows the title, version and author lines one after the other.
    void revealLines();
    // Fills the gauge from 30 to 99.
    void runGauge();

private:
    QLabel* lines_[3];
    QProgressBar* gauge_;
};

}  // namespace kq7::app

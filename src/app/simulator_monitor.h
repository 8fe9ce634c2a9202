#pragma once
// A look inside the built-in simulated unit: what it has received and the values its
// memory now holds, so that a user without the unit can see what the editor sent.

#include <QDialog>

class QLabel;
class QTableWidget;
class QTimer;

namespace kq7::midi {
class SimulatedUnit;
}

namespace kq7::app {

class SimulatorMonitor : public QDialog {
    Q_OBJECT
public:
    explicit SimulatorMonitor(midi::SimulatedUnit& unit, QWidget* parent = nullptr);

    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    midi::SimulatedUnit& unit_;
    QLabel* summary_ = nullptr;
    QTableWidget* memory_ = nullptr;
    QTimer* timer_ = nullptr;
};

}  // namespace kq7::app

#pragma once
// A look inside the built-in simulated unit: what it has received, one decoded line per
// message, and the values its memory now holds, so that a user without the unit can see
// what the editor sent and what it means.

#include <QDialog>
#include <cstdint>

#include "forms/control_texts.h"
#include "model/decoder.h"

class QLabel;
class QPlainTextEdit;
class QTableWidget;
class QTimer;

namespace kq7::midi {
class SimulatedUnit;
}

namespace kq7::app {

class SimulatorMonitor : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTrafficLines = 2000;  // the latest decoded messages kept in view

    explicit SimulatorMonitor(midi::SimulatedUnit& unit, QWidget* parent = nullptr);

    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refreshTraffic();

    midi::SimulatedUnit& unit_;
    forms::WindowControlTexts texts_;
    model::Decoder decoder_{model::kNoAlgorithm, &texts_};
    std::uint64_t decoded_ = 0;  // messages of the log already in the traffic view
    QLabel* summary_ = nullptr;
    QPlainTextEdit* traffic_ = nullptr;
    QTableWidget* memory_ = nullptr;
    QTimer* timer_ = nullptr;
};

}  // namespace kq7::app

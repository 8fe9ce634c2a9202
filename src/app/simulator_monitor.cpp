/*
 * Shows, in a dialog, what the simulated unit has received and what its memory holds. refresh
 * rebuilds the summary line and the whole memory table from the unit, then hands the message log
 * to refreshTraffic, which decodes only messages past the count already shown. A timer calls
 * refresh twice a second while the dialog is visible; showEvent starts it and hideEvent stops it.
 * Clear resets the unit, the view, the decoder and that count together so the four stay in step.
 */
#include "app/simulator_monitor.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "midi/simulated_unit.h"

namespace kq7::app {

namespace {

// Two upper-case hex digits with a leading zero: 10 gives "0A", 255 gives "FF".
QString hexByte(unsigned value) { return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper(); }

}  // namespace

SimulatorMonitor::SimulatorMonitor(midi::SimulatedUnit& unit, QWidget* parent) : QDialog(parent), unit_(unit) {
    setObjectName(QStringLiteral("SimulatorMonitor"));
    setWindowTitle(QStringLiteral("KQ-7 Simulator"));

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("Summary"));
    summary_->setWordWrap(true);
    traffic_ = new QPlainTextEdit(this);
    traffic_->setObjectName(QStringLiteral("Traffic"));
    traffic_->setReadOnly(true);
    traffic_->setUndoRedoEnabled(false);
    traffic_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The view drops its oldest lines past kTrafficLines, the same cut refreshTraffic makes on a
    // large batch.
    traffic_->setMaximumBlockCount(kTrafficLines);
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPixelSize(12);
    traffic_->setFont(mono);
    memory_ = new QTableWidget(0, 4, this);
    memory_->setObjectName(QStringLiteral("Memory"));
    memory_->setHorizontalHeaderLabels({QStringLiteral("Address"), QStringLiteral("Value"), QStringLiteral("Hex"),
                                        QStringLiteral("Meaning")});
    memory_->verticalHeader()->hide();
    memory_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    memory_->setSelectionBehavior(QAbstractItemView::SelectRows);
    memory_->horizontalHeader()->setStretchLastSection(true);
    memory_->setColumnWidth(0, 80);
    memory_->setColumnWidth(1, 60);
    memory_->setColumnWidth(2, 50);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* clear = buttons->addButton(QStringLiteral("Clear"), QDialogButtonBox::ResetRole);
    clear->setAutoDefault(false);  // Enter closes; forgetting what was received takes a click
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    // The unit, the text, the decoder's remembered algorithm and the count of decoded messages are
    // reset together, so numbering starts again at 1 and the next read of the log begins at its
    // start.
    connect(clear, &QPushButton::clicked, this, [this] {
        unit_.reset();
        traffic_->clear();
        decoder_.reset();
        decoded_ = 0;
        refresh();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* received = new QWidget(this);
    auto* receivedLayout = new QVBoxLayout(received);
    receivedLayout->setContentsMargins(0, 0, 0, 0);
    receivedLayout->addWidget(new QLabel(QStringLiteral("Received messages, decoded:"), received));
    receivedLayout->addWidget(traffic_);
    auto* memory = new QWidget(this);
    auto* memoryLayout = new QVBoxLayout(memory);
    memoryLayout->setContentsMargins(0, 0, 0, 0);
    memoryLayout->addWidget(new QLabel(QStringLiteral("Memory of the unit:"), memory));
    memoryLayout->addWidget(memory_);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(received);
    split->addWidget(memory);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(split, 1);
    layout->addWidget(buttons);
    resize(760, 560);

    // While shown, follow what arrives.
    timer_ = new QTimer(this);
    // 500 ms: the view follows the unit twice a second, and only while shown.
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, &SimulatorMonitor::refresh);
    refresh();
}

void SimulatorMonitor::refresh() {
    const auto bank = unit_.lastBank(), program = unit_.lastProgram();
    summary_->setText(QStringLiteral("%1 messages received, %2 malformed.  Last bank select: %3, program change: %4.")
                          .arg(unit_.receivedCount())
                          .arg(unit_.malformedCount())
                          .arg(bank ? QString::number(*bank) : QStringLiteral("none"))
                          .arg(program ? QString::number(*program) : QStringLiteral("none")));
    refreshTraffic();
    const auto memory = unit_.memory();
    // The table is resized to the unit's memory and every row rewritten on each refresh; items
    // given to setItem are owned by the table.
    memory_->setRowCount(static_cast<int>(memory.size()));
    // In address order the algorithm (20 00 00) comes before the parameters it lays out,
    // and a block's switch before its parameters.
    model::Decoder meanings(model::kNoAlgorithm, &texts_);
    int row = 0;
    for (const auto& [key, value] : memory) {
        // Memory keys pack the three address bytes high to low: key 0x200000 shows as "20 00 00".
        const QString address = hexByte(key >> 16) + ' ' + hexByte((key >> 8) & 0xFF) + ' ' + hexByte(key & 0xFF);
        memory_->setItem(row, 0, new QTableWidgetItem(address));
        memory_->setItem(row, 1, new QTableWidgetItem(QString::number(value)));
        memory_->setItem(row, 2, new QTableWidgetItem(QString::number(value, 16).toUpper()));
        const protocol::Address at{static_cast<std::uint8_t>(key >> 16), static_cast<std::uint8_t>(key >> 8),
                                   static_cast<std::uint8_t>(key)};
        memory_->setItem(row, 3, new QTableWidgetItem(QString::fromStdString(meanings.meaningAt(at, value))));
        ++row;
    }
}

void SimulatorMonitor::refreshTraffic() {
    // The log starts again after a reset: so does the view, and the decoder forgets the
    // algorithm it had seen.
    const std::uint64_t count = unit_.receivedCount();
    if (count < decoded_) {
        traffic_->clear();
        decoder_.reset();
        decoded_ = 0;
    }
    // Asks only for messages after those already decoded, so each message is decoded once.
    const auto messages = unit_.receivedFrom(static_cast<std::size_t>(decoded_));
    if (messages.empty()) return;
    // Every message goes through the decoder, which follows the algorithm; only the lines
    // the view keeps are written.
    const std::size_t firstShown = messages.size() > kTrafficLines ? messages.size() - kTrafficLines : 0;
    QStringList lines;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        ++decoded_;
        const model::DecodedMessage d = decoder_.decode(messages[i]);
        if (i >= firstShown)
            lines << QStringLiteral("#%1  %2").arg(decoded_).arg(QString::fromStdString(model::decodedText(d)));
    }
    // One append for the whole batch rather than one per message.
    traffic_->appendPlainText(lines.join(QLatin1Char('\n')));
}

void SimulatorMonitor::showEvent(QShowEvent* event) {
    // Refreshing before the timer starts shows current values at once instead of after the first
    // 500 ms.
    refresh();
    timer_->start();
    QDialog::showEvent(event);
}

void SimulatorMonitor::hideEvent(QHideEvent* event) {
    // While hidden, the table is no longer rebuilt every 500 ms.
    timer_->stop();
    QDialog::hideEvent(event);
}

}  // namespace kq7::app

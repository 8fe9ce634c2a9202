// The simulator window lists what the simulated unit received, one decoded line a
// message, adding only what is new and starting over when the unit forgets.
#include "app/simulator_monitor.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "midi/simulated_unit.h"
#include "model/transmit.h"
#include "protocol/message.h"

namespace kq7::app {
namespace {

QStringList trafficLines(SimulatorMonitor& monitor) {
    const QString text = monitor.findChild<QPlainTextEdit*>("Traffic")->toPlainText();
    return text.isEmpty() ? QStringList{} : text.split('\n');
}

TEST(SimulatorMonitor, ListsTheReceivedTrafficDecodedAndStartsOverAfterClear) {
    midi::SimulatedUnit unit;
    auto out = unit.openOutput(midi::kSimulatorPortName);
    ASSERT_TRUE(out.connection);
    const auto send = [&](const std::vector<std::uint8_t>& m) {
        ASSERT_FALSE(out.connection->send(m, std::chrono::milliseconds(100)));
    };
    send({0xB0, 0x00, 0x04});
    send({0xC0, 0x09});
    send(model::algorithmTypeMessage(13));
    SimulatorMonitor monitor(unit);
    EXPECT_EQ(trafficLines(monitor),
              (QStringList{"#1  a channel message, not a system-exclusive one  bank select 4 (User A), channel 1",
                           "#2  a channel message, not a system-exclusive one  program change 9 (patch 10), channel 1",
                           "#3  ok  20 00 00 = 13  algorithm: GATE REVERB"}));

    // Later messages are decoded with what came before: the algorithm is still known.
    std::vector<std::uint8_t> bad = protocol::parameterMessage({0x08, 0x00, 0x40}, 25, 2);
    bad[11] = 0x00;
    send(bad);
    send(protocol::parameterMessage({0x20, 0x01, 0x24}, 1, 2));
    monitor.refresh();
    const QStringList lines = trafficLines(monitor);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[3], "#4  checksum 00, should be 2E  08 00 40 = 25  user scale 2, D: +D#");
    EXPECT_TRUE(lines[4].startsWith("#5  ok  20 01 24 = 1  ")) << lines[4].toStdString();
    EXPECT_FALSE(lines[4].contains("not known")) << "the algorithm of #3 still holds";

    // Clear forgets the traffic and the algorithm.
    QPushButton* clear = nullptr;
    for (auto* b : monitor.findChildren<QPushButton*>())
        if (b->text() == "Clear") clear = b;
    ASSERT_NE(clear, nullptr);
    clear->click();
    EXPECT_TRUE(trafficLines(monitor).isEmpty());
    send(protocol::parameterMessage({0x20, 0x01, 0x24}, 1, 2));
    monitor.refresh();
    EXPECT_EQ(trafficLines(monitor),
              QStringList{"#1  ok  20 01 24 = 1  a patch parameter; the algorithm is not known (no algorithm message "
                          "before it)"});
}

}  // namespace
}  // namespace kq7::app

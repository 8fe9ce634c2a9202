/*
 * Checks the simulated unit on its own. It tests what the unit keeps from messages written to its
 * output and what it counts as malformed, the bank and program it remembers, and that it sends to
 * an input only while one is open.
 */
#include "midi/simulated_unit.h"

#include <gtest/gtest.h>

namespace kq7::midi {
namespace {

TEST(SimulatedUnit, KeepsWellFormedMessagesAndCountsMalformedOnes) {
    const Bytes form4 = protocol::parameterMessage({0x20, 0x01, 0x24}, 0x1234, 4);
    const Bytes form2 = protocol::parameterMessage({0x08, 0x00, 0x05}, 300, 2);  // 300 mod 256 = 0x2C
    Bytes badChecksum = form4;
    // Variants of form4 that each break one thing: a changed byte 13, a different byte 2, a
    // missing end byte, and two bytes cut before F7.
    badChecksum[13] ^= 0x01;
    Bytes otherDevice = form4;
    otherDevice[2] = 0x10;
    Bytes noEnd = form4;
    noEnd.back() = 0x00;
    Bytes cut(form4.begin(), form4.end() - 2);
    cut.push_back(0xF7);

    struct Case {
        const char* what;
        Bytes message;
        bool kept;
    };
    const std::vector<Case> cases{
        {"form 4", form4, true},          {"form 2", form2, true},
        {"bad checksum", badChecksum, false}, {"other device", otherDevice, false},
        {"no F7", noEnd, false},          {"too short", cut, false},
    };
    SimulatedUnit unit;
    auto out = unit.openOutput(kSimulatorPortName);
    ASSERT_TRUE(out.connection);
    std::uint64_t malformed = 0;
    for (const auto& c : cases) {
        // send returns false in every case, kept or not. The malformed count rises only for the
        // four broken variants.
        EXPECT_FALSE(out.connection->send(c.message, std::chrono::milliseconds(100))) << c.what;
        if (!c.kept) ++malformed;
        EXPECT_EQ(unit.malformedCount(), malformed) << c.what;
    }
    // The form 4 message keeps its full value at its address.
    EXPECT_EQ(unit.value({0x20, 0x01, 0x24}), 0x1234);
    EXPECT_EQ(unit.value({0x08, 0x00, 0x05}), 0x2C);
    // Only the two well-formed messages reach the memory.
    EXPECT_EQ(unit.memory().size(), 2u);
    // All six messages are counted as received, malformed ones included.
    EXPECT_EQ(unit.receivedCount(), cases.size());
    EXPECT_EQ(unit.received().front(), form4);
}

TEST(SimulatedUnit, RemembersTheLastBankSelectAndProgramChange) {
    SimulatedUnit unit;
    auto out = unit.openOutput(kSimulatorPortName).connection;
    // No bank is known before any bank select arrives.
    EXPECT_FALSE(unit.lastBank());
    for (const auto& m : {Bytes{0xB0, 0x00, 0x02}, Bytes{0xC0, 0x00}, Bytes{0xB0, 0x00, 0x05}, Bytes{0xC0, 0x63},
                          Bytes{0xB0, 0x07, 0x40}})  // a volume change is not a bank select
        out->send(m, std::chrono::milliseconds(100));
    // The later bank select and program change replace the earlier ones, and the volume change
    // leaves the bank alone.
    EXPECT_EQ(unit.lastBank(), 5);
    EXPECT_EQ(unit.lastProgram(), 0x63);
    EXPECT_EQ(unit.malformedCount(), 0u);
    // reset forgets the bank, the program and the received messages.
    unit.reset();
    EXPECT_FALSE(unit.lastProgram());
    EXPECT_EQ(unit.receivedCount(), 0u);
}

TEST(SimulatedUnit, SendsOnlyWhenAskedAndOnlyToAnOpenInput) {
    SimulatedUnit unit;
    const Bytes message{0xF0, 0x41, 0xF7};
    // With no input open, sendFromUnit returns false.
    EXPECT_FALSE(unit.sendFromUnit(message));
    std::vector<Bytes> got;
    {
        auto in = unit.openInput(kSimulatorPortName, [&](std::span<const std::uint8_t> m) {
            got.emplace_back(m.begin(), m.end());
        });
        ASSERT_TRUE(in.connection);
        EXPECT_TRUE(unit.sendFromUnit(message));
    }
    EXPECT_FALSE(unit.sendFromUnit(message));
    EXPECT_EQ(got, std::vector<Bytes>{message});
    // Opening an output by any name other than the simulator's fails with kErrorPortGone.
    EXPECT_EQ(unit.openOutput("Somewhere else").failure.number, kErrorPortGone);
}

}  // namespace
}  // namespace kq7::midi

// Where the frame-timed output places each message, without a server: cycles are played
// to the pacer as a process callback would, with the messages the ring holds by then.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "midi/frame_pacing.h"

namespace kq7::midi {
namespace {

using namespace std::chrono_literals;

constexpr double kRate = 48000;

struct Cycle {
    std::uint32_t frameTime;
    std::uint32_t length;
    std::size_t handedOver = std::numeric_limits<std::size_t>::max();  // messages in the ring by then
    std::size_t room = std::numeric_limits<std::size_t>::max();        // messages the period's buffer holds
};

struct Where {
    std::size_t cycle;
    std::uint32_t offset;
    bool operator==(const Where&) const = default;
};

void PrintTo(const Where& w, std::ostream* os) { *os << "{cycle " << w.cycle << ", offset " << w.offset << "}"; }

std::vector<Cycle> contiguous(std::uint32_t firstFrame, std::uint32_t period, std::size_t count) {
    std::vector<Cycle> cycles;
    for (std::size_t i = 0; i < count; ++i)
        cycles.push_back({static_cast<std::uint32_t>(firstFrame + i * period), period});
    return cycles;
}

// Plays the cycles as the process callback does; the cycle and offset of each message placed.
std::vector<Where> play(const std::vector<Cycle>& cycles, const std::vector<PacingRule>& messages) {
    FramePacer pacer;
    std::vector<Where> placed;
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        const Cycle& c = cycles[i];
        pacer.beginCycle(c.frameTime, c.length);
        for (std::size_t inBuffer = 0; placed.size() < messages.size() && placed.size() < c.handedOver; ++inBuffer) {
            const auto p = pacer.place(messages[placed.size()]);
            if (!p || inBuffer == c.room) break;
            EXPECT_LT(p->offset, c.length);
            pacer.commit(*p);
            placed.push_back({i, p->offset});
        }
    }
    return placed;
}

// Cycles played with the messages of an operation, and where each message should go.
struct Case {
    const char* what;
    std::vector<Cycle> cycles;
    std::vector<PacingRule> messages;
    std::vector<Where> expected;
};

void expectPlacements(std::span<const Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(play(c.cycles, c.messages), c.expected) << c.what;
}

// One operation of `count` system-exclusive messages at `interval`.
std::vector<PacingRule> operation(std::size_t count, std::chrono::milliseconds interval) {
    std::vector<PacingRule> rules(count, PacingRule{pacingGapFrames(kRate, interval), false});
    if (interval.count() > 0 && count > 0) rules.front().first = true;
    return rules;
}

TEST(FramePacing, TheGapIsTheIntervalInFramesRoundedAndAtLeastOne) {
    struct Case {
        double rate;
        std::chrono::milliseconds interval;
        std::uint32_t frames;
    };
    const Case cases[] = {
        {48000, 20ms, 960},   {44100, 20ms, 882}, {48000, 500ms, 24000}, {44100, 3ms, 132},
        {22050, 1ms, 22},     {96000, 7ms, 672},  {100, 1ms, 1},         {48000, 0ms, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pacingGapFrames(c.rate, c.interval), c.frames) << c.rate << " Hz, " << c.interval.count() << " ms";
}

TEST(FramePacing, MessageKGoesAtTheStartPlusKGapsAtEveryPeriodSize) {
    const Case cases[] = {
        // 20 ms = 960 frames: with 64-frame periods every 15th cycle, offset 0.
        {"64 frames, 20 ms", contiguous(5000, 64, 60), operation(4, 20ms), {{0, 0}, {15, 0}, {30, 0}, {45, 0}}},
        // 7 ms = 336 frames = 5 periods and 16 frames.
        {"64 frames, 7 ms", contiguous(5000, 64, 20), operation(3, 7ms), {{0, 0}, {5, 16}, {10, 32}}},
        // 960 = 3 × 256 + 192.
        {"256 frames, 20 ms", contiguous(0, 256, 16), operation(4, 20ms), {{0, 0}, {3, 192}, {7, 128}, {11, 64}}},
        {"1024 frames, 20 ms", contiguous(77, 1024, 4), operation(4, 20ms), {{0, 0}, {0, 960}, {1, 896}, {2, 832}}},
        // 500 ms = 24000 frames = 23 × 1024 + 448.
        {"1024 frames, 500 ms", contiguous(0, 1024, 50), operation(3, 500ms), {{0, 0}, {23, 448}, {46, 896}}},
        // The server's frame time wraps at 2^32 in the middle of the operation.
        {"256 frames across the wrap", contiguous(0xFFFFFE00u, 256, 16), operation(4, 20ms),
         {{0, 0}, {3, 192}, {7, 128}, {11, 64}}},
        // Without an interval nothing is paced: every message in the first cycle, at its start.
        {"no interval", contiguous(0, 256, 2), operation(4, 0ms), {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    };
    expectPlacements(cases);
}

TEST(FramePacing, ALateMessageGoesAtItsCyclesStartAndTheNextKeepTheGapFromIt) {
    std::vector<Cycle> xrun = contiguous(0, 1024, 2);
    for (const Cycle& c : contiguous(4096, 1024, 4)) xrun.push_back(c);  // frames 2048..4095 were never run
    std::vector<Cycle> slowSender = contiguous(0, 256, 16);
    for (std::size_t i = 0; i < slowSender.size(); ++i) slowSender[i].handedOver = i < 9 ? 2 : 3;
    std::vector<Cycle> fullBuffer = contiguous(0, 256, 4);
    fullBuffer[0].room = 2;
    const Case cases[] = {
        // Message 3 is due at 2880, but the next cycle runs from 4096: it goes at 4096, and
        // message 4 at 4096 + 960 (not at 3840, closer than the gap).
        {"cycles skipped", xrun, operation(6, 20ms), {{0, 0}, {0, 960}, {1, 896}, {2, 0}, {2, 960}, {3, 896}}},
        // Message 2 is due at 1920 but handed over only by the cycle at 2304.
        {"handed over late", slowSender, operation(3, 20ms), {{0, 0}, {3, 192}, {9, 0}}},
        // Without an interval, what the period's buffer cannot take goes at the next one's start.
        {"a full buffer", fullBuffer, operation(5, 0ms), {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 0}}},
    };
    expectPlacements(cases);
}

TEST(FramePacing, OperationsAndChannelMessagesKeepTheGapFromTheMessageBefore) {
    const std::uint32_t gap = pacingGapFrames(kRate, 20ms);
    const PacingRule channel{0, false};
    auto twoOperations = operation(2, 20ms);
    for (const PacingRule& r : operation(2, 20ms)) twoOperations.push_back(r);
    std::vector<Cycle> pauseBetween = contiguous(0, 1024, 12);
    for (std::size_t i = 0; i < pauseBetween.size(); ++i) pauseBetween[i].handedOver = i < 10 ? 2 : 4;
    const Case cases[] = {
        // The second operation's start is one gap after the first's last message.
        {"back to back", contiguous(0, 1024, 4), twoOperations, {{0, 0}, {0, 960}, {1, 896}, {2, 832}}},
        // One that starts long after goes at once, and counts its gaps from there.
        {"after a pause", pauseBetween, twoOperations, {{0, 0}, {0, 960}, {10, 0}, {10, 960}}},
        // A channel message goes in the frame of the message before; the next paced one
        // keeps the gap from both.
        {"a channel message between", contiguous(0, 1024, 3),
         {{gap, true}, channel, {gap, false}, channel, channel},
         {{0, 0}, {0, 0}, {0, 960}, {0, 960}, {0, 960}}},
    };
    expectPlacements(cases);
}

}  // namespace
}  // namespace kq7::midi

#pragma once
// Where a frame-timed output (JACK) places each message, cycle by cycle.
//
// System-exclusive message k of an operation goes at the frame where start + k × gap
// falls, and never closer than the gap to the message before: a message whose frame has
// already passed when its cycle runs (a late cycle, or a message handed over late) goes at
// the start of that cycle, and the ones after it keep at least the gap from it. The first
// paced message of an operation is the start; it too keeps the gap from the message before
// it (the previous operation's last). A message that is not paced goes right after the
// one before, in the same frame. Within a cycle messages never go backwards.
//
// Pure arithmetic, no server: the process callback asks place() for each message in the
// order of the output ring, and commit()s the ones that went into the period's buffer.

#include <chrono>
#include <cstdint>
#include <optional>

namespace kq7::midi {

// The gap in frames for `interval` at `sampleRate`: rounded to the nearest frame and at
// least one; 0 (not paced) for an interval of 0.
std::uint32_t pacingGapFrames(double sampleRate, std::chrono::milliseconds interval);

// How one message is paced.
struct PacingRule {
    std::uint32_t gapFrames = 0;  // least distance from the previous paced message; 0: not paced
    bool first = false;           // the first paced message of an operation
};

class FramePacer {
public:
    struct Placement {
        std::uint32_t offset = 0;  // from the cycle's first frame
        std::int64_t frame = 0;    // counted from the first cycle's first frame, never wrapping
        // The operation's start and the paced messages since, once this one went.
        std::int64_t anchor = 0;
        std::uint64_t pacedSince = 0;
        bool paced = false;
    };

    // A process cycle begins: `frameTime` is the server's time of its first frame (which
    // wraps at 2^32), `length` its number of frames.
    void beginCycle(std::uint32_t frameTime, std::uint32_t length);

    // Where a message with `rule` goes in this cycle, or nothing when it belongs to a
    // later one.
    std::optional<Placement> place(PacingRule rule) const;

    // The message went where place() said.
    void commit(const Placement& placement);

    std::int64_t cycleFrame() const { return cycleFrame_; }

private:
    bool haveFrame_ = false;
    std::uint32_t lastFrameTime_ = 0;
    std::int64_t cycleFrame_ = 0;   // the cycle's first frame, counted without wrapping
    std::int64_t cycleEnd_ = 0;
    std::int64_t lastInCycle_ = 0;  // where the cycle's last message went (its start if none)
    bool haveLast_ = false;
    std::int64_t lastFrame_ = 0;    // where the last message went
    std::int64_t anchor_ = 0;       // where the operation's first paced message went
    std::uint64_t pacedSince_ = 0;  // paced messages since the anchor
};

}  // namespace kq7::midi

/*
 * Maps the server's wrapping frame time onto a running frame count and places messages on it:
 * beginCycle opens each cycle, place() only computes, and commit() records a placement for later
 * place() calls to build on.
 */
#include "midi/frame_pacing.h"

#include <algorithm>

namespace kq7::midi {

std::uint32_t pacingGapFrames(double sampleRate, std::chrono::milliseconds interval) {
    if (interval.count() <= 0) return 0;
    // Rounds to the nearest frame. 20 ms at 48000 Hz gives 960 frames. 1 ms at 400 Hz gives 0.4,
    // which truncates to 0 and is raised to 1.
    return std::max<std::uint32_t>(
        1, static_cast<std::uint32_t>(sampleRate * static_cast<double>(interval.count()) / 1000.0 + 0.5));
}

void FramePacer::beginCycle(std::uint32_t frameTime, std::uint32_t length) {
    // Unsigned subtraction keeps the step right across the 2^32 wrap, and the first cycle starts
    // the count at 0.
    cycleFrame_ = haveFrame_ ? cycleFrame_ + static_cast<std::uint32_t>(frameTime - lastFrameTime_) : 0;
    lastFrameTime_ = frameTime;
    haveFrame_ = true;
    cycleEnd_ = cycleFrame_ + length;
    lastInCycle_ = cycleFrame_;
}

std::optional<FramePacer::Placement> FramePacer::place(PacingRule rule) const {
    Placement p;
    std::int64_t target = std::max(lastInCycle_, haveLast_ ? lastFrame_ : cycleFrame_);
    p.anchor = anchor_;
    p.pacedSince = pacedSince_;
    p.paced = rule.gapFrames > 0;
    if (p.paced) {
        const std::int64_t gap = rule.gapFrames;
        if (rule.first || !haveLast_) {
            target = haveLast_ ? std::max(cycleFrame_, lastFrame_ + gap) : cycleFrame_;
            p.anchor = target;
            p.pacedSince = 0;
        } else {
            p.pacedSince = pacedSince_ + 1;
            // For example, with anchor 1000, gap 960 and pacedSince 2, the target is 2920, unless
            // the previous message went late at 2500, which pushes it to 3460.
            target = std::max(anchor_ + static_cast<std::int64_t>(p.pacedSince) * gap, lastFrame_ + gap);
        }
    }
    if (target >= cycleEnd_) return std::nullopt;
    p.frame = std::max({target, cycleFrame_, lastInCycle_});
    p.offset = static_cast<std::uint32_t>(p.frame - cycleFrame_);
    return p;
}

void FramePacer::commit(const Placement& placement) {
    haveLast_ = true;
    lastFrame_ = placement.frame;
    lastInCycle_ = placement.frame;
    if (placement.paced) {
        anchor_ = placement.anchor;
        pacedSince_ = placement.pacedSince;
    }
}

}  // namespace kq7::midi

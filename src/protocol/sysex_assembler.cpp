#include "protocol/sysex_assembler.h"

#include <algorithm>

namespace kq7::protocol {

namespace {

constexpr std::uint8_t kStart = 0xF0;
constexpr std::uint8_t kEnd = 0xF7;

bool isRealTime(std::uint8_t b) { return b >= 0xF8; }
bool isStatus(std::uint8_t b) { return b >= 0x80; }

}  // namespace

SysexAssembler::SysexAssembler(Handlers handlers, std::size_t bound)
    : handlers_(std::move(handlers)), bound_(std::max<std::size_t>(bound, 2)) {}

void SysexAssembler::reset() {
    state_ = State::Idle;
    message_.clear();
    message_.shrink_to_fit();
    skipped_ = 0;
}

void SysexAssembler::end(Problem problem) {
    const std::size_t bytes = problem == Problem::TooLong ? skipped_ : message_.size();
    reset();
    if (handlers_.problem) handlers_.problem(problem, bytes);
}

void SysexAssembler::feed(std::span<const std::uint8_t> bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::uint8_t b = bytes[at];
        if (state_ == State::InMessage && !isStatus(b)) {
            // The run of data bytes up to the next status byte, in one copy.
            const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(at);
            const auto to = std::find_if(from, bytes.end(), isStatus);
            const auto run = static_cast<std::size_t>(to - from);
            if (message_.size() + run + 1 > bound_) {
                // Counting on in the skipping state, with the bytes kept so far.
                skipped_ = message_.size();
                message_.clear();
                message_.shrink_to_fit();
                state_ = State::Skipping;
                continue;
            }
            message_.insert(message_.end(), from, to);
            at += run;
            continue;
        }
        ++at;
        if (isRealTime(b)) continue;
        if (state_ == State::Skipping) {
            if (!isStatus(b)) {
                const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(at);
                const auto run = static_cast<std::size_t>(std::find_if(from, bytes.end(), isStatus) - from);
                skipped_ += 1 + run;
                at += run;
                continue;
            }
            if (b == kEnd) ++skipped_;
            end(Problem::TooLong);
            if (b == kStart) {
                state_ = State::InMessage;
                message_.push_back(b);
            }
            continue;
        }
        if (b == kEnd) {
            if (state_ == State::InMessage) {
                message_.push_back(b);
                std::vector<std::uint8_t> done;
                done.swap(message_);
                state_ = State::Idle;
                if (handlers_.message) handlers_.message(done);
            }
            continue;
        }
        if (state_ == State::InMessage) end(Problem::Unterminated);
        if (b == kStart) {
            state_ = State::InMessage;
            message_.push_back(b);
        }
    }
}

std::string SysexAssembler::describe(Problem problem, std::size_t bytes, std::size_t bound) {
    switch (problem) {
    case Problem::Unterminated:
        return "A system-exclusive message of " + std::to_string(bytes) +
               " bytes ended without F7 and was discarded.";
    case Problem::TooLong:
        return "A system-exclusive message longer than " + std::to_string(bound) +
               " bytes was discarded (" + std::to_string(bytes) + " bytes arrived).";
    }
    return {};
}

}  // namespace kq7::protocol

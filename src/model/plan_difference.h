#pragma once
// Live sending: the messages a unit needs after a window changed, found by comparing the
// window's plan (what a whole transmit would send now) with the last plan sent for it.
// A message is known by its key: the header and the address of a parameter-set message
// (several rows at one address are told apart by their order), the whole message for
// anything else.

#include <cstdint>
#include <span>
#include <vector>

namespace kq7::model {

using PlannedMessage = std::vector<std::uint8_t>;

// The bytes that name what a message sets: F0 to the last address byte of a parameter-set
// message, every byte of any other message.
std::span<const std::uint8_t> messageKey(std::span<const std::uint8_t> message);

// The messages of `now` whose key is not in `sent` with the same bytes, in the order of
// `now`. The algorithm-type message is never among them: a change of values does not
// choose the algorithm again. Messages of `sent` that `now` no longer has (rows that a
// switch turned off) need nothing: the unit ignores what it is not using.
std::vector<PlannedMessage> planDifference(std::span<const PlannedMessage> sent, std::span<const PlannedMessage> now);

}  // namespace kq7::model

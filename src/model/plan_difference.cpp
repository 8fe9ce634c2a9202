/*
 * Lines up each key's messages in `sent` and in `now` by their position among messages with that
 * key. A message of `now` is kept unless the message at the same position in `sent` has identical
 * bytes.
 */
#include "model/plan_difference.h"

#include <algorithm>
#include <map>
#include <utility>

#include "protocol/message.h"

namespace kq7::model {

namespace {

// The length of a parameter-set message's key.
constexpr std::size_t kAddressEnd = protocol::kHeader.size() + 3;  // F0 .. third address byte

// Recognised by bytes 6, 7 and 8 being the patch area followed by two zeros.
bool isAlgorithmType(std::span<const std::uint8_t> message) {
    return protocol::isValidParameterMessage(message) && message[6] == protocol::kPatchArea && message[7] == 0 &&
           message[8] == 0;
}

using Key = std::vector<std::uint8_t>;

// The messages by key, each key's messages in plan order.
std::map<Key, std::vector<const PlannedMessage*>, protocol::BytesLess> byKey(std::span<const PlannedMessage> plan) {
    std::map<Key, std::vector<const PlannedMessage*>, protocol::BytesLess> keyed;
    for (const PlannedMessage& m : plan) {
        const auto key = messageKey(m);
        keyed[Key(key.begin(), key.end())].push_back(&m);
    }
    return keyed;
}

}  // namespace

std::span<const std::uint8_t> messageKey(std::span<const std::uint8_t> message) {
    if (protocol::isValidParameterMessage(message)) return message.first(kAddressEnd);
    return message;
}

std::vector<PlannedMessage> planDifference(std::span<const PlannedMessage> sent, std::span<const PlannedMessage> now) {
    const auto before = byKey(sent);
    std::map<Key, std::size_t, protocol::BytesLess> seen;  // how many messages of `now` had each key so far
    std::vector<PlannedMessage> changed;
    for (const PlannedMessage& m : now) {
        if (isAlgorithmType(m)) continue;
        const auto keyBytes = messageKey(m);
        Key key(keyBytes.begin(), keyBytes.end());
        // The third message with a key in `now` is compared with the third in `sent`, so rows that
        // share an address pair up in order.
        const std::size_t index = seen[key]++;
        const auto was = before.find(key);
        // With no counterpart, because the key is new or `now` has more messages with it, the
        // message counts as changed.
        if (was != before.end() && index < was->second.size() && *was->second[index] == m) continue;
        changed.push_back(m);
    }
    return changed;
}

}  // namespace kq7::model

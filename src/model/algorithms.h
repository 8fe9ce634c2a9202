#pragma once
// The 36 effect algorithms of the unit, in AlgorithmType order.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kq7::model {

inline constexpr int kAlgorithmCount = 36;
inline constexpr int kNoAlgorithm = -1;  // AlgorithmType before any choice

struct SlotRange {
    int first = -1;
    int last = -1;  // inclusive; {-1, -1} when unused
    constexpr bool empty() const { return first < 0; }
    constexpr bool contains(int slot) const { return !empty() && slot >= first && slot <= last; }
};

struct Algorithm {
    int type;
    std::string_view listName;  // as in the algorithm list of the sound-create wizard
    std::string_view nameText;  // as in the status lines ("AlgorithmType = ...")
    std::string_view window;    // class name of the algorithm's editor window
    std::string_view blocks;    // effect blocks in address order
    SlotRange first;            // store slots used in the first half
    SlotRange second;           // store slots used in the second half (256..511)
};

const std::array<Algorithm, kAlgorithmCount>& algorithms();

constexpr bool isValidAlgorithm(int type) { return type >= 0 && type < kAlgorithmCount; }

// nullptr-free lookup: empty optional outside 0..35.
std::optional<Algorithm> algorithm(int type);

// "1.  GUITAR MULTI 1" ... "36. DELAY CHORUS"
std::string algorithmListEntry(int type);

// "AlgorithmType : GUITAR MULTI 1" (the wizard's label)
std::string algorithmLabel(int type);

}  // namespace kq7::model

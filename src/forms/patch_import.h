#pragma once
// Patches read back from the messages the editor sends, and two patches compared as
// their windows show them.
//
// An algorithm-type message starts a patch. Each parameter message after it is turned
// back into its control's raw value through the address map's rows at its address (the
// conversion inverted); the controls that only decide which rows are sent (a tempo-sync
// check box, the master tempo's MIDI and global boxes) are told by which rows the stream
// holds. Every other control keeps the default its window starts with, and the import
// names it. A stream that is a whole transmit comes back as a patch whose transmit is that
// stream, byte for byte.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/parameter_store.h"

namespace kq7::forms {

struct ImportedPatch {
    int algorithmType = 0;
    model::ParameterStore store;
    // The controls no message set, as `show` names them: "TAB | CAPTION | Name".
    std::vector<std::string> defaulted = {};
};

struct ImportResult {
    std::vector<ImportedPatch> patches;
    // The decoder's line for each message that cannot become part of a patch; no patch
    // is imported then.
    std::vector<std::string> problems;
    bool ok() const { return problems.empty(); }
};

// The raw bytes of a .syx file or a capture.
ImportResult importPatches(std::span<const std::uint8_t> stream);
// Hexadecimal message text, as the message window and .KQS files hold it (UTF-8).
ImportResult importPatchText(std::string_view text);

// The controls whose shown values differ, one a line "TAB | CAPTION | Name | a -> b" in
// tab order; one line naming both algorithms when they differ; empty when the two
// patches show the same.
std::vector<std::string> patchDifferences(int typeA, const model::ParameterStore& a, int typeB,
                                          const model::ParameterStore& b);

}  // namespace kq7::forms

#pragma once
// Edits of a patch that work on blocks of a window's controls, read from the window tables
// alone: a block's values as `show` lines and back, a block's defaults, and randomizing.
// The editor windows and the command-line tool share them, so a seed gives the same patch
// in both.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control_table.h"
#include "forms/patch_values.h"
#include "model/parameter_store.h"

namespace kq7::forms {

// The controls a block holds: a group box with the boxes inside it, or a whole tab with
// its on/off group and type list. The places of a tab in the chain belong to the window,
// not to a block, and are left out. Empty for a name or index the table does not have.
std::vector<TableControl> boxBlock(const WindowTable& table, std::string_view boxName);
std::vector<TableControl> tabBlock(const WindowTable& table, std::size_t tabIndex);
// Every control a whole-window edit touches (all but the chain places), for randomizing.
std::vector<TableControl> windowBlock(const WindowTable& table);

// A shown value as one `show` line: "TAB | CAPTION | Name | value".
std::string shownLine(const ShownValue& value);

// The block's values in the store as `show` lines, one a line, in tab order.
std::string blockText(int algorithmType, const model::ParameterStore& store, std::span<const TableControl> block);

// The raw value whose shown text (shownText, without the "(none)" of a list: empty) is
// `text`, among the values the control holds; none when no value shows so.
std::optional<int> valueOfShownText(const Control& row, std::string_view text);

struct PasteError {
    enum class Reason {
        NoLines,     // no line of the form TAB | CAPTION | Name | value
        NotALine,    // a line with '|' but not four fields
        NotInBlock,  // the line names no control of the block
        NotAValue,   // the value is none the control shows
        Repeated,    // a control named twice
    };
    Reason reason;
    int line = 0;         // 1-based line of the text
    std::string name;     // the control the line names
    std::string caption;  // the control's caption in the target window (its line's, if none)
    std::string text;     // the value as the line gives it
};

// Sets the block's controls named by `text` (lines as blockText writes them, as `show`
// prints them; lines without '|' are passed over) to the values the lines give. Tab and
// caption are not read: a block pastes between windows whose tabs are captioned
// differently. On an error the store is left as it was.
std::optional<PasteError> pasteBlockText(int algorithmType, std::span<const TableControl> block, std::string_view text,
                                         model::ParameterStore& store);

// The block's controls at their defaults.
void resetBlock(int algorithmType, std::span<const TableControl> block, model::ParameterStore& store);

// Moves each control of the block a random distance of up to `amountPercent` of its range
// from where it is, within the range and to a value the control holds. The same seed,
// store and amount give the same result on every platform. The on/off groups of the
// blocks are left as they are: randomizing varies the sound of the blocks in use.
void randomizeBlock(int algorithmType, std::span<const TableControl> block, std::uint32_t seed, int amountPercent,
                    model::ParameterStore& store);

// The amounts the windows offer, in percent.
inline constexpr int kRandomAmounts[] = {10, 25, 50, 100};

}  // namespace kq7::forms

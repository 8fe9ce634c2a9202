#pragma once
// COMPRESSOR/LIMITER names its group box and two of its bars by its type: COMPRESSOR (0)
// or LIMITER (1). The window sets these texts when the type is picked or loaded, and the
// text of a patch names the bars the same way.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kq7::forms {

struct SwitchedText {
    std::string_view widget;  // a bar's caption label or the block's group box
    std::string_view text;
    bool groupBox = false;
};

// The texts the type gives the block's widgets; nothing for a value that is no type.
std::vector<SwitchedText> compLimitTexts(std::int32_t type);

// The caption of a bar of the block for the type; `caption` for any other bar or value.
std::string_view compLimitBarCaption(std::string_view bar, std::int32_t type, std::string_view caption);

// Every caption the label can show (the builder leaves room for the longest); empty for
// a label that keeps its caption.
std::span<const std::string_view> switchedCaptions(std::string_view label);

}  // namespace kq7::forms

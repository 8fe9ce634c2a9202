#pragma once
// How the decoder learns what a window calls a control and how it shows a raw value.
// The windows' own tables answer this; without them the decoder shows the raw value as
// the address map reads it ("position -70", "item 3").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kq7::model {

struct ControlText {
    std::string caption;  // as the window labels the control; empty when it has none
    std::string value;    // the raw value as the window shows it, unit included
};

class ControlTexts {
public:
    virtual ~ControlTexts() = default;
    // `window` is the window's class name (TGuitarMulti1Form, TNumberUDForm). Nothing when
    // the control is not known.
    virtual std::optional<ControlText> text(std::string_view window, std::string_view control,
                                            std::int32_t raw) const = 0;
};

}  // namespace kq7::model

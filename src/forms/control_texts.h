#pragma once
// Captions and shown values for the decoder, from the window tables: a message of the
// unit names its control as the window labels it ("WAH, LEVEL") and its value as the
// window shows it ("70", "BPM 1/4", "ON").

#include "model/control_texts.h"

namespace kq7::forms {

class WindowControlTexts final : public model::ControlTexts {
public:
    // Caption "TAB, CAPTION" and the shown text of a control of a registered window.
    std::optional<model::ControlText> text(std::string_view window, std::string_view control,
                                           std::int32_t raw) const override;
};

}  // namespace kq7::forms

#pragma once
// The unit's system settings (first address byte 08) and the two patch settings that
// utility windows edit (category at 20 00 04, the name at 20 00 08..20 00 20) in words:
// which setting an address holds and what a value means, as the settings windows show it.

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/message.h"

namespace kq7::model {

// "tuner pitch: 440Hz", "user scale 2, D: +D#", "MIDI PC map entry 9 bank: UA"; nothing
// when no setting lives at the address. A value outside what the window sends, or a
// nibble count other than the setting's, is named in the text (nibbles 0: not known).
std::optional<std::string> utilitySettingText(protocol::Address address, std::int32_t value, int nibbles);

}  // namespace kq7::model

#pragma once
// Texts that the layers below Qt mark with KQ7_TRANSLATABLE, in the running language.

#include <QString>
#include <span>
#include <string_view>

namespace kq7::ui {

// One marked text (its context as marked).
QString translated(const char* context, std::string_view text);

// A report line made of marked pieces, numbers and other characters: each piece found in
// it is replaced by its translation (longer pieces first, so that a piece inside another
// one is left to the longer one).
QString translatedLine(const char* context, std::string_view line, std::span<const std::string_view> pieces);

}  // namespace kq7::ui

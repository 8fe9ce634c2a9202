#pragma once
// What the files of EditorWindow (builder, behaviours, capture and restore) share.

#include "ui/qt_text.h"

namespace kq7::editors::detail {

// Where the boxes of a type's variants stand on their tab.
inline constexpr int kVariantLeft = 16;
inline constexpr int kVariantTop = 65;

using ui::qs;

}  // namespace kq7::editors::detail

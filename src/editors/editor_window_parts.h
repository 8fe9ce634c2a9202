#pragma once
// What the files of EditorWindow (builder, behaviours, capture and restore) share.

#include <QString>
#include <string_view>

namespace kq7::editors::detail {

// Where the boxes of a type's variants stand on their tab.
inline constexpr int kVariantLeft = 16;
inline constexpr int kVariantTop = 65;

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace kq7::editors::detail

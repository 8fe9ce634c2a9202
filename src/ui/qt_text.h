#pragma once
// Texts of the tables below the widgets (UTF-8 string views) as Qt strings.

#include <QString>
#include <string_view>

namespace kq7::ui {

inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace kq7::ui

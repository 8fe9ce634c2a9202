#pragma once
// Tool-button icons whose enabled and disabled forms differ at a glance.

#include <QColor>
#include <QIcon>

namespace kq7::app {

// `source` as a tool button shows it over `background`: an icon that the theme draws pale
// grey, close to its own disabled form, gets its lines deepened; and every icon gets a
// faded grey disabled form.
QIcon plainToolIcon(const QIcon& source, const QColor& background);

}  // namespace kq7::app

#pragma once

#include <QIcon>

namespace kq7::app {

// The program's icon, drawn once.
QIcon programIcon();

}  // namespace kq7::app

#pragma once

#include <QIcon>

namespace kq7::app {

// The program's icon, in every size the build rendered.
QIcon programIcon();

}  // namespace kq7::app

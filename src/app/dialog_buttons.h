#pragma once
#include "ui/dialog_buttons.h"

namespace kq7::app {
using ui::ButtonSpec;
using ui::dialogButtonRow;
using ui::namedButton;
}

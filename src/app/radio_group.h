#pragma once
#include "ui/radio_group.h"

namespace kq7::app {
using ui::RadioGroup;
}

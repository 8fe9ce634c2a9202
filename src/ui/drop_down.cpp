#include "ui/drop_down.h"

#include <QComboBox>

namespace kq7::ui {

void setDropDownRows(QComboBox& list, int rows) {
    list.setMaxVisibleItems(rows);
    // The style's menu-like pop-up ignores the row count; the plain list pop-up keeps it.
    list.setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

}  // namespace kq7::ui

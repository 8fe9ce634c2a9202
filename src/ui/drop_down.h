#pragma once
// Drop-down lists that open as a scrolling list of a fixed number of rows.

class QComboBox;

namespace kq7::ui {

// Some styles open a drop-down as a menu of every item over the list, which can cover
// the whole screen; this keeps it to `rows` visible rows and a scroll bar.
void setDropDownRows(QComboBox& list, int rows);

}  // namespace kq7::ui

/*
 * The buttons sit in a grid inside an exclusive QButtonGroup whose ids are the item indexes, so
 * itemIndex, setItemIndex and both signals speak in indexes. clicked comes only from clicks, while
 * itemChanged follows every toggle to checked, setItemIndex included.
 */
#include "ui/radio_group.h"

#include <algorithm>

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace kq7::ui {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent, Fill fill)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
    auto* grid = new QGridLayout(this);
    const int n = static_cast<int>(items.size());
    const int perRow = columns > 0 ? columns : std::max(n, 1);
    // With 5 items in 2 columns, perRow is 2 and rows is 3; DownColumns then puts item 3 at row 0,
    // column 1.
    const int rows = (n + perRow - 1) / perRow;
    for (int i = 0; i < n; ++i) {
        auto* button = new QRadioButton(items[i], this);
        group_->addButton(button, i);
        if (fill == Fill::DownColumns)
            grid->addWidget(button, i % rows, i / rows);
        else
            grid->addWidget(button, i / perRow, i % perRow);
    }
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) Q_EMIT itemChanged(id);
    });
}

int RadioGroup::itemIndex() const { return group_->checkedId(); }

int RadioGroup::count() const { return static_cast<int>(group_->buttons().size()); }

void RadioGroup::setItemIndex(int index) {
    if (count() == 0) return;
    if (index < 0) {
        if (auto* checked = group_->checkedButton()) {
            // An exclusive group will not let its checked button be unchecked, so exclusivity is
            // lifted for that one step.
            group_->setExclusive(false);
            checked->setChecked(false);
            group_->setExclusive(true);
        }
        return;
    }
    group_->button(std::min(index, count() - 1))->setChecked(true);
}

}  // namespace kq7::ui

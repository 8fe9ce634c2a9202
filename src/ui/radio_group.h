#pragma once
// A titled group of radio buttons with one selected item index, set by the user or by code.

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace kq7::ui {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    // How the items fill the grid of `columns` columns: down each column in turn, or
    // along each row in turn (columns <= 0: all in one row).
    enum class Fill { DownColumns, AlongRows };

    RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent = nullptr,
               Fill fill = Fill::DownColumns);

    int itemIndex() const;
    // An index past the last item selects the last item; -1 clears the selection.
    void setItemIndex(int index);
    int count() const;

Q_SIGNALS:
    void clicked(int index);      // the user picked an item
    void itemChanged(int index);  // another item became selected, by the user or by code

private:
    QButtonGroup* group_;
};

}  // namespace kq7::ui

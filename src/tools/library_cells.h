#pragma once
// How the library list draws its cells: as the style draws them (background, selection,
// focus, the row's colours and font), with each text laid out once and kept (elided to
// its column) instead of shaped anew in every paint. A scan repaints the list many times
// a second while the same names move down it.

#include <QCache>
#include <QFont>
#include <QList>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace kq7::tools {

class LibraryCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // A text as laid out in a cell: the text, its font (an index into the fonts seen), the
    // column's width for it, and how it is cut short and placed.
    struct Layout {
        QString text;
        int font = 0;
        int width = 0;
        int placing = 0;
        bool operator==(const Layout&) const = default;
        friend size_t qHash(const Layout& layout, size_t seed = 0) {
            return qHashMulti(seed, layout.text, layout.font, layout.width, layout.placing);
        }
    };

private:
    int fontIndex(const QFont& font) const;

    mutable QList<QFont> fonts_;  // a couple: the list's own and its italic
    mutable QCache<Layout, QStaticText> laidOut_{1024};  // a few screens of the list
};

}  // namespace kq7::tools

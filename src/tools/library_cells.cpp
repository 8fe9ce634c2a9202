#include "tools/library_cells.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

namespace kq7::tools {

int LibraryCellDelegate::fontIndex(const QFont& font) const {
    const qsizetype at = fonts_.indexOf(font);
    if (at >= 0) return static_cast<int>(at);
    // Fonts that change (another style or size) leave the ones before them unused.
    if (fonts_.size() >= 16) {
        fonts_.clear();
        laidOut_.clear();
    }
    fonts_.append(font);
    return static_cast<int>(fonts_.size() - 1);
}

void LibraryCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QString text = cell.text;
    // Everything but the text, as the style has it.
    cell.text.clear();
    cell.features &= ~QStyleOptionViewItem::HasDisplay;
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (text.isEmpty()) return;

    // The text where and how the style puts it: inside the focus frame's margin, elided to
    // the column, in the row's font and colour.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
    if (area.width() <= 0) return;
    const Layout key{.text = text,
                     .font = fontIndex(cell.font),
                     .width = area.width(),
                     .placing = static_cast<int>(cell.displayAlignment) | (cell.textElideMode << 16) | (cell.direction << 24)};
    QStaticText* laid = laidOut_.object(key);
    if (!laid) {
        laid = new QStaticText(QFontMetrics(cell.font).elidedText(text, cell.textElideMode, area.width()));
        laid->setTextFormat(Qt::PlainText);
        // Placed across the column as the style places it (to a fraction of a pixel).
        QTextOption placing(QStyle::visualAlignment(cell.direction, cell.displayAlignment) & Qt::AlignHorizontal_Mask);
        placing.setWrapMode(QTextOption::ManualWrap);
        placing.setTextDirection(cell.direction);
        laid->setTextOption(placing);
        laid->setTextWidth(area.width());
        laid->setPerformanceHint(QStaticText::AggressiveCaching);
        laid->prepare(QTransform(), cell.font);
        laidOut_.insert(key, laid);
    }
    QPalette::ColorGroup group = QPalette::Disabled;
    if (cell.state & QStyle::State_Enabled) group = (cell.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
    const QPalette::ColorRole role = (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    const QRect at = QStyle::alignedRect(cell.direction, cell.displayAlignment,
                                         QSize(area.width(), static_cast<int>(laid->size().height())), area);
    painter->save();
    painter->setClipRect(area, Qt::IntersectClip);
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, role));
    painter->drawStaticText(at.topLeft(), *laid);
    painter->restore();
}

}  // namespace kq7::tools

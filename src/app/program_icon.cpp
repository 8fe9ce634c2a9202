#include "app/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace kq7::app {

namespace {

QPixmap drawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // A dark unit face with a lime display and three knobs.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 44, 52));
    p.drawRoundedRect(QRectF(0.04 * s, 0.18 * s, 0.92 * s, 0.64 * s), 0.1 * s, 0.1 * s);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(0.12 * s, 0.28 * s, 0.5 * s, 0.2 * s));
    p.setPen(QColor(0, 255, 0));
    QFont f;
    f.setPixelSize(qMax(6, int(0.15 * s)));
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0.12 * s, 0.28 * s, 0.5 * s, 0.2 * s), Qt::AlignCenter, QStringLiteral("KQ-7"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 200, 200));
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF((0.22 + 0.28 * i) * s, 0.66 * s), 0.07 * s, 0.07 * s);
    p.setBrush(QColor(230, 60, 40));
    p.drawEllipse(QPointF(0.8 * s, 0.38 * s), 0.06 * s, 0.06 * s);
    return pixmap;
}

}  // namespace

QIcon programIcon() {
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 24, 32, 48, 64, 128}) i.addPixmap(drawIcon(size));
        return i;
    }();
    return icon;
}

}  // namespace kq7::app

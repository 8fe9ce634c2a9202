#include "app/tool_icon.h"

#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <vector>

namespace kq7::app {

namespace {

// How far an icon's lines stand from the window's grey (0..255): the contrast that the
// strongest tenth of its opaque pixels reach.
int lineContrast(const QImage& image, int backgroundGrey) {
    std::vector<int> contrasts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb p = image.pixel(x, y); qAlpha(p) > 128) contrasts.push_back(std::abs(qGray(p) - backgroundGrey));
    if (contrasts.empty()) return 0;
    const auto tenth = contrasts.begin() + static_cast<std::ptrdiff_t>(contrasts.size() * 9 / 10);
    std::nth_element(contrasts.begin(), tenth, contrasts.end());
    return *tenth;
}

}  // namespace

QIcon plainToolIcon(const QIcon& source, const QColor& background) {
    constexpr int kPale = 100;  // line contrast below which an icon reads as disabled
    QIcon icon;
    for (const int side : {16, 24, 32, 48}) {
        for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
            const QPixmap pixmap = source.pixmap(QSize(side, side), 1.0, QIcon::Normal, state);
            if (pixmap.isNull()) continue;
            QImage normal = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
            QImage faded = normal;
            const int bg = qGray(background.rgb());
            const int lines = lineContrast(normal, bg);
            const bool pale = lines < kPale;
            // Deepened until the lines stand as far from the background as a plain icon's.
            const double depth = std::min(8.0, 1.5 * kPale / std::max(lines, 1));
            for (int y = 0; y < normal.height(); ++y) {
                auto* in = reinterpret_cast<QRgb*>(normal.scanLine(y));
                auto* out = reinterpret_cast<QRgb*>(faded.scanLine(y));
                for (int x = 0; x < normal.width(); ++x) {
                    const int grey = qGray(in[x]);
                    out[x] = qRgba(grey, grey, grey, qAlpha(in[x]) * 3 / 10);
                    if (pale) {
                        // Lines drawn further from the background, fills near it kept.
                        auto deepen = [&](int c) { return std::clamp(static_cast<int>(bg + (c - bg) * depth), 0, 255); };
                        in[x] = qRgba(deepen(qRed(in[x])), deepen(qGreen(in[x])), deepen(qBlue(in[x])), qAlpha(in[x]));
                    }
                }
            }
            icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal, state);
            icon.addPixmap(QPixmap::fromImage(faded), QIcon::Disabled, state);
        }
    }
    return icon;
}

}  // namespace kq7::app

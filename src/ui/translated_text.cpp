#include "ui/translated_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "ui/qt_text.h"

namespace kq7::ui {

QString translated(const char* context, std::string_view text) {
    const std::string source(text);  // translate() reads a terminated string
    return QCoreApplication::translate(context, source.c_str());
}

QString translatedLine(const char* context, std::string_view line, std::span<const std::string_view> pieces) {
    std::vector<std::string_view> longestFirst(pieces.begin(), pieces.end());
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    // Pieces are replaced in the source text, marked by position, so that a translation
    // is never searched again for a shorter piece.
    QString out;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto piece = std::find_if(longestFirst.begin(), longestFirst.end(),
                                        [&](std::string_view p) { return !p.empty() && line.substr(at).starts_with(p); });
        if (piece != longestFirst.end()) {
            out += translated(context, *piece);
            at += piece->size();
            continue;
        }
        std::size_t next = at + 1;
        while (next < line.size() && (static_cast<unsigned char>(line[next]) & 0xC0) == 0x80) ++next;  // whole UTF-8 character
        out += qs(line.substr(at, next - at));
        at = next;
    }
    return out;
}

}  // namespace kq7::ui

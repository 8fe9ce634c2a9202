#include "app/program_icon.h"

#include <QDir>

namespace kq7::app {

QIcon programIcon() {
    static const QIcon icon = [] {
        QIcon i;
        // The resource holds one PNG per size, named by its size ("48.png").
        for (const QString& file : QDir(QStringLiteral(":/icon")).entryList(QDir::Files)) {
            const int size = file.section(QLatin1Char('.'), 0, 0).toInt();
            i.addFile(QStringLiteral(":/icon/") + file, QSize(size, size));
        }
        return i;
    }();
    return icon;
}

}  // namespace kq7::app

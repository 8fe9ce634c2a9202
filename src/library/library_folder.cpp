/*
 * Helpers that turn the library folder and one file in it into what the list shows. They give the
 * default folder, the bank as a path relative to the root, a SHA-256 content hash, and checks for
 * the name and path of a new file. readEntry opens the file, reads at most one record plus one
 * byte, hashes those bytes and decodes them as a patch. It stores any failure in the entry's
 * problem text rather than returning an error, so the caller always gets an entry with its path,
 * name, bank, time and size filled in.
 */
#include "library/library_folder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <span>

#include "files/record_file.h"

namespace kq7::library {

QString defaultLibraryFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty or non-folder Documents location falls back to the home folder, so the library
    // always has some place to live.
    if (base.isEmpty() || !QFileInfo(base).isDir()) base = QDir::homePath();
    return QDir(base).filePath(QStringLiteral("KQ-7 Library"));
}

bool isPatchFileName(const QString& fileName) { return fileName.endsWith(QLatin1String(".kq7"), Qt::CaseInsensitive); }

QString bankOf(const QString& root, const QString& path) {
    const QString folder = QFileInfo(path).path();
    const QString relative = QDir(root).relativeFilePath(folder);
    // relativeFilePath gives "." for the root itself, which becomes the empty bank; for root /L,
    // /L/Bass/a.kq7 gives "Bass" and /L/a.kq7 gives "".
    return relative == QLatin1String(".") ? QString() : relative;
}

QByteArray contentHash(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

PatchEntry readEntry(const QString& root, const QString& path) {
    const QFileInfo info(path);
    PatchEntry entry;
    entry.path = info.absoluteFilePath();
    entry.name = info.completeBaseName();
    entry.bank = bankOf(root, entry.path);
    entry.modified = info.lastModified();
    entry.size = info.size();
    QFile file(entry.path);
    // One byte more than a record tells a longer file from a whole one.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        entry.problem = QCoreApplication::translate("PatchLibrary", "Cannot be read: %1")
                            .arg(info.isFile() ? file.errorString()
                                               : QCoreApplication::translate("PatchLibrary", "not a regular file"));
        return entry;
    }
    const QByteArray bytes = file.read(static_cast<qint64>(files::kRecordSize) + 1);
    if (file.error() != QFileDevice::NoError) {
        entry.problem = QCoreApplication::translate("PatchLibrary", "Cannot be read: %1").arg(file.errorString());
        return entry;
    }
    // The hash covers only the bytes read, so two files that share their first record and the byte
    // after it get the same hash.
    entry.hash = contentHash(bytes);
    const bool longer = bytes.size() > static_cast<qsizetype>(files::kRecordSize);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    // A longer file is cut to exactly one record for decoding, and the `longer` flag tells the
    // decoder that more followed.
    const auto span = std::span<const std::uint8_t>(data, static_cast<std::size_t>(longer ? files::kRecordSize : bytes.size()));
    const files::ReadResult result = files::decodeRecordFile(span, files::RecordKind::Patch, longer);
    if (!result) {
        entry.problem = QCoreApplication::translate("PatchLibrary", "The file %1").arg(QString::fromStdString(result.error));
        return entry;
    }
    // Stays -1 whenever any earlier step set a problem.
    entry.algorithmType = result.record->head;
    return entry;
}

QString freePatchPath(const QString& folder, const QString& name) {
    const QDir dir(folder);
    QString path = dir.filePath(name + QStringLiteral(".KQ7"));
    // Counting starts at 2: with "Pad.KQ7" and "Pad 2.KQ7" taken, the result is "Pad 3.KQ7".
    for (int n = 2; QFileInfo::exists(path); ++n) path = dir.filePath(QStringLiteral("%1 %2.KQ7").arg(name).arg(n));
    return path;
}

QString nameProblem(const QString& name) {
    if (name.trimmed().isEmpty()) return QCoreApplication::translate("PatchLibrary", "The name is empty.");
    if (name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return QCoreApplication::translate("PatchLibrary", "A name cannot contain \"/\".");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QCoreApplication::translate("PatchLibrary", "\"%1\" cannot be a file name.").arg(name);
    // The file's name with its extension must fit the file system's 255 bytes.
    if ((name + QStringLiteral(".KQ7")).toUtf8().size() > 255)
        return QCoreApplication::translate("PatchLibrary", "The name is too long for a file name.");
    return {};
}

}  // namespace kq7::library

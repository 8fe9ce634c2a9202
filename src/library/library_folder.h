#pragma once
// The patch library's folder: where it is by default, and what one patch file in it
// tells the list (its name, bank, algorithm, content hash, or why it cannot be used).

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kq7::library {

// "KQ-7 Library" in the user's Documents folder; in the home folder when there is none.
QString defaultLibraryFolder();

// A patch file's name ends in .KQ7, in any case.
bool isPatchFileName(const QString& fileName);

struct PatchEntry {
    QString path;  // absolute, with '/' separators
    QString name;  // file name without its extension
    QString bank;  // the subfolder below the library folder; empty at the top
    int algorithmType = -1;
    QDateTime modified;
    qint64 size = 0;
    QByteArray hash;  // of the file's bytes; empty when it could not be read
    QString problem;  // why the file cannot be used as a patch; empty when it can
    bool usable() const { return problem.isEmpty(); }
    // Same file as last seen: same time and size.
    bool sameStamp(const PatchEntry& other) const { return modified == other.modified && size == other.size; }
};

// Reads one file below `root`: a file that cannot be read or is no patch gives an entry
// with its problem, never an error.
PatchEntry readEntry(const QString& root, const QString& path);

// The bank of a path below `root`: its folder relative to the root.
QString bankOf(const QString& root, const QString& path);

// The content hash the library keys its tags and favourites by.
QByteArray contentHash(const QByteArray& bytes);

// A new patch file's path in `folder` for `name`: the name as given when it is free,
// else "name 2", "name 3", ...
QString freePatchPath(const QString& folder, const QString& name);

// Why a typed name cannot be a patch file's name; empty when it can.
QString nameProblem(const QString& name);

}  // namespace kq7::library

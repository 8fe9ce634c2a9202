#pragma once
// What the patch files cannot hold, kept beside them: each patch's favourite star and
// tags, keyed by the hash of the file's contents, so that renaming or moving a file in
// the folder keeps them. An SQLite database (Qt SQL) in the program's data folder; every
// write is one transaction. The files are the truth: a missing database is made anew, and
// one that cannot be opened or fails its integrity check is moved aside (kept) for a new one.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace kq7::library {

struct PatchMarks {
    bool favourite = false;
    QStringList tags;
    bool operator==(const PatchMarks&) const = default;
};

class LibraryDatabase {
public:
    enum class Opening {
        Opened,       // the database that was there
        Created,      // there was none: a new one, filled from the folder's files
        Replaced,     // the one there was broken: moved aside, a new one made
        Unavailable,  // no database can be used: stars and tags are not kept
    };

    // $XDG_DATA_HOME/kq7-editor/library.sqlite
    static QString defaultPath();

    explicit LibraryDatabase(const QString& path = defaultPath());
    ~LibraryDatabase();
    LibraryDatabase(const LibraryDatabase&) = delete;
    LibraryDatabase& operator=(const LibraryDatabase&) = delete;

    Opening opening() const { return opening_; }
    const QString& path() const { return path_; }
    // Where a broken database was moved (Replaced); why none could be used (Unavailable).
    const QString& movedAsideTo() const { return movedAside_; }
    const QString& problem() const { return problem_; }
    // A sentence for the window when the opening is worth telling; empty otherwise.
    QString notice() const;

    PatchMarks marks(const QByteArray& hash) const;
    QHash<QByteArray, PatchMarks> allMarks() const;
    // False (and problem() says why) when the write did not happen.
    bool setFavourite(const QByteArray& hash, bool favourite);
    bool setTags(const QByteArray& hash, const QStringList& tags);
    // The contents seen in the folder, so a new database knows every file.
    bool remember(const QList<QByteArray>& hashes);
    // A changed file takes the marks its earlier contents had, unless its new ones have some.
    bool carryOver(const QByteArray& from, const QByteArray& to);

    // Tags as typed: split at commas, trimmed, empty ones and repeats left out.
    static QStringList parseTags(const QString& text);

private:
    bool open();
    bool check();
    bool createSchema();
    bool write(const QString& statement, const QList<QVariant>& values);
    void closeConnection();

    QString path_;
    QString connection_;
    Opening opening_ = Opening::Unavailable;
    QString movedAside_;
    QString problem_;
};

}  // namespace kq7::library

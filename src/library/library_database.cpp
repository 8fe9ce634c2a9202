/*
 * Keeps marks for each patch, a favourite flag and a list of tags, in an SQLite table keyed by a
 * hash blob, through Qt's SQL module. The constructor opens the file, runs an integrity check and
 * makes the schema; if an existing file fails, it is renamed aside with a UTC timestamp and a new
 * one is made, and the outcome is kept in opening_ for notice() to report. marks, allMarks, write
 * and remember return early when opening_ is Unavailable, so the object stays usable with no
 * database behind it. Each write runs in its own transaction, and tags are stored joined by
 * newlines.
 */
#include "library/library_database.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <QtGlobal>
#include <atomic>

namespace kq7::library {

namespace {

// Each instance gets its own Qt connection name, ending in 0, then 1, and so on; the atomic
// counter keeps the names distinct even when objects are made on different threads.
QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("kq7-library-%1").arg(counter.fetch_add(1));
}

// parseTags collapses whitespace with simplified(), so the tags it returns never contain this
// separator.
constexpr QChar kTagSeparator = QLatin1Char('\n');

}  // namespace

// Falls back to .local/share under the home folder when Qt gives no generic data location.
QString LibraryDatabase::defaultPath() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir(base).filePath(QStringLiteral("kq7-editor/library.sqlite"));
}

// existed is read before mkpath and open, since opening with SQLite creates the file; it decides
// between Opened and Created, and whether a failing file is moved aside or the object just becomes
// Unavailable.
LibraryDatabase::LibraryDatabase(const QString& path) : path_(path), connection_(nextConnectionName()) {
    const bool existed = QFileInfo::exists(path_);
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        problem_ = QCoreApplication::translate("PatchLibrary", "The folder of %1 cannot be made.").arg(path_);
        opening_ = Opening::Unavailable;
        return;
    }
    if (open() && check()) {
        opening_ = existed ? Opening::Opened : Opening::Created;
        return;
    }
    // A file that did not exist before has nothing to keep, so it is not renamed; problem_ still
    // holds the error from open or check.
    if (!existed) {
        closeConnection();
        opening_ = Opening::Unavailable;
        return;
    }
    // Broken: kept under another name for whoever wants to look at it, and a new one made.
    const QString reason = problem_;
    // The connection is closed first, so the file is no longer held open when it is renamed.
    closeConnection();
    const QString aside =
        path_ + QStringLiteral(".broken-") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    if (!QFile::rename(path_, aside)) {
        problem_ = QCoreApplication::translate("PatchLibrary", "The library database %1 is damaged (%2) and cannot be moved aside.")
                       .arg(path_, reason);
        opening_ = Opening::Unavailable;
        return;
    }
    // The old database's journal, WAL and shared-memory files are removed so the new file at the
    // same path does not pick them up.
    for (const char* companion : {"-journal", "-wal", "-shm"}) QFile::remove(path_ + QLatin1String(companion));
    movedAside_ = aside;
    qWarning("The library database %s was damaged (%s); it was moved to %s and a new one made.", qPrintable(path_),
             qPrintable(reason), qPrintable(aside));
    // The new file goes through open and check again; if that also fails, the object is
    // Unavailable and notice() reports problem_.
    opening_ = open() && check() ? Opening::Replaced : Opening::Unavailable;
}

LibraryDatabase::~LibraryDatabase() { closeConnection(); }

// contains() guards the call, so this does nothing when open never added the connection or it was
// already removed; the handle is a temporary, so no copy is alive when removeDatabase runs.
void LibraryDatabase::closeConnection() {
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

// addDatabase gives an invalid handle when the QSQLITE driver cannot be loaded, which is reported
// as the missing driver; otherwise the open error text goes into problem_.
bool LibraryDatabase::open() {
    QSqlDatabase db = QSqlDatabase::contains(connection_) ? QSqlDatabase::database(connection_, false)
                                                           : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!db.isValid()) {
        problem_ = QCoreApplication::translate("PatchLibrary", "The SQLite driver of Qt is missing.");
        return false;
    }
    db.setDatabaseName(path_);
    if (!db.open()) {
        problem_ = db.lastError().text();
        return false;
    }
    return true;
}

// On a sound file, integrity_check returns a single row reading ok; any other first row becomes
// problem_. The query is finished before createSchema runs its own statements.
bool LibraryDatabase::check() {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next()) {
        problem_ = query.lastError().text();
        return false;
    }
    if (query.value(0).toString() != QLatin1String("ok")) {
        problem_ = query.value(0).toString();
        return false;
    }
    query.finish();
    return createSchema();
}

// IF NOT EXISTS leaves an existing table alone; the SELECT then fails if that table lacks any of
// the three columns, and the constructor treats the file as damaged.
bool LibraryDatabase::createSchema() {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS patch_marks ("
                                   "hash BLOB PRIMARY KEY NOT NULL, "
                                   "favourite INTEGER NOT NULL DEFAULT 0, "
                                   "tags TEXT NOT NULL DEFAULT '')"))) {
        problem_ = query.lastError().text();
        return false;
    }
    // A table of another shape under the same name is no database of this program.
    if (!query.exec(QStringLiteral("SELECT hash, favourite, tags FROM patch_marks LIMIT 1"))) {
        problem_ = query.lastError().text();
        return false;
    }
    return true;
}

// Empty after a normal open or a new file; Replaced names where the old file went; Unavailable, or
// any value the switch does not return for, reports problem_.
QString LibraryDatabase::notice() const {
    switch (opening_) {
    case Opening::Opened:
    case Opening::Created:
        return {};
    case Opening::Replaced:
        return QCoreApplication::translate("PatchLibrary",
                                           "The library database was damaged and has been moved to %1; stars and tags "
                                           "start anew.")
            .arg(movedAside_);
    case Opening::Unavailable:
        break;
    }
    return QCoreApplication::translate("PatchLibrary", "Stars and tags cannot be kept: %1").arg(problem_);
}

// Returns default marks when the database is unavailable, when the hash has no row or when the
// query fails; an empty tags string gives no tags rather than one empty tag.
PatchMarks LibraryDatabase::marks(const QByteArray& hash) const {
    PatchMarks marks;
    if (opening_ == Opening::Unavailable) return marks;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(QStringLiteral("SELECT favourite, tags FROM patch_marks WHERE hash = ?"));
    query.addBindValue(hash);
    if (query.exec() && query.next()) {
        marks.favourite = query.value(0).toInt() != 0;
        const QString tags = query.value(1).toString();
        if (!tags.isEmpty()) marks.tags = tags.split(kTagSeparator);
    }
    return marks;
}

// Only rows with a star or at least one tag are returned, so the default rows that remember adds
// are left out; forward-only lets the driver stream the rows.
QHash<QByteArray, PatchMarks> LibraryDatabase::allMarks() const {
    QHash<QByteArray, PatchMarks> all;
    if (opening_ == Opening::Unavailable) return all;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT hash, favourite, tags FROM patch_marks WHERE favourite <> 0 OR tags <> ''")))
        return all;
    while (query.next()) {
        PatchMarks marks;
        marks.favourite = query.value(1).toInt() != 0;
        const QString tags = query.value(2).toString();
        if (!tags.isEmpty()) marks.tags = tags.split(kTagSeparator);
        all.insert(query.value(0).toByteArray(), marks);
    }
    return all;
}

// Binds values in order and commits; on any failure it rolls back, so a failed write leaves
// nothing behind, and problem_ keeps the last error text.
bool LibraryDatabase::write(const QString& statement, const QList<QVariant>& values) {
    if (opening_ == Opening::Unavailable) return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) {
        problem_ = db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    query.prepare(statement);
    for (const QVariant& value : values) query.addBindValue(value);
    if (!query.exec()) {
        problem_ = query.lastError().text();
        db.rollback();
        return false;
    }
    query.finish();
    if (!db.commit()) {
        problem_ = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

// Upsert: a new hash gets this favourite with empty tags; an existing row keeps its tags and only
// favourite changes.
bool LibraryDatabase::setFavourite(const QByteArray& hash, bool favourite) {
    return write(QStringLiteral("INSERT INTO patch_marks (hash, favourite) VALUES (?, ?) "
                                "ON CONFLICT(hash) DO UPDATE SET favourite = excluded.favourite"),
                 {hash, favourite ? 1 : 0});
}

// The tags live and pad, for example, are stored as one string with a newline between them; an
// empty list stores an empty string, the column default.
bool LibraryDatabase::setTags(const QByteArray& hash, const QStringList& tags) {
    return write(QStringLiteral("INSERT INTO patch_marks (hash, tags) VALUES (?, ?) "
                                "ON CONFLICT(hash) DO UPDATE SET tags = excluded.tags"),
                 {hash, tags.join(kTagSeparator)});
}

// Copies from's marks onto to. If from has no row, the SELECT yields nothing and no row is
// written, yet write still returns true. An existing row for to is overwritten only while it has
// no star and no tags, so marks already on to are kept.
bool LibraryDatabase::carryOver(const QByteArray& from, const QByteArray& to) {
    return write(QStringLiteral("INSERT INTO patch_marks (hash, favourite, tags) "
                                "SELECT ?, favourite, tags FROM patch_marks WHERE hash = ? "
                                "ON CONFLICT(hash) DO UPDATE SET favourite = excluded.favourite, tags = excluded.tags "
                                "WHERE patch_marks.favourite = 0 AND patch_marks.tags = ''"),
                 {to, from});
}

// Adds a default row for each hash in one transaction and skips hashes already present; an empty
// list, an unavailable database or any failed insert returns false, and a failed insert rolls back
// every row.
bool LibraryDatabase::remember(const QList<QByteArray>& hashes) {
    if (opening_ == Opening::Unavailable || hashes.isEmpty()) return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) return false;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO patch_marks (hash) VALUES (?)"));
    for (const QByteArray& hash : hashes) {
        query.bindValue(0, hash);
        if (!query.exec()) {
            problem_ = query.lastError().text();
            db.rollback();
            return false;
        }
    }
    query.finish();
    return db.commit();
}

// Splits on commas, collapses whitespace in each part, and drops empty parts and duplicates that
// differ only in case, keeping the first spelling: " Live , pad,,LIVE " gives Live and pad.
QStringList LibraryDatabase::parseTags(const QString& text) {
    QStringList tags;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QString tag = part.simplified();
        if (!tag.isEmpty() && !tags.contains(tag, Qt::CaseInsensitive)) tags << tag;
    }
    return tags;
}

}  // namespace kq7::library

/*
 * Keeps one Row per patch file in a vector, with a hash from path to position so that updates from
 * a folder scan find their row. Marks (star and tags) are held per content hash and written to the
 * library database as well. describe() derives each row's caption, lower-case search text and sort
 * keys from its entry and marks. It must run again whenever any of these change: after an update,
 * after a marks change, or after a change of language. LibraryFilterModel sits on top, filters by
 * those search texts and by algorithm, and sorts through the table's own lessThan on source rows.
 */
#include "tools/library_model.h"

#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QSet>
#include <algorithm>

#include "model/algorithms.h"
#include "ui/qt_text.h"

namespace kq7::tools {

namespace {

// The Favourite column shows one of these two glyphs; the header shows the filled one.
const QString kStar = QStringLiteral("★");
const QString kNoStar = QStringLiteral("☆");

// Case folded, with every run of digits padded to one width, so that plain comparison puts
// numbers in the order of their values.
QString sortKey(const QString& text) {
    // Each run of fewer than 12 digits gets leading zeros up to 12: "Pad 2" becomes "pad
    // 000000000002" and "Pad 10" becomes "pad 000000000010", so 2 sorts before 10. "Pad 02" gets
    // the same key as "Pad 2", and lessThan then orders the two by path. A run of 12 digits or
    // more is kept as it stands.
    constexpr qsizetype kDigits = 12;
    const QString folded = text.toCaseFolded();
    QString key;
    key.reserve(folded.size() + 8);
    for (qsizetype i = 0; i < folded.size();) {
        if (!folded.at(i).isDigit()) {
            key += folded.at(i++);
            continue;
        }
        qsizetype end = i;
        while (end < folded.size() && folded.at(end).isDigit()) ++end;
        if (end - i < kDigits) key += QString(kDigits - (end - i), QLatin1Char('0'));
        key += QStringView(folded).sliced(i, end - i);
        i = end;
    }
    return key;
}

QString algorithmCaption(int type) {
    // Empty when the type names no known algorithm, so such a row shows and searches an empty
    // caption.
    const auto algorithm = model::algorithm(type);
    return algorithm ? ui::qs(algorithm->listName) : QString();
}

}  // namespace

LibraryTableModel::LibraryTableModel(library::LibraryDatabase* database, QObject* parent)
    : QAbstractTableModel(parent), database_(database) {
    // Every mark is loaded once here; later changes update marks_ alongside the database. Without
    // a database the marks start empty and live in memory only.
    if (database_) marks_ = database_->allMarks();
}

int LibraryTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LibraryTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

void LibraryTableModel::describe(Row& row) const {
    // A hash with no marks gives default marks. Rows of unusable files get no caption, so their
    // search text holds only name and tags; the problem text shown in the Algorithm column is not
    // searched.
    row.marks = marks_.value(row.entry.hash);
    row.algorithmCaption = row.entry.usable() ? algorithmCaption(row.entry.algorithmType) : QString();
    // Fields are joined by '\n'. Search words are split at spaces and never hold '\n', so one word
    // never matches across name, caption or two tags.
    row.searchText = row.entry.name.toLower();
    row.searchText += QLatin1Char('\n');
    row.searchText += row.algorithmCaption.toLower();
    row.searchText += QLatin1Char('\n');
    row.searchText += row.marks.tags.join(QLatin1Char('\n')).toLower();
    row.nameKey = sortKey(row.entry.name);
    row.bankKey = sortKey(row.entry.bank);
    row.tagsKey = sortKey(row.marks.tags.join(QStringLiteral(", ")));
}

bool LibraryTableModel::lessThan(int column, int a, int b) const {
    const Row& x = row(a);
    const Row& y = row(b);
    // Ties on the key fall back to the path, so rows with the same key still sort in one fixed
    // order.
    const auto byName = [&] { return x.nameKey != y.nameKey ? x.nameKey < y.nameKey : x.entry.path < y.entry.path; };
    switch (column) {
    case Favourite:
        // Starred rows come first in ascending order: when the stars differ, x is less exactly
        // when x is the starred one.
        return x.marks.favourite != y.marks.favourite ? x.marks.favourite : byName();
    case Algorithm: {
        // Files that are no patch after every algorithm.
        const int xType = x.entry.usable() ? x.entry.algorithmType : model::kAlgorithmCount;
        const int yType = y.entry.usable() ? y.entry.algorithmType : model::kAlgorithmCount;
        return xType != yType ? xType < yType : byName();
    }
    case Bank: return x.bankKey != y.bankKey ? x.bankKey < y.bankKey : byName();
    // Times compare as values; equal times fall back to the name.
    case Modified: return x.entry.modified != y.entry.modified ? x.entry.modified < y.entry.modified : byName();
    case Tags: return x.tagsKey != y.tagsKey ? x.tagsKey < y.tagsKey : byName();
    default: return byName();
    }
}

QVariant LibraryTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& r = rows_[static_cast<std::size_t>(index.row())];
    const library::PatchEntry& e = r.entry;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        // The star and the date are display text only; EditRole gives no value for these two
        // columns.
        case Favourite: return role == Qt::DisplayRole ? (r.marks.favourite ? kStar : kNoStar) : QVariant();
        case Name: return e.name;
        // An unusable file shows its problem in place of the algorithm, in italic (see FontRole
        // below).
        case Algorithm: return e.usable() ? r.algorithmCaption : e.problem;
        case Bank: return e.bank;
        case Modified: return role == Qt::DisplayRole ? QLocale().toString(e.modified, QLocale::ShortFormat) : QVariant();
        case Tags: return r.marks.tags.join(QStringLiteral(", "));
        default: return {};
        }
    // The path comes from any column; shownPaths reads it from column 0.
    case kPathRole: return e.path;
    case Qt::ToolTipRole:
        // An unusable file gives its problem as the tip on every column.
        if (!e.usable()) return e.problem;
        return index.column() == Favourite ? QCoreApplication::translate("LibraryWindow", "Favourite (Ctrl+B)") : QVariant();
    case Qt::ForegroundRole:
        // A file that is no patch stays in the list, greyed, with its reason.
        if (!e.usable()) return QBrush(QPalette().color(QPalette::Disabled, QPalette::Text));
        // Grey for unusable files is checked first, so an unusable starred row shows a grey star
        // rather than the gold one.
        if (index.column() == Favourite && r.marks.favourite) return QBrush(QColor(0xd0, 0x90, 0x00));
        return {};
    case Qt::FontRole:
        if (!e.usable() && index.column() == Algorithm) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        return {};
    case Qt::TextAlignmentRole:
        return index.column() == Favourite ? QVariant(Qt::AlignCenter) : QVariant();
    case Qt::AccessibleTextRole:
        if (index.column() == Favourite)
            return r.marks.favourite ? QCoreApplication::translate("LibraryWindow", "Favourite")
                                     : QCoreApplication::translate("LibraryWindow", "Not a favourite");
        return {};
    default: return {};
    }
}

QVariant LibraryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::DisplayRole) {
        switch (section) {
        case Favourite: return kStar;
        case Name: return QCoreApplication::translate("LibraryWindow", "Name");
        case Algorithm: return QCoreApplication::translate("LibraryWindow", "Algorithm");
        case Bank: return QCoreApplication::translate("LibraryWindow", "Bank");
        case Modified: return QCoreApplication::translate("LibraryWindow", "Modified");
        case Tags: return QCoreApplication::translate("LibraryWindow", "Tags");
        default: return {};
        }
    }
    // The header's only text is the star glyph, so tool tip and screen reader get the word
    // instead.
    if ((role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) && section == Favourite)
        return QCoreApplication::translate("LibraryWindow", "Favourite");
    return {};
}

Qt::ItemFlags LibraryTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid()) return flags;
    // Every valid cell can be dragged.
    flags |= Qt::ItemIsDragEnabled;
    if (index.column() == Name) flags |= Qt::ItemIsEditable;
    // Marks are kept per content hash, so a row without a hash has nowhere to keep tags and its
    // Tags cell never opens. Names are always editable, because a rename goes to the file and not
    // to the database.
    if (index.column() == Tags && !row(index.row()).entry.hash.isEmpty()) flags |= Qt::ItemIsEditable;
    return flags;
}

bool LibraryTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    const Row& r = row(index.row());
    if (index.column() == Name) {
        const QString name = value.toString();
        // An unchanged name asks for nothing. Returning false leaves the cell as it was; the row
        // takes the new name once the library reports the renamed file.
        if (name != r.entry.name) Q_EMIT renameRequested(r.entry.path, name);
        return false;  // the row changes when the file has its new name
    }
    // The text is parsed by the database's tag rules and stored through setTags, whose result is
    // returned.
    if (index.column() == Tags) return setTags(index.row(), library::LibraryDatabase::parseTags(value.toString()));
    return false;
}

void LibraryTableModel::reindexFrom(int first) {
    // Erasing a row shifts every later row up by one, so their stored positions are rewritten from
    // `first` to the end. With A, B, C, D and B erased at 1, C goes from 2 to 1 and D from 3 to 2.
    for (int i = first; i < rowCount(); ++i) index_.insert(rows_[static_cast<std::size_t>(i)].entry.path, i);
}

void LibraryTableModel::reserve(qsizetype rows) {
    // Only grows: a count within the current capacity does nothing.
    if (rows <= static_cast<qsizetype>(rows_.capacity())) return;
    rows_.reserve(static_cast<std::size_t>(rows));
    index_.reserve(rows);
}

void LibraryTableModel::addOrUpdate(const QList<library::PatchEntry>& entries) {
    std::vector<Row> added;
    for (const library::PatchEntry& entry : entries) {
        // An entry whose path is already in the model updates that row in place; the rest are
        // gathered and appended in one insertion at the end.
        const int at = rowOf(entry.path);
        if (at >= 0) {
            Row& existing = rows_[static_cast<std::size_t>(at)];
            // Changed contents keep the marks the file had.
            if (database_ && existing.entry.hash != entry.hash && !existing.entry.hash.isEmpty() && !entry.hash.isEmpty() &&
                marks_.contains(existing.entry.hash) && !marks_.contains(entry.hash)) {
                // This happens only when both hashes are known and differ, the old one has marks
                // and the new one has none. The marks are then copied in memory and the database
                // is told to carry them over. Marks already on the new hash are kept.
                marks_.insert(entry.hash, marks_.value(existing.entry.hash));
                database_->carryOver(existing.entry.hash, entry.hash);
            }
            // unusable_ counts unusable rows: the old entry's state is taken out before the new
            // entry's is counted.
            if (!existing.entry.usable()) --unusable_;
            existing.entry = entry;
            if (!entry.usable()) ++unusable_;
            describe(existing);
            Q_EMIT dataChanged(index(at, 0), index(at, ColumnCount - 1));
            continue;
        }
        Row row{.entry = entry, .marks = {}, .algorithmCaption = {}, .searchText = {}, .nameKey = {}, .bankKey = {}, .tagsKey = {}};
        describe(row);
        added.push_back(std::move(row));
    }
    // Updates alone need no insertion signals.
    if (added.empty()) return;
    const int first = rowCount();
    // New rows go to the end of the vector in a single insertion, and the proxy places them in
    // sorted order. Each row's stored position is the vector size at the moment it is pushed.
    beginInsertRows({}, first, first + static_cast<int>(added.size()) - 1);
    for (Row& row : added) {
        if (!row.entry.usable()) ++unusable_;
        index_.insert(row.entry.path, static_cast<int>(rows_.size()));
        rows_.push_back(std::move(row));
    }
    endInsertRows();
}

void LibraryTableModel::remove(const QStringList& paths) {
    QList<int> gone;
    for (const QString& path : paths) {
        const int at = rowOf(path);
        if (at >= 0) gone << at;
    }
    if (gone.isEmpty()) return;
    // Ascending order lets the loop below remove rows from the highest index down and reindex from
    // the lowest.
    std::sort(gone.begin(), gone.end());
    // Many rows at once (a folder gone) in one reset; a few one by one keep the selection.
    if (gone.size() > 64) {
        beginResetModel();
        // Rows are matched by path directly; paths not in the model match nothing. The unusable
        // count and the whole index are rebuilt afterwards, since any position may have changed.
        const QSet<QString> goneSet(paths.cbegin(), paths.cend());
        std::erase_if(rows_, [&](const Row& row) { return goneSet.contains(row.entry.path); });
        unusable_ = static_cast<int>(std::count_if(rows_.cbegin(), rows_.cend(), [](const Row& row) { return !row.entry.usable(); }));
        index_.clear();
        reindexFrom(0);
        endResetModel();
        return;
    }
    // Removing from the bottom up keeps the lower positions still to be removed valid: with rows 2
    // and 5 gone, 5 goes first and 2 is still row 2.
    for (auto it = gone.crbegin(); it != gone.crend(); ++it) {
        beginRemoveRows({}, *it, *it);
        if (!rows_[static_cast<std::size_t>(*it)].entry.usable()) --unusable_;
        index_.remove(rows_[static_cast<std::size_t>(*it)].entry.path);
        rows_.erase(rows_.begin() + *it);
        endRemoveRows();
    }
    // Every row after the first one removed may have moved.
    reindexFrom(gone.front());
}

void LibraryTableModel::clear() {
    beginResetModel();
    rows_.clear();
    index_.clear();
    unusable_ = 0;
    endResetModel();
}

// Files with the same contents share their marks: every row of that hash shows them anew.
void LibraryTableModel::marksChanged(const QByteArray& hash) {
    // Scans all rows, since there is no index by hash.
    for (int i = 0; i < rowCount(); ++i)
        if (rows_[static_cast<std::size_t>(i)].entry.hash == hash) {
            describe(rows_[static_cast<std::size_t>(i)]);
            Q_EMIT dataChanged(index(i, 0), index(i, ColumnCount - 1));
        }
}

bool LibraryTableModel::setFavourite(int r, bool favourite) {
    Row& row = rows_[static_cast<std::size_t>(r)];
    if (row.entry.hash.isEmpty()) return false;
    // The database is written first. On failure the row keeps its old marks in memory, and
    // writeFailed reports the database's problem.
    if (database_ && !database_->setFavourite(row.entry.hash, favourite)) {
        Q_EMIT writeFailed(database_->problem());
        return false;
    }
    // Creates the marks entry for a hash that had none.
    marks_[row.entry.hash].favourite = favourite;
    marksChanged(row.entry.hash);
    return true;
}

bool LibraryTableModel::setTags(int r, const QStringList& tags) {
    Row& row = rows_[static_cast<std::size_t>(r)];
    if (row.entry.hash.isEmpty()) return false;
    if (database_ && !database_->setTags(row.entry.hash, tags)) {
        Q_EMIT writeFailed(database_->problem());
        return false;
    }
    marks_[row.entry.hash].tags = tags;
    marksChanged(row.entry.hash);
    return true;
}

void LibraryTableModel::retranslate() {
    // Captions, search texts and sort keys are rebuilt in the new language; then the whole table
    // and its header are reported changed at once.
    for (Row& row : rows_) describe(row);
    if (!rows_.empty()) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void LibraryFilterModel::setSearchText(const QString& text) {
    // Lower case, split at spaces with empty pieces dropped: "  Warm  Pad" gives "warm" and "pad".
    // An unchanged word list does not refilter.
    const QStringList words = text.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words == words_) return;
    words_ = words;
    invalidateFilter();
}

void LibraryFilterModel::setAlgorithm(int algorithmType) {
    if (algorithmType == algorithm_) return;
    algorithm_ = algorithmType;
    invalidateFilter();
}

bool LibraryFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // QSortFilterProxyModel hands lessThan source indexes, so their rows index the table's rows
    // directly; the column sorted by comes from the left index.
    return static_cast<const LibraryTableModel*>(sourceModel())->lessThan(left.column(), left.row(), right.row());
}

bool LibraryFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    (void)sourceParent;
    const auto* source = static_cast<const LibraryTableModel*>(sourceModel());
    const LibraryTableModel::Row& row = source->row(sourceRow);
    // -1 accepts every algorithm; otherwise the entry's algorithm type must match exactly.
    if (algorithm_ >= 0 && row.entry.algorithmType != algorithm_) return false;
    // Every word must occur somewhere in the row's search text, in any order; an empty word list
    // accepts every row.
    for (const QString& word : words_)
        if (!row.searchText.contains(word)) return false;
    return true;
}

}  // namespace kq7::tools

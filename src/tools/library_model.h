#pragma once
// The rows of the library window: one patch file each, with its star and tags; and the
// filter of the search box (words in any order over name, algorithm and tags) and of the
// algorithm list.

#include <QAbstractTableModel>
#include <QHash>
#include <QSortFilterProxyModel>
#include <vector>

#include "library/library_database.h"
#include "library/library_folder.h"

namespace kq7::tools {

class LibraryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Favourite, Name, Algorithm, Bank, Modified, Tags, ColumnCount };
    static constexpr int kPathRole = Qt::UserRole + 2;

    struct Row {
        library::PatchEntry entry;
        library::PatchMarks marks;
        QString algorithmCaption;
        QString searchText;  // lower case: name, algorithm, tags
        // What the columns sort by: case folded, numbers by value ("Pad 2" before "Pad 10").
        QString nameKey;
        QString bankKey;
        QString tagsKey;
    };

    // Whether row `a` comes before row `b` when sorted by `column` (ascending); rows equal
    // in that column go by name.
    bool lessThan(int column, int a, int b) const;

    explicit LibraryTableModel(library::LibraryDatabase* database, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    const Row& row(int r) const { return rows_[static_cast<std::size_t>(r)]; }
    int rowOf(const QString& path) const { return index_.value(path, -1); }
    int unusableCount() const { return unusable_; }

    void addOrUpdate(const QList<library::PatchEntry>& entries);
    // Room for this many rows in all.
    void reserve(qsizetype rows);
    void remove(const QStringList& paths);
    void clear();
    bool setFavourite(int r, bool favourite);
    bool setTags(int r, const QStringList& tags);
    // The captions follow the language.
    void retranslate();

Q_SIGNALS:
    // Editing a row's name asks to rename its file; editing its tags to keep them.
    void renameRequested(const QString& path, const QString& newName);
    void writeFailed(const QString& problem);

private:
    void describe(Row& row) const;
    void marksChanged(const QByteArray& hash);
    void reindexFrom(int first);

    library::LibraryDatabase* database_;
    std::vector<Row> rows_;
    QHash<QString, int> index_;
    QHash<QByteArray, library::PatchMarks> marks_;
    int unusable_ = 0;
};

class LibraryFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setSearchText(const QString& text);
    // -1: every algorithm.
    void setAlgorithm(int algorithmType);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    // Straight from the rows: a scan inserts thousands of rows into the sorted list, each
    // placed by a dozen comparisons.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QStringList words_;
    int algorithm_ = -1;
};

}  // namespace kq7::tools

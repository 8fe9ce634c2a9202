// The patch library: its database of stars and tags, the folder watched, files that are
// no patches, and the window's own actions on the files.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sstream>

#include "cli/commands.h"
#include "files/record_file.h"
#include "forms/patch_import.h"
#include "forms/patch_values.h"
#include "library/library_database.h"
#include "library/patch_library.h"
#include "model/transmit.h"
#include "support/qt_app.h"
#include "support/scripted_prompts.h"
#include "tools/library_model.h"
#include "tools/library_window.h"

namespace kq7::test {
namespace {

using tools::LibraryTableModel;

// Writes a patch file with the given algorithm number and the first stored value set to firstSlot.
// Files given the same type and slot are byte for byte alike, so they share marks; a different
// slot gives the same type distinct contents. Parent folders are made first.
void writePatch(const QString& path, int algorithmType, int firstSlot = 0) {
    QDir().mkpath(QFileInfo(path).path());
    files::Record record;
    record.head = algorithmType;
    record.store.set(0, firstSlot);
    // writeRecordFile returns an optional problem, and an empty one means the file was written. A
    // failed ASSERT here returns only from this helper, and the calling test goes on.
    ASSERT_FALSE(files::writeRecordFile(path.toStdString(), record).has_value()) << path.toStdString();
}

// Writes raw bytes. The tests use it for files that are not patches and for broken databases.
// Parent folders are made first, like in writePatch.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Returns an empty array when the file cannot be opened, so a missing file reads as no bytes
// rather than failing.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Works on a copy, so tests can compare lists of paths without depending on the order the window
// lists them in.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// Counts the mark rows on a connection of its own named "count", leaving the window's connection
// alone. The inner scope destroys the QSqlDatabase and QSqlQuery handles before removeDatabase;
// otherwise Qt reports the connection as still in use. The result stays -1 when the file cannot be
// opened or the table cannot be queried.
int countRows(const QString& databasePath) {
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
        db.setDatabaseName(databasePath);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM patch_marks")) && query.next()) count = query.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    return count;
}

// Each test gets a fresh temporary folder holding the library folder and the database. The
// database sits under a data subfolder that does not exist until something creates it.
class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.filePath(QStringLiteral("KQ-7 Library"));
        database_ = dir_.filePath(QStringLiteral("data/library.sqlite"));
    }
    // Fails the test unless every scripted prompt answer was used, and prints the prompts listed
    // as unexpected.
    void TearDown() override { EXPECT_TRUE(prompts_.allAnswered()) << prompts_.unexpected.join(", ").toStdString(); }

public:
    // A path in the library folder.
    QString at(const QString& relative) const { return QDir(root_).filePath(relative); }

protected:
    // Builds the window on the fixture's prompts and database path, points it at the library
    // folder and shows it. It waits until the window is active, because the key clicks in the
    // tests need focus. It then waits up to ten seconds for the library scan to end, so the rows
    // exist when the test goes on.
    std::unique_ptr<tools::TLibraryForm> openWindow(tools::LibraryActions actions = {}) {
        auto form = std::make_unique<tools::TLibraryForm>(prompts_, std::move(actions), database_);
        form->setFolder(root_);
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        EXPECT_TRUE(processEventsUntil([&] { return !form->library().scanning(); }, 10000));
        return form;
    }

    QTemporaryDir dir_;
    QString root_;
    QString database_;
    kq7::testing::ScriptedPrompts prompts_;
};

// The database holds only what files cannot: losing it or finding it broken costs the
// stars and tags, never the library, and a broken one is kept for whoever looks at it.
TEST_F(LibraryTest, TheDatabaseIsMadeWhenMissingAndMovedAsideWhenBroken) {
    // prepare puts the file at the given path into the state under test. opening is the outcome
    // LibraryDatabase must report. movedAside says whether the old file must be kept untouched
    // under another name.
    struct Case {
        const char* name;
        std::function<void(const QString& path)> prepare;
        library::LibraryDatabase::Opening opening;
        bool movedAside;
    };
    const Case cases[] = {
        {"missing", [](const QString&) {}, library::LibraryDatabase::Opening::Created, false},
        {"garbage", [](const QString& path) { writeBytes(path, QByteArray(4096, 'x')); },
         library::LibraryDatabase::Opening::Replaced, true},
        {"truncated SQLite file",
         [](const QString& path) {
             { library::LibraryDatabase made(path); made.setTags("h", {"warm"}); }
             // Makes a real database holding one tag, then keeps only its first half and
             // overwrites 200 bytes from offset 100 with 0xff. The result is a truncated, damaged
             // SQLite file rather than plain garbage.
             QByteArray bytes = readBytes(path);
             bytes.truncate(bytes.size() / 2);
             bytes.replace(100, 200, QByteArray(200, '\xff'));
             writeBytes(path, bytes);
         },
         library::LibraryDatabase::Opening::Replaced, true},
        {"a table of another shape",
         [](const QString& path) {
             // SQLite does not create missing folders, so the data folder is made first.
             QDir().mkpath(QFileInfo(path).path());
             {
                 // Uses its own connection name, and the scope ends before removeDatabase for the
                 // same reason as in countRows.
                 QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
                 db.setDatabaseName(path);
                 db.open();
                 // The file is valid SQLite and has a table with the expected name, but the wrong
                 // columns. Opening it has to check the table's shape, not just that it opens.
                 QSqlQuery(db).exec(QStringLiteral("CREATE TABLE patch_marks (something INTEGER)"));
                 db.close();
             }
             QSqlDatabase::removeDatabase(QStringLiteral("other"));
         },
         library::LibraryDatabase::Opening::Replaced, true},
        {"a good one", [](const QString& path) { library::LibraryDatabase made(path); },
         library::LibraryDatabase::Opening::Opened, false},
    };
    // Each case gets a temporary folder of its own, so no case sees a file left by another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data/library.sqlite"));
        c.prepare(path);
        // The bytes are read before the database is opened, so the file moved aside can be
        // compared with exactly what was there.
        const QByteArray before = readBytes(path);
        library::LibraryDatabase db(path);
        EXPECT_EQ(db.opening(), c.opening);
        if (c.movedAside) {
            // The moved-aside copy must be unchanged, and the notice must name where it went, so
            // the user can find it.
            EXPECT_EQ(readBytes(db.movedAsideTo()), before) << "the broken database is kept as it was";
            EXPECT_TRUE(db.notice().contains(db.movedAsideTo())) << db.notice().toStdString();
        } else {
            EXPECT_TRUE(db.movedAsideTo().isEmpty());
            EXPECT_TRUE(db.notice().isEmpty()) << db.notice().toStdString();
        }
        // The new or kept database takes and gives back marks.
        ASSERT_TRUE(db.setTags("hash", {"pad", "warm"})) << db.problem().toStdString();
        ASSERT_TRUE(db.setFavourite("hash", true));
        EXPECT_EQ(db.marks("hash"), (library::PatchMarks{.favourite = true, .tags = {"pad", "warm"}}));
    }
}

// A database made anew learns the folder's files; stars and tags follow a file's
// contents through a rename by the window and a move by another program.
TEST_F(LibraryTest, TheDatabaseIsRebuiltFromTheFolderAndMarksFollowTheContents) {
    writePatch(at("Lead.KQ7"), 0, 1);
    writePatch(at("Bank A/Pad.KQ7"), 11, 2);
    // Same type and slot as Pad.KQ7, so the contents are identical. Marks are keyed by contents,
    // which is why the tags set on Pad show on this copy.
    writePatch(at("Bank A/Pad copy.KQ7"), 11, 2);  // same contents: shares the marks
    {
        auto form = openWindow();
        EXPECT_EQ(form->database().opening(), library::LibraryDatabase::Opening::Created);
        LibraryTableModel& model = form->tableModel();
        ASSERT_EQ(model.rowCount(), 3);
        // Tags and the star are set only on Pad.KQ7. The next check reads the copy to show that
        // the marks follow contents, not the path.
        ASSERT_TRUE(model.setTags(model.rowOf(at("Bank A/Pad.KQ7")), {"ambient", "big hall"}));
        ASSERT_TRUE(model.setFavourite(model.rowOf(at("Bank A/Pad.KQ7")), true));
        EXPECT_EQ(model.row(model.rowOf(at("Bank A/Pad copy.KQ7"))).marks.tags, (QStringList{"ambient", "big hall"}));

        // F2 on the row, a new name typed, Enter.
        ASSERT_TRUE(form->selectPath(at("Bank A/Pad.KQ7")));
        form->table().setFocus();
        QTest::keyClick(&form->table(), Qt::Key_F2);
        auto* editor = form->table().findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, "Evening Pad");
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits the typed name once the event loop runs.
        ASSERT_TRUE(processEventsUntil([&] { return QFileInfo::exists(at("Bank A/Evening Pad.KQ7")); }, 2000));
        EXPECT_FALSE(QFileInfo::exists(at("Bank A/Pad.KQ7")));
        const int renamed = model.rowOf(at("Bank A/Evening Pad.KQ7"));
        ASSERT_GE(renamed, 0);
        EXPECT_EQ(model.row(renamed).marks.tags, (QStringList{"ambient", "big hall"}));
        EXPECT_TRUE(model.row(renamed).marks.favourite);
    }
    // The window is gone, so its database is closed. Three files hold two distinct contents, Lead
    // and the shared Pad, and each content has a row even without marks.
    EXPECT_EQ(countRows(database_), 2) << "a row for each content in the folder";

    // Moved to another bank while the program was not running.
    ASSERT_TRUE(QDir().mkpath(at("Bank B")));
    // The file is moved with no window open, so only the next scan can notice it.
    ASSERT_TRUE(QFile::rename(at("Bank A/Evening Pad.KQ7"), at("Bank B/Evening Pad.KQ7")));
    auto form = openWindow();
    // The database left behind by the first window is opened again rather than made anew.
    EXPECT_EQ(form->database().opening(), library::LibraryDatabase::Opening::Opened);
    const LibraryTableModel& model = form->tableModel();
    const int moved = model.rowOf(at("Bank B/Evening Pad.KQ7"));
    ASSERT_GE(moved, 0);
    EXPECT_EQ(model.row(moved).entry.bank, "Bank B");
    EXPECT_EQ(model.row(moved).marks, (library::PatchMarks{.favourite = true, .tags = {"ambient", "big hall"}}));
    // Lead never got marks, so its row holds the default, empty marks.
    EXPECT_EQ(model.row(model.rowOf(at("Lead.KQ7"))).marks, library::PatchMarks{});
}

// Other programs change the folder while the window is open: the list follows.
TEST_F(LibraryTest, TheListFollowsFilesThatOtherProgramsAddRenameAndRemove) {
    // change alters the folder after the window has scanned it. expected lists the paths that must
    // be shown afterwards.
    struct Case {
        const char* name;
        std::function<void(LibraryTest&)> change;
        QStringList expected;  // relative to the library folder
    };
    const Case cases[] = {
        {"a file added at the top", [](LibraryTest& t) { writePatch(t.at("New.KQ7"), 5); },
         {"A/One.KQ7", "A/Two.KQ7", "Top.KQ7", "New.KQ7"}},
        {"a file added in a new bank", [](LibraryTest& t) { writePatch(t.at("C/Deep/Three.KQ7"), 7); },
         {"A/One.KQ7", "A/Two.KQ7", "Top.KQ7", "C/Deep/Three.KQ7"}},
        {"a file renamed",
         [](LibraryTest& t) { ASSERT_TRUE(QFile::rename(t.at("A/One.KQ7"), t.at("A/Uno.KQ7"))); },
         {"A/Uno.KQ7", "A/Two.KQ7", "Top.KQ7"}},
        {"a file moved to another bank",
         [](LibraryTest& t) {
             ASSERT_TRUE(QDir().mkpath(t.at("B")));
             ASSERT_TRUE(QFile::rename(t.at("A/One.KQ7"), t.at("B/One.KQ7")));
         },
         {"B/One.KQ7", "A/Two.KQ7", "Top.KQ7"}},
        {"a file removed", [](LibraryTest& t) { ASSERT_TRUE(QFile::remove(t.at("A/Two.KQ7"))); },
         {"A/One.KQ7", "Top.KQ7"}},
        {"a bank removed", [](LibraryTest& t) { ASSERT_TRUE(QDir(t.at("A")).removeRecursively()); }, {"Top.KQ7"}},
        {"a file that is no patch added", [](LibraryTest& t) { writeBytes(t.at("notes.txt"), "x"); },
         {"A/One.KQ7", "A/Two.KQ7", "Top.KQ7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same three files. The first case may find no folder at all, so
        // either outcome passes.
        ASSERT_TRUE(QDir(root_).removeRecursively() || !QFileInfo::exists(root_));
        writePatch(at("A/One.KQ7"), 0);
        writePatch(at("A/Two.KQ7"), 1);
        writePatch(at("Top.KQ7"), 2);
        auto form = openWindow();
        // All three files must be listed before the change, or the wait below would prove nothing.
        ASSERT_EQ(form->shownPaths().size(), 3);
        c.change(*this);
        QStringList expected;
        for (const QString& relative : c.expected) expected << at(relative);
        // Waits up to five seconds for the folder watcher to catch up. Both lists are sorted,
        // because only their contents are tested here.
        const bool followed = processEventsUntil([&] { return sorted(form->shownPaths()) == sorted(expected); }, 5000);
        EXPECT_TRUE(followed) << form->shownPaths().join(", ").toStdString();
    }
}

// A file that is no patch stays in the list, greyed, with the reason; the folder going
// away is told and the window stays usable, and it is listed again when it is back.
TEST_F(LibraryTest, FilesThatAreNoPatchesAreListedGreyedWithTheirReason) {
    writePatch(at("Good.KQ7"), 3);
    // Ten zero bytes are far too short for a record.
    writeBytes(at("Short.KQ7"), QByteArray(10, '\0'));
    // A full-length record whose first byte is 40. The reason shown must name that algorithm
    // number.
    QByteArray wrongAlgorithm(static_cast<int>(files::kRecordSize), '\0');
    wrongAlgorithm[0] = 40;
    writeBytes(at("Bank/Wrong algorithm.kq7"), wrongAlgorithm);
    // One byte more than a record, so it is refused as too long.
    writeBytes(at("Long.KQ7"), QByteArray(static_cast<int>(files::kRecordSize) + 1, '\0'));
    // A folder named like a patch. The row count of four below (Good plus three unusable) shows
    // that it is not listed.
    ASSERT_TRUE(QDir().mkpath(at("Folder.KQ7")));
    const struct {
        const char* file;
        const char* reason;  // a part of the reason shown
    } cases[] = {
        {"Short.KQ7", "10 bytes long"},
        {"Bank/Wrong algorithm.kq7", "algorithm number 40"},
        {"Long.KQ7", "longer than 2052"},
    };
    auto form = openWindow();
    const LibraryTableModel& model = form->tableModel();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.unusableCount(), 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const int row = model.rowOf(at(c.file));
        ASSERT_GE(row, 0);
        // The reason for an unusable file is shown in the Algorithm column.
        const QModelIndex algorithm = model.index(row, LibraryTableModel::Algorithm);
        EXPECT_TRUE(algorithm.data().toString().contains(c.reason)) << algorithm.data().toString().toStdString();
        // A foreground colour on the cell is what greys it. The usable file is checked below to
        // have none.
        EXPECT_TRUE(algorithm.data(Qt::ForegroundRole).isValid()) << "greyed";
        // Audition names the reason instead of sending.
        ASSERT_TRUE(form->selectPath(at(c.file)));
        // With an unusable file selected, Audition puts the reason in a prompt instead of sending
        // the patch.
        form->AuditionClick();
        ASSERT_FALSE(prompts_.calls.empty());
        EXPECT_TRUE(prompts_.calls.back().text.contains(c.reason));
    }
    EXPECT_FALSE(model.index(model.rowOf(at("Good.KQ7")), LibraryTableModel::Name).data(Qt::ForegroundRole).isValid());

    // Removing the whole library folder must produce a notice naming it and leave an empty list.
    ASSERT_TRUE(QDir(root_).removeRecursively());
    ASSERT_TRUE(processEventsUntil([&] { return !form->noticeText().isEmpty(); }, 5000));
    EXPECT_TRUE(form->noticeText().contains(root_)) << form->noticeText().toStdString();
    EXPECT_EQ(model.rowCount(), 0);
    // Typing in the search box after the folder is gone checks that the window still takes input.
    QTest::keyClicks(form->findChild<QLineEdit*>("Search_Edit"), "x");  // still answers
    form->findChild<QLineEdit*>("Search_Edit")->clear();

    // writePatch makes the folder again. The watcher must notice its return, list the new file and
    // clear the notice.
    writePatch(at("Back.KQ7"), 4);
    EXPECT_TRUE(processEventsUntil([&] { return form->shownPaths() == QStringList{at("Back.KQ7")}; }, 5000))
        << form->shownPaths().join(", ").toStdString();
    EXPECT_TRUE(form->noticeText().isEmpty()) << form->noticeText().toStdString();
}

// The list keeps its cells' texts laid out; what it draws is what the style draws: names
// cut short with "…" to their column, greyed and italic reasons, the selected row's colours,
// the centred star, and a name that looks like markup shown as it is.
TEST_F(LibraryTest, TheListDrawsItsCellsAsTheStyleDoes) {
    // Too long for its column, so the name is drawn cut short.
    writePatch(at("Bank A/A name far too long to be shown whole in its column of the list.KQ7"), 3);
    // Characters that look like markup must be drawn as plain text.
    writePatch(at("Bank A/<i>Not italic & more.KQ7"), 5);
    writePatch(at("Bank B/Pad 2.KQ7"), 7);
    // An unusable file gives a greyed, italic reason to draw.
    writeBytes(at("Bank B/Damaged.KQ7"), QByteArray(10, '\0'));
    auto form = openWindow();
    LibraryTableModel& model = form->tableModel();
    ASSERT_TRUE(model.setFavourite(model.rowOf(at("Bank B/Pad 2.KQ7")), true));
    ASSERT_TRUE(form->selectPath(at("Bank A/<i>Not italic & more.KQ7")));
    QTableView& table = form->table();
    // repaint paints at once, so the grab shows the current state rather than a paint still
    // waiting in the queue.
    const auto grab = [&] {
        table.viewport()->repaint();
        return table.viewport()->grab().toImage();
    };
    const QImage ours = grab();
    QAbstractItemDelegate* kept = table.itemDelegate();
    QStyledItemDelegate plain;
    // A plain QStyledItemDelegate gives the style's own drawing to compare with the window's
    // delegate.
    table.setItemDelegate(&plain);
    const QImage styles = grab();
    // The view does not own its delegate and plain lives on the stack, so the window's delegate is
    // put back before plain goes away.
    table.setItemDelegate(kept);
    EXPECT_EQ(ours, styles);
    // Drawn again from what it keeps, and after the columns change width.
    EXPECT_EQ(grab(), styles);
    // Narrowing the name column to 90 pixels forces the names to be laid out and cut short again.
    table.horizontalHeader()->resizeSection(LibraryTableModel::Name, 90);
    const QImage narrowOurs = grab();
    table.setItemDelegate(&plain);
    const QImage narrowStyles = grab();
    table.setItemDelegate(kept);
    EXPECT_EQ(narrowOurs, narrowStyles);
    // The narrow picture must differ from the wide one, or the match above could come from nothing
    // having changed.
    EXPECT_NE(narrowOurs, ours);
}

// What is typed in the search box and the algorithm list narrow the rows.
TEST_F(LibraryTest, TheSearchMatchesWordsInAnyOrderOverNameAlgorithmAndTags) {
    writePatch(at("Crunch Lead.KQ7"), 0);
    writePatch(at("Big Room.KQ7"), 11);
    writePatch(at("Church.KQ7"), 12);
    writePatch(at("Slap Bass.KQ7"), 2);
    auto form = openWindow();
    LibraryTableModel& model = form->tableModel();
    // Church gets tags, so the search can match on tags. The tags are stored with capitals while
    // the search below uses other cases.
    ASSERT_TRUE(model.setTags(model.rowOf(at("Church.KQ7")), {"Dark", "Hall"}));
    // The search box and the algorithm filter are found by their object names.
    auto* search = form->findChild<QLineEdit*>("Search_Edit");
    auto* algorithm = form->findChild<QComboBox*>("Algorithm_Filter");
    const struct {
        const char* typed;
        // As the cases expect, the algorithm text for types 11 and 12 contains "reverb", so that
        // word matches both files through the Algorithm column.
        int algorithmType;  // -1: all
        QStringList shown;
    } cases[] = {
        {"", -1, {"Big Room.KQ7", "Church.KQ7", "Crunch Lead.KQ7", "Slap Bass.KQ7"}},
        {"lead crunch", -1, {"Crunch Lead.KQ7"}},
        {"HALL dark", -1, {"Church.KQ7"}},
        {"reverb", -1, {"Big Room.KQ7", "Church.KQ7"}},
        {"reverb room", -1, {"Big Room.KQ7"}},
        {"reverb", 12, {"Church.KQ7"}},
        {"", 2, {"Slap Bass.KQ7"}},
        {"nothing like it", -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        search->clear();
        QTest::keyClicks(search, c.typed);
        // findData finds the filter entry whose data is the type; -1 selects the entry for all
        // algorithms.
        algorithm->setCurrentIndex(algorithm->findData(c.algorithmType));
        QStringList expected;
        for (const QString& name : c.shown) expected << at(name);
        // The order is compared too, and it follows the names, as in the empty search case.
        EXPECT_EQ(form->shownPaths(), expected);
    }
}

// A click on a column's header sorts by it: names and banks by their numbers' values and
// regardless of case, equal values by name, files that are no patch after every algorithm.
TEST_F(LibraryTest, EachColumnSortsAsAMusicianReadsIt) {
    writePatch(at("Bank 10/pad 2.KQ7"), 11);
    writePatch(at("Bank 2/Pad 10.KQ7"), 0);
    // Same type as pad 2 but slot 1, so its contents differ and the tag set on it stays off pad 2.
    writePatch(at("Bank 2/Pad 9b.KQ7"), 11, 1);  // not the contents of "pad 2": its own tags
    writePatch(at("Bank 10/Lead.KQ7"), 2);
    // Seven bytes, so this file is unusable and sorts after every algorithm.
    writeBytes(at("Bank 2/Broken.KQ7"), "damaged");
    auto form = openWindow();
    LibraryTableModel& model = form->tableModel();
    // The star and tags set here give the Favourite and Tags columns something to order. For
    // example, Tags ascending puts the untagged Broken, pad 2 and Pad 10 first by name, then "A",
    // then "b", with case ignored.
    ASSERT_TRUE(model.setFavourite(model.rowOf(at("Bank 2/Pad 10.KQ7")), true));
    ASSERT_TRUE(model.setTags(model.rowOf(at("Bank 10/Lead.KQ7")), {"b"}));
    ASSERT_TRUE(model.setTags(model.rowOf(at("Bank 2/Pad 9b.KQ7")), {"A"}));
    const struct {
        LibraryTableModel::Column column;
        Qt::SortOrder order;
        QStringList shown;
    } cases[] = {
        {LibraryTableModel::Name, Qt::AscendingOrder,
         {"Bank 2/Broken.KQ7", "Bank 10/Lead.KQ7", "Bank 10/pad 2.KQ7", "Bank 2/Pad 9b.KQ7", "Bank 2/Pad 10.KQ7"}},
        {LibraryTableModel::Name, Qt::DescendingOrder,
         {"Bank 2/Pad 10.KQ7", "Bank 2/Pad 9b.KQ7", "Bank 10/pad 2.KQ7", "Bank 10/Lead.KQ7", "Bank 2/Broken.KQ7"}},
        {LibraryTableModel::Bank, Qt::AscendingOrder,
         {"Bank 2/Broken.KQ7", "Bank 2/Pad 9b.KQ7", "Bank 2/Pad 10.KQ7", "Bank 10/Lead.KQ7", "Bank 10/pad 2.KQ7"}},
        {LibraryTableModel::Algorithm, Qt::AscendingOrder,
         {"Bank 2/Pad 10.KQ7", "Bank 10/Lead.KQ7", "Bank 10/pad 2.KQ7", "Bank 2/Pad 9b.KQ7", "Bank 2/Broken.KQ7"}},
        {LibraryTableModel::Favourite, Qt::AscendingOrder,
         {"Bank 2/Pad 10.KQ7", "Bank 2/Broken.KQ7", "Bank 10/Lead.KQ7", "Bank 10/pad 2.KQ7", "Bank 2/Pad 9b.KQ7"}},
        {LibraryTableModel::Tags, Qt::AscendingOrder,
         {"Bank 2/Broken.KQ7", "Bank 10/pad 2.KQ7", "Bank 2/Pad 10.KQ7", "Bank 2/Pad 9b.KQ7", "Bank 10/Lead.KQ7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.column));
        // Sorting by name compares numbers by value and ignores case: pad 2, then Pad 9b, then Pad
        // 10. By bank, Bank 2 comes before Bank 10, and equal banks are ordered by name.
        form->table().sortByColumn(c.column, c.order);
        QStringList expected;
        for (const QString& name : c.shown) expected << at(name);
        // The lists are joined into strings, so a failure prints both orders one path per line.
        EXPECT_EQ(form->shownPaths().join('\n').toStdString(), expected.join('\n').toStdString());
    }
}

// The window's own changes to files: refused names say why; nothing is deleted for good.
TEST_F(LibraryTest, RenameDuplicateAndDeleteChangeTheFilesAndRefuseWithTheReason) {
    // The desktop's trash in the user's data folder.
    const QString data = dir_.filePath(QStringLiteral("xdg-data"));
    // Pointing XDG_DATA_HOME into the temporary folder puts the desktop trash there, where the
    // deleted file can be found.
    ASSERT_TRUE(QDir().mkpath(data));
    qputenv("XDG_DATA_HOME", data.toUtf8());
    writePatch(at("Lead.KQ7"), 0, 5);
    writePatch(at("Other.KQ7"), 1);
    auto form = openWindow();
    const struct {
        const char* typed;
        const char* reason;
    } refused[] = {
        {"Other", "already exists"},
        {"A/B", "\"/\""},
        {"   ", "empty"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        prompts_.calls.clear();
        // The rename request is emitted directly, without going through the editor. Each name must
        // give exactly one error containing the reason, and Lead.KQ7 must be left in place.
        Q_EMIT form->tableModel().renameRequested(at("Lead.KQ7"), QString::fromLatin1(c.typed));
        ASSERT_EQ(prompts_.callsOf("error").size(), 1u);
        EXPECT_TRUE(prompts_.callsOf("error")[0].text.contains(c.reason)) << prompts_.callsOf("error")[0].text.toStdString();
        EXPECT_TRUE(QFileInfo::exists(at("Lead.KQ7")));
    }

    ASSERT_TRUE(form->selectPath(at("Lead.KQ7")));
    form->table().setFocus();
    // Ctrl+D duplicates the selected file under the first free name, here "Lead 2.KQ7", with the
    // same bytes.
    QTest::keyClick(&form->table(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(QFileInfo::exists(at("Lead 2.KQ7")));
    EXPECT_EQ(readBytes(at("Lead 2.KQ7")), readBytes(at("Lead.KQ7")));
    EXPECT_TRUE(form->shownPaths().contains(at("Lead 2.KQ7")));

    ASSERT_TRUE(form->selectPath(at("Lead 2.KQ7")));
    const QByteArray bytes = readBytes(at("Lead 2.KQ7"));
    // Focus is still on the table from before, so Delete goes to it. The file must leave the
    // folder and the list.
    QTest::keyClick(&form->table(), Qt::Key_Delete);
    EXPECT_FALSE(QFileInfo::exists(at("Lead 2.KQ7")));
    EXPECT_FALSE(form->shownPaths().contains(at("Lead 2.KQ7")));
    QStringList trashed;
    // The whole temporary folder is searched, trash included. The pattern allows for the trash
    // adding to the name, and exactly one copy with the original bytes must be found.
    QDirIterator it(dir_.path(), {"Lead 2*.KQ7"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) trashed << it.next();
    ASSERT_EQ(trashed.size(), 1) << "moved to the trash";
    EXPECT_EQ(readBytes(trashed[0]), bytes);
}

// Patches dropped or imported are copied in under a free name; a file that is no patch
// is refused with its reason and nothing else is lost.
TEST_F(LibraryTest, AddedPatchFilesAreCopiedInAndBadOnesRefused) {
    writePatch(at("Lead.KQ7"), 0, 1);
    // The same name as Lead.KQ7 but a different type and slot. The import must take the free name
    // "Lead 2.KQ7" and not overwrite the existing file.
    writePatch(dir_.filePath("outside/Lead.KQ7"), 6, 2);
    // Five bytes, so this file is not a patch and must be refused.
    writeBytes(dir_.filePath("outside/Broken.KQ7"), "short");
    auto form = openWindow();
    form->addFiles({dir_.filePath("outside/Lead.KQ7"), dir_.filePath("outside/Broken.KQ7")});
    EXPECT_EQ(readBytes(at("Lead 2.KQ7")), readBytes(dir_.filePath("outside/Lead.KQ7")));
    EXPECT_NE(readBytes(at("Lead.KQ7")), readBytes(at("Lead 2.KQ7")));
    EXPECT_FALSE(QFileInfo::exists(at("Broken.KQ7")));
    // One error names the refused file, and the good one is still copied in.
    ASSERT_EQ(prompts_.callsOf("error").size(), 1u);
    EXPECT_TRUE(prompts_.callsOf("error")[0].text.contains("Broken.KQ7"));
    EXPECT_TRUE(form->shownPaths().contains(at("Lead 2.KQ7")));
}

// The patches selected, whether picked with Shift or with Ctrl, leave the window as one
// .syx stream: the bytes the tool's bank export writes, and the import reads them back
// into the same patches.
TEST_F(LibraryTest, ABankExportOfTheSelectedPatchesIsTheToolsStreamAndImportsBack) {
    // New sounds, as their windows start.
    for (const auto& [name, type] : {std::pair{"A Lead.KQ7", 3}, {"Rooms/B Hall.KQ7", 11}, {"C Slap.KQ7", 2}}) {
        files::Record record;
        record.head = type;
        // Each patch starts from the defaults of its algorithm's window, so the export handles
        // complete sets of values.
        record.store = forms::windowDefaults(type).value();
        const QString path = at(QString::fromLatin1(name));
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_FALSE(files::writeRecordFile(path.toStdString(), record).has_value());
    }
    const QString firstPath = at("A Lead.KQ7");
    const QString secondPath = at("Rooms/B Hall.KQ7");

    const QString toolOutput = dir_.filePath(QStringLiteral("tool.syx"));
    std::ostringstream out, err;
    // The command-line export of the first two patches gives the reference stream the window must
    // match byte for byte.
    ASSERT_EQ(cli::run({"export", firstPath.toStdString(), secondPath.toStdString(), "--format", "syx", "-o",
                        toolOutput.toStdString()},
                       out, err),
              0)
        << err.str();
    const QByteArray toolBytes = readBytes(toolOutput);
    ASSERT_FALSE(toolBytes.isEmpty());

    auto form = openWindow();
    QTableView& table = form->table();
    // The list starts in name order, with the file in the Rooms folder second. Rows 0 and 1 are
    // therefore the two patches exported above.
    ASSERT_EQ(form->shownPaths(), (QStringList{firstPath, secondPath, at("C Slap.KQ7")}));
    // Clicks the middle of a row's name cell with the given modifiers.
    const auto clickRow = [&](int row, Qt::KeyboardModifiers modifiers) {
        const QRect cell = table.visualRect(table.model()->index(row, LibraryTableModel::Name));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, modifiers, cell.center());
    };
    const struct {
        const char* how;
        std::function<void()> select;
    } selections[] = {
        {"Shift+Down from the first",
         [&] {
             // A click on row 0, then Shift+Down, selects rows 0 and 1.
             clickRow(0, Qt::NoModifier);
             QTest::keyClick(&table, Qt::Key_Down, Qt::ShiftModifier);
         }},
        {"Ctrl+click on the third and off again",
         [&] {
             // Row 1 is clicked, Ctrl adds row 0, and two Ctrl clicks on row 2 select it and drop
             // it again. The selection ends as rows 0 and 1, the same as the Shift case.
             clickRow(1, Qt::NoModifier);
             clickRow(0, Qt::ControlModifier);
             clickRow(2, Qt::ControlModifier);
             clickRow(2, Qt::ControlModifier);
         }},
    };
    for (const auto& s : selections) {
        SCOPED_TRACE(s.how);
        table.setFocus();
        s.select();
        const QString target = dir_.filePath(QStringLiteral("window %1.syx").arg(s.how));
        // The scripted save dialog answers with this path.
        prompts_.saveNames.push_back(target);
        // Ctrl+Shift+E exports the selection as a bank.
        QTest::keyClick(&table, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(prompts_.callsOf("save").size(), 1u) << "one save dialog";
        EXPECT_TRUE(prompts_.callsOf("error").empty()) << prompts_.textsOf("error").join("\n").toStdString();
        // Calls are cleared, so the next selection's counts start from zero.
        prompts_.calls.clear();
        const QByteArray bytes = readBytes(target);
        EXPECT_EQ(bytes, toolBytes);

        const auto span = std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                        static_cast<std::size_t>(bytes.size()));
        const forms::ImportResult imported = forms::importPatches(span);
        ASSERT_TRUE(imported.ok());
        ASSERT_EQ(imported.patches.size(), 2u);
        const QString originals[] = {firstPath, secondPath};
        for (std::size_t i = 0; i < 2; ++i) {
            // Each original is read back from its file. The patches are compared by the messages
            // they transmit rather than by their stores.
            const auto read = files::readRecordFile(originals[i].toStdString(), files::RecordKind::Patch);
            ASSERT_TRUE(read) << read.error;
            EXPECT_EQ(imported.patches[i].algorithmType, read.record->head);
            model::ParameterStore original = read.record->store;
            model::ParameterStore back = imported.patches[i].store;
            model::MessageRecorder sentOriginal, sentBack;
            model::transmit(read.record->head, original, sentOriginal);
            model::transmit(imported.patches[i].algorithmType, back, sentBack);
            EXPECT_EQ(sentBack.messages, sentOriginal.messages) << "the patch sends what it sent before";
        }
    }
    // After the loop, the status text names the file written last.
    EXPECT_TRUE(form->statusText().contains(QStringLiteral("window Ctrl+click on the third and off again.syx")))
        << form->statusText().toStdString();
}

// A selection with a patch that cannot be used writes nothing and says which and why;
// a cancelled save dialog writes nothing either.
TEST_F(LibraryTest, ABankExportIsRefusedWithTheReasonAndWritesNothing) {
    writePatch(at("Good.KQ7"), 3);
    writeBytes(at("Short.KQ7"), QByteArray(10, '\0'));
    auto form = openWindow();
    const QString target = dir_.filePath(QStringLiteral("bank.syx"));
    const struct {
        const char* name;
        QStringList selected;
        const char* reason;  // a part of the error; none when the user cancels
        bool asksName;
    } cases[] = {
        {"a short file selected", {"Good.KQ7", "Short.KQ7"}, "10 bytes long", false},
        {"the dialog cancelled", {"Good.KQ7"}, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form->table().clearSelection();
        // Whole rows are selected at their positions in the shown list.
        for (const QString& name : c.selected)
            form->table().selectionModel()->select(
                form->table().model()->index(static_cast<int>(form->shownPaths().indexOf(at(name))), 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // An empty save name stands for the user cancelling the dialog.
        if (c.asksName) prompts_.saveNames.push_back(QString());
        prompts_.calls.clear();
        form->ExportBankClick();
        // A selection with an unusable patch is refused before the save dialog opens, so only the
        // cancel case asks for a name.
        EXPECT_EQ(prompts_.callsOf("save").size(), c.asksName ? 1u : 0u);
        if (c.reason) {
            ASSERT_EQ(prompts_.callsOf("error").size(), 1u);
            const QString text = prompts_.callsOf("error")[0].text;
            EXPECT_TRUE(text.contains(QStringLiteral("Short")) && text.contains(QString::fromLatin1(c.reason)))
                << text.toStdString();
        } else {
            EXPECT_TRUE(prompts_.callsOf("error").empty());
        }
        EXPECT_FALSE(QFileInfo::exists(target));
        // No stream may be left in the temporary folder, neither the target nor any other .syx
        // file.
        EXPECT_EQ(QDir(dir_.path()).entryList({"*.syx"}, QDir::Files), QStringList());
    }
}

}  // namespace
}  // namespace kq7::test

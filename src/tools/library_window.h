#pragma once
// TLibraryForm: the patch library, a window beside the main window. Every patch file
// under the library folder is a row (name, algorithm, bank, modified, star, tags); the
// search box filters as one types. A patch is auditioned (made current and sent), opened
// in its editor, renamed, duplicated, moved to the trash, starred and tagged from here,
// by keyboard and mouse; files dropped on the window join the library.

#include <QDialog>
#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "files/record_file.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace kq7::library {
class LibraryDatabase;
class PatchLibrary;
}  // namespace kq7::library

namespace kq7::ui {
class Prompts;
}

namespace kq7::tools {

class LibraryTableModel;
class LibraryFilterModel;

// Patches read back from a stream of the unit's messages.
struct ImportedPatches {
    std::vector<files::Record> patches;
    QStringList problems;  // the stream is refused when there are any
    // For each patch, the controls no message set: they took their window's default.
    QList<QStringList> defaulted;
};

// What the library asks of the rest of the program.
struct LibraryActions {
    // The patch becomes the current one and is sent; or opens in its editor window.
    std::function<void(const QString& path)> audition;
    std::function<void(const QString& path)> edit;
    // The user chose another library folder.
    std::function<void(const QString& folder)> folderChosen;
    // A .syx stream into patches, and the differences between two patches as lines. Where
    // they are not given, dropping a .syx and comparing say so.
    std::function<ImportedPatches(std::span<const std::uint8_t> stream)> importStream;
    std::function<QStringList(const files::Record& a, const files::Record& b)> differences;
};

class TLibraryForm : public QWidget {
    Q_OBJECT
public:
    TLibraryForm(ui::Prompts& prompts, LibraryActions actions, const QString& databasePath, QWidget* parent = nullptr);
    ~TLibraryForm() override;

    void setFolder(const QString& folder);
    QString folder() const;
    library::PatchLibrary& library() { return *library_; }
    library::LibraryDatabase& database() { return *database_; }
    LibraryTableModel& tableModel() { return *model_; }
    QTableView& table() { return *table_; }
    // The rows shown, in their order, by path.
    QStringList shownPaths() const;
    // The bottom line: counts, the scan, a folder or database problem.
    QString statusText() const;
    QString noticeText() const;
    bool selectPath(const QString& path);

    // Adds files to the library folder: patches copied, .syx streams imported. The files
    // that could not be added are reported in one message.
    void addFiles(const QStringList& paths);

public Q_SLOTS:
    void AuditionClick();
    void EditClick();
    void RenameClick();
    void DuplicateClick();
    void DeleteClick();
    void FavouriteClick();
    void TagsClick();
    void CompareClick();
    void ImportClick();
    void ExportBankClick();
    void ChangeFolderClick();

protected:
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildWidgets();
    void buildActions();
    QAction* action(const char* name, const QString& caption, const QKeySequence& key, void (TLibraryForm::*slot)());
    void retranslate();
    void updateStatus();
    // The status line and the actions once the event loop turns: a scan inserts rows in many
    // small runs, and the status need not follow each one.
    void scheduleStatus();
    // Tells a database made anew the contents the folder holds.
    void rememberInSteps(QList<QByteArray> hashes);
    void updateEnabling();
    void rename(const QString& path, const QString& newName);
    void editCell(int column);
    // The current row's source row, or -1; the rows selected, in the order shown.
    int currentRow() const;
    QList<int> selectedRows() const;
    // The current row when it is a patch; tells why otherwise.
    int usableCurrentRow();
    QString addPatchFile(const QString& path, QStringList& problems);
    // The controls of imported patches that no message set.
    struct DefaultedControls {
        int count = 0;
        QStringList byPatch;  // "name: control; control", one a patch
    };
    void importStreamFile(const QString& path, QStringList& added, QStringList& problems, DefaultedControls& defaulted);
    // Says briefly in the status line how many imported controls took their defaults; the
    // status line's tool tip names them.
    void showImportNote(const DefaultedControls& defaulted);

    ui::Prompts& prompts_;
    LibraryActions actions_;
    std::unique_ptr<library::LibraryDatabase> database_;
    library::PatchLibrary* library_ = nullptr;
    LibraryTableModel* model_ = nullptr;
    LibraryFilterModel* filter_ = nullptr;
    bool firstScan_ = true;
    bool statusScheduled_ = false;

    QLineEdit* LibraryFolder_Edit = nullptr;
    QLineEdit* Search_Edit = nullptr;
    QComboBox* Algorithm_Filter = nullptr;
    QTableView* table_ = nullptr;
    QLabel* Status_Label = nullptr;
    QLabel* Notice_Label = nullptr;
    QString folderProblem_;
    // What the last import or export did, shown after the counts until the next one.
    QString actionNote_;
};

// Asks for a patch's name (and bank) when the current patch is saved into the library.
class TLibrarySaveForm : public QDialog {
    Q_OBJECT
public:
    TLibrarySaveForm(const QStringList& banks, QWidget* parent = nullptr);
    QString patchName() const;
    QString bank() const;
    void setPatchName(const QString& name);

private:
    QLineEdit* Name_Edit = nullptr;
    QComboBox* Bank_Select = nullptr;
};

// The banks of a library folder: its subfolders, relative, sorted.
QStringList libraryBanks(const QString& folder);

}  // namespace kq7::tools

/*
 * The library window. A PatchLibrary reads the chosen folder and reports entries found, gone or
 * expected; these feed the LibraryTableModel, which a LibraryFilterModel and a sorted QTableView
 * show. Actions on the current or selected rows work on the files themselves and then tell the
 * library (fileAdded, fileRemoved, fileRenamed) so that the model follows; auditioning, editing,
 * comparing and reading .syx files call back into the host through actions_. Labels, menus and
 * actions are found again by object name in retranslate and updateEnabling, so those names must
 * stay in step with where they are made. The status and notice lines are rebuilt by updateStatus,
 * which scheduleStatus batches to one call per turn of the event loop. TLibrarySaveForm asks for a
 * patch name and a bank (a subfolder), whose list libraryBanks gives.
 */
#include "tools/library_window.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "files/atomic_file.h"
#include "files/file_messages.h"
#include "library/library_database.h"
#include "library/patch_library.h"
#include "model/algorithms.h"
#include "tools/library_cells.h"
#include "tools/library_model.h"
#include "ui/prompts.h"
#include "ui/qt_text.h"

namespace kq7::tools {

namespace {

// Translates at run time under the window's context. The strings of the captions table in
// retranslate are only marked with QT_TRANSLATE_NOOP and get their translation here.
QString translated(const char* text) { return QCoreApplication::translate("LibraryWindow", text); }

// A name ending in .syx in any case (.SYX, .Syx) is a message stream, imported through
// actions_.importStream rather than read as one patch.
bool isStreamFileName(const QString& fileName) { return fileName.endsWith(QLatin1String(".syx"), Qt::CaseInsensitive); }

// On failure `problem` gets the reader's error; on success it is left as it was.
std::optional<files::Record> readPatch(const QString& path, QString& problem) {
    const files::ReadResult read = files::readRecordFile(path.toStdString(), files::RecordKind::Patch);
    if (!read) {
        problem = QString::fromStdString(read.error);
        return std::nullopt;
    }
    return read.record;
}

}  // namespace

// Every folder below `folder` at any depth, as a path relative to it ("Pads" and "Pads/Warm"),
// sorted without regard to case. The top folder itself is not in the list.
QStringList libraryBanks(const QString& folder) {
    QStringList banks;
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) banks << QDir(folder).relativeFilePath(it.next());
    banks.sort(Qt::CaseInsensitive);
    return banks;
}

TLibraryForm::TLibraryForm(ui::Prompts& prompts, LibraryActions actions, const QString& databasePath, QWidget* parent)
    : QWidget(parent, Qt::Window),
      prompts_(prompts),
      actions_(std::move(actions)),
      database_(std::make_unique<library::LibraryDatabase>(databasePath)) {
    setObjectName(QStringLiteral("TLibraryForm"));
    setAcceptDrops(true);
    // The library, model and filter are made before the widgets. buildWidgets connects the search
    // box to filter_ and gives the table its model, and buildActions and retranslate look up what
    // buildWidgets made.
    library_ = new library::PatchLibrary(this);
    model_ = new LibraryTableModel(database_.get(), this);
    filter_ = new LibraryFilterModel(this);
    filter_->setSourceModel(model_);
    buildWidgets();
    buildActions();
    retranslate();

    // Scan results arrive in batches: found entries are added or updated, gone ones are removed,
    // and an expected count reserves room beforehand.
    connect(library_, &library::PatchLibrary::entriesFound, model_, &LibraryTableModel::addOrUpdate);
    connect(library_, &library::PatchLibrary::entriesGone, model_, &LibraryTableModel::remove);
    connect(library_, &library::PatchLibrary::entriesExpected, model_, &LibraryTableModel::reserve);
    connect(library_, &library::PatchLibrary::scanStarted, this, &TLibraryForm::scheduleStatus);
    // firstScan_ is set by setFolder and cleared here, so the bulk remembering below happens only
    // after the first scan of a folder, and only when the database was just created.
    connect(library_, &library::PatchLibrary::scanFinished, this, [this] {
        // A database made anew learns every file the folder holds.
        if (firstScan_ && database_->opening() == library::LibraryDatabase::Opening::Created) {
            QList<QByteArray> hashes;
            for (const library::PatchEntry& entry : library_->entries())
                if (!entry.hash.isEmpty()) hashes << entry.hash;
            rememberInSteps(hashes);
        }
        // Cleared after any first scan, so later scans of the same folder never remember in bulk.
        firstScan_ = false;
        updateStatus();
    });
    // A folder problem also disables the actions that write into the folder (updateEnabling) and
    // makes addFiles refuse.
    connect(library_, &library::PatchLibrary::folderProblemChanged, this, [this](const QString& problem) {
        folderProblem_ = problem;
        updateStatus();
    });
    connect(model_, &LibraryTableModel::renameRequested, this, &TLibraryForm::rename);
    connect(model_, &LibraryTableModel::writeFailed, this, [this](const QString& problem) {
        prompts_.error(QCoreApplication::translate("LibraryWindow", "The star or tags could not be kept: %1").arg(problem));
    });
    // The rows shown change in many small steps while a scan runs and the proxy sorts. Each step
    // only schedules the status, so the status is counted once per turn of the event loop.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(filter_, signal, this, &TLibraryForm::scheduleStatus);
    connect(filter_, &QAbstractItemModel::modelReset, this, &TLibraryForm::scheduleStatus);
    connect(filter_, &QAbstractItemModel::layoutChanged, this, &TLibraryForm::scheduleStatus);
    updateStatus();
}

TLibraryForm::~TLibraryForm() = default;

// Takes the list by value: each step removes its share and passes the rest on. 1200 hashes are
// remembered as 500, 500 and 200 over three turns. An empty list remembers nothing and schedules
// nothing.
void TLibraryForm::rememberInSteps(QList<QByteArray> hashes) {
    // A few hundred a turn of the event loop: the window stays responsive.
    constexpr qsizetype kStep = 500;
    database_->remember(hashes.first(std::min(kStep, hashes.size())));
    hashes.remove(0, std::min(kStep, hashes.size()));
    // With `this` as context, a pending step is dropped if the window is destroyed first.
    if (!hashes.isEmpty()) QTimer::singleShot(0, this, [this, hashes] { rememberInSteps(hashes); });
}

void TLibraryForm::buildWidgets() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 8);

    auto* folderRow = new QHBoxLayout;
    auto* folderLabel = new QLabel(this);
    folderLabel->setObjectName(QStringLiteral("LibraryFolder_Label"));
    LibraryFolder_Edit = new QLineEdit(this);
    LibraryFolder_Edit->setObjectName(QStringLiteral("LibraryFolder_Edit"));
    // The folder is changed only through the button (ChangeFolderClick).
    LibraryFolder_Edit->setReadOnly(true);
    folderLabel->setBuddy(LibraryFolder_Edit);
    auto* change = new QPushButton(this);
    change->setObjectName(QStringLiteral("LibraryFolder_Button"));
    connect(change, &QPushButton::clicked, this, &TLibraryForm::ChangeFolderClick);
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(LibraryFolder_Edit, 1);
    folderRow->addWidget(change);
    column->addLayout(folderRow);

    auto* searchRow = new QHBoxLayout;
    Search_Edit = new QLineEdit(this);
    Search_Edit->setObjectName(QStringLiteral("Search_Edit"));
    Search_Edit->setClearButtonEnabled(true);
    // The window's event filter sends Down and Page Down from here into the list.
    Search_Edit->installEventFilter(this);
    // Each keystroke refilters, unless the words are unchanged (setSearchText).
    connect(Search_Edit, &QLineEdit::textChanged, filter_, &LibraryFilterModel::setSearchText);
    connect(Search_Edit, &QLineEdit::returnPressed, this, &TLibraryForm::AuditionClick);
    Algorithm_Filter = new QComboBox(this);
    Algorithm_Filter->setObjectName(QStringLiteral("Algorithm_Filter"));
    // Item 0 stands for every algorithm, with -1 as its data, and retranslate sets its text. Each
    // other item carries its algorithm's type.
    Algorithm_Filter->addItem(QString(), -1);
    for (const model::Algorithm& a : model::algorithms()) Algorithm_Filter->addItem(ui::qs(a.listName), a.type);
    Algorithm_Filter->setMaxVisibleItems(20);
    connect(Algorithm_Filter, &QComboBox::currentIndexChanged, this,
            [this] { filter_->setAlgorithm(Algorithm_Filter->currentData().toInt()); });
    auto* searchLabel = new QLabel(this);
    searchLabel->setObjectName(QStringLiteral("Search_Label"));
    searchLabel->setBuddy(Search_Edit);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(Search_Edit, 1);
    searchRow->addWidget(Algorithm_Filter);
    column->addLayout(searchRow);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("Patch_Table"));
    table_->setModel(filter_);
    // The delegate lays each cell's text out once and reuses it through the many repaints during a
    // scan.
    table_->setItemDelegate(new LibraryCellDelegate(table_));
    table_->setSortingEnabled(true);
    // Sorting is on from the start, by name ascending; clicking a column header re-sorts through
    // LibraryFilterModel::lessThan.
    table_->sortByColumn(LibraryTableModel::Name, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // No click or key opens an editor; only editCell does, for Rename (Name) and Tags, since
    // QAbstractItemView::edit opens one whatever the triggers.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // Rows are six pixels taller than the font's line.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(LibraryTableModel::Favourite, QHeaderView::Fixed);
    // Fixed to the star glyph's width plus 24 pixels of room.
    header->resizeSection(LibraryTableModel::Favourite, table_->fontMetrics().horizontalAdvance(QStringLiteral("★")) + 24);
    header->resizeSection(LibraryTableModel::Name, 190);
    header->resizeSection(LibraryTableModel::Algorithm, 190);
    header->resizeSection(LibraryTableModel::Bank, 110);
    // Sized to a sample date and time whose day, month, hour and minute each take two digits, in
    // the user's short format, plus 24 pixels.
    const QString longestDate =
        QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat);
    header->resizeSection(LibraryTableModel::Modified, table_->fontMetrics().horizontalAdvance(longestDate) + 24);
    header->setStretchLastSection(true);
    // Double-click and Enter audition (not "activated": a desktop set to open items on a
    // single click would audition every patch clicked).
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() != LibraryTableModel::Favourite) AuditionClick();
    });
    table_->installEventFilter(this);
    // A single click on a star cell stars or unstars the selection (FavouriteClick); a
    // double-click in this column never auditions.
    connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == LibraryTableModel::Favourite) FavouriteClick();
    });
    // Both the selection and the current row decide which actions are enabled.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TLibraryForm::updateEnabling);
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, &TLibraryForm::updateEnabling);
    column->addWidget(table_, 1);

    Notice_Label = new QLabel(this);
    Notice_Label->setObjectName(QStringLiteral("Notice_Label"));
    Notice_Label->setWordWrap(true);
    Notice_Label->setStyleSheet(QStringLiteral("QLabel { background: #fff4c2; color: #5a4500; padding: 4px; }"));
    // Hidden until updateStatus has a folder problem or a database notice to show.
    Notice_Label->hide();
    column->addWidget(Notice_Label);

    // This row must stay the layout's last item, because buildActions finds it that way to add its
    // tool buttons after the status label.
    auto* bottom = new QHBoxLayout;
    Status_Label = new QLabel(this);
    Status_Label->setObjectName(QStringLiteral("Status_Label"));
    bottom->addWidget(Status_Label, 1);
    column->addLayout(bottom);
    resize(900, 560);
}

QAction* TLibraryForm::action(const char* name, const QString& caption, const QKeySequence& key,
                              void (TLibraryForm::*slot)()) {
    // The caption is empty here; retranslate sets the text and tool tip, finding the action by
    // this object name.
    auto* a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) a->setShortcut(key);
    // The shortcut fires only while focus is in this window or one of its children.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(a, &QAction::triggered, this, slot);
    // Added to the window so its shortcut works whether or not the action is in a menu or on a
    // button.
    addAction(a);
    return a;
}

void TLibraryForm::buildActions() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("LibraryMenuBar"));
    static_cast<QVBoxLayout*>(layout())->setMenuBar(bar);
    QMenu* file = bar->addMenu(QString());
    file->setObjectName(QStringLiteral("LibraryFileMenu"));
    QMenu* patch = bar->addMenu(QString());
    patch->setObjectName(QStringLiteral("LibraryPatchMenu"));

    QAction* audition = action("Audition", {}, {}, &TLibraryForm::AuditionClick);
    QAction* edit = action("EditPatch", {}, QKeySequence(Qt::CTRL | Qt::Key_E), &TLibraryForm::EditClick);
    QAction* rename = action("RenamePatch", {}, QKeySequence(Qt::Key_F2), &TLibraryForm::RenameClick);
    QAction* duplicate = action("DuplicatePatch", {}, QKeySequence(Qt::CTRL | Qt::Key_D), &TLibraryForm::DuplicateClick);
    QAction* remove = action("DeletePatch", {}, QKeySequence::Delete, &TLibraryForm::DeleteClick);
    QAction* star = action("FavouritePatch", {}, QKeySequence(Qt::CTRL | Qt::Key_B), &TLibraryForm::FavouriteClick);
    QAction* tags = action("TagPatch", {}, QKeySequence(Qt::CTRL | Qt::Key_T), &TLibraryForm::TagsClick);
    QAction* compare = action("ComparePatches", {}, QKeySequence(Qt::CTRL | Qt::Key_K), &TLibraryForm::CompareClick);
    QAction* import = action("ImportFiles", {}, QKeySequence(Qt::CTRL | Qt::Key_I), &TLibraryForm::ImportClick);
    QAction* exportBank = action("ExportBank", {}, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), &TLibraryForm::ExportBankClick);
    QAction* folder = action("ChangeFolder", {}, {}, &TLibraryForm::ChangeFolderClick);
    // Find and Close are made without a slot. Every connection from their triggered signal to the
    // window is removed before their own handler is connected.
    QAction* find = action("FindPatch", {}, QKeySequence::Find, nullptr);
    disconnect(find, &QAction::triggered, this, nullptr);
    connect(find, &QAction::triggered, this, [this] {
        Search_Edit->setFocus(Qt::ShortcutFocusReason);
        Search_Edit->selectAll();
    });
    QAction* close = action("CloseLibrary", {}, QKeySequence::Close, nullptr);
    disconnect(close, &QAction::triggered, this, nullptr);
    connect(close, &QAction::triggered, this, &QWidget::close);
    // Enter is the list's and the search box's own; the menu shows it.

    file->addAction(import);
    file->addAction(exportBank);
    file->addAction(folder);
    file->addSeparator();
    file->addAction(close);
    for (QAction* a : {audition, edit}) patch->addAction(a);
    patch->addSeparator();
    for (QAction* a : {rename, duplicate, remove}) patch->addAction(a);
    patch->addSeparator();
    for (QAction* a : {star, tags}) patch->addAction(a);
    patch->addSeparator();
    patch->addAction(compare);
    patch->addAction(find);
    // These make up the list's context menu; Import, Change folder, Search and Close are only in
    // the menu bar.
    for (QAction* a : {audition, edit, star, tags, rename, duplicate, remove, compare, exportBank}) table_->addAction(a);

    // The actions a musician uses most, as buttons under the list.
    auto* bottom = static_cast<QHBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout());
    // The bottom row is the last item of the window's layout, as buildWidgets added it. Each of
    // these actions also gets a text button there, which follows the action's text and enabled
    // state.
    for (QAction* a : {audition, edit, star, tags, compare}) {
        auto* button = new QToolButton(this);
        // retranslate finds the button by this name (the action's name plus "_Button") to give it
        // an accessible name.
        button->setObjectName(a->objectName() + QStringLiteral("_Button"));
        button->setDefaultAction(a);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        bottom->addWidget(button);
    }
}

void TLibraryForm::retranslate() {
    setWindowTitle(QCoreApplication::translate("LibraryWindow", "Patch library"));
    // Each findChild here relies on an object name given in buildWidgets or buildActions; a name
    // not found would give a null pointer.
    findChild<QLabel*>(QStringLiteral("LibraryFolder_Label"))->setText(QCoreApplication::translate("LibraryWindow", "&Folder:"));
    findChild<QPushButton*>(QStringLiteral("LibraryFolder_Button"))->setText(QCoreApplication::translate("LibraryWindow", "C&hange…"));
    findChild<QLabel*>(QStringLiteral("Search_Label"))->setText(QCoreApplication::translate("LibraryWindow", "&Search:"));
    Search_Edit->setPlaceholderText(QCoreApplication::translate("LibraryWindow", "Name, algorithm or tag — words in any order"));
    Search_Edit->setAccessibleName(QCoreApplication::translate("LibraryWindow", "Search"));
    LibraryFolder_Edit->setAccessibleName(QCoreApplication::translate("LibraryWindow", "Folder"));
    Algorithm_Filter->setItemText(0, QCoreApplication::translate("LibraryWindow", "All algorithms"));
    Algorithm_Filter->setAccessibleName(QCoreApplication::translate("LibraryWindow", "Algorithm"));
    table_->setAccessibleName(QCoreApplication::translate("LibraryWindow", "Patches"));
    auto* bar = findChild<QMenuBar*>(QStringLiteral("LibraryMenuBar"));
    bar->findChild<QMenu*>(QStringLiteral("LibraryFileMenu"))->setTitle(QCoreApplication::translate("LibraryWindow", "&File"));
    bar->findChild<QMenu*>(QStringLiteral("LibraryPatchMenu"))->setTitle(QCoreApplication::translate("LibraryWindow", "&Patch"));
    // Each name must match an action's object name from buildActions, or the loop below gets a
    // null pointer.
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
    } captions[] = {
        {"Audition", QT_TRANSLATE_NOOP("LibraryWindow", "Audition"),
         QT_TRANSLATE_NOOP("LibraryWindow", "Make it the current patch and send it to the unit (Enter, double-click)")},
        {"EditPatch", QT_TRANSLATE_NOOP("LibraryWindow", "Edit"),
         QT_TRANSLATE_NOOP("LibraryWindow", "Open it in its editor window")},
        {"RenamePatch", QT_TRANSLATE_NOOP("LibraryWindow", "Rename"), nullptr},
        {"DuplicatePatch", QT_TRANSLATE_NOOP("LibraryWindow", "Duplicate"), nullptr},
        {"DeletePatch", QT_TRANSLATE_NOOP("LibraryWindow", "Move to trash"), nullptr},
        {"FavouritePatch", QT_TRANSLATE_NOOP("LibraryWindow", "★ Favourite"),
         QT_TRANSLATE_NOOP("LibraryWindow", "Star or unstar the selected patches")},
        {"TagPatch", QT_TRANSLATE_NOOP("LibraryWindow", "Tags…"),
         QT_TRANSLATE_NOOP("LibraryWindow", "Edit the tags, separated by commas")},
        {"ComparePatches", QT_TRANSLATE_NOOP("LibraryWindow", "Compare"),
         QT_TRANSLATE_NOOP("LibraryWindow", "Show how two selected patches differ")},
        {"ImportFiles", QT_TRANSLATE_NOOP("LibraryWindow", "Import…"), nullptr},
        {"ExportBank", QT_TRANSLATE_NOOP("LibraryWindow", "Export bank as .syx…"),
         QT_TRANSLATE_NOOP("LibraryWindow", "Write the selected patches into one .syx file, one after the other")},
        {"ChangeFolder", QT_TRANSLATE_NOOP("LibraryWindow", "Change library folder…"), nullptr},
        {"FindPatch", QT_TRANSLATE_NOOP("LibraryWindow", "Search"), nullptr},
        {"CloseLibrary", QT_TRANSLATE_NOOP("LibraryWindow", "Close"), nullptr},
    };
    for (const auto& c : captions) {
        auto* a = findChild<QAction*>(QString::fromLatin1(c.name));
        a->setText(translated(c.caption));
        // An action without a hint of its own gets its caption as the tool tip.
        a->setToolTip(c.hint ? translated(c.hint) : translated(c.caption));
        // Only actions shown as tool buttons have a button to find.
        if (auto* button = findChild<QToolButton*>(QString::fromLatin1(c.name) + QStringLiteral("_Button")))
            button->setAccessibleName(translated(c.caption));
    }
    model_->retranslate();
    updateStatus();
}

void TLibraryForm::changeEvent(QEvent* event) {
    // Runs when the application's language changes; the texts left empty at construction are
    // filled the same way.
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void TLibraryForm::setFolder(const QString& folder) {
    // The next finished scan counts as the first for this folder, so a database just created
    // learns its files.
    firstScan_ = true;
    actionNote_.clear();
    Status_Label->setToolTip(QString());
    library_->setFolder(folder);
    // Shows the folder as the library reports it, with native separators.
    LibraryFolder_Edit->setText(QDir::toNativeSeparators(library_->folder()));
    updateStatus();
}

QString TLibraryForm::folder() const { return library_->folder(); }

void TLibraryForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The search box has focus whenever the window is shown, with its text selected so that typing
    // replaces it.
    Search_Edit->setFocus(Qt::OtherFocusReason);
    Search_Edit->selectAll();
}

bool TLibraryForm::eventFilter(QObject* watched, QEvent* event) {
    // Down from the search box goes into the list.
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter in the list auditions instead of reaching the view; with a modifier the key goes
        // to the list as usual.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            AuditionClick();
            return true;
        }
    }
    if (watched == Search_Edit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only when rows are shown. The current row is kept, or the first row is chosen when there
        // is none.
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown) && filter_->rowCount() > 0) {
            table_->setFocus(Qt::TabFocusReason);
            if (!table_->currentIndex().isValid()) table_->selectRow(0);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QStringList TLibraryForm::shownPaths() const {
    QStringList paths;
    // In the view's order, sorted and filtered as shown.
    for (int r = 0; r < filter_->rowCount(); ++r)
        paths << filter_->index(r, 0).data(LibraryTableModel::kPathRole).toString();
    return paths;
}

bool TLibraryForm::selectPath(const QString& path) {
    const int source = model_->rowOf(QDir::cleanPath(path));
    if (source < 0) return false;
    const QModelIndex index = filter_->mapFromSource(model_->index(source, LibraryTableModel::Name));
    // A patch that is in the model but hidden by the filter cannot be selected, and false is
    // returned.
    if (!index.isValid()) return false;
    table_->setCurrentIndex(index);
    // The Name cell becomes current, and its whole row becomes the only selection.
    table_->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(index);
    return true;
}

QString TLibraryForm::statusText() const { return Status_Label->text(); }

// Empty while the notice is hidden, whatever text it last held.
QString TLibraryForm::noticeText() const { return Notice_Label->isHidden() ? QString() : Notice_Label->text(); }

// Any number of calls before the event loop turns give one updateStatus. The flag is cleared
// before the update, so a later change schedules again.
void TLibraryForm::scheduleStatus() {
    if (statusScheduled_) return;
    statusScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        statusScheduled_ = false;
        updateStatus();
    });
}

void TLibraryForm::updateStatus() {
    // Before buildWidgets has run there is no label to fill.
    if (!Status_Label) return;
    const int total = model_->rowCount();
    const int shown = filter_->rowCount();
    // With 30 of 120 shown, 2 unusable and a scan running, the text is "Patches: 30 of 120 shown ·
    // cannot be used (greyed): 2 · reading the folder…", followed by any note of the last import
    // or export.
    QString text = shown == total
                       ? QCoreApplication::translate("LibraryWindow", "Patches: %1").arg(total)
                       : QCoreApplication::translate("LibraryWindow", "Patches: %1 of %2 shown").arg(shown).arg(total);
    if (model_->unusableCount() > 0)
        text += QStringLiteral(" · ") +
                QCoreApplication::translate("LibraryWindow", "cannot be used (greyed): %1").arg(model_->unusableCount());
    if (library_->scanning()) text += QStringLiteral(" · ") + QCoreApplication::translate("LibraryWindow", "reading the folder…");
    if (!actionNote_.isEmpty()) text += QStringLiteral(" · ") + actionNote_;
    Status_Label->setText(text);

    // The folder's problem and the database's notice each get a line; the notice bar hides when
    // both are empty.
    QStringList notices;
    if (!folderProblem_.isEmpty()) notices << folderProblem_;
    if (!database_->notice().isEmpty()) notices << database_->notice();
    Notice_Label->setText(notices.join(QLatin1Char('\n')));
    Notice_Label->setVisible(!notices.isEmpty());
    // A folder problem changes what may be enabled.
    updateEnabling();
}

void TLibraryForm::updateEnabling() {
    const QList<int> rows = selectedRows();
    const int current = currentRow();
    // Actions on one patch use the current row; actions on several use the selection, which need
    // not include the current row.
    const bool one = current >= 0;
    const bool usable = one && model_->row(current).entry.usable();
    const bool folderOk = folderProblem_.isEmpty();
    // Looks each action up by object name; every name used here must be one that buildActions
    // gave.
    auto enable = [this](const char* name, bool on) { findChild<QAction*>(QString::fromLatin1(name))->setEnabled(on); };
    enable("Audition", usable);
    enable("EditPatch", usable);
    // Renaming needs no usable patch, so a file that cannot be read can still be renamed. Every
    // action that writes into the folder waits until the folder problem clears.
    enable("RenamePatch", one && folderOk);
    enable("DuplicatePatch", usable && folderOk);
    enable("DeletePatch", !rows.isEmpty() && folderOk);
    // Stars and tags are kept in the database, not in the folder, so they work despite a folder
    // problem.
    enable("FavouritePatch", !rows.isEmpty());
    // Tags are kept per content hash; a file without one cannot hold tags.
    enable("TagPatch", one && !model_->row(current).entry.hash.isEmpty());
    enable("ComparePatches", rows.size() == 2);
    enable("ImportFiles", folderOk);
    enable("ExportBank", !rows.isEmpty());
}

int TLibraryForm::currentRow() const {
    const QModelIndex index = table_->currentIndex();
    if (!index.isValid()) return -1;
    // A source row, for use with model_->row.
    return filter_->mapToSource(index).row();
}

QList<int> TLibraryForm::selectedRows() const {
    // Top to bottom as shown: a comparison reads from the upper patch to the lower.
    QModelIndexList shown = table_->selectionModel()->selectedRows();
    std::sort(shown.begin(), shown.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QList<int> rows;
    // Mapped to source rows, in the order the rows are shown.
    for (const QModelIndex& index : shown) rows << filter_->mapToSource(index).row();
    return rows;
}

int TLibraryForm::usableCurrentRow() {
    const int row = currentRow();
    if (row < 0) return -1;
    const library::PatchEntry& entry = model_->row(row).entry;
    // The reason is shown to the user and -1 is returned, as when there is no current row.
    if (!entry.usable()) {
        prompts_.error(QCoreApplication::translate("LibraryWindow", "%1 cannot be used: %2").arg(entry.name, entry.problem));
        return -1;
    }
    return row;
}

void TLibraryForm::AuditionClick() {
    // Enter in the search box auditions the first patch found when none is chosen.
    if (!table_->currentIndex().isValid() && filter_->rowCount() > 0) table_->selectRow(0);
    // selectRow also makes row 0 current, so the current row found here is then the first one
    // shown.
    const int row = usableCurrentRow();
    if (row >= 0 && actions_.audition) actions_.audition(model_->row(row).entry.path);
}

void TLibraryForm::EditClick() {
    const int row = usableCurrentRow();
    if (row >= 0 && actions_.edit) actions_.edit(model_->row(row).entry.path);
}

// Edits the current row's cell in `column` in place.
void TLibraryForm::editCell(int column) {
    const QModelIndex index = table_->currentIndex();
    if (!index.isValid()) return;
    const QModelIndex cell = index.siblingAtColumn(column);
    // The cell in the chosen column becomes current so that the editor opens there.
    table_->setCurrentIndex(cell);
    // edit() opens an editor despite NoEditTriggers. It does nothing when the cell's flags forbid
    // editing, as for Tags without a hash.
    table_->edit(cell);
}

void TLibraryForm::RenameClick() { editCell(LibraryTableModel::Name); }

void TLibraryForm::rename(const QString& path, const QString& newName) {
    const QString name = newName.trimmed();
    QString problem = library::nameProblem(name);
    const QFileInfo info(path);
    // The file keeps its folder and suffix: "Pads/Old.KQ7" renamed to "New" becomes
    // "Pads/New.KQ7".
    const QString target = info.dir().filePath(name + QLatin1Char('.') + info.suffix());
    // A change of case only is the same file on a file system that ignores case.
    if (problem.isEmpty() && QFileInfo::exists(target) && QString::compare(target, path, Qt::CaseInsensitive) != 0)
        problem = QCoreApplication::translate("LibraryWindow", "A patch named \"%1\" already exists in this bank.").arg(name);
    // QFile::rename does not replace an existing file, so a name taken since the check fails here
    // with the file's error.
    if (problem.isEmpty()) {
        QFile file(path);
        if (!file.rename(target)) problem = file.errorString();
    }
    if (!problem.isEmpty()) {
        prompts_.error(QCoreApplication::translate("LibraryWindow", "%1 cannot be renamed to \"%2\": %3").arg(info.completeBaseName(), name, problem));
        return;
    }
    // setData left the row unchanged. Telling the library makes the model follow the file, and the
    // renamed row is then selected.
    library_->fileRenamed(path, target);
    selectPath(target);
}

void TLibraryForm::DuplicateClick() {
    const int row = usableCurrentRow();
    if (row < 0) return;
    const library::PatchEntry& entry = model_->row(row).entry;
    // A path from library::freePatchPath in the original's folder, starting from the patch's name;
    // QFile::copy refuses an existing target.
    const QString target = library::freePatchPath(QFileInfo(entry.path).path(), entry.name);
    QFile file(entry.path);
    if (!file.copy(target)) {
        prompts_.error(QCoreApplication::translate("LibraryWindow", "%1 cannot be duplicated: %2").arg(entry.name, file.errorString()));
        return;
    }
    // The library learns of the copy at once, and the copy is selected.
    library_->fileAdded(target);
    selectPath(target);
}

void TLibraryForm::DeleteClick() {
    QStringList paths;
    // Paths are collected before anything is removed, because fileRemoved changes the model and
    // with it the row numbers.
    for (int row : selectedRows()) paths << model_->row(row).entry.path;
    QStringList failed;
    for (const QString& path : paths) {
        QFile file(path);
        if (file.moveToTrash()) {
            library_->fileRemoved(path);
            continue;
        }
        // Never gone for good unasked.
        const QString name = QFileInfo(path).completeBaseName();
        // Each file the trash refuses is asked about on its own, and a "no" leaves it in place
        // without a problem line. Files that could not be deleted are listed in one message at the
        // end.
        if (!prompts_.askYesNo(QCoreApplication::translate("LibraryWindow", "%1 cannot be moved to the trash (%2). Delete it for good?").arg(name, file.errorString())))
            continue;
        if (file.remove())
            library_->fileRemoved(path);
        else
            failed << QCoreApplication::translate("LibraryWindow", "%1: %2").arg(name, file.errorString());
    }
    if (!failed.isEmpty()) prompts_.error(QCoreApplication::translate("LibraryWindow", "Not deleted:") + QLatin1Char('\n') + failed.join(QLatin1Char('\n')));
}

void TLibraryForm::FavouriteClick() {
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) return;
    // Starring a mixed selection stars them all; unstarring only when all are starred.
    bool allStarred = true;
    // With three selected and two starred, not all are starred, so all three are starred; with all
    // three starred, all three are unstarred.
    for (int row : rows) allStarred = allStarred && model_->row(row).marks.favourite;
    // Each row is set on its own; a failed database write is reported through writeFailed and
    // leaves that row as it was.
    for (int row : rows) model_->setFavourite(row, !allStarred);
}

void TLibraryForm::TagsClick() { editCell(LibraryTableModel::Tags); }

void TLibraryForm::CompareClick() {
    const QList<int> rows = selectedRows();
    // Exactly two patches, compared from the upper one shown to the lower.
    if (rows.size() != 2) return;
    if (!actions_.differences) {
        prompts_.message(QCoreApplication::translate("LibraryWindow", "Comparing patches is not available in this build."));
        return;
    }
    const library::PatchEntry& a = model_->row(rows[0]).entry;
    const library::PatchEntry& b = model_->row(rows[1]).entry;
    QString problem;
    const auto recordA = readPatch(a.path, problem);
    // B is read only when A was read, so `problem` holds the first failure.
    const auto recordB = recordA ? readPatch(b.path, problem) : std::nullopt;
    if (!recordA || !recordB) {
        prompts_.error(problem);
        return;
    }
    const QStringList lines = actions_.differences(*recordA, *recordB);
    QString text = QCoreApplication::translate("LibraryWindow", "%1 → %2").arg(a.name, b.name);
    text += QStringLiteral("\n\n");
    // The heading names both patches, upper first; an empty list of differences means the patches
    // are the same.
    text += lines.isEmpty() ? QCoreApplication::translate("LibraryWindow", "The two patches are the same.") : lines.join(QLatin1Char('\n'));
    prompts_.message(text, QCoreApplication::translate("LibraryWindow", "Compare"));
}

void TLibraryForm::ImportClick() {
    const ui::FileDialogSetup setup{
        .filter = QCoreApplication::translate("LibraryWindow", "Patches and message files (*.KQ7 *.syx)"), .fileName = QString(), .defaultSuffix = QString()};
    // One file per dialog; it goes through the same path as a drop.
    const QString path = prompts_.openFileName(setup);
    if (!path.isEmpty()) addFiles({path});
}

void TLibraryForm::ExportBankClick() {
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) return;
    QStringList unusable;
    std::vector<std::string> paths;
    for (int row : rows) {
        const library::PatchEntry& entry = model_->row(row).entry;
        // Unusable patches are listed and the export is refused as a whole: a bank is written with
        // all the selected patches or not at all.
        if (entry.usable())
            paths.push_back(entry.path.toStdString());
        else
            unusable << QCoreApplication::translate("LibraryWindow", "%1: %2").arg(entry.name, entry.problem);
    }
    const auto refuse = [this](const QString& why) {
        prompts_.error(why + QStringLiteral("\n\n") + QCoreApplication::translate("LibraryWindow", "No bank was written."));
    };
    if (!unusable.isEmpty()) {
        refuse(QCoreApplication::translate("LibraryWindow", "These patches cannot be used:") + QLatin1Char('\n') +
               unusable.join(QLatin1Char('\n')));
        return;
    }
    // The patches are read before the name is asked: a file that went bad since the list
    // was read is told at once.
    std::string error;
    // Every file is read into its messages, in the order shown; a file that fails to read stops
    // the export with its error.
    const auto messages = files::filesMessages(paths, error);
    if (!messages) {
        refuse(QString::fromStdString(error));
        return;
    }

    const library::PatchEntry& first = model_->row(rows.front()).entry;
    // One patch suggests its own name. Several suggest the last folder of the first patch's bank,
    // or "Bank" when that patch is at the top: a first bank of "Synth/Pads" suggests "Pads.syx".
    const QString suggested = rows.size() == 1 ? first.name : first.bank.isEmpty() ? QStringLiteral("Bank") : QFileInfo(first.bank).fileName();
    const QString target = ui::chooseSaveFile(
        prompts_, {.filter = QCoreApplication::translate("LibraryWindow", "MIDI system exclusive (*.syx)"),
                   .fileName = suggested + QStringLiteral(".syx"),
                   .defaultSuffix = QStringLiteral("syx")});
    if (target.isEmpty()) return;
    // The messages are joined into one .syx stream and written atomically; a returned error is
    // shown and no note is set.
    if (const auto failed = files::writeFileAtomically(target.toStdString(), files::syxStream(*messages))) {
        refuse(QString::fromStdString(*failed));
        return;
    }
    // The note stays in the status line until an import or a folder change replaces it; the tool
    // tip gives the full path.
    actionNote_ = QCoreApplication::translate("LibraryWindow", "Bank exported: %1 (patches: %2)")
                      .arg(QFileInfo(target).fileName())
                      .arg(paths.size());
    Status_Label->setToolTip(QDir::toNativeSeparators(target));
    updateStatus();
}

void TLibraryForm::ChangeFolderClick() {
    const QString chosen = prompts_.folderName(QCoreApplication::translate("LibraryWindow", "Library folder"), library_->folder());
    // When no folder is chosen, everything stays as it is.
    if (chosen.isEmpty()) return;
    setFolder(chosen);
    // The host gets the folder as the library reports it.
    if (actions_.folderChosen) actions_.folderChosen(library_->folder());
}

QString TLibraryForm::addPatchFile(const QString& path, QStringList& problems) {
    QString problem;
    // The file is read as a patch record first, so a damaged or foreign file is refused with the
    // reader's error and nothing is written.
    const auto record = readPatch(path, problem);
    if (!record) {
        problems << problem;
        return {};
    }
    // The target comes from library::freePatchPath in the library's top folder, starting from the
    // source's base name.
    const QString target = library::freePatchPath(library_->folder(), QFileInfo(path).completeBaseName());
    // The record is written anew rather than the file being copied.
    if (const auto error = files::writeRecordFile(target.toStdString(), *record)) {
        problems << QString::fromStdString(*error);
        return {};
    }
    return target;
}

void TLibraryForm::importStreamFile(const QString& path, QStringList& added, QStringList& problems, DefaultedControls& defaulted) {
    const QString name = QFileInfo(path).completeBaseName();
    // Without the host's importer, a .syx file is refused with a problem line, while the other
    // files go on.
    if (!actions_.importStream) {
        problems << QCoreApplication::translate("LibraryWindow", "%1: importing message files is not available in this build.").arg(name);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problems << QCoreApplication::translate("LibraryWindow", "%1: %2").arg(name, file.errorString());
        return;
    }
    const QByteArray bytes = file.readAll();
    // The host decodes the whole stream into patch records, with any problems and, per patch, the
    // controls that took their defaults.
    const ImportedPatches imported = actions_.importStream(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    // Any problem rejects the whole file: none of its patches is written.
    if (!imported.problems.isEmpty()) {
        problems << QCoreApplication::translate("LibraryWindow", "%1 was not imported:").arg(name) + QLatin1Char('\n') + imported.problems.join(QLatin1Char('\n'));
        return;
    }
    if (imported.patches.empty()) {
        problems << QCoreApplication::translate("LibraryWindow", "%1 holds no patch.").arg(name);
        return;
    }
    const int count = static_cast<int>(imported.patches.size());
    for (int i = 0; i < count; ++i) {
        // A single patch takes the file's name. Several are numbered with two digits, or with
        // three from 100 patches on: "Bank.syx" with 12 patches gives "Bank 01" to "Bank 12".
        const QString patchName = count == 1 ? name : QStringLiteral("%1 %2").arg(name).arg(i + 1, count >= 100 ? 3 : 2, 10, QLatin1Char('0'));
        const QString target = library::freePatchPath(library_->folder(), patchName);
        // A patch that cannot be written is skipped with its error; the others go on.
        if (const auto error = files::writeRecordFile(target.toStdString(), imported.patches[static_cast<std::size_t>(i)])) {
            problems << QString::fromStdString(*error);
            continue;
        }
        added << target;
        // A patch beyond the end of the defaulted list has no defaulted controls.
        const QStringList controls = i < imported.defaulted.size() ? imported.defaulted[i] : QStringList();
        if (controls.isEmpty()) continue;
        // The count adds up every control across patches and files; each patch's line uses the
        // base name it was written under.
        defaulted.count += static_cast<int>(controls.size());
        defaulted.byPatch << QCoreApplication::translate("LibraryWindow", "%1: %2").arg(QFileInfo(target).completeBaseName(), controls.join(QStringLiteral("; ")));
    }
}

void TLibraryForm::showImportNote(const DefaultedControls& defaulted) {
    // A bank of many patches names the first few; the count says how many there are.
    // Rich text, so that the tool tip wraps a long list instead of running off the screen.
    constexpr qsizetype kShownPatches = 5;
    const QStringList& details = defaulted.byPatch;
    // An import with nothing defaulted clears the note, including the note of an earlier export.
    actionNote_ = defaulted.count == 0
                      ? QString()
                      : QCoreApplication::translate("LibraryWindow", "Controls that took their window's default: %1").arg(defaulted.count);
    QString tip;
    // With eight patches that have defaults, the tip shows five lines and then "(3 more patches)".
    // Lines are escaped because the tip is rich text.
    for (const QString& line : details.first(std::min(kShownPatches, details.size())))
        tip += QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>");
    if (details.size() > kShownPatches)
        tip += QStringLiteral("<p>") + QCoreApplication::translate("LibraryWindow", "(%1 more patches)").arg(details.size() - kShownPatches) +
               QStringLiteral("</p>");
    Status_Label->setToolTip(tip);
    updateStatus();
}

void TLibraryForm::addFiles(const QStringList& paths) {
    // Nothing is imported while the folder has a problem; the problem is shown instead.
    if (!folderProblem_.isEmpty()) {
        prompts_.error(folderProblem_);
        return;
    }
    QStringList added;
    QStringList problems;
    DefaultedControls defaulted;
    // .syx files are read as message streams, and any other name as a single patch.
    for (const QString& path : paths) {
        if (isStreamFileName(path)) {
            importStreamFile(path, added, problems, defaulted);
        } else {
            const QString target = addPatchFile(path, problems);
            if (!target.isEmpty()) added << target;
        }
    }
    // The library learns of the new files only after all have been written, and the first one
    // added is selected.
    for (const QString& path : added) library_->fileAdded(path);
    if (!added.isEmpty()) selectPath(added.front());
    // Called even when nothing was added, so the note of an earlier action is cleared.
    showImportNote(defaulted);
    if (!problems.isEmpty()) prompts_.error(QCoreApplication::translate("LibraryWindow", "Not added:") + QLatin1Char('\n') + problems.join(QLatin1Char('\n')));
}

void TLibraryForm::dragEnterEvent(QDragEnterEvent* event) {
    for (const QUrl& url : event->mimeData()->urls()) {
        const QString file = url.toLocalFile();
        // One patch or .syx file among the dragged items is enough to accept the drag.
        if (library::isPatchFileName(file) || isStreamFileName(file)) {
            event->acceptProposedAction();
            return;
        }
    }
}

void TLibraryForm::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        const QString file = url.toLocalFile();
        // Other files in the drop are ignored without a message.
        if (library::isPatchFileName(file) || isStreamFileName(file)) paths << file;
    }
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    addFiles(paths);
}

TLibrarySaveForm::TLibrarySaveForm(const QStringList& banks, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TLibrarySaveForm"));
    setWindowTitle(QCoreApplication::translate("LibraryWindow", "Save to library"));
    auto* form = new QFormLayout(this);
    Name_Edit = new QLineEdit(this);
    Name_Edit->setObjectName(QStringLiteral("Name_Edit"));
    Name_Edit->setAccessibleName(QCoreApplication::translate("LibraryWindow", "Name"));
    Name_Edit->setMinimumWidth(260);
    Bank_Select = new QComboBox(this);
    Bank_Select->setObjectName(QStringLiteral("Bank_Select"));
    Bank_Select->setAccessibleName(QCoreApplication::translate("LibraryWindow", "Bank"));
    // Editable, so a bank not yet listed can be typed; the first, empty item stands for the
    // library's top.
    Bank_Select->setEditable(true);
    Bank_Select->addItem(QString());
    Bank_Select->addItems(banks);
    Bank_Select->setToolTip(QCoreApplication::translate("LibraryWindow", "A subfolder of the library; empty for its top, a new name makes a new bank"));
    form->addRow(QCoreApplication::translate("LibraryWindow", "&Name:"), Name_Edit);
    form->addRow(QCoreApplication::translate("LibraryWindow", "&Bank:"), Bank_Select);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

// Trimmed of spaces at both ends, as rename does with a new name.
QString TLibrarySaveForm::patchName() const { return Name_Edit->text().trimmed(); }

QString TLibrarySaveForm::bank() const { return Bank_Select->currentText().trimmed(); }

void TLibrarySaveForm::setPatchName(const QString& name) {
    Name_Edit->setText(name);
    // Selected, so that typing replaces the suggested name.
    Name_Edit->selectAll();
}

}  // namespace kq7::tools

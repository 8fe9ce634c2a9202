// The main window's library commands: Option > Library shows the library window beside
// the main window; File > Save to library keeps the current patch there under a name.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/main_form.h"
#include "app/remembered_settings.h"
#include "app/status_log.h"
#include "forms/patch_import.h"
#include "library/library_database.h"
#include "library/library_folder.h"
#include "library/patch_library.h"
#include "model/algorithms.h"
#include "tools/library_window.h"
#include "ui/prompts.h"

namespace kq7::app {

namespace {

// Converts the importer's result into the library window's form. Each problem becomes a QString.
// Each patch keeps its algorithm type as head along with its store. For each patch, one list of
// its defaulted controls is appended, so imported.defaulted matches imported.patches index for
// index.
tools::ImportedPatches importStream(std::span<const std::uint8_t> stream) {
    const forms::ImportResult result = forms::importPatches(stream);
    tools::ImportedPatches imported;
    for (const std::string& problem : result.problems) imported.problems << QString::fromStdString(problem);
    for (const forms::ImportedPatch& patch : result.patches) {
        imported.patches.push_back({.head = patch.algorithmType, .store = patch.store});
        QStringList defaulted;
        for (const std::string& control : patch.defaulted) defaulted << QString::fromStdString(control);
        imported.defaulted << defaulted;
    }
    return imported;
}

// Gives one QString per line that forms::patchDifferences reports when it compares both records'
// head and store. The library window gets this function as its differences action.
QStringList differences(const files::Record& a, const files::Record& b) {
    QStringList lines;
    for (const std::string& line : forms::patchDifferences(a.head, a.store, b.head, b.store))
        lines << QString::fromStdString(line);
    return lines;
}

}  // namespace

// The remembered folder is used only when there are remembered settings and the folder they hold
// is not empty; otherwise the default library folder is used.
QString TMainForm::libraryFolder() const {
    const QString kept = services_.remembered ? services_.remembered->libraryFolder() : QString();
    return kept.isEmpty() ? library::defaultLibraryFolder() : kept;
}

void TMainForm::LibraryClick() {
    // The library window is built on the first click and kept in library_. Later clicks only show
    // and raise it, so the actions, database and folder given here stay fixed from that first
    // click on.
    if (!library_) {
        tools::LibraryActions actions{
            .audition = [this](const QString& path) { session_->audition(path); },
            .edit =
                [this](const QString& path) {
                    // Goes on to the effect settings only when the session actually opened the
                    // patch.
                    if (session_->openFromLibrary(path)) EFFECT_SettingClick();
                },
            .folderChosen =
                [this](const QString& folder) {
                    if (services_.remembered) services_.remembered->setLibraryFolder(folder);
                },
            .importStream = &importStream,
            .differences = &differences,
        };
        // A path set through setLibraryDatabase before the first click is used; an empty one falls
        // back to the database's default path.
        const QString database =
            libraryDatabase_.isEmpty() ? library::LibraryDatabase::defaultPath() : libraryDatabase_;
        library_ = new tools::TLibraryForm(services_.prompts, std::move(actions), database, this);
        restorePlace(library_);
        library_->setFolder(libraryFolder());
    }
    library_->show();
    library_->raise();
    library_->activateWindow();
}

void TMainForm::SaveToLibraryClick() {
    if (!model::isValidAlgorithm(session_->algorithmType())) return;
    // The open library window's folder is preferred over the remembered one, so a folder browsed
    // to there receives the save.
    const QString folder = library_ ? library_->folder() : libraryFolder();
    if (!QDir().mkpath(folder)) {
        services_.prompts.error(
            QCoreApplication::translate("TMainForm", "The library folder %1 cannot be made.").arg(folder));
        return;
    }
    tools::TLibrarySaveForm form(tools::libraryBanks(folder), this);
    const QString current = session_->currentFileName();
    // The name is prefilled from the current file without its last suffix, e.g. "pad.old.KQ7"
    // gives "pad.old"; it is empty when there is no file yet.
    form.setPatchName(current.isEmpty() ? QString() : QFileInfo(current).completeBaseName());
    // Each refused entry shows an error and the dialog again; only Cancel, a failed save or a
    // finished save ends the loop.
    while (services_.prompts.runModal(form) == QDialog::Accepted) {
        const QString name = form.patchName();
        QString problem = library::nameProblem(name);
        // The bank is cleaned first, so "a/../.." becomes ".." and is refused. Each check runs
        // only while no earlier problem was found, so only the first problem is shown.
        const QString bank = QDir::cleanPath(form.bank());
        if (problem.isEmpty() && (bank.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(bank)))
            problem = QCoreApplication::translate("TMainForm", "The bank must be a folder inside the library.");
        // An empty bank entry saves straight into the library folder.
        const QString bankFolder = form.bank().isEmpty() ? folder : QDir(folder).filePath(bank);
        if (problem.isEmpty() && !QDir().mkpath(bankFolder))
            problem = QCoreApplication::translate("TMainForm", "The bank %1 cannot be made.").arg(bank);
        if (!problem.isEmpty()) {
            services_.prompts.error(problem);
            continue;
        }
        // E.g. name "Bell" in bank "Keys" gives folder/Keys/Bell.KQ7.
        const QString path = QDir(bankFolder).filePath(name + QStringLiteral(".KQ7"));
        // Answering No to replacing an existing file shows the dialog again rather than ending the
        // command.
        if (QFileInfo::exists(path) &&
            !services_.prompts.askYesNo(
                QCoreApplication::translate("TMainForm", "A patch named \"%1\" is already in the library. Replace it?").arg(name)))
            continue;
        if (!session_->saveTo(path)) return;
        log_->append(QCoreApplication::translate("TMainForm", "Saved to the library: %1").arg(QDir::toNativeSeparators(path)));
        // The library window is told about the new file, and selects it, only when it still shows
        // the folder the patch was saved under.
        if (library_ && library_->folder() == QDir::cleanPath(folder)) {
            library_->library().fileAdded(path);
            library_->selectPath(path);
        }
        return;
    }
}

}  // namespace kq7::app

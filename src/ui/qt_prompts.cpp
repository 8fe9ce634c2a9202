#include "ui/qt_prompts.h"

#include <QDialog>
#include <QFileInfo>
#include <QVariant>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace kq7::ui {

namespace {

// Where a modal window's inner area stood when it closed, kept with the window.
constexpr const char* kLastPosition = "kq7LastPosition";

}  // namespace

QString fileDialogKind(const FileDialogSetup& setup) {
    if (!setup.defaultSuffix.isEmpty()) return setup.defaultSuffix;
    static const QRegularExpression firstPattern(QStringLiteral("\\*\\.([A-Za-z0-9_]+)"));
    return firstPattern.match(setup.filter).captured(1);
}

void QtPrompts::message(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption.isEmpty() ? QString::fromUtf8(kAppTitle) : caption, text,
                    QMessageBox::Ok, parent_);
    box.exec();
}

void QtPrompts::error(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kAppTitle), text, QMessageBox::Ok, parent_);
    box.exec();
}

bool QtPrompts::askYesNo(const QString& text, QuestionIcon icon) {
    QMessageBox box(icon == QuestionIcon::Question ? QMessageBox::Question : QMessageBox::Warning, QString::fromUtf8(kAppTitle), text, QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString QtPrompts::runFileDialog(const FileDialogSetup& setup, bool save) {
    QFileDialog dialog(parent_);
    // Qt's own dialog on every desktop: the same folders, texts and checks everywhere.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Any name comes back: the program says itself that a file does not exist, and asks
    // its own overwrite question.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // The list shows each filter's own text, not its patterns a second time.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setNameFilter(caseInsensitiveFilter(setup.filter));
    if (!setup.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(setup.defaultSuffix);
    const QString kind = fileDialogKind(setup);
    const QString remembered = lastFolder_.isEmpty() && folderMemory_ ? folderMemory_->folder(kind) : QString();
    dialog.setDirectory(fileDialogFolder(lastFolder_.isEmpty() ? remembered : lastFolder_));
    // A wildcard name only repeats the filter; an empty field is clearer in Qt's dialog.
    const QString name = QFileInfo(setup.fileName).fileName();
    if (!name.contains(QLatin1Char('*'))) dialog.selectFile(name);
    if (runModal(dialog) != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return {};
    lastFolder_ = QFileInfo(files.first()).absolutePath();
    if (folderMemory_) folderMemory_->setFolder(kind, lastFolder_);
    return files.first();
}

QString QtPrompts::openFileName(const FileDialogSetup& setup) { return runFileDialog(setup, false); }

QString QtPrompts::saveFileName(const FileDialogSetup& setup) { return runFileDialog(setup, true); }

QString QtPrompts::folderName(const QString& caption, const QString& start) {
    return QFileDialog::getExistingDirectory(parent_, caption, start);
}

int QtPrompts::runModal(QDialog& dialog) {
    // The inner geometry: the frame's size is not always known once a window is hidden,
    // and a window placed by its frame position can then come back lower by the title bar.
    const QVariant last = dialog.property(kLastPosition);
    if (last.isValid()) dialog.setGeometry(QRect(last.toPoint(), dialog.size()));
    const int result = dialog.exec();
    dialog.setProperty(kLastPosition, dialog.geometry().topLeft());
    return result;
}

}  // namespace kq7::ui

#include "ui/qt_prompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace kq7::ui {

namespace {

QString runFileDialog(QWidget* parent, const FileDialogSetup& setup, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The shell asks its own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setNameFilter(setup.filter);
    if (!setup.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(setup.defaultSuffix);
    // A wildcard name only repeats the filter; an empty field is clearer in Qt's dialog.
    if (!setup.fileName.contains(QLatin1Char('*'))) dialog.selectFile(setup.fileName);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

}  // namespace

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

QString QtPrompts::openFileName(const FileDialogSetup& setup) {
    return runFileDialog(parent_, setup, QFileDialog::AcceptOpen);
}

QString QtPrompts::saveFileName(const FileDialogSetup& setup) {
    return runFileDialog(parent_, setup, QFileDialog::AcceptSave);
}

int QtPrompts::runModal(QDialog& dialog) { return dialog.exec(); }

}  // namespace kq7::ui

#pragma once

#include "ui/prompts.h"

class QWidget;

namespace kq7::ui {

// Prompts shown with Qt's message boxes and file dialogs, over `parent`. File dialogs
// open in fileDialogFolder and leave the check of the chosen name to the caller; a modal
// window opens where it was when it last closed.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(const QString& text, const QString& caption = QString()) override;
    void error(const QString& text) override;
    bool askYesNo(const QString& text, QuestionIcon icon = QuestionIcon::Warning) override;
    QString openFileName(const FileDialogSetup& setup) override;
    QString saveFileName(const FileDialogSetup& setup) override;
    int runModal(QDialog& dialog) override;

    // The folder of the file last chosen in a file dialog (empty before the first).
    const QString& lastFolder() const { return lastFolder_; }

private:
    QString runFileDialog(const FileDialogSetup& setup, bool save);

    QWidget* parent_;
    QString lastFolder_;
};

}  // namespace kq7::ui

#pragma once

#include "ui/prompts.h"

class QWidget;

namespace kq7::ui {

// Where each kind of file dialog was last used, kept between runs. A kind is named by the
// extension of its files ("KQ7", "KQS", "kq7setup").
class FolderMemory {
public:
    virtual ~FolderMemory() = default;
    virtual QString folder(const QString& kind) const = 0;
    virtual void setFolder(const QString& kind, const QString& folder) = 0;
};

// The kind of a file dialog: its default suffix, else the extension of the filter's first
// pattern.
QString fileDialogKind(const FileDialogSetup& setup);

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
    QString folderName(const QString& caption, const QString& start) override;
    int runModal(QDialog& dialog) override;

    // The folder of the file last chosen in a file dialog (empty before the first).
    const QString& lastFolder() const { return lastFolder_; }

    // Until a file is chosen in this run, a dialog opens in the folder that `memory` kept
    // for its kind; each chosen file's folder is kept there for its kind.
    void setFolderMemory(FolderMemory* memory) { folderMemory_ = memory; }

private:
    QString runFileDialog(const FileDialogSetup& setup, bool save);

    QWidget* parent_;
    QString lastFolder_;
    FolderMemory* folderMemory_ = nullptr;
};

}  // namespace kq7::ui

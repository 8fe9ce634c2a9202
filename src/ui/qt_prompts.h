#pragma once

#include "ui/prompts.h"

class QWidget;

namespace kq7::ui {

// Prompts shown with Qt's message boxes and file dialogs, over `parent`.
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

private:
    QWidget* parent_;
};

}  // namespace kq7::ui

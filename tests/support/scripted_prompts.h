#pragma once
// A Prompts that answers every message box, question, file dialog and modal window from
// a script, in order, and records what was asked.

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "ui/prompts.h"

namespace kq7::testing {

struct PromptCall {
    QString kind;  // message, error, question, open, save, modal
    QString text;  // the message, the question, the dialog's filter or the window's name
    QString caption;
    friend bool operator==(const PromptCall&, const PromptCall&) = default;
};

class ScriptedPrompts : public ui::Prompts {
public:
    struct Window {
        QString name;                       // objectName the script expects
        std::function<void(QDialog&)> act;  // what the user does in it
    };

    std::deque<bool> answers;  // Yes/No questions
    std::deque<QString> openNames;
    std::deque<QString> saveNames;
    std::deque<Window> windows;

    std::vector<PromptCall> calls;
    QStringList unexpected;  // prompts that found no scripted answer, or a wrong window

    void message(const QString& text, const QString& caption = QString()) override;
    void error(const QString& text) override;
    bool askYesNo(const QString& text, ui::QuestionIcon icon = ui::QuestionIcon::Warning) override;
    QString openFileName(const ui::FileDialogSetup& setup) override;
    QString saveFileName(const ui::FileDialogSetup& setup) override;
    // Answered from openNames, recorded as "folder".
    QString folderName(const QString& caption, const QString& start) override;
    int runModal(QDialog& dialog) override;

    std::vector<PromptCall> callsOf(const QString& kind) const;
    QStringList textsOf(const QString& kind) const;  // the texts of the calls of one kind
    bool allAnswered() const {
        return answers.empty() && openNames.empty() && saveNames.empty() && windows.empty() && unexpected.isEmpty();
    }
};

}  // namespace kq7::testing

/*
 * Answers each prompt from queues that a test fills beforehand: it takes the front entry, removes
 * it, and appends a PromptCall for every prompt, answered or not. When a queue is empty, or a
 * modal window's objectName differs from the next scripted window, the prompt goes into unexpected
 * and gets a refusal (false, an empty name or QDialog::Rejected), so a test ends without blocking
 * on a dialog. Open and folder dialogs both draw from openNames, so a script must list their
 * answers in the order the code asks for them.
 */
#include "support/scripted_prompts.h"

namespace kq7::testing {

void ScriptedPrompts::message(const QString& text, const QString& caption) {
    // An empty caption is recorded as ui::kAppTitle, the same caption that error and askYesNo
    // record, so a test compares with one value either way.
    calls.push_back({QStringLiteral("message"), text, caption.isEmpty() ? QString::fromUtf8(ui::kAppTitle) : caption});
}

void ScriptedPrompts::error(const QString& text) {
    calls.push_back({QStringLiteral("error"), text, QString::fromUtf8(ui::kAppTitle)});
}

bool ScriptedPrompts::askYesNo(const QString& text, ui::QuestionIcon) {
    calls.push_back({QStringLiteral("question"), text, QString::fromUtf8(ui::kAppTitle)});
    if (answers.empty()) {
        unexpected << QStringLiteral("question: ") + text;
        return false;
    }
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

QString ScriptedPrompts::openFileName(const ui::FileDialogSetup& setup) {
    calls.push_back({QStringLiteral("open"), setup.filter, setup.fileName});
    if (openNames.empty()) {
        unexpected << QStringLiteral("open dialog");
        return {};
    }
    const QString name = openNames.front();
    openNames.pop_front();
    return name;
}

QString ScriptedPrompts::folderName(const QString& caption, const QString& start) {
    // The start folder goes in the text field and the caption in the caption field, the reverse of
    // the order in message.
    calls.push_back({QStringLiteral("folder"), start, caption});
    if (openNames.empty()) {
        unexpected << QStringLiteral("folder dialog");
        return {};
    }
    const QString name = openNames.front();
    openNames.pop_front();
    return name;
}

QString ScriptedPrompts::saveFileName(const ui::FileDialogSetup& setup) {
    calls.push_back({QStringLiteral("save"), setup.filter, setup.fileName});
    if (saveNames.empty()) {
        unexpected << QStringLiteral("save dialog");
        return {};
    }
    const QString name = saveNames.front();
    saveNames.pop_front();
    return name;
}

int ScriptedPrompts::runModal(QDialog& dialog) {
    calls.push_back({QStringLiteral("modal"), dialog.objectName(), dialog.windowTitle()});
    // Only the front window may answer; a dialog that arrives out of order is refused without
    // consuming the script, so the later scripted windows still wait for their own dialogs.
    if (windows.empty() || windows.front().name != dialog.objectName()) {
        unexpected << QStringLiteral("window ") + dialog.objectName();
        return QDialog::Rejected;
    }
    const Window script = windows.front();
    windows.pop_front();
    // Set to Rejected before the script acts, so a script that closes the window without accepting
    // yields Rejected rather than whatever result the dialog held before.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    script.act(dialog);
    // The script must close the dialog itself; a dialog it leaves visible is logged and rejected,
    // so the returned result is then Rejected.
    if (dialog.isVisible()) {
        unexpected << dialog.objectName() + QStringLiteral(" was left open");
        dialog.reject();
    }
    return dialog.result();
}

std::vector<PromptCall> ScriptedPrompts::callsOf(const QString& kind) const {
    std::vector<PromptCall> out;
    for (const auto& c : calls)
        if (c.kind == kind) out.push_back(c);
    return out;
}

QStringList ScriptedPrompts::textsOf(const QString& kind) const {
    QStringList out;
    for (const auto& c : calls)
        if (c.kind == kind) out << c.text;
    return out;
}

}  // namespace kq7::testing

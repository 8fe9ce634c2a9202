#pragma once
// Every message box, question, file dialog and modal window of the program goes through
// Prompts, so that a test can answer them from a script.

#include <QString>
#include <functional>

class QDialog;

namespace kq7::ui {

inline constexpr auto kAppTitle = "KQ-7 Editor";

enum class QuestionIcon { Warning, Question };

// What a file dialog shows. Every dialog opens in the same folder (fileDialogFolder);
// the caller names only the file.
struct FileDialogSetup {
    QString filter;         // e.g. "KQ-7 Editorﾌｧｲﾙ(*.KQ7)"; patterns match in either case
    QString fileName;       // initial name shown in the dialog, e.g. "*.kq7" or "NewFile.kqs"
    QString defaultSuffix;  // appended on save when the user typed no suffix, e.g. "KQ7"
};

// The folder a file dialog opens in: the folder of the file last chosen in one
// (`lastUsed`), else the user's Documents folder, else the home folder. A folder that
// does not exist is passed over.
QString fileDialogFolder(const QString& lastUsed);

// The filter as the dialog gets it: each entry keeps the text the user reads, e.g.
// "KQ-7 Editorﾌｧｲﾙ(*.KQ7)", and matches its patterns in upper and lower case.
QString caseInsensitiveFilter(const QString& filter);

class Prompts {
public:
    virtual ~Prompts() = default;

    // Plain message box with an OK button; the caption defaults to the application title.
    virtual void message(const QString& text, const QString& caption = QString()) = 0;
    // Message box with the stop icon and an OK button, caption "KQ-7 Editor".
    virtual void error(const QString& text) = 0;
    // Yes/No question, caption "KQ-7 Editor", warning icon unless told. True for Yes.
    virtual bool askYesNo(const QString& text, QuestionIcon icon = QuestionIcon::Warning) = 0;
    // File dialogs. An empty string when the user cancelled.
    virtual QString openFileName(const FileDialogSetup& setup) = 0;
    virtual QString saveFileName(const FileDialogSetup& setup) = 0;
    // A folder dialog that starts in `start`. Empty when the user cancelled.
    virtual QString folderName(const QString& caption, const QString& start) = 0;
    // Shows `dialog` modally and returns its result code (QDialog::Accepted / Rejected).
    virtual int runModal(QDialog& dialog) = 0;
};

// The save dialog until the user cancels, names a new file, or says Yes to overwriting an
// existing one ("<path>はすでに存在します.上書きしますか？"). Empty when cancelled.
QString chooseSaveFile(Prompts& prompts, const FileDialogSetup& setup);

// The open dialog until the user cancels or names an existing file; a missing one is
// reported ("指定のファイルは存在しません．ファイル名を確認下さい．") and the dialog comes again.
// `beforeEachDialog` runs before every showing. Empty when cancelled.
QString chooseOpenFile(Prompts& prompts, const FileDialogSetup& setup,
                       const std::function<void()>& beforeEachDialog = {});

}  // namespace kq7::ui

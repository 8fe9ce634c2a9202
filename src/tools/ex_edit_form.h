#pragma once
// TExEditForm: the system-exclusive text window. In send mode the user types (or
// opens) a message as hexadecimal text and Send checks it and hands it over in the
// typed-message buffer; in view mode it shows a received message as text. Either
// way the text can be kept in .KQS files. The window never talks to MIDI itself.

#include <QDialog>
#include <QString>
#include <functional>

#include "protocol/typed_message.h"

class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTimer;
class QMenu;

namespace kq7::ui {
class Prompts;
}

namespace kq7::tools {

class MessageMemo;
class DecodedView;

class TExEditForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSendModeLimit = 1541;  // 514 two-digit bytes with blanks between
    static inline const QString kNewFileName = QStringLiteral("NewFile.kqs");

    TExEditForm(protocol::TypedMessageBuffer& typed, ui::Prompts& prompts, QWidget* parent = nullptr);

    // Before and after a modal show by the main window.
    void prepareSendMode();
    void finishSendMode();
    void prepareViewMode(const QString& receivedText);
    void finishViewMode();
    // Opens a message text as Open does once its file is chosen; false when it could not
    // be read (the reason is shown).
    bool openFile(const QString& path);

    // The algorithm the decoded view starts from (the patch's), asked each time it decodes.
    void setAlgorithmSource(std::function<int()> algorithm);

    // The text as it is saved: what was opened or saved last, exactly, while it stands
    // unedited in the memo; otherwise the memo's characters (line breaks as '\n').
    QString memoText() const;

    QString currentFileName() const { return currentFileName_; }
    bool fileNamed() const { return fileNamed_; }
    MessageMemo* memo() const { return EXM_Memo; }
    DecodedView* decodedView() const { return Decoded; }

public Q_SLOTS:
    void SendingClick();
    void OpenClick();
    void SAVEClick();
    void FileSaveAsClick();
    void CloseBtClick();
    void EditUndoClick();
    void EditCutClick();
    void EditCopyClick();
    void EditPasteClick();
    void Timer1Timer();
    // Rewrites the checksum of every parameter-set message that is wrong but for it.
    void FixChecksumsClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Escape closes like the Close button

private:
    void FormCloseQuery();
    void askToSaveUnsavedText();
    bool writeTo(const QString& path);
    void setCaptionFromCurrentFile();
    // Puts `text` into the memo as unedited text, for memoText() to give back exactly; a
    // text with a very long line is laid out as messages first (true then).
    bool showText(const QString& text);
    void showLaidOut(const QString& before);
    void loadFile(const QString& path, const QString& text);

    protocol::TypedMessageBuffer& typed_;
    ui::Prompts& prompts_;
    QString currentFileName_;
    bool fileNamed_ = false;
    // Unedited text: as given to showText or written, and as the memo holds it.
    QString unmodifiedText_;
    QString unmodifiedShown_;
    // The send mode's text between two sends, and whether it was saved.
    QString sendText_ = QStringLiteral("F0 F7");
    bool sendTextModified_ = false;

    MessageMemo* EXM_Memo = nullptr;
    QPlainTextEdit* StatusMemo = nullptr;
    QPushButton* Sending = nullptr;
    QPushButton* Open = nullptr;
    QPushButton* FileSaveAs = nullptr;
    QPushButton* SAVE = nullptr;
    QPushButton* CloseBt = nullptr;
    QPushButton* FixChecksums = nullptr;
    DecodedView* Decoded = nullptr;
    QStatusBar* StatusBar = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QTimer* Timer1 = nullptr;
};

}  // namespace kq7::tools

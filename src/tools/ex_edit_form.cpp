/*
 * A modal dialog for editing system exclusive message text in one of two modes. In send mode the
 * typed text is checked, stored in the typed message buffer and a send is requested; in view mode
 * it shows a received text. Files are opened and saved either as text or, for .syx, as raw bytes
 * converted to and from hexadecimal lines. Texts with overlong lines are relaid as 16 bytes a
 * line, and a remembered unedited copy lets saving and sending reuse the text exactly as given
 * until it is edited. A DecodedView under the memo follows the text, and closing always offers to
 * save modified text. Callers pair prepareSendMode with finishSendMode, and prepareViewMode with
 * finishViewMode.
 */
#include "tools/ex_edit_form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include "files/atomic_file.h"
#include "files/text_file.h"
#include "protocol/hex_text.h"
#include "protocol/message_check.h"
#include "tools/decoded_view.h"
#include "tools/message_memo.h"
#include "ui/prompts.h"
#include "ui/translated_text.h"

namespace kq7::tools {

namespace {

// Translated when used: the language can change while the program runs.
QString openFilter() { return QCoreApplication::translate("TExEditForm", "KQ-7Editrﾌｧｲﾙ(*.KQS) (*.KQS *.kqs);;ﾃｷｽﾄﾌｧｲﾙ(*.TXT) (*.TXT *.txt);;すべてのﾌｧｲﾙ(*.*) (*)"); }
QString saveFilter() { return QCoreApplication::translate("TExEditForm", "KQ-7Editorﾌｧｲﾙ(*.KQS) (*.KQS *.kqs);;ﾃｷｽﾄﾌｧｲﾙ(*.TXT) (*.TXT *.txt);;すべてのﾌｧｲﾙ(*.*) (*)"); }
QString savedText() { return QCoreApplication::translate("TExEditForm", "を保存しました．"); }
QString openedText() { return QCoreApplication::translate("TExEditForm", "をオープンしました．"); }
QString unsavedQuestion() { return QCoreApplication::translate("TExEditForm", "テキストが保存されていません．\n保存しますか？"); }
// Also part of the window's fixed height computed in the constructor.
constexpr int kDecodedHeight = 150;
constexpr int kFixesListed = 20;  // changes named one by one in the report

std::filesystem::path toPath(const QString& s) { return std::filesystem::path(s.toStdString()); }

// A .syx file holds the bytes themselves; every other file the text.
bool isSyx(const QString& path) { return path.endsWith(QStringLiteral(".syx"), Qt::CaseInsensitive); }

QString syxFilter() { return QCoreApplication::translate("TExEditForm", "MIDI system exclusive (*.syx) (*.syx *.SYX)"); }

// The memo's characters as they stand; QTextDocument::toPlainText would turn no-break
// spaces into blanks and line separators into line breaks.
QString rawText(const QTextDocument& document) {
    QString text;
    // Reserves the document's character count, which covers the text with its line breaks.
    text.reserve(document.characterCount());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The blocks are joined with '\n' and none follows the last one, so n blocks give n-1
        // breaks.
        if (block != document.begin()) text += QLatin1Char('\n');
        text += block.text();
    }
    return text;
}

// The bytes of a hexadecimal text, every byte as typed; the first problem otherwise.
std::optional<std::vector<std::uint8_t>> hexBytes(const std::string& text, std::string& problem) {
    std::vector<std::uint8_t> bytes;
    protocol::HexTextReader reader(text);
    // The first bad byte ends the reading, so a partial result is never returned.
    for (protocol::HexByte b; reader.nextByte(b);) {
        if (!b.good()) {
            problem = reader.describeBadByte(b);
            return std::nullopt;
        }
        bytes.push_back(b.value());
    }
    // Characters left over after the last whole byte fail the whole text as well.
    if (const auto& left = reader.leftOver()) {
        problem = protocol::HexTextReader::describeLeftOver(*left);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

// The dialog starts in neither mode: Sending and StatusMemo are hidden and Open is disabled until
// prepareSendMode.
TExEditForm::TExEditForm(protocol::TypedMessageBuffer& typed, ui::Prompts& prompts, QWidget* parent)
    : QDialog(parent), typed_(typed), prompts_(prompts) {
    setObjectName(QStringLiteral("TExEditForm"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    EXM_Memo = new MessageMemo(this);
    EXM_Memo->setObjectName(QStringLiteral("EXM_Memo"));
    EXM_Memo->setFixedWidth(473);
    // A Japanese gothic face is fixed-width with half-width digits of half its height, so
    // a line of 16 bytes fits the memo's width; other monospace faces run wider.
    QFont memoFont;
    memoFont.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
                          QStringLiteral("MS Gothic"), QStringLiteral("Monospace")});
    memoFont.setStyleHint(QFont::TypeWriter);
    memoFont.setPixelSize(16);
    EXM_Memo->setFont(memoFont);
    EXM_Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The input method stays off except in view mode, where prepareViewMode turns it on and
    // finishViewMode turns it off again.
    EXM_Memo->setAttribute(Qt::WA_InputMethodEnabled, false);
    EXM_Memo->setContextMenuPolicy(Qt::CustomContextMenu);

    StatusMemo = new QPlainTextEdit(this);
    StatusMemo->setObjectName(QStringLiteral("StatusMemo"));
    StatusMemo->setReadOnly(true);
    StatusMemo->setFixedSize(145, 145);
    // The report lines are longer than the memo is wide: wrap them, so that every line
    // can be read without scrolling sideways.
    StatusMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StatusMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    StatusMemo->setStyleSheet(QStringLiteral("QPlainTextEdit { background: black; color: lime; }"));
    StatusMemo->setPlainText(ui::translated("TypedMessage", protocol::typed_text::kExample) + '\n' +
                             ui::translated("TypedMessage", protocol::typed_text::kLimit));
    StatusMemo->hide();

    auto makeButton = [this](QPushButton*& button, const char* name, const QString& caption) {
        button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        // No button auto-defaults, so pressing Return while typing in the memo never presses a
        // button.
        button->setAutoDefault(false);
        button->setFixedWidth(145);
    };
    makeButton(Sending, "Sending", QStringLiteral("Send"));
    Sending->setToolTip(QCoreApplication::translate("TExEditForm", "ｼｽﾃﾑｴｸｽｸﾙｰｼﾌﾞﾒｯｾｰｼﾞの送信"));
    Sending->hide();
    makeButton(Open, "Open", QStringLiteral("Open"));
    // Open is enabled only between prepareSendMode and finishSendMode.
    Open->setEnabled(false);
    makeButton(FileSaveAs, "FileSaveAs", QStringLiteral("Save As"));
    makeButton(SAVE, "SAVE", QStringLiteral("Save"));
    // Save stays disabled until a file has a name; Timer1Timer enables it once fileNamed_ is set.
    SAVE->setEnabled(false);
    makeButton(CloseBt, "CloseBt", QStringLiteral("Close"));
    makeButton(FixChecksums, "FixChecksums", QStringLiteral("Fix checksums"));
    FixChecksums->setToolTip(QStringLiteral("Rewrites the checksum of every parameter-set message whose checksum is wrong"));

    // What each message of the text means, under the text.
    Decoded = new DecodedView(EXM_Memo, this);
    auto* decodedLabel = new QLabel(QStringLiteral("Decoded messages:"), this);
    decodedLabel->setObjectName(QStringLiteral("DecodedLabel"));
    decodedLabel->setBuddy(Decoded);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);

    auto* side = new QVBoxLayout;
    side->setContentsMargins(8, 0, 8, 0);
    side->addWidget(StatusMemo);
    side->addSpacing(8);
    side->addWidget(Sending);
    side->addWidget(Open);
    side->addWidget(FileSaveAs);
    side->addWidget(SAVE);
    side->addStretch(1);
    side->addWidget(FixChecksums);
    side->addWidget(CloseBt);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 8);
    body->setSpacing(0);
    body->addWidget(EXM_Memo);
    body->addLayout(side);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(body, 1);
    outer->addSpacing(4);
    auto* decodedBox = new QVBoxLayout;
    decodedBox->setContentsMargins(8, 0, 8, 0);
    decodedBox->setSpacing(2);
    decodedBox->addWidget(decodedLabel);
    decodedBox->addWidget(Decoded);
    outer->addLayout(decodedBox);
    outer->addWidget(StatusBar);
    Decoded->setFixedHeight(kDecodedHeight);
    // The fixed height grows with kDecodedHeight, so changing that constant keeps the rest of the
    // layout the same size.
    setFixedSize(637, 405 + kDecodedHeight + 24);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(QCoreApplication::translate("TExEditForm", "元に戻す(&Z)"), this, &TExEditForm::EditUndoClick);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(QCoreApplication::translate("TExEditForm", "切り取り(&T)"), this, &TExEditForm::EditCutClick);
    PopupMenu1->addAction(QCoreApplication::translate("TExEditForm", "コピー(&C)"), this, &TExEditForm::EditCopyClick);
    PopupMenu1->addAction(QCoreApplication::translate("TExEditForm", "貼り付け(&P)"), this, &TExEditForm::EditPasteClick);
    // When the memo relays its own text, the same notice is shown with no file name in front.
    connect(EXM_Memo, &MessageMemo::laidOut, this, [this] { showLaidOut(QString()); });
    connect(EXM_Memo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(EXM_Memo->mapToGlobal(at)); });

    connect(Sending, &QPushButton::clicked, this, &TExEditForm::SendingClick);
    connect(Open, &QPushButton::clicked, this, &TExEditForm::OpenClick);
    connect(FileSaveAs, &QPushButton::clicked, this, &TExEditForm::FileSaveAsClick);
    connect(SAVE, &QPushButton::clicked, this, &TExEditForm::SAVEClick);
    connect(CloseBt, &QPushButton::clicked, this, &TExEditForm::CloseBtClick);
    connect(FixChecksums, &QPushButton::clicked, this, &TExEditForm::FixChecksumsClick);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TExEditForm::Timer1Timer);
    Timer1->start();

    // kNewFileName marks a text with no file yet; SAVEClick tests for it and turns into Save As.
    currentFileName_ = kNewFileName;
    setCaptionFromCurrentFile();
}

void TExEditForm::setCaptionFromCurrentFile() {
    setWindowTitle(QStringLiteral("%1 - %2").arg(QFileInfo(currentFileName_).fileName(),
                                                 QString::fromUtf8(ui::kAppTitle)));
}

void TExEditForm::prepareSendMode() {
    Sending->show();
    Open->setEnabled(true);
    StatusMemo->show();
    // finishSendMode puts the length back to 0 and restores line breaks.
    EXM_Memo->setMaxLength(kSendModeLimit);
    EXM_Memo->setWantReturns(false);
    StatusBar->clearMessage();
    // The text of the last send comes back, sent or not, saved or not.
    showText(sendText_);
    // The modified flag is restored after showText, because showText always clears it.
    EXM_Memo->document()->setModified(sendTextModified_);
}

void TExEditForm::finishSendMode() {
    // memoText keeps an untouched text exactly as it was given; the flag lets the next
    // prepareSendMode ask to save it again.
    sendText_ = memoText();
    sendTextModified_ = EXM_Memo->document()->isModified();
    EXM_Memo->setMaxLength(0);
    EXM_Memo->setWantReturns(true);
    StatusMemo->hide();
    Sending->hide();
    Open->setEnabled(false);
    typed_.clearSendRequest();
}

void TExEditForm::prepareViewMode(const QString& receivedText) {
    EXM_Memo->setAttribute(Qt::WA_InputMethodEnabled, true);
    StatusBar->clearMessage();
    showText(receivedText);
}

void TExEditForm::setAlgorithmSource(std::function<int()> algorithm) { Decoded->setAlgorithmSource(std::move(algorithm)); }

// Returns whether the text was relaid, so loadFile can choose its status message.
bool TExEditForm::showText(const QString& text) {
    // A line of a whole megabyte costs a fifth of a second a key; lines of 16 bytes do not.
    const std::string utf8 = text.toStdString();
    const bool layOut = protocol::hasLineLongerThan(utf8);
    const QString shown = layOut ? QString::fromStdString(protocol::layOutAsMessages(utf8)) : text;
    EXM_Memo->setPlainText(shown);
    EXM_Memo->document()->setModified(false);
    // Together with the next line, this lets memoText tell an unedited memo from an edited one,
    // even where the memo's own characters differ from the text that was given.
    unmodifiedText_ = shown;
    unmodifiedShown_ = rawText(*EXM_Memo->document());
    if (layOut) showLaidOut(QString());
    return layOut;
}

void TExEditForm::showLaidOut(const QString& before) {
    StatusBar->showMessage(before + QCoreApplication::translate("TExEditForm", "%1文字を超える行があったので，ﾒｯｾｰｼﾞごとに16ﾊﾞｲﾄずつの行に並べ直しました．")
                                        .arg(protocol::kLongLine));
}

QString TExEditForm::memoText() const {
    QString shown = rawText(*EXM_Memo->document());
    // An unedited memo yields the text as given or relaid; any edit yields the memo's characters
    // as they stand.
    return shown == unmodifiedShown_ ? unmodifiedText_ : shown;
}

void TExEditForm::finishViewMode() {
    EXM_Memo->clear();
    EXM_Memo->setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TExEditForm::SendingClick() {
    // The check and its translated report use the memo's plain text, and the report replaces
    // whatever StatusMemo showed before.
    const protocol::TypedMessageCheck check = protocol::checkTypedMessage(EXM_Memo->toPlainText().toStdString());
    StatusMemo->clear();
    for (const auto& line : check.report)
        StatusMemo->appendPlainText(ui::translatedLine("TypedMessage", line, protocol::typed_text::kTranslatedPieces));
    // The window stays open, showing the report, when the check fails or the buffer refuses the
    // bytes; it closes only after a send has been requested.
    if (!check.ok || !typed_.store(check.bytes)) return;
    typed_.requestSend();
    close();
}

void TExEditForm::askToSaveUnsavedText() {
    // Asks only when the memo is modified; answering yes runs SAVEClick, which may fall through to
    // Save As.
    if (EXM_Memo->document()->isModified() && prompts_.askYesNo(unsavedQuestion(), ui::QuestionIcon::Question))
        SAVEClick();
}

void TExEditForm::OpenClick() {
    const QString path = ui::chooseOpenFile(
        prompts_, {.filter = openFilter() + QStringLiteral(";;") + syxFilter(), .fileName = kNewFileName, .defaultSuffix = {}},
        [this] { askToSaveUnsavedText(); });
    if (!path.isEmpty()) openFile(path);
}

bool TExEditForm::openFile(const QString& path) {
    // The extension test ignores case, so .SYX also counts.
    if (isSyx(path)) {
        const files::FileBytes read = files::readFileBytes(toPath(path), files::kTextFileLimit);
        // An oversized file is reported with the size limit, and a failed read with the reader's
        // own error.
        if (!read.ok() || read.tooLarge) {
            prompts_.error(read.ok() ? QCoreApplication::translate("TExEditForm", "%1: a .syx file larger than %2 bytes is not opened").arg(path).arg(files::kTextFileLimit)
                                     : QString::fromStdString(read.error));
            return false;
        }
        // Each message from a line of its own, 16 bytes a line, as a reception shows it.
        loadFile(path, QString::fromStdString(protocol::hexMessageLines(read.data)));
        return true;
    }
    const files::TextRead read = files::readTextFile(toPath(path));
    if (!read) {
        prompts_.error(QString::fromStdString(read.error));
        return false;
    }
    loadFile(path, QString::fromStdString(*read.text));
    return true;
}

void TExEditForm::loadFile(const QString& path, const QString& text) {
    const bool laidOut = showText(text);
    // The opened file becomes the one Save writes to, so Save never overwrites a
    // different file than the one on screen.
    currentFileName_ = path;
    // Unlike setCaptionFromCurrentFile, the title here shows the whole path.
    setWindowTitle(path);
    if (laidOut)
        showLaidOut(path + openedText() + QLatin1Char(' '));
    else
        StatusBar->showMessage(path + openedText());
    // From here on, Timer1Timer enables Save.
    fileNamed_ = true;
}

bool TExEditForm::writeTo(const QString& path) {
    // memoText makes an unedited text be written as it was given, not as the memo shows it.
    const QString text = memoText();
    std::optional<std::string> error;
    if (isSyx(path)) {
        std::string problem;
        // For .syx, a text that is not clean hexadecimal bytes writes nothing; the first problem
        // is put into the error shown.
        const auto bytes = hexBytes(text.toStdString(), problem);
        error = bytes ? files::writeFileAtomically(toPath(path), *bytes)
                      : files::fileError(toPath(path), QCoreApplication::translate("TExEditForm", "the text is not hexadecimal bytes: %1")
                                                           .arg(QString::fromStdString(problem))
                                                           .toStdString());
    } else {
        error = files::writeTextFile(toPath(path), text.toStdString()).error;
    }
    if (error) {
        prompts_.error(QString::fromStdString(*error));
        return false;
    }
    StatusBar->showMessage(path + savedText());
    // Only a successful write clears the modified flag and resets the unedited copy.
    EXM_Memo->document()->setModified(false);
    // What was written is the unedited text from now on.
    unmodifiedText_ = text;
    unmodifiedShown_ = rawText(*EXM_Memo->document());
    return true;
}

void TExEditForm::SAVEClick() {
    if (currentFileName_ == kNewFileName) {
        FileSaveAsClick();
        return;
    }
    writeTo(currentFileName_);
}

void TExEditForm::FileSaveAsClick() {
    const QString path = ui::chooseSaveFile(
        prompts_, {.filter = saveFilter() + QStringLiteral(";;") + syxFilter(), .fileName = QFileInfo(currentFileName_).fileName(), .defaultSuffix = {}});
    // An empty path means the choice was cancelled; a failed write keeps the old name and caption.
    if (path.isEmpty() || !writeTo(path)) return;
    currentFileName_ = path;
    setCaptionFromCurrentFile();
    fileNamed_ = true;
}

void TExEditForm::CloseBtClick() { close(); }

// Escape goes through close so that the save question is asked here too.
void TExEditForm::reject() { close(); }

void TExEditForm::FormCloseQuery() { askToSaveUnsavedText(); }

// The close is always accepted: the save question can save but never stops it. done(Rejected) ends
// the dialog's exec.
void TExEditForm::closeEvent(QCloseEvent* event) {
    FormCloseQuery();
    event->accept();
    QDialog::done(QDialog::Rejected);
}

void TExEditForm::EditUndoClick() { EXM_Memo->undo(); }
void TExEditForm::EditCutClick() { EXM_Memo->cut(); }
void TExEditForm::EditCopyClick() { EXM_Memo->copy(); }
void TExEditForm::EditPasteClick() { EXM_Memo->paste(); }

void TExEditForm::Timer1Timer() {
    // Only this method enables Save after the constructor disables it, and it never disables Save
    // again.
    if (fileNamed_) SAVE->setEnabled(true);
}

}  // namespace kq7::tools

namespace kq7::tools {

void TExEditForm::FixChecksumsClick() {
    // Works on memoText, so an untouched text is fixed as it was given.
    const protocol::ChecksumFixes fixed = protocol::fixChecksums(memoText().toStdString());
    if (fixed.fixes.empty()) {
        StatusBar->showMessage(QStringLiteral("No checksum needed fixing."));
        return;
    }
    // One undoable edit; only hexadecimal digits change, so the cursor keeps its place.
    const int position = EXM_Memo->textCursor().position();
    QTextCursor cursor(EXM_Memo->document());
    // Replacing the whole document through one cursor makes a single undo step.
    cursor.select(QTextCursor::Document);
    cursor.insertText(QString::fromStdString(fixed.text));
    // Positions stay valid because each fix replaces hexadecimal digits with the same number of
    // digits.
    cursor.setPosition(position);
    EXM_Memo->setTextCursor(cursor);
    // Decodes now instead of after the delay; refresh also stops the timer that the edit just
    // started.
    Decoded->refresh();

    const auto count = static_cast<int>(fixed.fixes.size());
    QString report = count == 1 ? QStringLiteral("Fixed 1 checksum:")
                                : QStringLiteral("Fixed %1 checksums:").arg(count);
    // At most kFixesListed fixes are named; for example, 25 fixes give 20 lines and then "... and
    // 5 more".
    for (int i = 0; i < count && i < kFixesListed; ++i) {
        const protocol::ChecksumFix& f = fixed.fixes[static_cast<std::size_t>(i)];
        // Two uppercase digits, so 0x0a shows as 0A.
        const auto hex = [](unsigned b) { return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper(); };
        // f.first counts from 0, and the report counts from 1: first 4 with length 3 reads "bytes
        // 5-7".
        report += QStringLiteral("\nbytes %1-%2: %3 -> %4")
                      .arg(f.first + 1)
                      .arg(f.first + f.length)
                      .arg(hex(f.was), hex(f.now));
    }
    if (count > kFixesListed) report += QStringLiteral("\n... and %1 more").arg(count - kFixesListed);
    // The status bar shows only the headline, and the full list goes to a message box.
    StatusBar->showMessage(report.section(QLatin1Char('\n'), 0, 0));
    prompts_.message(report, QStringLiteral("Fix checksums"));
}

}  // namespace kq7::tools

#include "tools/ex_edit_form.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include "files/text_file.h"
#include "protocol/message_check.h"
#include "tools/decoded_view.h"
#include "tools/message_memo.h"
#include "ui/prompts.h"

namespace kq7::tools {

namespace {

const QString kOpenFilter = QStringLiteral(
    "KQ-7Editrﾌｧｲﾙ(*.KQS) (*.KQS *.kqs);;ﾃｷｽﾄﾌｧｲﾙ(*.TXT) (*.TXT *.txt);;すべてのﾌｧｲﾙ(*.*) (*)");
const QString kSaveFilter = QStringLiteral(
    "KQ-7Editorﾌｧｲﾙ(*.KQS) (*.KQS *.kqs);;ﾃｷｽﾄﾌｧｲﾙ(*.TXT) (*.TXT *.txt);;すべてのﾌｧｲﾙ(*.*) (*)");
const QString kSaved = QStringLiteral("を保存しました．");
const QString kOpened = QStringLiteral("をオープンしました．");
const QString kUnsaved = QStringLiteral("テキストが保存されていません．\n保存しますか？");
constexpr int kDecodedHeight = 150;
constexpr int kFixesListed = 20;  // changes named one by one in the report

std::filesystem::path toPath(const QString& s) { return std::filesystem::path(s.toStdString()); }

}  // namespace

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
    StatusMemo->setPlainText(QString::fromUtf8(protocol::typed_text::kExample.data(),
                                               static_cast<int>(protocol::typed_text::kExample.size())) +
                             '\n' +
                             QString::fromUtf8(protocol::typed_text::kLimit.data(),
                                               static_cast<int>(protocol::typed_text::kLimit.size())));
    StatusMemo->hide();

    auto makeButton = [this](QPushButton*& button, const char* name, const QString& caption) {
        button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        button->setFixedWidth(145);
    };
    makeButton(Sending, "Sending", QStringLiteral("Send"));
    Sending->setToolTip(QStringLiteral("ｼｽﾃﾑｴｸｽｸﾙｰｼﾌﾞﾒｯｾｰｼﾞの送信"));
    Sending->hide();
    makeButton(Open, "Open", QStringLiteral("Open"));
    Open->setEnabled(false);
    makeButton(FileSaveAs, "FileSaveAs", QStringLiteral("Save As"));
    makeButton(SAVE, "SAVE", QStringLiteral("Save"));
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
    setFixedSize(637, 405 + kDecodedHeight + 24);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(QStringLiteral("元に戻す(&Z)"), this, &TExEditForm::EditUndoClick);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(QStringLiteral("切り取り(&T)"), this, &TExEditForm::EditCutClick);
    PopupMenu1->addAction(QStringLiteral("コピー(&C)"), this, &TExEditForm::EditCopyClick);
    PopupMenu1->addAction(QStringLiteral("貼り付け(&P)"), this, &TExEditForm::EditPasteClick);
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
    EXM_Memo->setMaxLength(kSendModeLimit);
    EXM_Memo->setWantReturns(false);
    EXM_Memo->clear();
    EXM_Memo->setPlainText(QStringLiteral("F0 F7"));
    EXM_Memo->document()->setModified(false);
}

void TExEditForm::finishSendMode() {
    EXM_Memo->setMaxLength(0);
    EXM_Memo->setWantReturns(true);
    StatusMemo->hide();
    Sending->hide();
    Open->setEnabled(false);
    typed_.clearSendRequest();
}

void TExEditForm::prepareViewMode(const QString& receivedText) {
    EXM_Memo->setAttribute(Qt::WA_InputMethodEnabled, true);
    EXM_Memo->clear();
    EXM_Memo->setPlainText(receivedText);
    EXM_Memo->document()->setModified(false);
}

void TExEditForm::finishViewMode() {
    EXM_Memo->clear();
    EXM_Memo->setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TExEditForm::SendingClick() {
    const protocol::TypedMessageCheck check = protocol::checkTypedMessage(EXM_Memo->toPlainText().toStdString());
    StatusMemo->clear();
    for (const auto& line : check.report) StatusMemo->appendPlainText(QString::fromStdString(line));
    if (!check.ok || !typed_.store(check.bytes)) return;
    typed_.requestSend();
    close();
}

void TExEditForm::askToSaveUnsavedText() {
    if (EXM_Memo->document()->isModified() && prompts_.askYesNo(kUnsaved, ui::QuestionIcon::Question))
        SAVEClick();
}

void TExEditForm::OpenClick() {
    const QString path = ui::chooseOpenFile(
        prompts_, {.filter = kOpenFilter, .fileName = kNewFileName, .defaultSuffix = {}},
        [this] { askToSaveUnsavedText(); });
    if (!path.isEmpty()) openFile(path);
}

bool TExEditForm::openFile(const QString& path) {
    const files::TextRead read = files::readTextFile(toPath(path));
    if (!read) {
        prompts_.error(QString::fromStdString(read.error));
        return false;
    }
    EXM_Memo->setPlainText(QString::fromStdString(*read.text));
    // The opened file becomes the one Save writes to, so Save never overwrites a
    // different file than the one on screen.
    currentFileName_ = path;
    setWindowTitle(path);
    StatusBar->showMessage(path + kOpened);
    EXM_Memo->document()->setModified(false);
    fileNamed_ = true;
    return true;
}

bool TExEditForm::writeTo(const QString& path) {
    const files::TextWrite written = files::writeTextFile(toPath(path), EXM_Memo->toPlainText().toStdString());
    if (written.error) {
        prompts_.error(QString::fromStdString(*written.error));
        return false;
    }
    StatusBar->showMessage(path + kSaved);
    EXM_Memo->document()->setModified(false);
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
        prompts_, {.filter = kSaveFilter, .fileName = QFileInfo(currentFileName_).fileName(), .defaultSuffix = {}});
    if (path.isEmpty() || !writeTo(path)) return;
    currentFileName_ = path;
    setCaptionFromCurrentFile();
    fileNamed_ = true;
}

void TExEditForm::CloseBtClick() { close(); }

void TExEditForm::reject() { close(); }

void TExEditForm::FormCloseQuery() { askToSaveUnsavedText(); }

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
    if (fileNamed_) SAVE->setEnabled(true);
}

}  // namespace kq7::tools

namespace kq7::tools {

void TExEditForm::FixChecksumsClick() {
    const protocol::ChecksumFixes fixed = protocol::fixChecksums(EXM_Memo->toPlainText().toStdString());
    if (fixed.fixes.empty()) {
        StatusBar->showMessage(QStringLiteral("No checksum needed fixing."));
        return;
    }
    // One undoable edit; only hexadecimal digits change, so the cursor keeps its place.
    const int position = EXM_Memo->textCursor().position();
    QTextCursor cursor(EXM_Memo->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(QString::fromStdString(fixed.text));
    cursor.setPosition(position);
    EXM_Memo->setTextCursor(cursor);
    Decoded->refresh();

    const auto count = static_cast<int>(fixed.fixes.size());
    QString report = count == 1 ? QStringLiteral("Fixed 1 checksum:")
                                : QStringLiteral("Fixed %1 checksums:").arg(count);
    for (int i = 0; i < count && i < kFixesListed; ++i) {
        const protocol::ChecksumFix& f = fixed.fixes[static_cast<std::size_t>(i)];
        const auto hex = [](unsigned b) { return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper(); };
        report += QStringLiteral("\nbytes %1-%2: %3 -> %4")
                      .arg(f.first + 1)
                      .arg(f.first + f.length)
                      .arg(hex(f.was), hex(f.now));
    }
    if (count > kFixesListed) report += QStringLiteral("\n... and %1 more").arg(count - kFixesListed);
    StatusBar->showMessage(report.section(QLatin1Char('\n'), 0, 0));
    prompts_.message(report, QStringLiteral("Fix checksums"));
}

}  // namespace kq7::tools

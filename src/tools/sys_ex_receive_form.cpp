/*
 * The dialog has a fixed size, and its two counters are set from outside through the showByteCount
 * and showMessageCount slots. The complete button zeroes both counters, raises receiveComplete_
 * and accepts. Cancel zeroes them and rejects without touching the flag. The flag stays raised
 * across showings until clearReceiveComplete is called, so a caller clears it before a run and
 * reads it once the dialog has closed.
 */
#include "tools/sys_ex_receive_form.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <algorithm>
#include <QLabel>
#include <QPushButton>

namespace kq7::tools {

namespace {
constexpr int kTitleBarButtons = 120;  // a title bar's icon and its three buttons, with room
}

TSysExReceiveForm::TSysExReceiveForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TSysExReceiveForm"));
    setWindowTitle(QCoreApplication::translate("TSysExReceiveForm", "System Exclusive Message 受信..."));
    setModal(true);
    // This gives a frame with only a title and a close button; the size itself is fixed by
    // setFixedSize below.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Label1 = new QLabel(QStringLiteral("0"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setMinimumWidth(90);
    QFont big = Label1->font();
    // The counts use a bold font 1.5 times the label's size: 10 points become 15.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    Label1->setFont(big);
    Label2 = new QLabel(QCoreApplication::translate("TSysExReceiveForm", "バイト受信"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    MessageCount = new QLabel(QStringLiteral("0"), this);
    MessageCount->setObjectName(QStringLiteral("MessageCount"));
    MessageCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MessageCountLabel = new QLabel(QCoreApplication::translate("TSysExReceiveForm", "メッセージ"), this);
    MessageCountLabel->setObjectName(QStringLiteral("MessageCountLabel"));
    MessageCountLabel->setBuddy(MessageCount);
    complete = new QPushButton(QCoreApplication::translate("TSysExReceiveForm", "完了"), this);
    complete->setObjectName(QStringLiteral("complete"));
    // Enter in the dialog presses complete.
    complete->setDefault(true);
    SysExReceive_Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    SysExReceive_Cancel->setObjectName(QStringLiteral("SysExReceive_Cancel"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 20, 20, 16);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(16);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(MessageCount, 1, 0);
    grid->addWidget(MessageCountLabel, 1, 1);
    grid->addWidget(complete, 2, 0);
    grid->addWidget(SysExReceive_Cancel, 2, 1);
    // Wide enough for the whole caption beside the title bar's icon and buttons.
    QFont titleFont = font();
    titleFont.setBold(true);
    // This is the caption's width in a bold font plus room for the title bar's controls. A
    // 200-pixel caption gives 320, which beats the 260 floor.
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarButtons;
    // The layout's own size hint is grown to at least that width and 110 high, then fixed.
    setFixedSize(sizeHint().expandedTo(QSize(std::max(260, titleWidth), 110)));

    connect(complete, &QPushButton::clicked, this, &TSysExReceiveForm::completeClick);
    connect(SysExReceive_Cancel, &QPushButton::clicked, this, &TSysExReceiveForm::SysExReceive_CancelClick);
}

QString TSysExReceiveForm::byteCountText() const { return Label1->text(); }

QString TSysExReceiveForm::messageCountText() const { return MessageCount->text(); }

void TSysExReceiveForm::showByteCount(qsizetype bytes) { Label1->setText(QString::number(bytes)); }

void TSysExReceiveForm::showMessageCount(qsizetype messages) { MessageCount->setText(QString::number(messages)); }

void TSysExReceiveForm::completeClick() {
    Label1->setText(QStringLiteral("0"));
    MessageCount->setText(QStringLiteral("0"));
    // The flag is set before accept(), so a caller reading it after the dialog closes sees it.
    receiveComplete_ = true;
    accept();
}

void TSysExReceiveForm::SysExReceive_CancelClick() {
    Label1->setText(QStringLiteral("0"));
    MessageCount->setText(QStringLiteral("0"));
    reject();
}

}  // namespace kq7::tools

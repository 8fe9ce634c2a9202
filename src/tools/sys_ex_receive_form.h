#pragma once
// TSysExReceiveForm: shown while the program listens for system-exclusive messages;
// counts the bytes and the messages received. "完了" hands them on.

#include <QDialog>

class QLabel;
class QPushButton;

namespace kq7::tools {

class TSysExReceiveForm : public QDialog {
    Q_OBJECT
public:
    explicit TSysExReceiveForm(QWidget* parent = nullptr);

    bool receiveComplete() const { return receiveComplete_; }
    void clearReceiveComplete() { receiveComplete_ = false; }
    QString byteCountText() const;
    QString messageCountText() const;

public Q_SLOTS:
    void showByteCount(qsizetype bytes);
    void showMessageCount(qsizetype messages);
    void completeClick();
    void SysExReceive_CancelClick();

private:
    bool receiveComplete_ = false;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* MessageCount = nullptr;
    QLabel* MessageCountLabel = nullptr;
    QPushButton* complete = nullptr;
    QPushButton* SysExReceive_Cancel = nullptr;
};

}  // namespace kq7::tools

#pragma once
// The memo of the message text window: a plain-text editor that can be limited to a
// number of characters and told to ignore the Enter key. Pasted text with a very long line
// is laid out as messages, 16 bytes a line.

#include <QPlainTextEdit>

namespace kq7::tools {

class MessageMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MessageMemo(QWidget* parent = nullptr);

    void setMaxLength(int characters);  // 0 = no limit
    int maxLength() const { return maxLength_; }
    void setWantReturns(bool want) { wantReturns_ = want; }
    bool wantReturns() const { return wantReturns_; }

Q_SIGNALS:
    void laidOut();  // pasted text was laid out anew

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int room() const;  // characters that may still be added (replacing the selection)

    int maxLength_ = 0;
    bool wantReturns_ = true;
};

}  // namespace kq7::tools

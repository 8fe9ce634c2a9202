/*
 * Typing and pasting are capped at maxLength_ characters through room(), which both handlers
 * consult. Enter is passed on to the dialog when returns are not wanted. A paste that
 * protocol::hasLineLongerThan flags is rewritten by layOutAsMessages before insertion, and laidOut
 * is then emitted.
 */
#include "tools/message_memo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include "protocol/typed_message.h"

namespace kq7::tools {

MessageMemo::MessageMemo(QWidget* parent) : QPlainTextEdit(parent) {}

// A negative limit becomes 0, which room() reads as no limit.
void MessageMemo::setMaxLength(int characters) { maxLength_ = characters < 0 ? 0 : characters; }

int MessageMemo::room() const {
    if (maxLength_ == 0) return INT_MAX;
    const QTextCursor c = textCursor();
    const int length = document()->characterCount() - 1;  // without the closing paragraph mark
    // The selection will be replaced, so it counts as free space: with a limit of 10, 10
    // characters typed and 3 selected, room is 3.
    return maxLength_ - length + (c.selectionEnd() - c.selectionStart());
}

void MessageMemo::keyPressEvent(QKeyEvent* event) {
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && !wantReturns_) {
        event->ignore();  // lets the dialog see it; the dialog has no default button
        return;
    }
    const QString text = event->text();
    // Only a return or printable text is stopped at the limit; arrows, Backspace and Delete still
    // work in a full memo.
    const bool inserts = isReturn || (!text.isEmpty() && text.at(0).isPrint());
    if (inserts && room() < 1) return;
    QPlainTextEdit::keyPressEvent(event);
}

void MessageMemo::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return;
    QString text = source->text();
    const int space = room();
    if (space <= 0) return;
    if (text.size() > space) text.truncate(space);
    const std::string utf8 = text.toStdString();
    const bool layOut = protocol::hasLineLongerThan(utf8);
    if (layOut) text = QString::fromStdString(protocol::layOutAsMessages(utf8));
    insertPlainText(text);
    if (layOut) Q_EMIT laidOut();
}

}  // namespace kq7::tools

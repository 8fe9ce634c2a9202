/*
 * Shows what the source editor's text decodes to, one line per message. Each edit marks the view
 * stale and, while it is visible, restarts a single-shot timer, so decoding runs kDelayMs after
 * typing stops. Showing the view decodes at once if the text changed while it was hidden or if the
 * starting algorithm differs from the last decode. refresh reads whole lines up to kMaxCharacters,
 * decodes at most kMaxLines messages and adds a note when either bound is reached. It then tints
 * the lines of messages that are not well formed.
 */
#include "tools/decoded_view.h"

#include <QCoreApplication>

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include "forms/control_texts.h"
#include "model/algorithms.h"
#include "model/decoder.h"

namespace kq7::tools {

// Watches `source` from construction onward; the timer and the textChanged connection are the only
// ways a decode starts, apart from showing the view or calling refresh directly.
DecodedView::DecodedView(QPlainTextEdit* source, QWidget* parent) : QPlainTextEdit(parent), source_(source) {
    setObjectName(QStringLiteral("DecodedView"));
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setUndoRedoEnabled(false);
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    setFont(font);

    delay_ = new QTimer(this);
    delay_->setSingleShot(true);
    delay_->setInterval(kDelayMs);
    connect(delay_, &QTimer::timeout, this, &DecodedView::refresh);
    connect(source_, &QPlainTextEdit::textChanged, this, &DecodedView::textChanged);
}

void DecodedView::textChanged() {
    // The text is marked stale even while hidden; a hidden view starts no timer and leaves the
    // catching up to showEvent.
    stale_ = true;
    if (isVisible()) delay_->start();
}

void DecodedView::showEvent(QShowEvent* event) {
    QPlainTextEdit::showEvent(event);
    // The patch may have another algorithm than when the view was last shown.
    if (stale_ || startAlgorithm() != decodedWith_) refresh();
}

int DecodedView::startAlgorithm() const {
    // A missing callback, or a value outside 0 to kAlgorithmCount-1, falls back to kNoAlgorithm.
    const int type = algorithm_ ? algorithm_() : model::kNoAlgorithm;
    return type >= 0 && type < model::kAlgorithmCount ? type : model::kNoAlgorithm;
}

void DecodedView::refresh() {
    // Stopping the timer keeps a direct call, such as the one after fixing checksums, from being
    // followed by a second, identical decode.
    delay_->stop();
    stale_ = false;
    // Whole lines up to the bound; the line that crosses it is cut there.
    QString text;
    bool cut = false;
    for (QTextBlock block = source_->document()->begin(); block.isValid(); block = block.next()) {
        // block.length() counts the block's separator, so the check includes the '\n' added below.
        // For example, with 262140 characters taken and a 10-long block, only 4 characters of it
        // are read.
        if (text.size() + block.length() > kMaxCharacters) {
            text += block.text().left(kMaxCharacters - static_cast<int>(text.size()));
            cut = true;
            break;
        }
        text += block.text();
        text += '\n';
    }
    const std::string utf8 = text.toStdString();
    const forms::WindowControlTexts texts;
    // Recorded so that showEvent can tell when the patch's algorithm has changed since this
    // decode.
    decodedWith_ = startAlgorithm();
    model::Decoder decoder(decodedWith_, &texts);
    std::size_t read = 0;
    // `read` reports how many bytes the decoder consumed; a count short of the whole text means
    // the kMaxLines bound stopped it.
    const auto lines = decoder.decodeText(utf8, kMaxLines, &read);

    QString shown;
    for (const auto& m : lines) {
        shown += QString::fromStdString(model::decodedLine(m));
        shown += '\n';
    }
    // Only one note is added, and the message bound takes precedence over the character cut; "(no
    // message)" appears only when neither bound was reached.
    if (read < utf8.size())
        shown += QCoreApplication::translate("DecodedView", "(only the first %1 messages are shown; the text goes on)").arg(lines.size());
    else if (cut)
        shown += QCoreApplication::translate("DecodedView", "(only the first %1 characters are read; the text goes on)").arg(kMaxCharacters);
    else if (lines.empty())
        shown = QCoreApplication::translate("DecodedView", "(no message)");
    // Trimming drops the final line break so that no empty block trails the last decoded line.
    setPlainText(shown.trimmed());

    // Lines of messages that are not well formed stand out.
    QList<QTextEdit::ExtraSelection> marks;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].wellFormed()) continue;
        QTextEdit::ExtraSelection mark;
        // Block i is taken to be message i, which holds while each decoded message fills exactly
        // one line of the shown text.
        mark.cursor = QTextCursor(document()->findBlockByNumber(static_cast<int>(i)));
        mark.format.setBackground(QColor(255, 225, 225));
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks.append(mark);
    }
    setExtraSelections(marks);
}

}  // namespace kq7::tools

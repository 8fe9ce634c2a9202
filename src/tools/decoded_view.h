#pragma once
// The message window's decoded view: one line per message of the text being edited,
// saying whether it is a well-formed message of the unit and what it sets; the lines of
// messages that are not well formed are marked. It follows the text a moment after
// typing stops, and reads at most the first kMaxCharacters of a long text and kMaxLines
// messages, so that a huge reception never slows typing down.

#include <QPlainTextEdit>
#include <functional>

class QTimer;

namespace kq7::tools {

class DecodedView : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 250;
    static constexpr int kMaxCharacters = 256 * 1024;
    static constexpr int kMaxLines = 2000;

    // Follows the text of `source`.
    explicit DecodedView(QPlainTextEdit* source, QWidget* parent = nullptr);

    // The algorithm a text starts with until it sets one (the current patch's).
    void setAlgorithmSource(std::function<int()> algorithm) { algorithm_ = std::move(algorithm); }

    // Decodes the source's text now.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void textChanged();

    QPlainTextEdit* source_;
    int startAlgorithm() const;

    QTimer* delay_ = nullptr;
    bool stale_ = true;  // the text changed while the view was hidden
    std::function<int()> algorithm_;
    int decodedWith_ = -1;  // the algorithm the shown lines started from
};

}  // namespace kq7::tools

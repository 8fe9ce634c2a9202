/*
 * Builds the patch name window: a painted 10 × 10 table of the characters a name may hold, an edit
 * box limited to the name length, and a read-only black-and-green report pane. OK runs
 * model::checkPatchName on the typed text, writes the padded name back into the box and shows each
 * report line translated. Only when the check accepts does it keep the result in name_ and accept
 * the dialog. transmitShown runs the same check on the current text without touching the window.
 */
#include "settings/patch_name_form.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "ui/translated_text.h"

namespace kq7::settings {

namespace {

constexpr int kCell = 20;
constexpr int kTableSide = 10 * kCell + 4;  // 204: ten cells and the closing lines

// The character table, drawn column by column: entry 10c + r in column c, row r.
class CharacterTable : public QWidget {
public:
    explicit CharacterTable(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("PaintBox1"));
        setFixedSize(kTableSide, kTableSide);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::black);
        for (int i = 0; i <= 10; ++i) {
            // Eleven lines each way close all ten cells; the grid ends at 200, inside the
            // 204-pixel widget.
            p.drawLine(i * kCell, 0, i * kCell, 10 * kCell);
            p.drawLine(0, i * kCell, 10 * kCell, i * kCell);
        }
        for (int c = 0; c < 10; ++c)
            for (int r = 0; r < 10; ++r)
                p.drawText(QRect(c * kCell + 1, r * kCell + 1, kCell - 1, kCell - 1), Qt::AlignCenter,
                           TPatchNameForm::tableEntry(10 * c + r));
    }
};

}  // namespace

QString TPatchNameForm::tableEntry(int k) {
    // last is the offset of the final usable character from the first; entries after it up to 99
    // show a placeholder dot.
    const int last = static_cast<int>(model::kPatchNameLast - model::kPatchNameFirst);
    // Outside 0..99 the entry is an empty string, so nothing is drawn for it.
    if (k < 0 || k > 99) return {};
    return k <= last ? QString(QChar(static_cast<char16_t>(model::kPatchNameFirst + k))) : QCoreApplication::translate("TPatchNameForm", "・");
}

TPatchNameForm::TPatchNameForm(QWidget* parent)
    : SettingsForm("TPatchNameForm", QStringLiteral("PATCH NAME"), {613, 258}, parent) {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    panelLayout->addWidget(new CharacterTable(panel));
    auto* tableCaption = label("Label1", QCoreApplication::translate("TPatchNameForm", "図．使用できる文字一覧\n\t\t(原則 １バイト文字入力!)"));

    auto* instruction = label("Label2", QCoreApplication::translate("TPatchNameForm", "PATCH NAME を入力して下さい．１３文字まで入力できます．"));
    // The box starts with a default name and cannot take more characters than the model's name
    // length.
    edit_ = new QLineEdit(QStringLiteral("Untitle1"), this);
    edit_->setObjectName(QStringLiteral("PN_Edit"));
    edit_->setMaxLength(model::kPatchNameLength);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(21);
    edit_->setFont(arial);
    instruction->setBuddy(edit_);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("PN_Memo"));
    memo_->setReadOnly(true);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = memo_->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, QColor(0, 255, 0));
    memo_->setPalette(pal);
    // Tab stops four blanks wide, so tab-indented report lines line up.
    memo_->setTabStopDistance(memo_->fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 4);
    memo_->appendPlainText(QCoreApplication::translate("TPatchNameForm", "現在のPATCHのNAMEを変更します．"));

    auto* ok = button("OK", QStringLiteral("OK"));
    auto* cancel = button("CANCEL", QStringLiteral("CANCEL"));
    connect(ok, &QPushButton::clicked, this, &TPatchNameForm::OKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(panel, 0, Qt::AlignLeft);
    left->addWidget(tableCaption);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(instruction);
    right->addWidget(edit_);
    right->addWidget(memo_, 1);
    right->addLayout(okCancelBox(ok, cancel, Qt::Horizontal));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 8, 6, 8);
    layout->setSpacing(6);
    layout->addLayout(left);
    layout->addLayout(right, 1);
}

void TPatchNameForm::transmitShown(model::MessageSink& sink) const {
    // toStdString gives the UTF-8 text the check takes. Nothing is shown, and name_ is left as it
    // is.
    const model::PatchNameCheck check = model::checkPatchName(edit_->text().toStdString());
    if (check.accepted) model::sendPatchName(check, sink);
}

void TPatchNameForm::OKClick() {
    memo_->clear();
    model::PatchNameCheck check = model::checkPatchName(edit_->text().toStdString());
    // The box shows the padded form even when the check refuses it, so the user sees exactly what
    // was checked.
    edit_->setText(QString::fromStdString(check.padded));
    for (const std::string& line : check.report)
        memo_->appendPlainText(ui::translatedLine("PatchNameCheck", line, model::patch_name_text::kTranslatedPieces));
    if (!check.accepted) {
        // The first wrong position in view, not the last line of the report.
        QTextCursor first = memo_->document()->find(QStringLiteral("NO! : "));
        if (!first.isNull()) {
            first.clearSelection();
            memo_->setTextCursor(first);
            memo_->ensureCursorVisible();
        }
        return;
    }
    // name_ changes only on an accepted check, so after a refused OK, transmit() still sends the
    // last accepted name.
    name_ = std::move(check);
    acceptSettings();
}

}  // namespace kq7::settings

/*
 * Builds the two pages of the sound-create wizard as fixed-size dialogs, and the table of
 * effect-block lists that page 2 shows. Page 1 asks where the sound starts with a radio group;
 * page 2 asks for an algorithm type with a drop-down whose choice fills a bold name panel and a
 * wrapped block list. Each page records its answer and sets its accepted flag only in its Next or
 * OK slot, so a caller can tell a confirmed page from one that was closed; clearAccepted resets
 * the flag for the next run.
 */
#include "app/sound_create_forms.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "ui/dialog_buttons.h"
#include "ui/radio_group.h"
#include "ui/drop_down.h"
#include "ui/qt_text.h"
#include "model/algorithms.h"

namespace kq7::app {

using ui::qs;

namespace {

// clang-format off
constexpr std::array<std::string_view, model::kAlgorithmCount> kBlockLists{
    /*  0 */ "COMPRESSOR/LIMITER , WAH , PREAMP/SP.SIM ,\n 4BAND EQ , NS.SUPRESSOR , MOD , DELAY , CHORUS , REVERB",
    /*  1 */ "COMPRESSOR/LIMITER , SFX , PREAMP/SP.SIM ,\n WAH , 4BAND EQ , NS.SUPRESSOR , DELAY , CHORUS , REVERB",
    /*  2 */ "COMPRESSOR/DEFRETTER , OCTAVE , PREAMP/SP.SIM ,\n DISTORSION , 4BAND EQ , NS.SUPRESSOR , DELAY , MOD , REVERB",
    /*  3 */ "ACOUSTIC PROCESSOR , COMPRESSOR/LIMITER , PREAMP/SP.SIM ,\n AFB , NS.SUPRESSOR , 2X2 CHORUS , REVERB",
    /*  4 */ "RING MODULATOR , 4BAND EQ , NS.SUPRESSOR ,\n PITCH SHIFTER , MOD , DELAY CHORUS , TREMOLO/PAN , REVERB",
    /*  5 */ "4BADN EQ , OVER DRIVE , ROTARY , NS.SUPRESSOR , REVERB",
    /*  6 */ "COMPRESSOR/LIMITER , DE-ESSER , 4BAND EQ ,\n ENHANCER , NS.SUPRESSOR , MOD , DELAY , CHORUS , REVERB",
    /*  7 */ "VOCODER , NS.SUPRESSOR , CHORUS , REVERB",
    /*  8 */ "VOICE TRANSFORM , CHORUS , REVERB",
    /*  9 */ "3BAND ISOLATOR , MOD , DELAY",
    /* 10 */ "4BAND EQ , LOFI BOX , NS.SUPRESSOR",
    /* 11 */ "4BAND EQ , REVERB , DELAY",
    /* 12 */ "4BAND EQ , CHORUS , REVERB",
    /* 13 */ "4BAND EQ , REVERB , GATE",
    /* 14 */ "4BAND EQ , RSS 2ch PROCESSOR",
    /* 15 */ "4BAND EQ , DELAY",
    /* 16 */ "4BAND EQ , CHORUS",
    /* 17 */ "4BAND EQ , REVERB",
    /* 18 */ "4BAND EQ , FLANGER , RSS PANNER",
    /* 19 */ "4BAND EQ , DELAY",
    /* 20 */ "4BAND EQ , MUTI TAP DELAY",
    /* 21 */ "TAPE ECHO201",
    /* 22 */ "MIC CONV , BCF , DISTANCE , LIMITER",
    /* 23 */ "SPACE CHORUS , 4BAND EQ",
    /* 24 */ "DELAY , FLANGER , 4BAND EQ",
    /* 25 */ "DELAY , PHASER , 4BAND EQ",
    /* 26 */ "DELAY , CHORUS , 4BAND EQ",
    /* 27 */ "STEREO PS DLY , 4BAND EQ",
    /* 28 */ "COMPRESSOR/LIMITER , NS.SUPRESSOR , ENHANCER , 4BAND EQ , DELAY",
    /* 29 */ "COMPRESSOR/LIMITER , NS.SUPRESSOR , ENHANCER , GRAPHIC EQ , DELAY",
    /* 30 */ "HUM CANCELER , NS.SUPRESSOR",
    /* 31 */ "VOCAL CANCELER , NS.SUPRESSOR , 4BAND EQ",
    /* 32 */ "4BAND EQ , REVERB",
    /* 33 */ "4BAND EQ , CHORUS , REVERB",
    /* 34 */ "4BAND EQ , DELAY , REVERB",
    /* 35 */ "4BAND EQ , DELAY , CHORUS",
};
// clang-format on

// Page 2: the block list stands at (140, 60), right after its caption at (24, 60).
constexpr int kMargin = 24;
// The block list's left edge also bounds its caption: fitToWidth squeezes the caption into 140 -
// 24 = 116 pixels.
constexpr int kBlockListLeft = 140;
constexpr int kBlockListTop = 60;

// Narrows the label's font, keeping its height, until its text fits in `width` pixels.
void fitToWidth(QLabel& label, int width) {
    QFont font = label.font();
    // Narrows in steps of 5 from 100 down to 50; if even 50 does not fit, the font stays at
    // stretch 50.
    for (int stretch = 100; stretch >= 50; stretch -= 5) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(label.text()) <= width) break;
    }
    label.setFont(font);
    // The label takes the text's width at the chosen stretch, so its right edge falls where the
    // text ends rather than at the width given.
    label.resize(QFontMetrics(font).horizontalAdvance(label.text()), label.sizeHint().height());
}

}  // namespace

std::string_view algorithmBlockList(int type) {
    // Types outside the table, such as -1, give an empty view instead of an index past the array.
    return model::isValidAlgorithm(type) ? kBlockLists[static_cast<std::size_t>(type)] : std::string_view{};
}

TSoundCreateForm1::TSoundCreateForm1(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TSoundCreateForm1"));
    setWindowTitle(QCoreApplication::translate("TSoundCreateForm", "パッチの選択"));
    setFixedSize(295, 129);

    selectPatch_ = new ui::RadioGroup(QStringLiteral("Select Patch"),
                                  {QStringLiteral("Select Patch"), QStringLiteral("KQ-7 Default")}, 1, this);
    selectPatch_->setObjectName(QStringLiteral("SelectPatch"));
    selectPatch_->setItemIndex(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->addWidget(selectPatch_);
    layout->addLayout(ui::dialogButtonRow(this, {"Next", "Next"}, &TSoundCreateForm1::NextClick, {"Cancel", "Cancel"},
                                      &TSoundCreateForm1::CancelClick));
}

void TSoundCreateForm1::NextClick() {
    // Any negative index is taken as 0, SelectPatchSource.
    source_ = std::max(selectPatch_->itemIndex(), 0);
    // accepted_ is set before accept(), so the flag is already true when exec returns.
    accepted_ = true;
    accept();
}

void TSoundCreateForm1::CancelClick() { reject(); }

TSoundCreateForm2::TSoundCreateForm2(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TSoundCreateForm2"));
    setWindowTitle(QCoreApplication::translate("TSoundCreateForm", "アルゴリズムタイプの選択"));
    setFixedSize(659, 204);

    list_ = new QComboBox(this);
    list_->setObjectName(QStringLiteral("AlgorithmType"));
    ui::setDropDownRows(*list_, 6);
    // One row per algorithm type, so a row's index is its type number.
    for (int type = 0; type < model::kAlgorithmCount; ++type) list_->addItem(qs(model::algorithmListEntry(type)));
    list_->setGeometry(kMargin, 20, list_->sizeHint().width(), list_->sizeHint().height());
    // activated fires only on the user's choice, not on setCurrentIndex; changes made in code
    // reach the labels through the explicit call below or through showEvent.
    connect(list_, &QComboBox::activated, this, &TSoundCreateForm2::AlgorithmTypeChange);

    // The name panel takes the rest of the top row; a long name goes on to a second line.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The panel begins half a margin right of the list and ends half a margin from the dialog's
    // right edge; its height, 60 - 4 - 12 = 44, stops 4 pixels above the block list's row.
    const int panelX = list_->geometry().right() + 1 + kMargin / 2;
    panel->setGeometry(panelX, 12, width() - kMargin / 2 - panelX, kBlockListTop - 4 - 12);
    label1_ = new QLabel(QStringLiteral("AlgorithmType : "), panel);
    label1_->setObjectName(QStringLiteral("Label1"));
    QFont bold = label1_->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    label1_->setFont(bold);
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label1_->setGeometry(panel->contentsRect().adjusted(6, 0, -6, 0));

    QFont small = font();
    small.setPixelSize(13);
    label3_ = new QLabel(QCoreApplication::translate("TSoundCreateForm", "使用できるエフェクト: "), this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setFont(small);
    // The caption ends where the block list begins.
    fitToWidth(*label3_, kBlockListLeft - kMargin);
    label3_->move(kMargin, kBlockListTop);
    label2_ = new QLabel(QCoreApplication::translate("TSoundCreateForm", "説明"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setFont(small);
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A list longer than the line goes on to the next line at a blank.
    label2_->setWordWrap(true);
    label2_->move(kBlockListLeft, kBlockListTop);

    auto* ok = ui::namedButton("Button1", QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto* cancel = ui::namedButton("Button2", QStringLiteral("Cancel"), this);
    connect(ok, &QPushButton::clicked, this, &TSoundCreateForm2::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &TSoundCreateForm2::Button2Click);
    const QSize size = ok->sizeHint().expandedTo(QSize(88, 0));
    // Both buttons sit 16 pixels above the bottom of the 659 x 204 page: Cancel 24 pixels from the
    // right edge, OK a button and 8 pixels further left; at width 88 OK's x is 659 - 24 - 176 - 8
    // = 451.
    ok->setGeometry(659 - 24 - 2 * size.width() - 8, 204 - 16 - size.height(), size.width(), size.height());
    cancel->setGeometry(659 - 24 - size.width(), 204 - 16 - size.height(), size.width(), size.height());

    list_->setCurrentIndex(0);
    // Fills the labels for the first type now, since setCurrentIndex does not emit activated.
    AlgorithmTypeChange();
}

void TSoundCreateForm2::selectFirst() { list_->setCurrentIndex(0); }

void TSoundCreateForm2::AlgorithmTypeChange() {
    const int type = list_->currentIndex();
    label1_->setText(qs(model::algorithmLabel(type)));
    label2_->setText(qs(algorithmBlockList(type)));
    label2_->move(kBlockListLeft, kBlockListTop);
    // The list runs from its left edge to half a margin inside the dialog, 659 - 12 - 140 = 507
    // pixels at the fixed size; heightForWidth then gives the wrapped height.
    const int width = this->width() - kMargin / 2 - kBlockListLeft;
    label2_->resize(width, label2_->heightForWidth(width));
}

void TSoundCreateForm2::Button1Click() {
    // Only a confirmed page stores the index, so algorithmType_ keeps its last accepted value, or
    // -1, otherwise.
    algorithmType_ = list_->currentIndex();
    accepted_ = true;
    accept();
}

void TSoundCreateForm2::Button2Click() { reject(); }

void TSoundCreateForm2::showEvent(QShowEvent* event) {
    // The labels describe the item the list shows, also after the list was reset.
    AlgorithmTypeChange();
    QDialog::showEvent(event);
}

}  // namespace kq7::app

/*
 * Builds the system settings windows that keep no snapshot: tuner, effects-off mode, contrast,
 * CONTROL 1/2, assign hold and category type. Contrast, assign hold and category read their
 * controls directly in values(). The effects-off, tuner and CONTROL windows copy their controls
 * into values_ only on OK, and override transmitShown() to read the controls for live sending. The
 * tuner resets itself on every showing and CONTROL on every close, in place of restoring a
 * snapshot.
 */
#include "settings/system_forms.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <span>

#include "ui/prompts.h"
#include "ui/radio_group.h"

namespace kq7::settings {

namespace {

// Converts inline literal item texts as UTF-8, for lists written here rather than kept as a model
// table.
QStringList texts(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* item : items) out << QString::fromUtf8(item);
    return out;
}

// The top and bottom margins are 2 less than the sides: the default of 10 gives 10 at the sides
// and 8 above and below, and 8 gives 8 and 6.
QVBoxLayout* column(QWidget* w, int margin = 10) {
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(margin, margin - 2, margin, margin - 2);
    layout->setSpacing(6);
    return layout;
}

}  // namespace

// ---- tuner ----------------------------------------------------------------------------

TTunerSettingForm::TTunerSettingForm(ui::Prompts& prompts, QWidget* parent)
    : SettingsForm("TTunerSettingForm", QStringLiteral("Tuner Setting"), {295, 138}, parent), prompts_(prompts) {
    QStringList pitches;
    // Eleven items, 435Hz to 445Hz, so item i stands for 435 + i Hz. reset() selects item
    // model::kTunerPitch440.
    for (int hz = 435; hz <= 445; ++hz) pitches << QStringLiteral("%1Hz").arg(hz);
    pitch_ = list("Pitch_Select", pitches);
    pitch_->setMaxVisibleItems(5);
    auto* pitchLabel = label("Label1", QStringLiteral("Pitch Select"));
    pitchLabel->setBuddy(pitch_);

    // Index 0 mutes and index 1 enables the level entry; TunerLevelClick follows every change.
    tunerLevel_ = new ui::RadioGroup(QStringLiteral("Tuner Level"), {QStringLiteral("Mute"), QStringLiteral("Set a level")},
                                     1, this);
    tunerLevel_->setObjectName(QStringLiteral("TunerLevel"));
    connect(tunerLevel_, &ui::RadioGroup::itemChanged, this, &TTunerSettingForm::TunerLevelClick);
    // The level runs 1..model::kTunerLevelMax. Its edit, the spin box's own line edit named Level,
    // is fetched so its text can be read and reset directly.
    upDown_ = upDown("UpDown1", "Level", 1, model::kTunerLevelMax);
    level_ = upDown_->findChild<QLineEdit*>(QStringLiteral("Level"));

    auto* ok = button("OK", QStringLiteral("OK"));
    auto* cancel = button("Cancel", QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &TTunerSettingForm::OKClick);
    connect(cancel, &QPushButton::clicked, this, &TTunerSettingForm::CancelClick);

    auto* layout = column(this);
    auto* top = new QGridLayout;
    top->addWidget(pitchLabel, 0, 0);
    top->addWidget(pitch_, 1, 0, Qt::AlignTop);
    // The radio group spans rows 0-2 of column 1, and the up-down sits bottom-aligned in row 2 of
    // column 2.
    top->addWidget(tunerLevel_, 0, 1, 3, 1);
    top->addWidget(upDown_, 2, 2, Qt::AlignBottom);
    top->setColumnStretch(0, 1);
    layout->addLayout(top);
    layout->addStretch();
    layout->addLayout(okCancelBox(ok, cancel, Qt::Horizontal));
    // Starts in the same state that every showing resets to.
    reset();
}

// Sets the default pitch, Mute and level 1. It sets both the spin box and its edit text so the two
// agree, and the final call disables the level entry for Mute.
void TTunerSettingForm::reset() {
    pitch_->setCurrentIndex(model::kTunerPitch440);
    tunerLevel_->setItemIndex(0);
    upDown_->setValue(1);
    level_->setText(QStringLiteral("1"));
    TunerLevelClick();
}

// Resets before the base handling, so whatever SettingsForm does on showing already sees the
// default state.
void TTunerSettingForm::showEvent(QShowEvent* event) {
    reset();
    SettingsForm::showEvent(event);
}

void TTunerSettingForm::TunerLevelClick() {
    const bool setALevel = tunerLevel_->itemIndex() == 1;
    upDown_->setEnabled(setALevel);
    level_->setEnabled(setALevel);
}

// Returns nothing when the trimmed level text is not a whole number within 1..kTunerLevelMax. A
// muted setting skips that check and carries level 1. For example, " 7 " passes as 7, while "0"
// fails the range check.
std::optional<model::TunerSetting> TTunerSettingForm::shownValues() const {
    // Any index other than 1, including no selection, counts as mute.
    model::TunerSetting values{.pitch = pitch_->currentIndex(), .mute = tunerLevel_->itemIndex() != 1, .level = 1};
    if (!values.mute) {
        bool ok = false;
        values.level = level_->text().trimmed().toInt(&ok);
        if (!ok || values.level < 1 || values.level > model::kTunerLevelMax) return std::nullopt;
    }
    return values;
}

// Live sending silently skips an invalid level instead of sending it.
void TTunerSettingForm::transmitShown(model::MessageSink& sink) const {
    if (const auto values = shownValues()) model::sendTunerSetting(*values, sink);
}

// On an invalid level it shows an error through prompts_, puts the level back to 1 and leaves the
// window open with values_ unchanged.
void TTunerSettingForm::OKClick() {
    const auto values = shownValues();
    if (!values) {
        prompts_.message(QCoreApplication::translate("SettingsForm", "入力値が不正です。"), QCoreApplication::translate("SettingsForm", "エラー！"));
        upDown_->setValue(1);
        level_->setText(QStringLiteral("1"));
        return;
    }
    // values_ changes only here, after a valid reading.
    values_ = *values;
    acceptSettings();
}

// Clears the accepted flag itself before rejecting; the other windows' Cancel only rejects.
void TTunerSettingForm::CancelClick() {
    clearAccepted();
    reject();
}

// ---- effects-off mode -----------------------------------------------------------------

TEFFECTS_OFF_MD_Form::TEFFECTS_OFF_MD_Form(QWidget* parent)
    : SettingsForm("TEFFECTS_OFF_MD_Form", QStringLiteral("EFFECTS OFF MD Select"), {253, 90}, parent) {
    // Index 0 is MUTE and 1 is DIRECT; the group starts from the mode held in values_.
    mode_ = new ui::RadioGroup(QStringLiteral("EFFECTS OFF MD"), {QStringLiteral("MUTE"), QStringLiteral("DIRECT")}, 2,
                               this);
    mode_->setObjectName(QStringLiteral("Effects_Off_Md_Select"));
    mode_->setItemIndex(values_.mode);
    auto* ok = button("OK", QStringLiteral("OK"));
    auto* cancel = button("Cancel", QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &TEFFECTS_OFF_MD_Form::OKClick);
    connect(cancel, &QPushButton::clicked, this, &TEFFECTS_OFF_MD_Form::CancelClick);
    auto* layout = column(this, 8);
    layout->addWidget(mode_);
    layout->addLayout(okCancelBox(ok, cancel, Qt::Horizontal));
}

// Reads the buttons rather than values_; with no selection it sends mode 0.
void TEFFECTS_OFF_MD_Form::transmitShown(model::MessageSink& sink) const {
    model::sendEffectsOffSetting({.mode = std::max(mode_->itemIndex(), 0)}, sink);
}

void TEFFECTS_OFF_MD_Form::OKClick() {
    // Clamped the same way as in transmitShown, and stored before the flag is set.
    values_.mode = std::max(mode_->itemIndex(), 0);
    acceptSettings();
}

// Leaves values_ as OK last set it, and the buttons keep their clicks until setValues().
void TEFFECTS_OFF_MD_Form::CancelClick() { reject(); }

// Updates both the stored mode and the buttons, so the two agree afterwards.
void TEFFECTS_OFF_MD_Form::setValues(const model::EffectsOffSetting& values) {
    values_ = values;
    mode_->setItemIndex(values.mode);
}

// ---- contrast -------------------------------------------------------------------------

TContrastForm::TContrastForm(QWidget* parent)
    : SettingsForm("TContrastForm", QStringLiteral("CONTRAST"), {268, 87}, parent) {
    auto* caption = label("Label1", QStringLiteral("CONTRAST :"));
    // Contrast runs 1..model::kContrastMax. values() reads the spin box directly, so after Cancel
    // the spin box keeps whatever value it was given.
    upDown_ = upDown("UpDown1", "Contrast_Edit", 1, model::kContrastMax);
    caption->setBuddy(upDown_);
    auto* ok = button("OK", QStringLiteral("OK"));
    auto* cancel = button("Cancel", QStringLiteral("CANCEL"));
    // OK connects straight to acceptSettings, with no step of its own.
    connect(ok, &QPushButton::clicked, this, &TContrastForm::acceptSettings);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = column(this);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(caption);
    row->addWidget(upDown_);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    layout->addLayout(okCancelBox(ok, cancel, Qt::Horizontal));
}

model::ContrastSetting TContrastForm::values() const { return {.contrast = upDown_->value()}; }

void TContrastForm::setValues(const model::ContrastSetting& values) { upDown_->setValue(values.contrast); }

// ---- CONTROL 1/2 ----------------------------------------------------------------------

TControlForm::TControlForm(QWidget* parent)
    : SettingsForm("TControlForm", QStringLiteral("CONTROL 1/2"), {340, 150}, parent) {
    // Both combo boxes share one item list from the model table, so index i means the same
    // function in each.
    const QStringList functions = itemTexts(model::kControlFunctionNames);
    auto* group = new QGroupBox(QStringLiteral("CONTROL 1/2"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    control1_ = list("Control1", functions);
    control2_ = list("Control2", functions);
    auto* label1 = label("Label1", QStringLiteral("CONTROL 1 :"));
    auto* label2 = label("Label2", QStringLiteral("CONTROL 2 :"));
    label1->setBuddy(control1_);
    label2->setBuddy(control2_);
    auto* grid = new QGridLayout(group);
    grid->addWidget(label1, 0, 0);
    grid->addWidget(control1_, 0, 1);
    grid->addWidget(label2, 1, 0);
    grid->addWidget(control2_, 1, 1);
    // Column 1 takes the spare width, so the combo boxes widen while the labels keep their size.
    grid->setColumnStretch(1, 1);

    auto* ok = button("BitBtn1", QStringLiteral("OK"));
    auto* cancel = button("BitBtn2", QStringLiteral("CANCEL"));
    connect(ok, &QPushButton::clicked, this, &TControlForm::BitBtn1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = column(this);
    layout->addWidget(group);
    layout->addStretch();
    layout->addLayout(okCancelBox(ok, cancel, Qt::Horizontal));
}

// Live sending reads the boxes, while values_ keeps what OK last took.
void TControlForm::transmitShown(model::MessageSink& sink) const {
    model::sendControlSetting({.control1 = control1_->currentIndex(), .control2 = control2_->currentIndex()}, sink);
}

void TControlForm::BitBtn1Click() {
    // Stored on OK only, read from the boxes the same way transmitShown reads them.
    values_ = {.control1 = control1_->currentIndex(), .control2 = control2_->currentIndex()};
    acceptSettings();
}

// Every close, accepted or not, puts both boxes back on the first function, so the next showing
// starts there; values_ is left untouched.
void TControlForm::closed(bool) {
    control1_->setCurrentIndex(0);
    control2_->setCurrentIndex(0);
}

// ---- assign hold ----------------------------------------------------------------------

TAssignHoldForm::TAssignHoldForm(QWidget* parent)
    : SettingsForm("TAssignHoldForm", QStringLiteral("ASSIGN HOLD"), {292, 81}, parent) {
    // OFF is index 0 and ON is 1, the same numbers values() returns as the hold.
    hold_ = new ui::RadioGroup(QStringLiteral("ASSIGN HOLD  OFF/ON"), {QStringLiteral("OFF"), QStringLiteral("ON")}, 2,
                               this);
    hold_->setObjectName(QStringLiteral("AssignHold"));
    hold_->setItemIndex(0);
    auto* ok = button("OK", QStringLiteral("OK"));
    auto* cancel = button("BitBtn2", QStringLiteral("CANCEL"));
    connect(ok, &QPushButton::clicked, this, &TAssignHoldForm::OKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 8);
    layout->addWidget(hold_, 1);
    layout->addLayout(okCancelBox(ok, cancel, Qt::Vertical));
}

void TAssignHoldForm::OKClick() { acceptSettings(); }

// With no button chosen, the hold reads as 0 (OFF).
model::AssignHoldSetting TAssignHoldForm::values() const { return {.hold = std::max(hold_->itemIndex(), 0)}; }

void TAssignHoldForm::setValues(const model::AssignHoldSetting& values) { hold_->setItemIndex(values.hold); }

// ---- category -------------------------------------------------------------------------

TCategoryTypeForm::TCategoryTypeForm(QWidget* parent)
    : SettingsForm("TCategoryTypeForm", QStringLiteral("CATEGORY TYPE"), {343, 78}, parent) {
    // Fourteen fixed categories. values() returns the row index, from 0 for E.GUITAR to 13 for
    // ALL.
    category_ = list("CT", texts({"E.GUITAR", "A.GUITAR", "BASS", "KEYBOARD", "VOCAL", "GROOVE", "REVERB", "RSS",
                                  "STUDIO", "MASTER", "OTHERS1", "OTHERS2", "OTHERS3", "ALL"}));
    auto* caption = label("Label1", QStringLiteral("CATEGORY TYPE SELECT :"));
    caption->setBuddy(category_);
    auto* ok = button("OK", QStringLiteral("OK"));
    auto* cancel = button("CANCEL", QStringLiteral("CANCEL"));
    connect(ok, &QPushButton::clicked, this, &TCategoryTypeForm::OKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = column(this, 8);
    auto* row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(category_, 1);
    layout->addLayout(row);
    layout->addLayout(okCancelBox(ok, cancel, Qt::Horizontal));
}

void TCategoryTypeForm::OKClick() { acceptSettings(); }

// There is no setValues: the registry entry for this window has neither toSetup nor fromSetup, so
// it stays outside the unit setup.
model::CategorySetting TCategoryTypeForm::values() const { return {.category = category_->currentIndex()}; }

}  // namespace kq7::settings

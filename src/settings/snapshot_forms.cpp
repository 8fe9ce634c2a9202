/*
 * Builds the NUMBER U/D and GLOBAL SOUND SETTING windows. Both are SnapshotForms whose values()
 * read straight from the controls and whose setValues() write back to them, so the snapshot taken
 * at opening and restored after Cancel covers every control. Each track bar comes from barColumn,
 * and showValue ties it to its value box. That box shows a model function of the bar position
 * rather than the raw position. transmit() sends values() as read at the moment of the call, so OK
 * needs nothing beyond acceptSettings().
 */
#include "settings/snapshot_forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/radio_group.h"

namespace kq7::settings {

namespace {

// Writes `shown(position)` into the value box whenever the bar moves, and once now.
template <typename Shown>
void showValue(const BarColumn& c, Shown shown) {
    // The lambda captures the edit pointer and the conversion by value, so it stays valid after
    // this call returns.
    auto update = [edit = c.edit, shown](int position) { edit->setText(QString::number(shown(position))); };
    // The edit is the connection's context object, so the updates stop once the value box is
    // destroyed.
    QObject::connect(c.bar, &QSlider::valueChanged, c.edit, update);
    // Fills the box for the bar's starting position, because valueChanged fires only on later
    // changes.
    update(c.bar->value());
}

}  // namespace

// ---- NUMBER U/D -----------------------------------------------------------------------

TNumberUDForm::TNumberUDForm(QWidget* parent)
    : SnapshotForm("TNumberUDForm", QStringLiteral("NUMBER U/D MIN : MAX"), {400, 268}, parent) {
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    // Bank captures, in the same order as the columns of kBars and kEdits.
    const char* banks[] = {"PA", "PB", "UA", "UB"};
    // Object names indexed by [page][bank]: page 0 holds the MIN bars and page 1 the MAX bars.
    static const char* const kBars[2][4] = {{"UDMIN_PA_Bar", "UDMIN_PB_Bar", "UDMIN_UA_Bar", "UDMIN_UB_Bar"},
                                            {"UDMAX_PA_Bar", "UDMAX_PB_Bar", "UDMAX_UA_Bar", "UDMAX_UB_Bar"}};
    static const char* const kEdits[2][4] = {{"UDMIN_PA_Edit", "UDMIN_PB_Edit", "UDMIN_UA_Edit", "UDMIN_UB_Edit"},
                                             {"UDMAX_PA_Edit", "UDMAX_PB_Edit", "UDMAX_UA_Edit", "UDMAX_UB_Edit"}};
    for (int page = 0; page < 2; ++page) {
        const QString which = page == 0 ? QStringLiteral("MIN") : QStringLiteral("MAX");
        auto* sheet = new QWidget(pages);
        // The tabs are named TabSheet1 (MIN) and TabSheet2 (MAX).
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(page + 1));
        auto* group = new QGroupBox(QStringLiteral("NUMBER U/D ") + which, sheet);
        auto* row = new QHBoxLayout(group);
        row->setSpacing(14);
        for (int b = 0; b < 4; ++b) {
            // Every bar runs from -100 to 0 with its minimum at the top, and its scale reads 101
            // at the top down to 1 at the bottom. The value box shows model::numberUpDownShown of
            // the position rather than the position itself.
            const BarColumn c = barColumn({.bar = kBars[page][b], .edit = kEdits[page][b],
                                           .caption = QString::fromLatin1(banks[b]), .min = -100, .max = 0,
                                           .position = 0, .page = 5, .tick = 10,
                                           .scale = {QStringLiteral("101"), QStringLiteral("51"), QStringLiteral("1")}},
                                          group);
            showValue(c, model::numberUpDownShown);
            // The index page*4+b sets the order of bars_: MIN PA..UB at 0-3 and MAX PA..UB at 4-7.
            // For example, MAX UA is 1*4+2 = 6. values() and setValues() map bars_[i] to
            // positions[i] in this order.
            bars_[static_cast<std::size_t>(page * 4 + b)] = c.bar;
            row->addWidget(c.widget);
        }
        auto* sheetLayout = new QVBoxLayout(sheet);
        sheetLayout->setContentsMargins(6, 6, 6, 6);
        sheetLayout->addWidget(group);
        pages->addTab(sheet, which);
    }
    auto* ok = button("Ok_BitBtn", QStringLiteral("OK"));
    auto* cancel = button("Cancel_BitBtn", QStringLiteral("Cancel"));
    // OK only sets the accepted flag and closes; transmit() reads the bars later.
    connect(ok, &QPushButton::clicked, this, &TNumberUDForm::Ok_BitBtnClick);
    // Cancel only rejects; SnapshotForm::closed(false) then puts the snapshot back into the bars.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    // Stretch factor 1 gives the tabs all the spare width, while the OK/Cancel column keeps its
    // natural size.
    layout->addWidget(pages, 1);
    layout->addLayout(okCancelBox(ok, cancel, Qt::Vertical));
}

void TNumberUDForm::Ok_BitBtnClick() { acceptSettings(); }

model::NumberUpDownSetting TNumberUDForm::values() const {
    model::NumberUpDownSetting v;
    // Reads the raw bar positions (-100..0), not the numbers shown in the boxes.
    for (std::size_t i = 0; i < bars_.size(); ++i) v.positions[i] = bars_[i]->value();
    return v;
}

void TNumberUDForm::setValues(const model::NumberUpDownSetting& values) {
    // Each setValue moves a bar and, through showValue's connection, its value box. QSlider clamps
    // any value outside -100..0 to the range.
    for (std::size_t i = 0; i < bars_.size(); ++i) bars_[i]->setValue(values.positions[i]);
}

// ---- GLOBAL SOUND SETTING -------------------------------------------------------------

TGlobalSoundSettingForm::TGlobalSoundSettingForm(QWidget* parent)
    : SnapshotForm("TGlobalSoundSettingForm", QStringLiteral("GLOBAL SOUND SETTING"), {673, 294}, parent) {
    auto* group = new QGroupBox(QStringLiteral("GLOBAL SOUND SETTING"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    // Shared by the two level bars. OUT LEVEL and REVERB LEVEL both run -100..0 and both show
    // model::globalLevelShown.
    const QStringList levelScale{QStringLiteral("200"), QStringLiteral("100"), QStringLiteral("0")};
    const BarColumn ol = barColumn({.bar = "GSS_OL_Bar", .edit = "GSS_OL_Edit", .caption = QStringLiteral("OUT LEVEL"),
                                    .min = -100, .max = 0, .position = 0, .page = 5, .tick = 10, .scale = levelScale},
                                   group);
    // NS THRESHOLD runs -20..20, with a page step of 4 and a tick every 4.
    const BarColumn ns = barColumn({.bar = "GSS_NS_Bar", .edit = "GSS_NS_Edit", .caption = QStringLiteral("NS THRESHOLD"),
                                    .min = -20, .max = 20, .position = 0, .page = 4, .tick = 4,
                                    .scale = {QStringLiteral("20"), QStringLiteral("0"), QStringLiteral("-20 dB")}},
                                   group);
    const BarColumn rl = barColumn({.bar = "GSS_RL_Bar", .edit = "GSS_RL_Edit", .caption = QStringLiteral("REVERB LEVEL"),
                                    .min = -100, .max = 0, .position = 0, .page = 5, .tick = 10, .scale = levelScale},
                                   group);
    // BPM runs 40..250 and starts at 250. Its value box is kept because the MIDI check box
    // disables it together with the bar.
    const BarColumn bpm = barColumn({.bar = "GSS_BPM_Bar", .edit = "GSS_BPM_Edit", .caption = QStringLiteral("BPM"),
                                     .min = 40, .max = 250, .position = 250, .page = 5, .tick = 10,
                                     .scale = {QStringLiteral("250"), QStringLiteral("145"), QStringLiteral("40")}},
                                    group);
    showValue(ol, model::globalLevelShown);
    showValue(ns, model::nsThresholdShown);
    showValue(rl, model::globalLevelShown);
    showValue(bpm, model::bpmShown);
    outputLevel_ = ol.bar;
    nsThreshold_ = ns.bar;
    reverbLevel_ = rl.bar;
    bpm_ = bpm.bar;
    bpmEdit_ = bpm.edit;

    // Moved into the group box beside the other controls; its width follows the longest item name.
    outputSelect_ = list("GSS_OS", itemTexts(model::kOutputSelectNames));
    outputSelect_->setParent(group);
    outputSelect_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* osLabel = new QLabel(QStringLiteral("OUTPUT SELECT :"), group);
    osLabel->setBuddy(outputSelect_);
    bpmFromMidi_ = new QCheckBox(QStringLiteral("MIDI -> BPM"), group);
    bpmFromMidi_->setObjectName(QStringLiteral("GSS_BPM_Midi_CheckBox"));
    // toggled fires on clicks and on any setChecked() that changes the state, so the bar's enabled
    // state follows both.
    connect(bpmFromMidi_, &QCheckBox::toggled, this, &TGlobalSoundSettingForm::GSS_BPM_Midi_CheckBoxClick);
    directMix_ = new ui::RadioGroup(QStringLiteral("DIRECT MIX"), {QStringLiteral("OFF"), QStringLiteral("Patch")}, 2,
                                    group);
    directMix_->setObjectName(QStringLiteral("GSS_DM"));
    // DIRECT MIX starts on OFF (index 0).
    directMix_->setItemIndex(0);

    // The tempo's check box sits at the foot of this column, beside the BPM value box.
    auto* side = new QVBoxLayout;
    side->addWidget(osLabel);
    side->addWidget(outputSelect_);
    side->addSpacing(10);
    side->addWidget(directMix_);
    side->addStretch();
    side->addWidget(bpmFromMidi_);

    auto* row = new QHBoxLayout(group);
    row->setSpacing(6);
    row->addWidget(ol.widget);
    row->addWidget(ns.widget);
    row->addWidget(rl.widget);
    row->addWidget(bpm.widget);
    row->addSpacing(2);
    row->addLayout(side);

    auto* ok = button("Ok_BitBtn", QStringLiteral("OK"));
    auto* cancel = button("Cancel_BitBtn", QStringLiteral("Cancel"));
    connect(ok, &QPushButton::clicked, this, &TGlobalSoundSettingForm::Ok_BitBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(group, 1);
    layout->addLayout(okCancelBox(ok, cancel, Qt::Vertical));
}

void TGlobalSoundSettingForm::Ok_BitBtnClick() { acceptSettings(); }

// Called on every toggle and from setValues(). A checked box takes the tempo from MIDI, so the BPM
// bar and its value box are disabled.
void TGlobalSoundSettingForm::GSS_BPM_Midi_CheckBoxClick() {
    const bool byBar = !bpmFromMidi_->isChecked();
    bpm_->setEnabled(byBar);
    bpmEdit_->setEnabled(byBar);
}

model::GlobalSoundSetting TGlobalSoundSettingForm::values() const {
    // The sliders give raw positions and the combo box gives its index. A negative itemIndex()
    // from the radio group is stored as 0.
    return {.outputLevel = outputLevel_->value(),
            .nsThreshold = nsThreshold_->value(),
            .reverbLevel = reverbLevel_->value(),
            .outputSelect = outputSelect_->currentIndex(),
            .bpm = bpm_->value(),
            .bpmFromMidi = bpmFromMidi_->isChecked(),
            .directMix = std::max(directMix_->itemIndex(), 0)};
}

void TGlobalSoundSettingForm::setValues(const model::GlobalSoundSetting& v) {
    outputLevel_->setValue(v.outputLevel);
    nsThreshold_->setValue(v.nsThreshold);
    reverbLevel_->setValue(v.reverbLevel);
    outputSelect_->setCurrentIndex(v.outputSelect);
    bpm_->setValue(v.bpm);
    bpmFromMidi_->setChecked(v.bpmFromMidi);
    // setChecked emits toggled only when the state changes, so this explicit call keeps the BPM
    // controls' enabled state right even when the check box did not change.
    GSS_BPM_Midi_CheckBoxClick();
    directMix_->setItemIndex(v.directMix);
}

}  // namespace kq7::settings

/*
 * Builds the user scale window and the MIDI window on top of SnapshotForm. The user scale window
 * lays twelve note lists on each of five tab pages and keeps all of them in one flat array in
 * value order, so values() and setValues() are plain index copies. The MIDI window holds its whole
 * setting in map_. The channel and omni controls write into it directly, while the bank list and
 * patch spin box write into the entry that the map number list selects. MPM_SelectChange reads
 * that entry back into them, LISTUPClick rewrites the text list from map_, and setValues replaces
 * map_ and refreshes both views.
 */
#include "settings/scale_midi_forms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/qt_text.h"
#include "ui/radio_group.h"

namespace kq7::settings {

using ui::qs;

namespace {

// The list names of notes C .. B; the page's digit follows "Scale".
constexpr const char* kNoteListNames[12] = {"C1", "C2", "D1", "D2", "E", "F1", "F2", "G1", "G2", "A1", "A2", "B"};

// Where each note's list stands: left column C, D, E, F#, G#, A#; right C#, D#, F, G, A, B.
constexpr int kNoteColumn[12] = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
// Two notes share each row: C and C# in row 0, D and D# in row 1, down to A# and B in row 5.
constexpr int kNoteRow[12] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};

}  // namespace

// ---- user scales ------------------------------------------------------------------------

TUserScaleForm::TUserScaleForm(QWidget* parent)
    : SnapshotForm("TUserScaleForm", QStringLiteral("USER SCALE"), {568, 288}, parent) {
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    pages->setMinimumWidth(449);
    pages->setUsesScrollButtons(false);  // all five scales' tabs in sight
    // The item texts are built once per note and shared by all five pages.
    QStringList items[12];
    for (int note = 0; note < 12; ++note)
        for (int i = 0; i < model::kUserScaleItems; ++i) items[note] << qs(model::userScaleItemText(note, i));
    for (int scale = 1; scale <= 5; ++scale) {
        auto* sheet = new QWidget(pages);
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(scale));
        auto* panel = new QFrame(sheet);
        panel->setObjectName(QStringLiteral("Panel%1").arg(scale));
        panel->setFrameShape(QFrame::StyledPanel);
        auto* grid = new QGridLayout(panel);
        grid->setHorizontalSpacing(24);
        grid->setVerticalSpacing(2);
        for (int note = 0; note < 12; ++note) {
            const int column = kNoteColumn[note];
            const int row = kNoteRow[note];
            auto* label = new QLabel(qs(model::noteName(note)) + QStringLiteral(" :"), panel);
            auto* list = new QComboBox(panel);
            list->setObjectName(QStringLiteral("Scale%1_%2").arg(scale).arg(QLatin1String(kNoteListNames[note])));
            list->addItems(items[note]);
            // Each list starts at the no-shift item until setValues restores saved values.
            list->setCurrentIndex(model::kUserScaleNoShift);
            list->setMaxVisibleItems(16);
            list->setMinimumWidth(177);
            label->setBuddy(list);
            auto* cell = new QVBoxLayout;
            cell->setSpacing(1);
            cell->addWidget(label);
            cell->addWidget(list);
            grid->addLayout(cell, row, column);
            // The index is 12 × (scale − 1) + note, so scale 3, note E (4) is entry 28, matching
            // the value order of UserScaleSetting.
            lists_[static_cast<std::size_t>(12 * (scale - 1) + note)] = list;
        }
        auto* sheetLayout = new QVBoxLayout(sheet);
        sheetLayout->setContentsMargins(4, 4, 4, 4);
        sheetLayout->addWidget(panel);
        pages->addTab(sheet, QStringLiteral("SCALE #%1").arg(scale));
    }
    auto* ok = button("BitBtn1", QStringLiteral("OK"));
    auto* cancel = button("BitBtn2", QStringLiteral("CANCEL"));
    connect(ok, &QPushButton::clicked, this, &TUserScaleForm::BitBtn1Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 8, 8);
    layout->addWidget(pages);
    layout->addLayout(okCancelBox(ok, cancel, Qt::Vertical));
}

void TUserScaleForm::BitBtn1Click() { acceptSettings(); }

model::UserScaleSetting TUserScaleForm::values() const {
    model::UserScaleSetting v;
    // Each list's current index is the stored value, so the list's item order must match the
    // model's item numbering.
    for (std::size_t k = 0; k < lists_.size(); ++k) v.items[k] = lists_[k]->currentIndex();
    return v;
}

void TUserScaleForm::setValues(const model::UserScaleSetting& values) {
    // Signals are not blocked here, so each index that actually changes schedules SettingsForm's
    // edited notification once edits are watched.
    for (std::size_t k = 0; k < lists_.size(); ++k) lists_[k]->setCurrentIndex(values.items[k]);
}

// ---- MIDI -------------------------------------------------------------------------------

TMidiForm::TMidiForm(QWidget* parent) : SnapshotForm("TMidiForm", QStringLiteral("MIDI"), {481, 318}, parent) {
    auto* midi = new QGroupBox(QStringLiteral("MIDI"), this);
    midi->setObjectName(QStringLiteral("GroupBox1"));
    QStringList channels, entries;
    // Channels are shown as 1..16 but stored as the list index 0..15 by the lambda below.
    for (int c = 1; c <= 16; ++c) channels << QString::number(c);
    for (int n = 1; n <= model::kMidiMapEntries; ++n) entries << QString::number(n);
    channel_ = list("MIDI_CH", channels);
    // The list is moved into the group box whose grid lays it out.
    channel_->setParent(midi);
    channel_->setMinimumWidth(64);
    auto* channelLabel = new QLabel(QStringLiteral("MIDI CH :"), midi);
    channelLabel->setObjectName(QStringLiteral("Label1"));
    channelLabel->setBuddy(channel_);
    omni_ = new ui::RadioGroup(QStringLiteral("MIDI OMNI MODE"), {QStringLiteral("OFF"), QStringLiteral("ON")}, 2, midi);
    omni_->setObjectName(QStringLiteral("MIDI_OM"));
    omni_->setItemIndex(0);
    auto* midiLayout = new QGridLayout(midi);
    midiLayout->addWidget(channelLabel, 0, 0);
    midiLayout->addWidget(channel_, 0, 1);
    midiLayout->addWidget(omni_, 1, 0, 1, 2);

    select_ = list("MPM_Select", entries);
    select_->setMaxVisibleItems(16);
    select_->setMinimumWidth(72);
    auto* selectLabel = label("Label4", QStringLiteral("MAP NO SELECT :"));
    selectLabel->setBuddy(select_);

    entry_ = new QGroupBox(QStringLiteral("MIDI PC MAP #1"), this);
    entry_->setObjectName(QStringLiteral("MPM"));
    bank_ = list("MPM_Bank", {QStringLiteral("PA (PRESET A)"), QStringLiteral("PB (PRESET B)"),
                              QStringLiteral("UA (USER A)"), QStringLiteral("UB (USER B)")});
    bank_->setParent(entry_);
    // Patch numbers are shown from 1; the map stores them one lower, as MPM_UpDownClick writes
    // them.
    patch_ = upDown("MPM_UpDown", "MPM_Patch_Edit", 1, model::kMidiMapPatches);
    patch_->setParent(entry_);
    auto* bankLabel = new QLabel(QStringLiteral("BANK :"), entry_);
    bankLabel->setObjectName(QStringLiteral("Label2"));
    bankLabel->setBuddy(bank_);
    auto* patchLabel = new QLabel(QStringLiteral("PATCH NO :"), entry_);
    patchLabel->setObjectName(QStringLiteral("Label3"));
    patchLabel->setBuddy(patch_);
    auto* entryLayout = new QGridLayout(entry_);
    entryLayout->addWidget(bankLabel, 0, 0);
    entryLayout->addWidget(bank_, 0, 1);
    entryLayout->addWidget(patchLabel, 1, 0);
    entryLayout->addWidget(patch_, 1, 1, Qt::AlignLeft);

    list_ = new QPlainTextEdit(this);
    list_->setObjectName(QStringLiteral("MPM_LIST"));
    list_->setReadOnly(true);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette pal = list_->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, QColor(0, 255, 0));
    list_->setPalette(pal);
    // Small enough that a whole entry fits on its line.
    QFont small = list_->font();
    small.setPixelSize(10);
    list_->setFont(small);
    auto* listUp = button("LISTUP", QStringLiteral("LIST UP"));
    auto* ok = button("OK", QStringLiteral("OK"));
    auto* cancel = button("BitBtn1", QStringLiteral("CANCEL"));
    connect(listUp, &QPushButton::clicked, this, &TMidiForm::LISTUPClick);
    connect(ok, &QPushButton::clicked, this, &TMidiForm::OKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The bank list uses activated, which only user actions emit, so index changes made in code
    // never write into the map. The select list and spin box still emit on programmatic changes,
    // and MPM_SelectChange blocks the spin box for that reason.
    connect(select_, &QComboBox::currentIndexChanged, this, &TMidiForm::MPM_SelectChange);
    connect(bank_, &QComboBox::activated, this, &TMidiForm::MPM_BankChange);
    connect(patch_, &QSpinBox::valueChanged, this, &TMidiForm::MPM_UpDownClick);
    // Channel and omni go straight into map_. setValues blocks these signals while it restores the
    // controls from the same values.
    connect(channel_, &QComboBox::currentIndexChanged, this, [this](int index) { map_.channel = index; });
    connect(omni_, &ui::RadioGroup::itemChanged, this, [this](int index) { map_.omni = index; });

    auto* left = new QVBoxLayout;
    left->addWidget(midi);
    auto* selectRow = new QHBoxLayout;
    selectRow->addWidget(selectLabel);
    selectRow->addWidget(select_, 1);
    left->addLayout(selectRow);
    left->addWidget(entry_);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(list_, 1);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(listUp);
    listButtons->addStretch();
    right->addLayout(listButtons);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->addLayout(columns, 1);
    layout->addLayout(okCancelBox(ok, cancel, Qt::Horizontal));
    // Fills the list once from the default map so the pane is not empty when the window first
    // shows.
    LISTUPClick();
}

void TMidiForm::OKClick() { acceptSettings(); }

void TMidiForm::LISTUPClick() {
    QStringList lines;
    for (int n = 1; n <= model::kMidiMapEntries; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        // One line per entry, with the patch shown one higher than stored: patches[0] = 0 reads
        // "PATCH NO : 1".
        lines << QStringLiteral("MIDI PC MAP #%1 BANK : %2 ; PATCH NO : %3")
                     .arg(n)
                     .arg(qs(model::bankName(map_.banks[i])))
                     .arg(map_.patches[i] + 1);
    }
    list_->setPlainText(lines.join(QLatin1Char('\n')));
}

void TMidiForm::MPM_SelectChange() {
    // currentIndex is −1 when the list has no selection; clamping makes that entry 0.
    const int index = std::max(select_->currentIndex(), 0);
    entry_->setTitle(QStringLiteral("MIDI PC MAP #%1").arg(index + 1));
    // Blocking stops the bank and patch controls from writing the loaded values back into map_
    // while the entry's own values are shown.
    const QSignalBlocker blockBank(bank_);
    const QSignalBlocker blockPatch(patch_);
    bank_->setCurrentIndex(map_.banks[static_cast<std::size_t>(index)]);
    patch_->setValue(map_.patches[static_cast<std::size_t>(index)] + 1);
}

void TMidiForm::MPM_BankChange() {
    // Writes into the entry the select list names, clamped as in MPM_SelectChange. A bank list
    // with no selection stores bank 0.
    map_.banks[static_cast<std::size_t>(std::max(select_->currentIndex(), 0))] = std::max(bank_->currentIndex(), 0);
}

void TMidiForm::MPM_UpDownClick() {
    // Spin value 1 stores patch 0.
    map_.patches[static_cast<std::size_t>(std::max(select_->currentIndex(), 0))] = patch_->value() - 1;
}

void TMidiForm::setValues(const model::MidiSetting& values) {
    // map_ is replaced first, so the blocked channel and omni lambdas are not needed to carry the
    // values across.
    map_ = values;
    const QSignalBlocker blockChannel(channel_);
    channel_->setCurrentIndex(values.channel);
    {
        // The inner scope unblocks omni again before MPM_SelectChange runs, while channel stays
        // blocked until the function returns.
        const QSignalBlocker blockOmni(omni_);
        omni_->setItemIndex(values.omni);
    }
    // The entry editor shows the restored entry at once (not stale values that a later
    // change would write back into the map).
    MPM_SelectChange();
    // The text list is rebuilt from the restored map.
    LISTUPClick();
}

}  // namespace kq7::settings

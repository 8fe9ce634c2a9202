#pragma once
// The user scale window (five pages of twelve note lists) and the MIDI window (channel,
// omni mode and the 128-entry program-change map with its list). Both keep a snapshot
// while shown, and both are what the .KQU and .KQM files save and open.

#include <array>

#include "model/system_settings.h"
#include "settings/settings_form.h"

class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QSpinBox;

namespace kq7::ui {
class RadioGroup;
}

namespace kq7::settings {

class TUserScaleForm : public SnapshotForm<model::UserScaleSetting> {
    Q_OBJECT
public:
    explicit TUserScaleForm(QWidget* parent = nullptr);
    model::UserScaleSetting values() const override;
    void setValues(const model::UserScaleSetting& values) override;
    void transmit(model::MessageSink& sink) const override { model::sendUserScaleSetting(values(), sink); }

public Q_SLOTS:
    void BitBtn1Click();

private:
    std::array<QComboBox*, model::kUserScaleValues> lists_{};  // value order: scale 1 C .. scale 5 B
};

class TMidiForm : public SnapshotForm<model::MidiSetting> {
    Q_OBJECT
public:
    explicit TMidiForm(QWidget* parent = nullptr);
    model::MidiSetting values() const override { return map_; }
    // Takes the values and shows them: lists, the selected entry and the map list.
    void setValues(const model::MidiSetting& values) override;
    void transmit(model::MessageSink& sink) const override { model::sendMidiSetting(map_, sink); }

public Q_SLOTS:
    void OKClick();
    void LISTUPClick();
    void MPM_SelectChange();
    void MPM_BankChange();
    void MPM_UpDownClick();

private:
    QComboBox* channel_;
    ui::RadioGroup* omni_;
    QComboBox* select_;
    QGroupBox* entry_;
    QComboBox* bank_;
    QSpinBox* patch_;
    QPlainTextEdit* list_;
    model::MidiSetting map_;
};

}  // namespace kq7::settings

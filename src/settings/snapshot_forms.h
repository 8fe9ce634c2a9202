#pragma once
// The two system settings windows that keep a snapshot while they are shown, so that
// Cancel brings back every control as it was when the window opened: NUMBER U/D and
// GLOBAL SOUND SETTING.

#include <array>

#include "model/system_settings.h"
#include "settings/settings_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;

namespace kq7::ui {
class RadioGroup;
}

namespace kq7::settings {

class TNumberUDForm : public SnapshotForm<model::NumberUpDownSetting> {
    Q_OBJECT
public:
    explicit TNumberUDForm(QWidget* parent = nullptr);
    model::NumberUpDownSetting values() const override;
    void setValues(const model::NumberUpDownSetting& values) override;  // bars and their value boxes
    void transmit(model::MessageSink& sink) const override { model::sendNumberUpDownSetting(values(), sink); }

public Q_SLOTS:
    void Ok_BitBtnClick();

private:
    std::array<QSlider*, 8> bars_{};  // MIN PA, PB, UA, UB, MAX PA, PB, UA, UB
};

class TGlobalSoundSettingForm : public SnapshotForm<model::GlobalSoundSetting> {
    Q_OBJECT
public:
    explicit TGlobalSoundSettingForm(QWidget* parent = nullptr);
    model::GlobalSoundSetting values() const override;
    void setValues(const model::GlobalSoundSetting& values) override;
    void transmit(model::MessageSink& sink) const override { model::sendGlobalSoundSetting(values(), sink); }

public Q_SLOTS:
    void Ok_BitBtnClick();
    void GSS_BPM_Midi_CheckBoxClick();

private:
    QSlider* outputLevel_;
    QSlider* nsThreshold_;
    QSlider* reverbLevel_;
    QSlider* bpm_;
    QLineEdit* bpmEdit_;
    QComboBox* outputSelect_;
    QCheckBox* bpmFromMidi_;
    ui::RadioGroup* directMix_;
};

}  // namespace kq7::settings

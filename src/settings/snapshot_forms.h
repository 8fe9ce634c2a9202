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

class TNumberUDForm : public SettingsForm {
    Q_OBJECT
public:
    explicit TNumberUDForm(QWidget* parent = nullptr);
    model::NumberUpDownSetting values() const;
    void setValues(const model::NumberUpDownSetting& values);  // bars and their value boxes
    void opening() override { snapshot_ = values(); }
    void closed(bool accepted) override {
        if (!accepted) setValues(snapshot_);
    }
    void transmit(model::MessageSink& sink) const override { model::sendNumberUpDownSetting(values(), sink); }

public Q_SLOTS:
    void Ok_BitBtnClick();

private:
    std::array<QSlider*, 8> bars_{};  // MIN PA, PB, UA, UB, MAX PA, PB, UA, UB
    model::NumberUpDownSetting snapshot_;
};

class TGlobalSoundSettingForm : public SettingsForm {
    Q_OBJECT
public:
    explicit TGlobalSoundSettingForm(QWidget* parent = nullptr);
    model::GlobalSoundSetting values() const;
    void setValues(const model::GlobalSoundSetting& values);
    void opening() override { snapshot_ = values(); }
    void closed(bool accepted) override {
        if (!accepted) setValues(snapshot_);
    }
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
    model::GlobalSoundSetting snapshot_;
};

}  // namespace kq7::settings

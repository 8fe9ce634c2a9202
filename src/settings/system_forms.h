#pragma once
// The small system settings windows: tuner, effects-off mode, contrast, CONTROL 1/2,
// assign hold and the patch's category.

#include <optional>

#include "model/system_settings.h"
#include "settings/settings_form.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace kq7::ui {
class Prompts;
class RadioGroup;
}  // namespace kq7::ui

namespace kq7::settings {

class TTunerSettingForm : public SettingsForm {
    Q_OBJECT
public:
    TTunerSettingForm(ui::Prompts& prompts, QWidget* parent = nullptr);
    // What the last OK took from the window.
    const model::TunerSetting& values() const { return values_; }
    // The window itself opens at 440Hz and Mute whatever was taken.
    void setValues(const model::TunerSetting& values) { values_ = values; }
    void transmit(model::MessageSink& sink) const override { model::sendTunerSetting(values_, sink); }
    // Nothing while the level box holds no valid level.
    void transmitShown(model::MessageSink& sink) const override;

public Q_SLOTS:
    void OKClick();
    void CancelClick();
    void TunerLevelClick();

protected:
    void showEvent(QShowEvent* event) override;  // every showing starts from 440Hz and Mute

private:
    void reset();
    // The window's values; nothing when the level box holds no valid level.
    std::optional<model::TunerSetting> shownValues() const;

    ui::Prompts& prompts_;
    QComboBox* pitch_;
    ui::RadioGroup* tunerLevel_;
    QSpinBox* upDown_;
    QLineEdit* level_;
    model::TunerSetting values_;
};

class TEFFECTS_OFF_MD_Form : public SettingsForm {
    Q_OBJECT
public:
    explicit TEFFECTS_OFF_MD_Form(QWidget* parent = nullptr);
    const model::EffectsOffSetting& values() const { return values_; }
    void setValues(const model::EffectsOffSetting& values);
    void transmit(model::MessageSink& sink) const override { model::sendEffectsOffSetting(values_, sink); }
    void transmitShown(model::MessageSink& sink) const override;

public Q_SLOTS:
    void OKClick();
    void CancelClick();

private:
    ui::RadioGroup* mode_;
    model::EffectsOffSetting values_;
};

class TContrastForm : public SettingsForm {
    Q_OBJECT
public:
    explicit TContrastForm(QWidget* parent = nullptr);
    model::ContrastSetting values() const;
    void setValues(const model::ContrastSetting& values);
    void transmit(model::MessageSink& sink) const override { model::sendContrastSetting(values(), sink); }

private:
    QSpinBox* upDown_;
};

class TControlForm : public SettingsForm {
    Q_OBJECT
public:
    explicit TControlForm(QWidget* parent = nullptr);
    // What the last OK took (the lists themselves go back to item 0 after every use).
    const model::ControlSetting& values() const { return values_; }
    void setValues(const model::ControlSetting& values) { values_ = values; }
    void transmit(model::MessageSink& sink) const override { model::sendControlSetting(values_, sink); }
    void transmitShown(model::MessageSink& sink) const override;
    // Both lists go back to "EFFECTS ON/OFF" after every use.
    void closed(bool accepted) override;

public Q_SLOTS:
    void BitBtn1Click();

private:
    QComboBox* control1_;
    QComboBox* control2_;
    model::ControlSetting values_;
};

class TAssignHoldForm : public SettingsForm {
    Q_OBJECT
public:
    explicit TAssignHoldForm(QWidget* parent = nullptr);
    model::AssignHoldSetting values() const;
    void setValues(const model::AssignHoldSetting& values);
    void transmit(model::MessageSink& sink) const override { model::sendAssignHoldSetting(values(), sink); }

public Q_SLOTS:
    void OKClick();

private:
    ui::RadioGroup* hold_;
};

class TCategoryTypeForm : public SettingsForm {
    Q_OBJECT
public:
    explicit TCategoryTypeForm(QWidget* parent = nullptr);
    model::CategorySetting values() const;
    void transmit(model::MessageSink& sink) const override { model::sendCategorySetting(values(), sink); }

public Q_SLOTS:
    void OKClick();

private:
    QComboBox* category_;
};

}  // namespace kq7::settings

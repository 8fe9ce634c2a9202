// The main window's file commands: patches (.KQ7) go to the patch session; user scales
// (.KQU) and MIDI maps (.KQM) fill their settings windows.

#include "app/main_form.h"
#include "app/record_files.h"
#include "model/system_settings.h"
#include "settings/scale_midi_forms.h"

namespace kq7::app {

void TMainForm::OpenBtnClick() { session_->open(); }

void TMainForm::SaveBtnClick() { session_->save(); }

void TMainForm::SaveAsBtnClick() { session_->saveAs(); }

void TMainForm::openPatchFromOutside(const QString& path) { session_->openFromOutside(path); }

void TMainForm::UserScale_SaveAsClick() {
    auto* form = settingsWindows_.get<settings::TUserScaleForm>();
    files_->saveSettingsAs(kUserScaleFile,
                           [form](model::ParameterStore& store) { model::userScaleToSlots(form->values(), store); });
}

void TMainForm::UserScale_OpenClick() {
    auto* form = settingsWindows_.get<settings::TUserScaleForm>();
    files_->openSettings(kUserScaleFile, [form](const model::ParameterStore& store) -> std::optional<std::string> {
        std::string error;
        const auto values = model::userScaleFromSlots(store, error);
        if (!values) return error;
        form->setValues(*values);
        return std::nullopt;
    });
}

void TMainForm::MIDI_SaveAsClick() {
    auto* form = settingsWindows_.get<settings::TMidiForm>();
    files_->saveSettingsAs(kMidiMapFile,
                           [form](model::ParameterStore& store) { model::midiSettingToSlots(form->values(), store); });
}

void TMainForm::MIDI_OpenClick() {
    auto* form = settingsWindows_.get<settings::TMidiForm>();
    files_->openSettings(kMidiMapFile, [form](const model::ParameterStore& store) -> std::optional<std::string> {
        std::string error;
        const auto values = model::midiSettingFromSlots(store, error);
        if (!values) return error;
        form->setValues(*values);
        return std::nullopt;
    });
}

}  // namespace kq7::app

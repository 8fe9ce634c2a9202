// The main window's file commands: patches (.KQ7) go to the patch session; user scales
// (.KQU) and MIDI maps (.KQM) fill their settings windows.

#include <QFileInfo>

#include "app/main_form.h"
#include "app/record_files.h"
#include "model/system_settings.h"
#include "settings/scale_midi_forms.h"

namespace kq7::app {

void TMainForm::OpenBtnClick() { session_->open(); }

void TMainForm::SaveBtnClick() { session_->save(); }

void TMainForm::SaveAsBtnClick() { session_->saveAs(); }

// The suffix is lowercased first, so "Scale.KQU" and "scale.kqu" both go to the user scale window.
// A .kqs path is stored in messageFileToOpen_ and handed to the send command. Any other suffix,
// .KQ7 included, goes to the patch session, which asks about unsaved changes first.
void TMainForm::openFileFromOutside(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("kqu")) {
        openUserScale(path);
    } else if (suffix == QLatin1String("kqm")) {
        openMidiMap(path);
    } else if (suffix == QLatin1String("kq7setup")) {
        openUnitSetup(path);
    } else if (suffix == QLatin1String("kqs")) {
        messageFileToOpen_ = path;
        SendBtnClick();
    } else {
        session_->openFromOutside(path);
    }
}

// The form's values are written into a fresh store by userScaleToSlots; the record is written only
// when a path is chosen.
void TMainForm::UserScale_SaveAsClick() {
    auto* form = settingsWindows_.get<settings::TUserScaleForm>();
    files_->saveSettingsAs(kUserScaleFile,
                           [form](model::ParameterStore& store) { model::userScaleToSlots(form->values(), store); });
}

void TMainForm::UserScale_OpenClick() {
    const QString path = files_->chooseOpenPath(kUserScaleFile);
    // An empty path means the dialog was left without a file; the window stays as it is.
    if (!path.isEmpty()) openUserScale(path);
}

void TMainForm::openUserScale(const QString& path) {
    auto* form = settingsWindows_.get<settings::TUserScaleForm>();
    // An error from the conversion goes back to read, which reports it under the file's name; the
    // form takes the values only when the conversion succeeded.
    files_->read(path, kUserScaleFile.kind, [form](const files::Record& record) -> std::optional<std::string> {
        std::string error;
        const auto values = model::userScaleFromSlots(record.store, error);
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
    const QString path = files_->chooseOpenPath(kMidiMapFile);
    if (!path.isEmpty()) openMidiMap(path);
}

void TMainForm::openMidiMap(const QString& path) {
    auto* form = settingsWindows_.get<settings::TMidiForm>();
    // As for the user scale: a refused conversion leaves the MIDI form unchanged and is reported
    // with the file's name.
    files_->read(path, kMidiMapFile.kind, [form](const files::Record& record) -> std::optional<std::string> {
        std::string error;
        const auto values = model::midiSettingFromSlots(record.store, error);
        if (!values) return error;
        form->setValues(*values);
        return std::nullopt;
    });
}

}  // namespace kq7::app

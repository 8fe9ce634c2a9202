// The main window's file commands: patches (.KQ7), user scales (.KQU) and MIDI maps (.KQM).


#include "app/editor_host.h"
#include "app/main_form.h"
#include "ui/prompts.h"
#include "model/algorithms.h"
#include "model/system_settings.h"
#include "settings/scale_midi_forms.h"

namespace kq7::app {

namespace {

// clang-format off
constexpr RecordFileKind kPatchFile{    .kind = files::RecordKind::Patch,     .filter = "KQ-7 Editorﾌｧｲﾙ(*.KQ7)", .fileName = "*.kq7", .suffix = "KQ7"};
constexpr RecordFileKind kUserScaleFile{.kind = files::RecordKind::UserScale, .filter = "KQ-7 Editorﾌｧｲﾙ(*.KQU)", .fileName = "*.kqu", .suffix = "KQU"};
constexpr RecordFileKind kMidiMapFile{  .kind = files::RecordKind::MidiMap,   .filter = "KQ-7 Editorﾌｧｲﾙ(*.KQM)", .fileName = "*.kqm", .suffix = "KQM"};
// clang-format on

const QString kFileError = QStringLiteral("エラーが発生しました．ファイル操作を行えません．");

ui::FileDialogSetup dialogSpec(const RecordFileKind& kind) {
    return {.filter = QString::fromUtf8(kind.filter),
            .fileName = QString::fromLatin1(kind.fileName),
            .defaultSuffix = QString::fromLatin1(kind.suffix)};
}

std::filesystem::path toPath(const QString& name) { return std::filesystem::path(name.toStdString()); }

}  // namespace

files::Record TMainForm::currentPatchRecord() {
    // The window holds the current values; the store gets them first.
    if (model::isValidAlgorithm(algorithmType_)) services_.editors.capture(algorithmType_, store_);
    return {.head = algorithmType_, .store = store_};
}

QString TMainForm::chooseSavePath(const RecordFileKind& kind) {
    return ui::chooseSaveFile(services_.prompts, dialogSpec(kind));
}

QString TMainForm::chooseOpenPath(const RecordFileKind& kind) {
    return ui::chooseOpenFile(services_.prompts, dialogSpec(kind));
}

bool TMainForm::writeRecord(const QString& path, const files::Record& record) {
    const auto error = path.isEmpty() ? std::optional<std::string>("no file name has been given yet")
                                      : files::writeRecordFile(toPath(path), record);
    if (error) {
        services_.prompts.message(kFileError + QLatin1Char('\n') + QString::fromStdString(*error));
        return false;
    }
    appendLine(path + QStringLiteral("を保存しました．"));
    return true;
}

std::optional<files::Record> TMainForm::readRecord(const QString& path, files::RecordKind kind,
                                                  const std::function<std::optional<std::string>(const files::Record&)>& take) {
    files::ReadResult result = files::readRecordFile(toPath(path), kind);
    std::optional<std::string> error;
    if (!result) error = result.error;
    else if (take) error = take(*result.record);
    if (error) {
        services_.prompts.message(kFileError + QLatin1Char('\n') + QString::fromStdString(*error));
        return std::nullopt;
    }
    appendLine(path + QStringLiteral("を開きました．"));
    return result.record;
}

void TMainForm::SaveAsBtnClick() { saveAs(); }

bool TMainForm::saveAs() {
    const files::Record record = currentPatchRecord();
    const QString path = chooseSavePath(kPatchFile);
    if (path.isEmpty() || !writeRecord(path, record)) return false;
    currentFile_ = path;
    unsaved_ = false;
    applyEnabling(ShellEvent::SavedAs);
    return true;
}

void TMainForm::SaveBtnClick() { writeRecord(currentFile_, currentPatchRecord()); }

void TMainForm::OpenBtnClick() {
    const QString path = chooseOpenPath(kPatchFile);
    if (!path.isEmpty()) openPatch(path);
}

void TMainForm::openPatchFromOutside(const QString& path) {
    // The user chose the file outside the program: unsaved edits are not dropped unasked.
    if (askToSaveChanges() == SaveAnswer::NotSaved) return;
    openPatch(path);
}

void TMainForm::openPatch(const QString& path) {
    const auto record = readRecord(path, files::RecordKind::Patch);
    if (!record) return;
    currentFile_ = path;
    algorithmType_ = record->head;
    store_ = record->store;
    services_.editors.restore(algorithmType_, store_);
    applyEnabling(ShellEvent::FileOpened);
}

// User scales and MIDI maps: a record whose slots hold the window's values (the other
// slots 0). Opening one fills the window and leaves the patch's store alone.
void TMainForm::saveSettingsAs(const RecordFileKind& kind, const std::function<void(model::ParameterStore&)>& toSlots) {
    files::Record record{.head = 0, .store = {}};
    toSlots(record.store);
    const QString path = chooseSavePath(kind);
    if (!path.isEmpty()) writeRecord(path, record);
}

void TMainForm::openSettings(const RecordFileKind& kind,
                             const std::function<std::optional<std::string>(const model::ParameterStore&)>& take) {
    const QString path = chooseOpenPath(kind);
    if (path.isEmpty()) return;
    readRecord(path, kind.kind, [&](const files::Record& record) { return take(record.store); });
}

void TMainForm::UserScale_SaveAsClick() {
    saveSettingsAs(kUserScaleFile, [this](model::ParameterStore& store) {
        model::userScaleToSlots(userScaleForm_->values(), store);
    });
}

void TMainForm::UserScale_OpenClick() {
    openSettings(kUserScaleFile, [this](const model::ParameterStore& store) -> std::optional<std::string> {
        std::string error;
        const auto values = model::userScaleFromSlots(store, error);
        if (!values) return error;
        userScaleForm_->setValues(*values);
        return std::nullopt;
    });
}

void TMainForm::MIDI_SaveAsClick() {
    saveSettingsAs(kMidiMapFile,
                   [this](model::ParameterStore& store) { model::midiSettingToSlots(midiForm_->values(), store); });
}

void TMainForm::MIDI_OpenClick() {
    openSettings(kMidiMapFile, [this](const model::ParameterStore& store) -> std::optional<std::string> {
        std::string error;
        const auto values = model::midiSettingFromSlots(store, error);
        if (!values) return error;
        midiForm_->setValues(*values);
        return std::nullopt;
    });
}

}  // namespace kq7::app

// The main window's unit setup commands: every system setting of the settings windows
// in one text file, opened back into the windows (nothing is sent) or sent as a whole.

#include "app/main_form.h"

#include <QProgressBar>

#include "files/unit_setup_file.h"
#include "settings/scale_midi_forms.h"
#include "settings/snapshot_forms.h"
#include "settings/system_forms.h"
#include "ui/prompts.h"

namespace kq7::app {

namespace {

const ui::FileDialogSetup kSetupDialog{.filter = QStringLiteral("KQ-7 unit setup (*.kq7setup)"),
                                       .fileName = QStringLiteral("*.kq7setup"),
                                       .defaultSuffix = QStringLiteral("kq7setup")};

// Hands a whole setup to the output with one progress step per message.
class StepPerMessage final : public model::MessageSink {
public:
    StepPerMessage(model::MessageSink& output, int total) : output_(output) {
        output_.setProgressStepSize(1);
        output_.setProgressMaximum(total);
    }
    void send(std::span<const std::uint8_t> message) override {
        output_.send(message);
        output_.progressStep();
    }

private:
    model::MessageSink& output_;
};

}  // namespace

model::UnitSetup TMainForm::unitSetup() const {
    return {.tuner = findChild<settings::TTunerSettingForm*>()->values(),
            .effectsOff = findChild<settings::TEFFECTS_OFF_MD_Form*>()->values(),
            .contrast = findChild<settings::TContrastForm*>()->values(),
            .numberUpDown = findChild<settings::TNumberUDForm*>()->values(),
            .control = findChild<settings::TControlForm*>()->values(),
            .assignHold = findChild<settings::TAssignHoldForm*>()->values(),
            .userScale = userScaleForm_->values(),
            .globalSound = findChild<settings::TGlobalSoundSettingForm*>()->values(),
            .midi = midiForm_->values()};
}

void TMainForm::setUnitSetup(const model::UnitSetup& s) {
    findChild<settings::TTunerSettingForm*>()->setValues(s.tuner);
    findChild<settings::TEFFECTS_OFF_MD_Form*>()->setValues(s.effectsOff);
    findChild<settings::TContrastForm*>()->setValues(s.contrast);
    findChild<settings::TNumberUDForm*>()->setValues(s.numberUpDown);
    findChild<settings::TControlForm*>()->setValues(s.control);
    findChild<settings::TAssignHoldForm*>()->setValues(s.assignHold);
    userScaleForm_->setValues(s.userScale);
    findChild<settings::TGlobalSoundSettingForm*>()->setValues(s.globalSound);
    midiForm_->setValues(s.midi);
}

void TMainForm::SaveUnitSetupClick() {
    const model::UnitSetup setup = unitSetup();
    const QString path = ui::chooseSaveFile(services_.prompts, kSetupDialog);
    if (path.isEmpty()) return;
    if (const auto error = files::writeUnitSetupFile(path.toStdString(), setup)) {
        services_.prompts.message(QStringLiteral("エラーが発生しました．ファイル操作を行えません．\n") +
                                  QString::fromStdString(*error));
        return;
    }
    appendLine(path + QStringLiteral("を保存しました．"));
}

void TMainForm::OpenUnitSetupClick() {
    const QString path = ui::chooseOpenFile(services_.prompts, kSetupDialog);
    if (path.isEmpty()) return;
    const files::UnitSetupRead read = files::readUnitSetupFile(path.toStdString());
    if (!read) {
        services_.prompts.message(QStringLiteral("エラーが発生しました．ファイル操作を行えません．\n") +
                                  QString::fromStdString(read.error));
        return;
    }
    setUnitSetup(*read.setup);
    appendLine(path + QStringLiteral("を開きました．"));
}

void TMainForm::SendUnitSetupClick() {
    const model::UnitSetup setup = unitSetup();
    model::MessageRecorder count;
    model::sendUnitSetup(setup, count);
    const int total = static_cast<int>(count.messages.size());
    progress_->setValue(0);
    sendThroughOutput([&](model::MessageSink& output) {
        StepPerMessage steps(output, total);
        model::sendUnitSetup(setup, steps);
    });
    appendLine(QStringLiteral("UNIT SETUP : %1 messages").arg(total));
}

}  // namespace kq7::app

// The main window's unit setup commands: every system setting of the settings windows
// in one text file, opened back into the windows (nothing is sent) or sent as a whole.

#include "app/main_form.h"
#include "app/output_progress.h"
#include "app/record_files.h"
#include "app/status_log.h"
#include "files/unit_setup_file.h"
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

void TMainForm::SaveUnitSetupClick() {
    const model::UnitSetup setup = settingsWindows_.unitSetup();
    const QString path = ui::chooseSaveFile(services_.prompts, kSetupDialog);
    if (path.isEmpty()) return;
    if (const auto error = files::writeUnitSetupFile(path.toStdString(), setup)) {
        files_->reportError(*error);
        return;
    }
    files_->reportSaved(path);
}

void TMainForm::OpenUnitSetupClick() {
    const QString path = ui::chooseOpenFile(services_.prompts, kSetupDialog);
    if (!path.isEmpty()) openUnitSetup(path);
}

void TMainForm::openUnitSetup(const QString& path) {
    const files::UnitSetupRead read = files::readUnitSetupFile(path.toStdString());
    if (!read) {
        files_->reportError(read.error);
        return;
    }
    settingsWindows_.setUnitSetup(*read.setup);
    files_->reportOpened(path);
}

void TMainForm::SendUnitSetupClick() {
    const model::UnitSetup setup = settingsWindows_.unitSetup();
    model::MessageRecorder count;
    model::sendUnitSetup(setup, count);
    const int total = static_cast<int>(count.messages.size());
    output_->clear();
    const QString what = QStringLiteral("UNIT SETUP");
    const OutputProgress::Delivery sent = output_->send(
        [&](model::MessageSink& output) {
            StepPerMessage steps(output, total);
            model::sendUnitSetup(setup, steps);
        },
        what);
    // A send that stopped has said so.
    if (sent.complete()) log_->append(what + QStringLiteral(" : %1 messages").arg(total));
}

}  // namespace kq7::app

/*
 * Builds the main window and routes its commands to the session, the output and the reception. The
 * constructor builds the widgets and menus, disables every command named in kCommands, then
 * applies the Start row. From then on, applyEnabling turns named commands on or off for each
 * ShellEvent, reading kEnabling. The constructor then creates the log, output, live sending,
 * reception, files and session in that order, each taking references to those made before it.
 * createWindows builds the other windows in a fixed order and sets windowsReady_; Timer1 polls
 * that flag every 100 ms, captures the session's defaults once, and then stops.
 */
#include "app/main_form.h"

#include <QCoreApplication>
#include <QAction>
#include <QFileInfo>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <string_view>
#include <utility>

#include "app/about_box.h"
#include "app/editor_host.h"
#include "app/help_window.h"
#include "app/live_sending.h"
#include "app/remembered_settings.h"
#include "app/midi_device_form.h"
#include "app/midi_transport.h"
#include "app/output_progress.h"
#include "app/patch_select_form.h"
#include "app/program_icon.h"
#include "app/reception.h"
#include "app/typed_send.h"
#include "app/simulator_monitor.h"
#include "app/sound_create_forms.h"
#include "app/status_log.h"
#include "tools/ex_edit_form.h"
#include "tools/sys_ex_receive_form.h"
#include "ui/prompts.h"
#include "ui/qt_text.h"

namespace kq7::app {

namespace {

// One table row: for its event, each named command gets enabled set to enable. Several rows may
// share an event and are applied in table order; e.g. InputOpened disables ReceiveBtn and Receive1
// and enables ReceiveSpBtn.
struct EnablingRow {
    ShellEvent event;
    bool enable;
    std::string_view commands;  // names separated by blanks
};

// clang-format off
constexpr EnablingRow kEnabling[] = {
    {.event = ShellEvent::Start,                    .enable = true,  .commands = "MidiDeviceBtn MIDIDevice ExitX1 ContensC1 KQ7Editor1"},
    {.event = ShellEvent::InputPortChosen,          .enable = true,  .commands = "ReceiveBtn Receive1"},
    {.event = ShellEvent::OutputPortChosen,         .enable = true,  .commands = "SendBtn PatchChange KQ7PatchChangeP1 SoundCreate UtilitySpBt UtilitySetting1 SendS1 open1 OpenBtn UserScale2 MIDI2 SendUnitSetup"},
    {.event = ShellEvent::DispatcherRan,            .enable = true,  .commands = "SaveAs SaveAsBtn SaveToLibrary"},
    {.event = ShellEvent::AlgorithmChosen,          .enable = true,  .commands = "EFFECT_Setting SendPatch SendPatchBtn"},
    {.event = ShellEvent::FileOpened,               .enable = true,  .commands = "EFFECT_Setting SendPatch SendPatchBtn SaveAsBtn save1 SaveAs SaveBtn SaveToLibrary"},
    {.event = ShellEvent::SavedAs,                  .enable = true,  .commands = "save1 SaveBtn"},
    {.event = ShellEvent::SaveDeclined,             .enable = false, .commands = "save1 SaveBtn"},
    {.event = ShellEvent::AlgorithmChoiceCancelled, .enable = false, .commands = "EFFECT_Setting SendPatch SendPatchBtn"},
    {.event = ShellEvent::InputOpened,              .enable = false, .commands = "ReceiveBtn Receive1"},
    {.event = ShellEvent::InputOpened,              .enable = true,  .commands = "ReceiveSpBtn"},
    {.event = ShellEvent::ReceptionEnded,           .enable = true,  .commands = "ReceiveBtn Receive1"},
    {.event = ShellEvent::ReceptionEnded,           .enable = false, .commands = "ReceiveSpBtn"},
};
// clang-format on

// Every command that can be disabled; all of them start disabled unless the Start row enables them.
constexpr std::string_view kCommands =
    "OpenBtn SaveBtn SaveAsBtn UtilitySpBt PatchChange SendBtn ReceiveBtn ReceiveSpBtn SoundCreate MidiDeviceBtn "
    "open1 save1 SaveAs ExitX1 UtilitySetting1 KQ7PatchChangeP1 SendS1 Receive1 MIDIDevice UserScale2 MIDI2 "
    "ContensC1 KQ7Editor1 EFFECT_Setting SendUnitSetup SendPatch SendPatchBtn SaveToLibrary";

// Calls f once per blank-separated name, in order.
template <typename F>
void forEachName(std::string_view names, F&& f) {
    while (!names.empty()) {
        const auto blank = names.find(' ');
        const std::string_view name = names.substr(0, blank);
        // Empty pieces from doubled or trailing blanks are skipped, so "A  B " gives only "A" and
        // "B".
        if (!name.empty()) f(ui::qs(name));
        if (blank == std::string_view::npos) break;
        names.remove_prefix(blank + 1);
    }
}

// The first settings windows are created before the sound create wizard, the rest after
// the editor windows.
constexpr std::size_t kSettingsBeforeSoundCreate = 2;

}  // namespace

TMainForm::TMainForm(ShellServices services, QWidget* parent) : QMainWindow(parent), services_(services) {
    setObjectName(QStringLiteral("TMainForm"));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto* central = new QWidget(this);
    central->setFixedSize(574, 422);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    setCentralWidget(central);

    buildToolRow(central);
    buildUtilityArea(central);
    buildStatusArea(central);
    buildMenus();

    // Every listed command is disabled first, and only then does the Start row enable its few. A
    // name with no matching QAction or tool button is passed over.
    forEachName(kCommands, [this](const QString& name) {
        if (QObject* c = command(name)) c->setProperty("enabled", false);
    });
    applyEnabling(ShellEvent::Start);

    // The memo log wraps property_, so buildStatusArea must already have run. output_ needs the
    // log and progress_, and live_ needs output_, which fixes this order.
    log_ = std::make_unique<MemoLog>(*property_);
    output_ = new OutputProgress(services_.midi, *progress_, *log_, this);
    live_ = new LiveSending(services_.midi, *output_, this);
    // Live sending starts on unless remembered settings say otherwise.
    if (services_.remembered) live_->setOn(services_.remembered->liveEditing());
    buildLiveSwitches();
    reception_ = new Reception(services_.midi, services_.prompts, *log_, this);
    files_ = std::make_unique<RecordFiles>(services_.prompts, *log_);
    session_ = std::make_unique<PatchSession>(
        PatchSession::Parts{.prompts = services_.prompts,
                            .midi = services_.midi,
                            .editors = services_.editors,
                            .transmitter = services_.transmitter,
                            .output = *output_,
                            .log = *log_,
                            .live = live_},
        [this](ShellEvent event) { applyEnabling(event); });
    connect(session_.get(), &PatchSession::modifiedChanged, this, &TMainForm::showTitle);
    connect(session_.get(), &PatchSession::fileNameChanged, this, &TMainForm::showTitle);
    // Set once now, then again on each change of the modified state or the file name.
    showTitle();

    // The MIDI service's report lines go to the memo and its errors to a prompt; the destructor
    // disconnects both.
    connect(&services_.midi, &MidiTransport::reportLine, this, [this](const QString& line) { log_->append(line); });
    connect(&services_.midi, &MidiTransport::errorBox, this,
            [this](const QString& text) { services_.prompts.error(text); });

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(100);
    connect(timer1_, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    timer1_->start();

    // The size is fixed from the size hint only after everything above is built.
    setFixedSize(sizeHint());
}

TMainForm::~TMainForm() {
    // The memo log goes with the members, before the widgets: the service reports to it no more.
    disconnect(&services_.midi, nullptr, this, nullptr);
}

void TMainForm::createWindows(const SystemFacts& facts) {
    auto created = [this](QWidget* w) { createdWindows_.append(w->objectName()); };
    auto createSettings = [&](std::span<const settings::SettingsWindowEntry> entries) {
        for (const settings::SettingsWindowEntry& entry : entries)
            created(settingsWindows_.create(entry, services_.prompts, this));
    };
    const auto settingsWindows = settings::settingsWindowEntries();
    // The list starts with the main window's own name, then holds each window's object name in
    // creation order. The editor windows count as one entry.
    createdWindows_ = {objectName()};
    deviceForm_ = new TMIDI_DeviceForm(services_.midi.inputPortNames(), services_.midi.outputPortNames(), this);
    created(deviceForm_);
    exEdit_ = new tools::TExEditForm(typed_, services_.prompts, this);
    created(exEdit_);
    // The message window asks the session for the algorithm type whenever it needs it, rather than
    // once here.
    exEdit_->setAlgorithmSource([this] { return session_->algorithmType(); });
    receiveForm_ = new tools::TSysExReceiveForm(this);
    created(receiveForm_);
    reception_->setWindows(*receiveForm_, *exEdit_);
    patchSelect_ = new TPatchSelectForm(services_.prompts, this);
    created(patchSelect_);
    // The settings windows are split into the first kSettingsBeforeSoundCreate entries here and
    // the rest after the editor windows.
    createSettings(settingsWindows.first(kSettingsBeforeSoundCreate));
    soundCreate1_ = new TSoundCreateForm1(this);
    created(soundCreate1_);
    soundCreate2_ = new TSoundCreateForm2(this);
    created(soundCreate2_);
    services_.editors.createWindows(this);
    createdWindows_.append(QStringLiteral("editor windows"));
    createSettings(settingsWindows.subspan(kSettingsBeforeSoundCreate));
    // The category window is the last that Timer1 waits for.
    windowsReady_ = true;
    aboutBox_ = new TAboutBox(facts, this);
    created(aboutBox_);
}

QObject* TMainForm::command(const QString& name) const {
    // When a QAction and a tool button share a name, the QAction is returned; null when neither
    // exists.
    if (auto* action = findChild<QAction*>(name)) return action;
    return findChild<QToolButton*>(name);
}

bool TMainForm::isCommandEnabled(const QString& name) const {
    const QObject* c = command(name);
    // A missing command counts as disabled.
    return c && c->property("enabled").toBool();
}

void TMainForm::applyEnabling(ShellEvent event) {
    // The whole table is scanned, so every row for the event is applied, in table order.
    for (const EnablingRow& row : kEnabling) {
        if (row.event != event) continue;
        forEachName(row.commands, [&](const QString& name) {
            if (QObject* c = command(name)) c->setProperty("enabled", row.enable);
        });
    }
}

void TMainForm::showTitle() {
    // The patch's file name, marked while the patch has unsaved changes; the program's
    // name alone before the patch has a file.
    const QString program = QString::fromUtf8(ui::kAppTitle);
    const QString file = session_->currentFileName();
    // Qt replaces "[*]" with a mark only while the window is modified, e.g. "bell.KQ7* — "
    // followed by the program name.
    setWindowTitle(file.isEmpty() ? program + QStringLiteral("[*]")
                                  : QFileInfo(file).fileName() + QStringLiteral("[*] \u2014 ") + program);
    setWindowModified(session_->hasUnsavedChanges());
}

void TMainForm::clearProgressWithoutPort() {
    // Without an output port nothing left the program, whatever the walk counted.
    if (output_->port() < 0) output_->clear();
}

QStringList TMainForm::propertyLines() const { return property_->toPlainText().split(QLatin1Char('\n')); }

void TMainForm::UtilitySpBtClick() {
    // The utility area's widgets are shown while UtilitySpBt is checked and hidden otherwise.
    const bool down = findChild<QToolButton*>(QStringLiteral("UtilitySpBt"))->isChecked();
    for (QWidget* w : utilityArea_) w->setVisible(down);
}

void TMainForm::MidiDeviceBtnClick() {
    // Ports that came or went since the last look are listed as they are now.
    services_.midi.refreshPorts();
    deviceForm_->setPorts(services_.midi.inputPortNames(), services_.midi.outputPortNames());
    services_.prompts.runModal(*deviceForm_);
    // The port choice is taken and remembered however the dialog was closed.
    takePortChoice();
    rememberPorts();
}

void TMainForm::takePortChoice() {
    // An index below zero means no port; it leaves the matching commands as they were.
    reception_->setPort(deviceForm_->inputIndex());
    output_->setPort(deviceForm_->outputIndex());
    services_.midi.usePorts(reception_->port(), output_->port());
    if (reception_->port() >= 0) applyEnabling(ShellEvent::InputPortChosen);
    if (output_->port() >= 0) applyEnabling(ShellEvent::OutputPortChosen);
}

void TMainForm::PatchChangeClick() {
    services_.prompts.runModal(*patchSelect_);
    if (patchSelect_->isAccepted()) {
        // The patch number is entered from 1 but sent from 0, e.g. patch 1 is sent as 0.
        services_.midi.sendPatchChange(output_->port(), patchSelect_->bankValue(), patchSelect_->patchNumber() - 1);
        patchChanged_ = true;
    }
    // Cleared after every run, so the next run starts unaccepted.
    patchSelect_->clearAccepted();
}

void TMainForm::SoundCreateClick() {
    // Whether saved or not, the new sound goes on; only a "No" sends the next save to Save As.
    if (session_->askToSaveChanges() == PatchSession::SaveAnswer::Declined) applyEnabling(ShellEvent::SaveDeclined);

    services_.prompts.runModal(*soundCreate1_);
    bool goOn = soundCreate1_->isAccepted();
    // For the select-patch source, the wizard goes on only if a patch change was actually sent.
    if (goOn && soundCreate1_->patchSource() == TSoundCreateForm1::SelectPatchSource) {
        PatchChangeClick();
        goOn = patchChanged_;
    }
    if (goOn) {
        services_.prompts.runModal(*soundCreate2_);
        if (soundCreate2_->isAccepted()) {
            session_->chooseAlgorithm(soundCreate2_->algorithmType());
            clearProgressWithoutPort();
            applyEnabling(ShellEvent::AlgorithmChosen);
        } else {
            applyEnabling(ShellEvent::AlgorithmChoiceCancelled);
            log_->clear();
            log_->append(QCoreApplication::translate("TMainForm", "アルゴリズムタイプの選択はキャンセルされました。"));
        }
    }

    // Reset after every run, whatever the outcome, so the next run starts at the first choice with
    // all flags cleared.
    soundCreate2_->selectFirst();
    soundCreate1_->clearAccepted();
    patchChanged_ = false;
    soundCreate2_->clearAccepted();
}

void TMainForm::EFFECT_SettingClick() {
    session_->runDispatcher();
    clearProgressWithoutPort();
}

void TMainForm::SendPatchClick() {
    session_->sendPatch();
    clearProgressWithoutPort();
}

void TMainForm::runSettingsCommand(const settings::SettingsWindowEntry& entry) {
    settings::SettingsForm* form = settingsWindows_.find(QString::fromLatin1(entry.window));
    // A window with no registered form only reports that it is not yet available.
    if (!form) {
        log_->append(QString::fromLatin1(entry.caption) + QCoreApplication::translate("TMainForm", " はこのバージョンではまだ使用できません。"));
        return;
    }
    output_->clear();
    form->opening();
    // The planner records what the window shows now by passing a MessageRecorder to transmitShown;
    // live sending calls it at the start, on rebase and on each edit.
    live_->begin([form] {
        model::MessageRecorder plan;
        form->transmitShown(plan);
        return std::move(plan.messages);
    });
    // A window that sets itself up as it appears starts from what it shows then.
    const QMetaObject::Connection shown = connect(form, &settings::SettingsForm::shown, live_, &LiveSending::rebase);
    const QMetaObject::Connection edits = connect(form, &settings::SettingsForm::edited, live_, &LiveSending::changed);
    services_.prompts.runModal(*form);
    disconnect(shown);
    disconnect(edits);
    const bool accepted = form->isAccepted();
    if (accepted) {
        live_->end(false);  // OK sends the window's messages after what waits
        // After OK, the window's complete set of messages is sent through the output under the
        // entry's caption.
        output_->send([form](model::MessageSink& output) { form->transmit(output); }, QString::fromLatin1(entry.caption));
        clearProgressWithoutPort();
    }
    form->closed(accepted);
    // After Cancel, the unit is sent back to the plan the window opened with.
    if (!accepted) live_->end(true);
    form->clearAccepted();
}

void TMainForm::SendBtnClick() {
    exEdit_->prepareSendMode();
    // std::exchange hands over the pending file once and empties it, so the next Send opens
    // nothing.
    if (!messageFileToOpen_.isEmpty()) exEdit_->openFile(std::exchange(messageFileToOpen_, QString()));
    services_.prompts.runModal(*exEdit_);
    // The typed messages go out only when the message window asked for a send.
    if (typed_.sendRequested()) sendTypedMessages(typed_, *output_, *log_);
    exEdit_->finishSendMode();
}

void TMainForm::ReceiveBtnClick() {
    if (reception_->open()) applyEnabling(ShellEvent::InputOpened);
}

void TMainForm::setReceiveSpBtnDown(bool down) { findChild<QToolButton*>(QStringLiteral("ReceiveSpBtn"))->setChecked(down); }

void TMainForm::ReceiveSpBtnClick() {
    // With no open reception, the button pops back up and nothing else happens.
    if (!reception_->isOpen()) {
        setReceiveSpBtnDown(false);
        return;
    }
    // Releasing the button stops the reception.
    if (!findChild<QToolButton*>(QStringLiteral("ReceiveSpBtn"))->isChecked()) {
        reception_->stop();
        return;
    }
    // Once listen returns, Receive is usable again, ReceiveSpBtn is disabled and the button pops
    // up.
    reception_->listen();
    applyEnabling(ShellEvent::ReceptionEnded);
    setReceiveSpBtnDown(false);
}

void TMainForm::SimulatorMonitorClick() {
    if (!services_.simulator) return;
    // The monitor is built on first use and kept; nothing happens without a simulated unit.
    if (!simulatorMonitor_) {
        simulatorMonitor_ = new SimulatorMonitor(*services_.simulator, this);
        restorePlace(simulatorMonitor_);
    }
    // Not modal: it can stay open beside the editor and follow what is sent.
    simulatorMonitor_->show();
    simulatorMonitor_->raise();
    simulatorMonitor_->activateWindow();
}

void TMainForm::ExitX1Click() {
    // Leaving after "Yes" when the patch could not be saved would lose it: stay.
    if (session_->askToSaveChanges() == PatchSession::SaveAnswer::NotSaved) return;
    // Any other answer, including a declined save, closes the window.
    close();
}

void TMainForm::ContensC1Click() {
    // The help window is built on first use and kept, then shown beside the editor.
    if (!helpWindow_) {
        helpWindow_ = new HelpWindow(this);
        restorePlace(helpWindow_);
    }
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void TMainForm::KQ7Editor1Click() { services_.prompts.runModal(*aboutBox_); }

void TMainForm::Timer1Timer() {
    // Does nothing until createWindows has set windowsReady_. Then the defaults are captured once,
    // the timer stops, and defaultsCaptureDone is emitted.
    if (!windowsReady_) return;
    session_->captureDefaults();
    timer1_->stop();
    Q_EMIT defaultsCaptureDone();
}

}  // namespace kq7::app

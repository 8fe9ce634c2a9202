#include "app/main_form.h"

#include "tools/ex_edit_form.h"
#include "tools/sys_ex_receive_form.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <string_view>

#include "app/about_box.h"
#include "app/editor_host.h"
#include "app/help_window.h"
#include "app/midi_device_form.h"
#include "app/midi_transport.h"
#include "app/patch_select_form.h"
#include "app/patch_transmitter.h"
#include "app/program_icon.h"
#include "app/tool_icon.h"
#include "ui/prompts.h"
#include "app/simulator_monitor.h"
#include "app/sound_create_forms.h"
#include "settings/patch_name_form.h"
#include "settings/scale_midi_forms.h"
#include "settings/snapshot_forms.h"
#include "settings/system_forms.h"
#include "model/algorithms.h"
#include "protocol/message.h"

namespace kq7::app {

namespace {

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
    {.event = ShellEvent::DispatcherRan,            .enable = true,  .commands = "SaveAs SaveAsBtn"},
    {.event = ShellEvent::AlgorithmChosen,          .enable = true,  .commands = "EFFECT_Setting"},
    {.event = ShellEvent::FileOpened,               .enable = true,  .commands = "EFFECT_Setting SaveAsBtn save1 SaveAs SaveBtn"},
    {.event = ShellEvent::SavedAs,                  .enable = true,  .commands = "save1 SaveBtn"},
    {.event = ShellEvent::SaveDeclined,             .enable = false, .commands = "save1 SaveBtn"},
    {.event = ShellEvent::AlgorithmChoiceCancelled, .enable = false, .commands = "EFFECT_Setting"},
    {.event = ShellEvent::InputOpened,              .enable = false, .commands = "ReceiveBtn Receive1"},
    {.event = ShellEvent::InputOpened,              .enable = true,  .commands = "ReceiveSpBtn"},
    {.event = ShellEvent::ReceptionEnded,           .enable = true,  .commands = "ReceiveBtn Receive1"},
    {.event = ShellEvent::ReceptionEnded,           .enable = false, .commands = "ReceiveSpBtn"},
};

// Every command that can be disabled; all of them start disabled unless the Start row enables them.
constexpr std::string_view kCommands =
    "OpenBtn SaveBtn SaveAsBtn UtilitySpBt PatchChange SendBtn ReceiveBtn ReceiveSpBtn SoundCreate MidiDeviceBtn "
    "open1 save1 SaveAs ExitX1 UtilitySetting1 KQ7PatchChangeP1 SendS1 Receive1 MIDIDevice UserScale2 MIDI2 "
    "ContensC1 KQ7Editor1 EFFECT_Setting SendUnitSetup";

// The settings dispatcher's table: each utility setting is a button in the utility area
// and an item of Run > Utility Setting, both opening one settings window; what OK sends
// is that window's transmit. A window not built yet is reported as not available.
struct UtilityCommand {
    const char* button;
    const char* caption;
    const char* menuItem;
    const char* menuCaption;
    bool inSystemGroup;
    bool separatorAfter;  // in the menu
    const char* window;   // objectName of the settings window
};

constexpr UtilityCommand kUtilityCommands[] = {
    {.button = "TunerBt",         .caption = "TUNER",         .menuItem = "TUNER1",        .menuCaption = "TUNER(&T)",         .inSystemGroup = false, .separatorAfter = false, .window = "TTunerSettingForm"},
    {.button = "GlobalBt",        .caption = "GLOBAL",        .menuItem = "GLOBAL1",       .menuCaption = "GLOBAL(&G)",        .inSystemGroup = false, .separatorAfter = false, .window = "TGlobalSoundSettingForm"},
    {.button = "MidiBt",          .caption = "MIDI",          .menuItem = "MIDI1",         .menuCaption = "MIDI(&M)",          .inSystemGroup = false, .separatorAfter = true, .window = "TMidiForm"},
    {.button = "PatchNameBt",     .caption = "PATCH NAME",    .menuItem = "PATCHNAME1",    .menuCaption = "PATCH NAME(&P)",    .inSystemGroup = false, .separatorAfter = false, .window = "TPatchNameForm"},
    {.button = "CategoryTypeBt",  .caption = "CATEGORY TYPE", .menuItem = "CATEGORYTYPE1", .menuCaption = "CATEGORY TYPE(&C)", .inSystemGroup = false, .separatorAfter = true, .window = "TCategoryTypeForm"},
    {.button = "SystemEffectsBt", .caption = "Effects",       .menuItem = "Effects1",      .menuCaption = "Effects(&E)",       .inSystemGroup = true,  .separatorAfter = false, .window = "TEFFECTS_OFF_MD_Form"},
    {.button = "ContrastBt",      .caption = "Contrast",      .menuItem = "Contrast1",     .menuCaption = "Contrast(&R)",      .inSystemGroup = true,  .separatorAfter = false, .window = "TContrastForm"},
    {.button = "AssignHoldBt",    .caption = "Assign Hold",   .menuItem = "AssignHold1",   .menuCaption = "Assign Hold(&A)",   .inSystemGroup = true,  .separatorAfter = false, .window = "TAssignHoldForm"},
    {.button = "ControlBt",       .caption = "CONTROL",       .menuItem = "CONTRO1",       .menuCaption = "CONTROL(&O)",       .inSystemGroup = true,  .separatorAfter = false, .window = "TControlForm"},
    {.button = "NumberUDBt",      .caption = "NUMBER U/D",    .menuItem = "NUMBERUD1",     .menuCaption = "NUMBER U/D(&N)",    .inSystemGroup = true,  .separatorAfter = false, .window = "TNumberUDForm"},
    {.button = "UserScaleBt",     .caption = "User Scale",    .menuItem = "UserScale1",    .menuCaption = "User Scale(&U)",    .inSystemGroup = true,  .separatorAfter = false, .window = "TUserScaleForm"},
};
// clang-format on

constexpr const char* kPropertyIntro[] = {
    "KQ-7 Editor",
    "・はじめに",
    "  KQ-7を次のように設定してください．",
    "　[UTILITY]　->　[MIDI]　で",
    "　MIDI CH = 1　,　DEVICE ID = 1",
    "",
    "以上",
    "",
    "それでは、MIDI DEVICE ボタンをおして MIDI入出力デバイスを選択して下さい．",
};

constexpr protocol::Address kAlgorithmTypeAddress{0x20, 0x00, 0x00};

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString nameText(int algorithmType) {
    const auto algorithm = model::algorithm(algorithmType);
    return algorithm ? qs(algorithm->nameText) : QString();
}

template <typename F>
void forEachName(std::string_view names, F&& f) {
    while (!names.empty()) {
        const auto blank = names.find(' ');
        const std::string_view name = names.substr(0, blank);
        if (!name.empty()) f(qs(name));
        if (blank == std::string_view::npos) break;
        names.remove_prefix(blank + 1);
    }
}

}  // namespace

// Hands the messages of a whole-patch transmit to the output and moves ProgressBar1.
class TMainForm::ProgressOutput : public PatchOutput {
public:
    explicit ProgressOutput(TMainForm& form) : form_(form) {}
    void send(std::span<const std::uint8_t> message) override {
        ++handed_;
        form_.services_.midi.sendParameterMessage(message);
    }
    int handed() const { return handed_; }
    void setProgressMaximum(int maximum) override { form_.progress_->setMaximum(maximum); }
    void progressStep() override {
        form_.queuedProgress_ = std::min(form_.queuedProgress_ + form_.progressStep_, form_.progress_->maximum());
        form_.showTransmitProgress();
    }
    void setProgressStepSize(int size) override { form_.progressStep_ = size; }
    void logLine(std::string_view line) override { form_.appendLine(qs(line)); }

private:
    TMainForm& form_;
    int handed_ = 0;
};

TMainForm::TMainForm(ShellServices services, QWidget* parent) : QMainWindow(parent), services_(services) {
    setObjectName(QStringLiteral("TMainForm"));
    setWindowTitle(QString::fromUtf8(ui::kAppTitle));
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

    forEachName(kCommands, [this](const QString& name) {
        if (QObject* c = command(name)) c->setProperty("enabled", false);
    });
    applyEnabling(ShellEvent::Start);

    connect(&services_.midi, &MidiTransport::reportLine, this, &TMainForm::appendLine);
    connect(&services_.midi, &MidiTransport::errorBox, this,
            [this](const QString& text) { services_.prompts.error(text); });
    connect(&services_.midi, &MidiTransport::messageDelivered, this, &TMainForm::onMessageDelivered);
    connect(&services_.midi, &MidiTransport::sysexReceived, this, &TMainForm::onSysexReceived);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(100);
    connect(timer1_, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    timer1_->start();

    setFixedSize(sizeHint());
}

TMainForm::~TMainForm() = default;

QToolButton* TMainForm::toolButton(const char* name, const char* iconName, QStyle::StandardPixmap fallback,
                                   const QString& caption, const QString& hint) {
    auto* button = new QToolButton(centralWidget());
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint.isEmpty() ? caption : hint);
    button->setAutoRaise(true);
    button->setIconSize(QSize(24, 24));
    button->setIcon(plainToolIcon(QIcon::fromTheme(QString::fromLatin1(iconName), style()->standardIcon(fallback)),
                                  palette().color(QPalette::Window)));
    if (!caption.isEmpty()) {
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    button->setMinimumHeight(34);
    return button;
}

void TMainForm::buildToolRow(QWidget* central) {
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    auto add = [&](QToolButton* b, void (TMainForm::*slot)()) {
        row->addWidget(b);
        if (slot) connect(b, &QToolButton::clicked, this, slot);
        return b;
    };
    add(toolButton("OpenBtn", "document-open", QStyle::SP_DialogOpenButton, {}, QStringLiteral("ﾌｧｲﾙを開く")), &TMainForm::OpenBtnClick);
    add(toolButton("SaveBtn", "document-save", QStyle::SP_DialogSaveButton, {}, QStringLiteral("上書き保存")), &TMainForm::SaveBtnClick);
    add(toolButton("SaveAsBtn", "document-save-as", QStyle::SP_DriveFDIcon, {}, QStringLiteral("名前を付けて保存")),
        &TMainForm::SaveAsBtnClick);
    row->addSpacing(8);
    auto* utility = add(toolButton("UtilitySpBt", "preferences-system", QStyle::SP_FileDialogDetailedView, {}, QStringLiteral("Utility Setting")),
                        nullptr);
    utility->setCheckable(true);
    connect(utility, &QToolButton::clicked, this, &TMainForm::UtilitySpBtClick);
    add(toolButton("PatchChange", "media-skip-forward", QStyle::SP_MediaSkipForward, {}, QStringLiteral("Patch Change")),
        &TMainForm::PatchChangeClick);
    add(toolButton("SendBtn", "mail-send", QStyle::SP_ArrowUp, {}, QStringLiteral("送信")), &TMainForm::SendBtnClick);
    add(toolButton("ReceiveBtn", "network-receive", QStyle::SP_ArrowDown, {}, QStringLiteral("受信")),
        &TMainForm::ReceiveBtnClick);
    auto* receiveSp = add(toolButton("ReceiveSpBtn", "media-record", QStyle::SP_MediaPlay, {}, QStringLiteral("受信開始")), nullptr);
    receiveSp->setCheckable(true);
    connect(receiveSp, &QToolButton::clicked, this, &TMainForm::ReceiveSpBtnClick);
    row->addStretch();
    add(toolButton("SoundCreate", "document-new", QStyle::SP_FileIcon, QStringLiteral("Sound Create"), {}), &TMainForm::SoundCreateClick);
    add(toolButton("MidiDeviceBtn", "audio-card", QStyle::SP_ComputerIcon, QStringLiteral("MIDI DEVICE"), {}),
        &TMainForm::MidiDeviceBtnClick);

    static_cast<QVBoxLayout*>(central->layout())->addLayout(row);
}

void TMainForm::buildUtilityArea(QWidget* central) {
    auto* bevel = new QFrame(central);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* grid = new QGridLayout(bevel);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    auto* system = new QGroupBox(QStringLiteral("SYSTEM"), bevel);
    system->setObjectName(QStringLiteral("System_GroupBox"));
    auto* systemGrid = new QGridLayout(system);
    systemGrid->setContentsMargins(6, 4, 6, 4);
    systemGrid->setSpacing(4);

    int left = 0;
    int inSystem = 0;
    int right = 0;
    for (const UtilityCommand& u : kUtilityCommands) {
        const QString caption = QString::fromLatin1(u.caption);
        auto* button = new QToolButton(u.inSystemGroup ? static_cast<QWidget*>(system) : bevel);
        button->setObjectName(QString::fromLatin1(u.button));
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setMinimumWidth(92);
        connect(button, &QToolButton::clicked, this, [this, &u] { runSettingsCommand(u.window, u.caption); });
        utilityArea_.append(button);
        if (u.inSystemGroup) {
            systemGrid->addWidget(button, inSystem % 3, inSystem / 3);
            ++inSystem;
        } else if (left < 3) {
            grid->addWidget(button, left++, 0);
        } else {
            grid->addWidget(button, right++, 2);
        }
    }
    grid->addWidget(system, 0, 1, 3, 1);
    grid->setColumnStretch(1, 2);
    utilityArea_.append(system);
    utilityArea_.append(bevel);
    static_cast<QVBoxLayout*>(central->layout())->addWidget(bevel);
    for (QWidget* w : utilityArea_) w->setVisible(false);
}

void TMainForm::buildStatusArea(QWidget* central) {
    auto* panel = new QFrame(central);
    panel->setObjectName(QStringLiteral("Panel2"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    property_ = new QPlainTextEdit(panel);
    property_->setObjectName(QStringLiteral("Property"));
    property_->setReadOnly(true);
    property_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    property_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette pal = property_->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, QColor(0, 255, 0));
    pal.setColor(QPalette::Highlight, QColor(0, 120, 0));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    property_->setPalette(pal);
    for (const char* line : kPropertyIntro) property_->appendPlainText(QString::fromUtf8(line));
    layout->addWidget(property_);

    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName(QStringLiteral("PopupMenu"));
    QAction* effect = menuItem(popupMenu_, "EFFECT_Setting", QStringLiteral("EFFECT SETTING"));
    connect(effect, &QAction::triggered, this, &TMainForm::EFFECT_SettingClick);
    for (QWidget* w : {static_cast<QWidget*>(panel), static_cast<QWidget*>(property_)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& pos) { popupMenu_->popup(w->mapToGlobal(pos)); });
    }

    progress_ = new QProgressBar(central);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(14);

    auto* column = static_cast<QVBoxLayout*>(central->layout());
    column->addWidget(panel, 1);
    column->addWidget(progress_);
}

QAction* TMainForm::menuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void TMainForm::buildMenus() {
    auto connectItem = [this](QAction* a, void (TMainForm::*slot)()) {
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    auto submenu = [](QMenu* parent, const char* name, const QString& caption) {
        QMenu* m = parent->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name) + QStringLiteral("Menu"));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
        return m;
    };

    QMenu* file = menuBar()->addMenu(QStringLiteral("File(&F)"));
    connectItem(menuItem(file, "open1", QStringLiteral("Open(&O)")), &TMainForm::OpenBtnClick)
        ->setShortcut(QKeySequence::Open);
    connectItem(menuItem(file, "save1", QStringLiteral("Save(&S)")), &TMainForm::SaveBtnClick)
        ->setShortcut(QKeySequence::Save);
    file->addSeparator();
    connectItem(menuItem(file, "SaveAs", QStringLiteral("Save As(&A)")), &TMainForm::SaveAsBtnClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    connectItem(menuItem(file, "SaveUnitSetup", QStringLiteral("Save unit setup…")), &TMainForm::SaveUnitSetupClick);
    connectItem(menuItem(file, "OpenUnitSetup", QStringLiteral("Open unit setup…")), &TMainForm::OpenUnitSetupClick);
    connectItem(menuItem(file, "SendUnitSetup", QStringLiteral("Send unit setup")), &TMainForm::SendUnitSetupClick);
    file->addSeparator();
    connectItem(menuItem(file, "ExitX1", QStringLiteral("Exit(&X)")), &TMainForm::ExitX1Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* run = menuBar()->addMenu(QStringLiteral("Run(&R)"));
    QMenu* utility = submenu(run, "UtilitySetting1", QStringLiteral("Utility Setting(&U)"));
    for (const UtilityCommand& u : kUtilityCommands) {
        QAction* a = menuItem(utility, u.menuItem, QString::fromLatin1(u.menuCaption));
        connect(a, &QAction::triggered, this, [this, &u] { runSettingsCommand(u.window, u.caption); });
        if (u.separatorAfter) utility->addSeparator();
    }
    connectItem(menuItem(run, "KQ7PatchChangeP1", QStringLiteral("KQ-7 Patch Change(&P)")),
                &TMainForm::PatchChangeClick);
    run->addSeparator();
    QAction* send = menuItem(run, "SendS1", QStringLiteral("Send(&S)"));
    connect(send, &QAction::triggered, this, &TMainForm::SendBtnClick);
    QAction* receive = menuItem(run, "Receive1", QStringLiteral("Receive(&R)"));
    connect(receive, &QAction::triggered, this, &TMainForm::ReceiveBtnClick);

    QMenu* option = menuBar()->addMenu(QStringLiteral("Option(&O)"));
    connectItem(menuItem(option, "MIDIDevice", QStringLiteral("MIDI Device(&M)...")),
                &TMainForm::MidiDeviceBtnClick);
    option->addSeparator();
    QMenu* userScale = submenu(option, "UserScale2", QStringLiteral("User Scale(&U)"));
    connectItem(menuItem(userScale, "UserScale_Open", QStringLiteral("Open(&O)")), &TMainForm::UserScale_OpenClick);
    connectItem(menuItem(userScale, "UserScale_SaveAs", QStringLiteral("SaveAs(&A)")),
                &TMainForm::UserScale_SaveAsClick);
    QMenu* midi = submenu(option, "MIDI2", QStringLiteral("MIDI(&I)"));
    connectItem(menuItem(midi, "MIDI_Open", QStringLiteral("Open(&O)")), &TMainForm::MIDI_OpenClick);
    connectItem(menuItem(midi, "MIDI_SaveAs", QStringLiteral("SaveAs(&A)")), &TMainForm::MIDI_SaveAsClick);
    if (services_.simulator) {
        option->addSeparator();
        auto* monitor = option->addAction(QStringLiteral("KQ-7 Simulator(&K)..."));
        monitor->setObjectName(QStringLiteral("SimulatorMonitor"));
        connect(monitor, &QAction::triggered, this, &TMainForm::SimulatorMonitorClick);
    }

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help(&H)"));
    connectItem(menuItem(help, "ContensC1", QStringLiteral("Contents(&C)")), &TMainForm::ContensC1Click)
        ->setShortcut(QKeySequence::HelpContents);
    help->addSeparator();
    connectItem(menuItem(help, "KQ7Editor1", QStringLiteral("Information(&I)")), &TMainForm::KQ7Editor1Click);
}

void TMainForm::createWindows(const SystemFacts& facts) {
    auto created = [this](QWidget* w) { createdWindows_.append(w->objectName()); };
    createdWindows_ = {objectName()};
    deviceForm_ = new TMIDI_DeviceForm(services_.midi.inputPortNames(), services_.midi.outputPortNames(), this);
    created(deviceForm_);
    exEdit_ = new tools::TExEditForm(typed_, services_.prompts, this);
    created(exEdit_);
    receiveForm_ = new tools::TSysExReceiveForm(this);
    created(receiveForm_);
    patchSelect_ = new TPatchSelectForm(services_.prompts, this);
    created(patchSelect_);
    auto setting = [&](settings::SettingsForm* w) {
        settingsForms_.insert(w->objectName(), w);
        created(w);
    };
    setting(new settings::TTunerSettingForm(services_.prompts, this));
    setting(new settings::TEFFECTS_OFF_MD_Form(this));
    soundCreate1_ = new TSoundCreateForm1(this);
    created(soundCreate1_);
    soundCreate2_ = new TSoundCreateForm2(this);
    created(soundCreate2_);
    services_.editors.createWindows(this);
    createdWindows_.append(QStringLiteral("editor windows"));
    setting(new settings::TContrastForm(this));
    setting(new settings::TNumberUDForm(this));
    setting(new settings::TControlForm(this));
    setting(new settings::TAssignHoldForm(this));
    userScaleForm_ = new settings::TUserScaleForm(this);
    setting(userScaleForm_);
    setting(new settings::TGlobalSoundSettingForm(this));
    midiForm_ = new settings::TMidiForm(this);
    setting(midiForm_);
    setting(new settings::TPatchNameForm(this));
    setting(new settings::TCategoryTypeForm(this));
    // The category window is the last that Timer1 waits for.
    windowsReady_ = true;
    aboutBox_ = new TAboutBox(facts, this);
    created(aboutBox_);
}

QObject* TMainForm::command(const QString& name) const {
    if (auto* action = findChild<QAction*>(name)) return action;
    return findChild<QToolButton*>(name);
}

bool TMainForm::isCommandEnabled(const QString& name) const {
    const QObject* c = command(name);
    return c && c->property("enabled").toBool();
}

void TMainForm::applyEnabling(ShellEvent event) {
    for (const EnablingRow& row : kEnabling) {
        if (row.event != event) continue;
        forEachName(row.commands, [&](const QString& name) {
            if (QObject* c = command(name)) c->setProperty("enabled", row.enable);
        });
    }
}

QStringList TMainForm::propertyLines() const { return property_->toPlainText().split(QLatin1Char('\n')); }

void TMainForm::appendLine(const QString& line) { property_->appendPlainText(line); }

void TMainForm::clearProperty() { property_->clear(); }

void TMainForm::writeNotAvailable(const QString& what) {
    appendLine(what + QStringLiteral("はこのバージョンではまだ使用できません。"));
}

void TMainForm::UtilitySpBtClick() {
    const bool down = findChild<QToolButton*>(QStringLiteral("UtilitySpBt"))->isChecked();
    for (QWidget* w : utilityArea_) w->setVisible(down);
}

void TMainForm::MidiDeviceBtnClick() {
    // Ports that came or went since the last look are listed as they are now.
    services_.midi.refreshPorts();
    deviceForm_->setPorts(services_.midi.inputPortNames(), services_.midi.outputPortNames());
    services_.prompts.runModal(*deviceForm_);
    inputPort_ = deviceForm_->inputIndex();
    outputPort_ = deviceForm_->outputIndex();
    if (inputPort_ >= 0) applyEnabling(ShellEvent::InputPortChosen);
    if (outputPort_ >= 0) applyEnabling(ShellEvent::OutputPortChosen);
}

void TMainForm::PatchChangeClick() {
    services_.prompts.runModal(*patchSelect_);
    if (patchSelect_->isAccepted()) {
        services_.midi.sendPatchChange(outputPort_, patchSelect_->bankValue(), patchSelect_->patchNumber() - 1);
        patchChanged_ = true;
    }
    patchSelect_->clearAccepted();
}

TMainForm::SaveAnswer TMainForm::askToSaveChanges() {
    if (!unsaved_) return SaveAnswer::NothingToSave;
    if (!services_.prompts.askYesNo(QStringLiteral("設定が変更されています保存しますか？"))) return SaveAnswer::Declined;
    return saveAs() ? SaveAnswer::Saved : SaveAnswer::NotSaved;
}

void TMainForm::SoundCreateClick() {
    // Whether saved or not, the new sound goes on; only a "No" sends the next save to Save As.
    if (askToSaveChanges() == SaveAnswer::Declined) applyEnabling(ShellEvent::SaveDeclined);

    services_.prompts.runModal(*soundCreate1_);
    bool goOn = soundCreate1_->isAccepted();
    if (goOn && soundCreate1_->patchSource() == TSoundCreateForm1::SelectPatchSource) {
        PatchChangeClick();
        goOn = patchChanged_;
    }
    if (goOn) {
        services_.prompts.runModal(*soundCreate2_);
        if (soundCreate2_->isAccepted()) {
            algorithmType_ = soundCreate2_->algorithmType();
            sendAlgorithmType();
            loadDefaults();
            runDispatcher();
            applyEnabling(ShellEvent::AlgorithmChosen);
        } else {
            applyEnabling(ShellEvent::AlgorithmChoiceCancelled);
            clearProperty();
            appendLine(QStringLiteral("アルゴリズムタイプの選択はキャンセルされました。"));
        }
    }

    soundCreate2_->selectFirst();
    soundCreate1_->clearAccepted();
    patchChanged_ = false;
    soundCreate2_->clearAccepted();
}

void TMainForm::sendAlgorithmType() {
    const auto message = protocol::parameterMessage(kAlgorithmTypeAddress, algorithmType_, protocol::kForm4);
    services_.midi.openOutput(outputPort_);
    services_.midi.sendParameterMessage(message);
    services_.midi.closeOutput();
    clearProperty();
    appendLine(QStringLiteral("AlgorithmType = ") + nameText(algorithmType_));
}

void TMainForm::loadDefaults() {
    defaults_.loadColumn(algorithmType_, store_);
    services_.editors.restore(algorithmType_, store_);
}

void TMainForm::EFFECT_SettingClick() {
    runDispatcher();
}

void TMainForm::runDispatcher() {
    progress_->setMaximum(100);
    progressStep_ = 10;
    progress_->setValue(0);
    const int type = algorithmType_;
    if (model::isValidAlgorithm(type)) {
        EditorHost& editors = services_.editors;
        editors.capture(type, store_);
        if (editors.runEditor(type)) {
            editors.capture(type, store_);
            clearProperty();
            appendLine(QStringLiteral("AlgorithmType = ") + nameText(type));
            transmitPatch();
        } else {
            editors.restore(type, store_);
            clearProperty();
            appendLine(QStringLiteral("AlgorithmType = ") + nameText(type));
            appendLine(QString());
            appendLine(QStringLiteral("エフェクトの設定はキャンセルされました。"));
            appendLine(QStringLiteral("エフェクトの設定を行うには右クリックして下さい。"));
        }
    }
    unsaved_ = true;
    applyEnabling(ShellEvent::DispatcherRan);
}

void TMainForm::transmitPatch() {
    const Delivery sent = sendThroughOutput(
        [this](PatchOutput& output) { services_.transmitter.transmit(algorithmType_, store_, output); });
    // A failed open has written its own line.
    if (!sent.opened) return;
    if (sent.delivered >= sent.handed)
        appendLine(QStringLiteral("エフェクトの設定を送信しました（%1 メッセージ）。").arg(sent.delivered));
    else
        appendLine(QStringLiteral("エフェクトの設定の送信は途中で止まりました（%1 / %2 メッセージ）。")
                       .arg(sent.delivered)
                       .arg(sent.handed));
}

TMainForm::Delivery TMainForm::sendThroughOutput(const std::function<void(PatchOutput&)>& walk) {
    ProgressOutput output(*this);
    queuedProgress_ = 0;
    delivered_ = 0;
    deliveryTotal_ = 0;
    transmitting_ = true;
    const bool opened = services_.midi.openOutput(outputPort_);
    walk(output);
    services_.midi.closeOutput();
    transmitting_ = false;
    progress_->setValue(queuedProgress_);
    return {.opened = opened, .handed = output.handed(), .delivered = delivered_};
}

void TMainForm::runSettingsCommand(const char* window, const char* caption) {
    settings::SettingsForm* form = settingsForms_.value(QString::fromLatin1(window));
    if (!form) {
        writeNotAvailable(QString::fromLatin1(caption) + QLatin1Char(' '));
        return;
    }
    progress_->setValue(0);
    form->opening();
    services_.prompts.runModal(*form);
    const bool accepted = form->isAccepted();
    if (accepted) sendThroughOutput([form](PatchOutput& output) { form->transmit(output); });
    form->closed(accepted);
    form->clearAccepted();
}

void TMainForm::onMessageDelivered(int delivered, int total) {
    if (!transmitting_) return;
    delivered_ = delivered;
    deliveryTotal_ = total;
    showTransmitProgress();
}

void TMainForm::showTransmitProgress() {
    // The steps reached so far, scaled by how much of what was queued has been delivered:
    // paced messages move the bar while they are on their way.
    const qint64 shown = deliveryTotal_ > 0 ? qint64(queuedProgress_) * delivered_ / deliveryTotal_ : queuedProgress_;
    progress_->setValue(static_cast<int>(shown));
}

void TMainForm::SendBtnClick() {
    exEdit_->prepareSendMode();
    services_.prompts.runModal(*exEdit_);
    if (typed_.sendRequested()) {
        services_.midi.openOutput(outputPort_);
        appendLine(QStringLiteral("System Exclusive Message DATA 送信中．．．"));
        // Exactly the checked message, never the stale tail of the buffer behind it.
        services_.midi.sendParameterMessage(typed_.message());
        services_.midi.closeOutput();
        appendLine(QStringLiteral("完了！"));
    }
    exEdit_->finishSendMode();
}

void TMainForm::ReceiveBtnClick() {
    if (!services_.midi.openInput(inputPort_)) return;  // the transport has reported why
    inputOpen_ = true;
    receivedText_.clear();
    applyEnabling(ShellEvent::InputOpened);
    appendLine(QStringLiteral("MIDI入力を開きました．受信開始ボタンで受信を始めます．"));
}

void TMainForm::setReceiveSpBtnDown(bool down) { findChild<QToolButton*>(QStringLiteral("ReceiveSpBtn"))->setChecked(down); }

void TMainForm::ReceiveSpBtnClick() {
    if (!inputOpen_) {
        setReceiveSpBtnDown(false);
        return;
    }
    if (!findChild<QToolButton*>(QStringLiteral("ReceiveSpBtn"))->isChecked()) {
        services_.midi.stopInput();
        listening_ = false;
        return;
    }
    receivedText_.clear();
    receiveForm_->showByteCount(0);
    listening_ = true;
    services_.midi.startInput();
    services_.prompts.runModal(*receiveForm_);
    listening_ = false;
    services_.midi.stopInput();
    if (receiveForm_->receiveComplete()) {
        // Three characters a byte: two digits and a blank.
        appendLine(QStringLiteral("%1バイト受信しました．").arg(receivedText_.size() / 3));
        exEdit_->prepareViewMode(receivedText_);
        services_.prompts.runModal(*exEdit_);
        exEdit_->finishViewMode();
    } else {
        appendLine(QStringLiteral("受信はキャンセルされました．"));
    }
    services_.midi.closeInput();
    inputOpen_ = false;
    applyEnabling(ShellEvent::ReceptionEnded);
    setReceiveSpBtnDown(false);
    receiveForm_->clearReceiveComplete();
}

void TMainForm::onSysexReceived(const QByteArray& bytes) {
    // A message that arrives after the reception window closed changes nothing.
    if (!listening_) return;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    // Lines of 16 bytes: a long dump is laid out and painted a screenful at a time.
    receivedText_ = QString::fromStdString(protocol::hexLines({data, static_cast<std::size_t>(bytes.size())}));
    receiveForm_->showByteCount(bytes.size());
}

void TMainForm::SimulatorMonitorClick() {
    if (!services_.simulator) return;
    if (!simulatorMonitor_) simulatorMonitor_ = new SimulatorMonitor(*services_.simulator, this);
    // Not modal: it can stay open beside the editor and follow what is sent.
    simulatorMonitor_->show();
    simulatorMonitor_->raise();
    simulatorMonitor_->activateWindow();
}

void TMainForm::ExitX1Click() {
    // Leaving after "Yes" when the patch could not be saved would lose it: stay.
    if (askToSaveChanges() == SaveAnswer::NotSaved) return;
    close();
}

void TMainForm::ContensC1Click() {
    if (!helpWindow_) helpWindow_ = new HelpWindow(this);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void TMainForm::KQ7Editor1Click() { services_.prompts.runModal(*aboutBox_); }

void TMainForm::Timer1Timer() {
    if (!windowsReady_) return;
    for (int type = 0; type < model::kAlgorithmCount; ++type) {
        if (!services_.editors.hasEditorWindow(type)) continue;
        services_.editors.capture(type, store_);
        defaults_.storeColumn(type, store_);
    }
    timer1_->stop();
    defaultsCaptured_ = true;
    Q_EMIT defaultsCaptureDone();
}

}  // namespace kq7::app

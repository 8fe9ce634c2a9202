// The main window's widgets: the tool row, the utility area, the status memo with its
// pop-up menu, ProgressBar1 and the menus.

#include <QCoreApplication>
#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/live_sending.h"
#include "app/main_form.h"
#include "app/remembered_settings.h"
#include "app/tool_icon.h"

namespace kq7::app {

namespace {

// Intro lines for the status memo. QT_TRANSLATE_NOOP only marks text for extraction; the lookup
// happens when the lines are appended. Unmarked lines are still looked up, and the lookup returns
// them unchanged when no translation exists.
constexpr const char* kPropertyIntro[] = {
    "KQ-7 Editor",
    QT_TRANSLATE_NOOP("TMainForm", "・はじめに"),
    QT_TRANSLATE_NOOP("TMainForm", "  KQ-7を次のように設定してください．"),
    QT_TRANSLATE_NOOP("TMainForm", "　[UTILITY]　->　[MIDI]　で"),
    QT_TRANSLATE_NOOP("TMainForm", "　MIDI CH = 1　,　DEVICE ID = 1"),
    "",
    QT_TRANSLATE_NOOP("TMainForm", "以上"),
    "",
    QT_TRANSLATE_NOOP("TMainForm", "それでは、MIDI DEVICE ボタンをおして MIDI入出力デバイスを選択して下さい．"),
};

}  // namespace

// Creates a tool button on the central widget. The tooltip is the hint, or the caption when there
// is no hint. A caption also puts text beside the icon. The icon comes from the theme by name,
// falling back to the style's standard pixmap, and is passed through plainToolIcon with the window
// color.
QToolButton* TMainForm::toolButton(const char* name, const char* iconName, QStyle::StandardPixmap fallback,
                                   const QString& caption, const QString& hint) {
    auto* button = new QToolButton(centralWidget());
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint.isEmpty() ? caption : hint);
    button->setAccessibleName(button->toolTip());  // icon-only buttons have no text of their own
    button->setAutoRaise(true);
    button->setIconSize(QSize(24, 24));
    button->setIcon(plainToolIcon(QIcon::fromTheme(QString::fromLatin1(iconName), style()->standardIcon(fallback)),
                                  palette().color(QPalette::Window)));
    // Buttons without a caption stay icon-only, so their tooltip is the only text they carry.
    if (!caption.isEmpty()) {
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    button->setMinimumHeight(34);
    return button;
}

// Expects the central widget's layout to be a QVBoxLayout; the row is added to it with a
// static_cast at the end.
void TMainForm::buildToolRow(QWidget* central) {
    auto* row = new QHBoxLayout;
    row->setSpacing(0);  // every button in the row's fixed width, captions whole
    // Adds a button to the row and connects clicked only when a slot is given. A nullptr slot is
    // used for checkable buttons, which are connected separately.
    auto add = [&](QToolButton* b, void (TMainForm::*slot)()) {
        row->addWidget(b);
        if (slot) connect(b, &QToolButton::clicked, this, slot);
        return b;
    };
    add(toolButton("OpenBtn", "document-open", QStyle::SP_DialogOpenButton, {}, QCoreApplication::translate("TMainForm", "ﾌｧｲﾙを開く")), &TMainForm::OpenBtnClick);
    add(toolButton("SaveBtn", "document-save", QStyle::SP_DialogSaveButton, {}, QCoreApplication::translate("TMainForm", "上書き保存")), &TMainForm::SaveBtnClick);
    add(toolButton("SaveAsBtn", "document-save-as", QStyle::SP_DriveFDIcon, {}, QCoreApplication::translate("TMainForm", "名前を付けて保存")),
        &TMainForm::SaveAsBtnClick);
    // Checkable, so it stays down while the utility area is shown.
    auto* utility = add(toolButton("UtilitySpBt", "preferences-system", QStyle::SP_FileDialogDetailedView, {}, QStringLiteral("Utility Setting")),
                        nullptr);
    utility->setCheckable(true);
    connect(utility, &QToolButton::clicked, this, &TMainForm::UtilitySpBtClick);
    add(toolButton("PatchChange", "media-skip-forward", QStyle::SP_MediaSkipForward, {}, QStringLiteral("Patch Change")),
        &TMainForm::PatchChangeClick);
    add(toolButton("SendPatchBtn", "document-send", QStyle::SP_ArrowRight, {}, QStringLiteral("Send patch")),
        &TMainForm::SendPatchClick);
    // Not connected here: buildLiveSwitches finds this button by its object name and ties it to
    // LiveSending, so that name must stay the same.
    add(toolButton("LiveSendBtn", "audio-volume-high", QStyle::SP_MediaVolume, {},
                   QCoreApplication::translate("TMainForm", "Send while editing")),
        nullptr)
        ->setCheckable(true);
    add(toolButton("SendBtn", "mail-send", QStyle::SP_ArrowUp, {}, QCoreApplication::translate("TMainForm", "送信")), &TMainForm::SendBtnClick);
    add(toolButton("ReceiveBtn", "network-receive", QStyle::SP_ArrowDown, {}, QCoreApplication::translate("TMainForm", "受信")),
        &TMainForm::ReceiveBtnClick);
    auto* receiveSp = add(toolButton("ReceiveSpBtn", "media-record", QStyle::SP_MediaPlay, {}, QCoreApplication::translate("TMainForm", "受信開始")), nullptr);
    receiveSp->setCheckable(true);
    connect(receiveSp, &QToolButton::clicked, this, &TMainForm::ReceiveSpBtnClick);
    // The stretch pushes the two captioned buttons after it to the right edge of the row.
    row->addStretch();
    add(toolButton("SoundCreate", "document-new", QStyle::SP_FileIcon, QStringLiteral("Sound Create"), {}), &TMainForm::SoundCreateClick);
    add(toolButton("MidiDeviceBtn", "audio-card", QStyle::SP_ComputerIcon, QStringLiteral("MIDI DEVICE"), {}),
        &TMainForm::MidiDeviceBtnClick);

    static_cast<QVBoxLayout*>(central->layout())->addLayout(row);
}

// Makes one button per utilityOrder entry. SYSTEM-group entries fill their box in columns of three
// rows. The first three other entries go down column 0 and the rest go down column 2, which has no
// row limit. The SYSTEM box sits in column 1 across rows 0 to 2. Every part starts hidden.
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
    for (const settings::SettingsWindowEntry* u : settings::utilityOrder()) {
        const QString caption = QString::fromLatin1(u->caption);
        auto* button = new QToolButton(u->inSystemGroup ? static_cast<QWidget*>(system) : bevel);
        button->setObjectName(QString::fromLatin1(u->button));
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setMinimumWidth(92);
        // The lambda keeps the entry pointer, so the entries must outlive the buttons.
        connect(button, &QToolButton::clicked, this, [this, u] { runSettingsCommand(*u); });
        utilityArea_.append(button);
        if (u->inSystemGroup) {
            // Fills three rows per column. For example, the fifth SYSTEM entry (inSystem 4) lands
            // at row 1, column 1.
            systemGrid->addWidget(button, inSystem % 3, inSystem / 3);
            ++inSystem;
        } else if (left < 3) {
            grid->addWidget(button, left++, 0);
        } else {
            grid->addWidget(button, right++, 2);
        }
    }
    grid->addWidget(system, 0, 1, 3, 1);
    // Only column 1 has a stretch factor, so the SYSTEM box takes any extra width.
    grid->setColumnStretch(1, 2);
    // utilityArea_ holds the buttons, the box and the frame, so they can all be shown or hidden
    // together.
    utilityArea_.append(system);
    utilityArea_.append(bevel);
    static_cast<QVBoxLayout*>(central->layout())->addWidget(bevel);
    for (QWidget* w : utilityArea_) w->setVisible(false);
}

// Builds the read-only, green-on-black status memo filled with the intro text, its pop-up menu,
// and the 0 to 100 progress bar below it. It must run before buildMenus, which looks up the
// EFFECT_Setting action created here.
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
    for (const char* line : kPropertyIntro) property_->appendPlainText(QCoreApplication::translate("TMainForm", line));
    layout->addWidget(property_);

    // Parented to the main window, so findChild from buildMenus can reach its actions.
    popupMenu_ = new QMenu(this);
    popupMenu_->setObjectName(QStringLiteral("PopupMenu"));
    QAction* effect = menuItem(popupMenu_, "EFFECT_Setting", QStringLiteral("EFFECT SETTING"));
    connect(effect, &QAction::triggered, this, &TMainForm::EFFECT_SettingClick);
    for (QWidget* w : {static_cast<QWidget*>(panel), static_cast<QWidget*>(property_)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        // pos arrives in the clicked widget's own coordinates and is mapped to screen coordinates
        // for popup().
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
    // Stretch 1 gives the memo panel all the spare height. The progress bar keeps its fixed 14
    // pixels.
    column->addWidget(panel, 1);
    column->addWidget(progress_);
}

// The object name is how other code finds an action with findChild, for example LanguageSystem,
// LiveSending and EFFECT_Setting.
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
    // The menu gets the name with "Menu" appended, and its action gets the bare name. For example,
    // "UtilitySetting1" gives the menu "UtilitySetting1Menu".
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
    connectItem(menuItem(file, "SaveToLibrary", QCoreApplication::translate("TMainForm", "Save to library…")),
                &TMainForm::SaveToLibraryClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    file->addSeparator();
    connectItem(menuItem(file, "SaveUnitSetup", QStringLiteral("Save unit setup…")), &TMainForm::SaveUnitSetupClick);
    connectItem(menuItem(file, "OpenUnitSetup", QStringLiteral("Open unit setup…")), &TMainForm::OpenUnitSetupClick);
    connectItem(menuItem(file, "SendUnitSetup", QStringLiteral("Send unit setup")), &TMainForm::SendUnitSetupClick);
    file->addSeparator();
    connectItem(menuItem(file, "ExitX1", QStringLiteral("Exit(&X)")), &TMainForm::ExitX1Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* run = menuBar()->addMenu(QStringLiteral("Run(&R)"));
    run->setObjectName(QStringLiteral("RunMenu"));
    QMenu* utility = submenu(run, "UtilitySetting1", QStringLiteral("Utility Setting(&U)"));
    // Built from the same entry list as the utility area, so each menu item runs the same command
    // as its button.
    for (const settings::SettingsWindowEntry* u : settings::utilityOrder()) {
        QAction* a = menuItem(utility, u->menuItem, QString::fromLatin1(u->menuCaption));
        connect(a, &QAction::triggered, this, [this, u] { runSettingsCommand(*u); });
        if (u->separatorAfter) utility->addSeparator();
    }
    connectItem(menuItem(run, "KQ7PatchChangeP1", QStringLiteral("KQ-7 Patch Change(&P)")),
                &TMainForm::PatchChangeClick);
    run->addSeparator();
    // The status area's EFFECT SETTING item, here too; and the current patch sent as is.
    QAction* effect = findChild<QAction*>(QStringLiteral("EFFECT_Setting"));
    // The action would be null if buildStatusArea had not run first. The action is shared with the
    // pop-up menu, so the shortcut serves both.
    effect->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    run->addAction(effect);
    // Two shortcuts, so both the main Return key and the keypad Enter key work.
    connectItem(menuItem(run, "SendPatch", QStringLiteral("Send patch")), &TMainForm::SendPatchClick)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    run->addSeparator();
    QAction* send = menuItem(run, "SendS1", QStringLiteral("Send(&S)"));
    connect(send, &QAction::triggered, this, &TMainForm::SendBtnClick);
    QAction* receive = menuItem(run, "Receive1", QStringLiteral("Receive(&R)"));
    connect(receive, &QAction::triggered, this, &TMainForm::ReceiveBtnClick);

    QMenu* option = menuBar()->addMenu(QStringLiteral("Option(&O)"));
    connectItem(menuItem(option, "MIDIDevice", QStringLiteral("MIDI Device(&M)...")),
                &TMainForm::MidiDeviceBtnClick);
    option->addSeparator();
    connectItem(menuItem(option, "Library", QCoreApplication::translate("TMainForm", "Library…")), &TMainForm::LibraryClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    option->addSeparator();
    QMenu* userScale = submenu(option, "UserScale2", QStringLiteral("User Scale(&U)"));
    connectItem(menuItem(userScale, "UserScale_Open", QStringLiteral("Open(&O)")), &TMainForm::UserScale_OpenClick);
    connectItem(menuItem(userScale, "UserScale_SaveAs", QStringLiteral("SaveAs(&A)")),
                &TMainForm::UserScale_SaveAsClick);
    QMenu* midi = submenu(option, "MIDI2", QStringLiteral("MIDI(&I)"));
    connectItem(menuItem(midi, "MIDI_Open", QStringLiteral("Open(&O)")), &TMainForm::MIDI_OpenClick);
    connectItem(menuItem(midi, "MIDI_SaveAs", QStringLiteral("SaveAs(&A)")), &TMainForm::MIDI_SaveAsClick);
    // The simulator item exists only when a simulator service is present.
    if (services_.simulator) {
        option->addSeparator();
        auto* monitor = option->addAction(QStringLiteral("KQ-7 Simulator(&K)..."));
        monitor->setObjectName(QStringLiteral("SimulatorMonitor"));
        connect(monitor, &QAction::triggered, this, &TMainForm::SimulatorMonitorClick);
    }
    option->addSeparator();
    // Left unconnected here: buildLiveSwitches finds it by name, so it must exist before that
    // call.
    menuItem(option, "LiveSending", QCoreApplication::translate("TMainForm", "Send while editing(&E)"))->setCheckable(true);
    // The Language submenu and Forget settings are appended last in the Option menu.
    buildRememberedItems(option);

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help(&H)"));
    connectItem(menuItem(help, "ContensC1", QStringLiteral("Contents(&C)")), &TMainForm::ContensC1Click)
        ->setShortcut(QKeySequence::HelpContents);
    help->addSeparator();
    connectItem(menuItem(help, "KQ7Editor1", QStringLiteral("Information(&I)")), &TMainForm::KQ7Editor1Click);
}

// Keeps the toolbar button, the Option menu item and LiveSending in step, and stores each switch.
// Both controls must already exist, because the lambda uses them without a null check.
void TMainForm::buildLiveSwitches() {
    auto* button = findChild<QToolButton*>(QStringLiteral("LiveSendBtn"));
    auto* item = findChild<QAction*>(QStringLiteral("LiveSending"));
    // setChecked emits toggled only when the state really changes, so a control that already
    // matches does not call setOn again.
    const auto show = [button, item](bool on) {
        button->setChecked(on);
        item->setChecked(on);
    };
    // Shows the current state before the connections are made.
    show(live_->isOn());
    connect(live_, &LiveSending::switched, this, show);
    connect(button, &QToolButton::toggled, live_, &LiveSending::setOn);
    connect(item, &QAction::toggled, live_, &LiveSending::setOn);
    // Each switch is stored and written out at once, when remembered settings exist.
    connect(live_, &LiveSending::switched, this, [this](bool on) {
        if (!services_.remembered) return;
        services_.remembered->setLiveEditing(on);
        services_.remembered->sync();
    });
}

}  // namespace kq7::app

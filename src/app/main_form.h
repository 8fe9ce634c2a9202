#pragma once
// The main window: the commands (tool buttons, menus, utility buttons), which of them are
// usable, the status memo and ProgressBar1. The patch session, the output and the
// reception do the work its commands ask for.

#include <QMainWindow>
#include <QStyle>
#include <QStringList>
#include <memory>

#include "app/patch_session.h"
#include "app/shell_event.h"
#include "protocol/typed_message.h"
#include "settings/settings_registry.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QTimer;
class QToolButton;
class QWidget;

namespace kq7::ui {
class Prompts;
}

namespace kq7::midi {
class SimulatedUnit;
}

namespace kq7::tools {
class TExEditForm;
class TLibraryForm;
class TSysExReceiveForm;
}

namespace kq7::app {

class EditorHost;
class LiveSending;
class MidiTransport;
class OutputProgress;
class PatchTransmitter;
class Reception;
class RecordFiles;
class StatusLog;

class LanguageSwitch;
class RememberedSettings;
enum class LanguageChoice;

class TAboutBox;
class TMIDI_DeviceForm;
class TPatchSelectForm;
class TSoundCreateForm1;
class TSoundCreateForm2;
struct SystemFacts;

struct ShellServices {
    ui::Prompts& prompts;
    MidiTransport& midi;
    EditorHost& editors;
    PatchTransmitter& transmitter;
    // The built-in simulated unit, when the MIDI service has one: Option > KQ-7 Simulator
    // shows what it received.
    midi::SimulatedUnit* simulator = nullptr;
    // The choices kept between runs and the language switch, when the program has them
    // (Option > Language and Option > Forget settings are there only then).
    RememberedSettings* remembered = nullptr;
    LanguageSwitch* language = nullptr;
};

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(ShellServices services, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Creates the program's other windows, once each, in their fixed order.
    void createWindows(const SystemFacts& facts);
    const QStringList& createdWindows() const { return createdWindows_; }

    // A command by its name: the QAction of a menu item, or a tool button.
    QObject* command(const QString& name) const;
    bool isCommandEnabled(const QString& name) const;

    // Send while editing (Option menu and the tool button).
    LiveSending& liveSending() { return *live_; }

    // The patch being edited, its file and its defaults.
    PatchSession& session() { return *session_; }
    const PatchSession& session() const { return *session_; }
    QStringList propertyLines() const;
    // The status memo, for the parts of the shell that report in it.
    StatusLog& statusLog() { return *log_; }

    // Opens a file named on the command line or handed over by a second start where its
    // command opens it, told by its extension: a patch (.KQ7, also any other name) as File >
    // Open does, after asking to save unsaved changes; user scales (.KQU) and a MIDI map
    // (.KQM) into their windows; a unit setup (.kq7setup) into the settings windows; a
    // message text (.KQS) in the message window, ready to send.
    void openFileFromOutside(const QString& path);

    // The remembered choices at start-up: the ports chosen again (or named as missing) and
    // the windows where they were; a settings file that could not be used is reported.
    void restoreRemembered();
    // Keeps where the main window and the tool windows stand.
    void rememberWindows();
    // The library window once Option > Library has opened it.
    tools::TLibraryForm* libraryWindow() const { return library_; }
    // The remembered library folder, else the default one.
    QString libraryFolder() const;
    // The database of the library's stars and tags (before the library window opens); by
    // default the one in the user's data folder.
    void setLibraryDatabase(const QString& path) { libraryDatabase_ = path; }

    // Option > Language: applied at once to the open windows, and kept.
    void chooseLanguage(LanguageChoice choice);

public Q_SLOTS:
    void OpenBtnClick();
    void SaveBtnClick();
    void SaveAsBtnClick();
    void UtilitySpBtClick();
    void PatchChangeClick();
    void SoundCreateClick();
    void MidiDeviceBtnClick();
    void EFFECT_SettingClick();
    void SendPatchClick();
    void SimulatorMonitorClick();
    void SendBtnClick();
    void ReceiveBtnClick();
    void ReceiveSpBtnClick();
    void ExitX1Click();
    void ContensC1Click();
    void KQ7Editor1Click();
    void UserScale_OpenClick();
    void UserScale_SaveAsClick();
    void MIDI_OpenClick();
    void MIDI_SaveAsClick();
    void SaveUnitSetupClick();
    void OpenUnitSetupClick();
    void SendUnitSetupClick();
    void Timer1Timer();
    void ForgetSettingsClick();
    void LibraryClick();
    void SaveToLibraryClick();

Q_SIGNALS:
    void defaultsCaptureDone();

private:
    void buildToolRow(QWidget* central);
    void buildUtilityArea(QWidget* central);
    void buildMenus();
    void buildRememberedItems(QMenu* option);
    // The tool button and the Option menu item of send while editing, kept in step.
    void buildLiveSwitches();
    void rememberPorts();
    // The device form's ports become the program's: kept, told to the MIDI service, enabling.
    void takePortChoice();
    void restorePlace(QWidget* window);
    void buildStatusArea(QWidget* central);
    QToolButton* toolButton(const char* name, const char* iconName, QStyle::StandardPixmap fallback,
                            const QString& caption, const QString& hint);
    QAction* menuItem(QMenu* menu, const char* name, const QString& caption);

    void applyEnabling(ShellEvent event);
    void openUserScale(const QString& path);
    void openMidiMap(const QString& path);
    void openUnitSetup(const QString& path);
    // The title bar: the patch's file and whether it has unsaved changes.
    void showTitle();
    void clearProgressWithoutPort();
    void setReceiveSpBtnDown(bool down);
    // The settings dispatcher: shows the window, sends what OK leaves, restores or resets.
    void runSettingsCommand(const settings::SettingsWindowEntry& entry);

    ShellServices services_;

    QPlainTextEdit* property_ = nullptr;
    QProgressBar* progress_ = nullptr;
    std::unique_ptr<StatusLog> log_;
    OutputProgress* output_ = nullptr;
    LiveSending* live_ = nullptr;
    Reception* reception_ = nullptr;
    std::unique_ptr<RecordFiles> files_;
    std::unique_ptr<PatchSession> session_;
    protocol::TypedMessageBuffer typed_;
    QString messageFileToOpen_;  // the message window opens it when Send shows it next
    bool patchChanged_ = false;

    QTimer* timer1_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    QList<QWidget*> utilityArea_;

    QStringList createdWindows_;
    bool windowsReady_ = false;
    TMIDI_DeviceForm* deviceForm_ = nullptr;
    tools::TExEditForm* exEdit_ = nullptr;
    tools::TSysExReceiveForm* receiveForm_ = nullptr;
    TPatchSelectForm* patchSelect_ = nullptr;
    TSoundCreateForm1* soundCreate1_ = nullptr;
    TSoundCreateForm2* soundCreate2_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
    settings::SettingsWindows settingsWindows_;
    QWidget* helpWindow_ = nullptr;
    QDialog* simulatorMonitor_ = nullptr;
    tools::TLibraryForm* library_ = nullptr;
    QString libraryDatabase_;
};

}  // namespace kq7::app

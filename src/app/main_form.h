#pragma once
// The main window: commands, the status memo, the program-wide state of a run, and the
// patch workflow that ties the commands to the store, the editors and the MIDI output.

#include <QHash>
#include <QMainWindow>
#include <QStyle>
#include <QStringList>
#include <functional>
#include <memory>

#include "files/record_file.h"
#include "model/parameter_store.h"
#include "model/system_settings.h"
#include "model/transmit.h"
#include "protocol/typed_message.h"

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
class TSysExReceiveForm;
}

namespace kq7::settings {
class SettingsForm;
class TMidiForm;
class TUserScaleForm;
}

namespace kq7::app {

class EditorHost;
class MidiTransport;
class PatchTransmitter;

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
};

// Moments after which commands become usable (or unusable again).
enum class ShellEvent {
    Start,
    InputPortChosen,
    OutputPortChosen,
    DispatcherRan,
    AlgorithmChosen,
    FileOpened,
    SavedAs,
    SaveDeclined,
    AlgorithmChoiceCancelled,
    InputOpened,
    ReceptionEnded,
};

// One kind of record file: patch, user scale or MIDI map.
struct RecordFileKind {
    files::RecordKind kind;
    const char* filter;
    const char* fileName;
    const char* suffix;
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

    int algorithmType() const { return algorithmType_; }
    bool hasUnsavedChanges() const { return unsaved_; }
    const QString& currentFileName() const { return currentFile_; }
    int inputPortIndex() const { return inputPort_; }
    int outputPortIndex() const { return outputPort_; }
    bool defaultsCaptured() const { return defaultsCaptured_; }
    model::ParameterStore& store() { return store_; }
    model::DefaultsTable& defaults() { return defaults_; }
    QStringList propertyLines() const;

    // Opens a patch file named on the command line or handed over by a second start, as
    // File > Open does, after asking to save unsaved changes.
    void openPatchFromOutside(const QString& path);

public Q_SLOTS:
    void OpenBtnClick();
    void SaveBtnClick();
    void SaveAsBtnClick();
    void UtilitySpBtClick();
    void PatchChangeClick();
    void SoundCreateClick();
    void MidiDeviceBtnClick();
    void EFFECT_SettingClick();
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

Q_SIGNALS:
    void defaultsCaptureDone();

private:
    class ProgressOutput;

    void buildToolRow(QWidget* central);
    void buildUtilityArea(QWidget* central);
    void buildMenus();
    void buildStatusArea(QWidget* central);
    QToolButton* toolButton(const char* name, const char* iconName, QStyle::StandardPixmap fallback,
                            const QString& caption, const QString& hint);
    QAction* menuItem(QMenu* menu, const char* name, const QString& caption);

    void applyEnabling(ShellEvent event);
    void appendLine(const QString& line);
    void clearProperty();
    void writeNotAvailable(const QString& what);

    enum class SaveAnswer { NothingToSave, Saved, NotSaved, Declined };
    SaveAnswer askToSaveChanges();
    bool saveAs();
    void sendAlgorithmType();
    void loadDefaults();
    void runDispatcher();
    void transmitPatch();
    // One output bracket around `walk`, with the progress bar and delivery reports.
    void sendThroughOutput(const std::function<void(model::MessageSink&)>& walk);
    // The settings dispatcher: shows the window, sends what OK leaves, restores or resets.
    void runSettingsCommand(const char* window, const char* caption);
    // Every settings window's values, and back.
    model::UnitSetup unitSetup() const;
    void setUnitSetup(const model::UnitSetup& setup);
    void onMessageDelivered(int delivered, int total);
    void onSysexReceived(const QByteArray& bytes);
    void setReceiveSpBtnDown(bool down);
    void showTransmitProgress();

    files::Record currentPatchRecord();
    QString chooseSavePath(const RecordFileKind& kind);
    QString chooseOpenPath(const RecordFileKind& kind);
    bool writeRecord(const QString& path, const files::Record& record);
    // `take` may refuse what was read (a reason); nothing is reported as opened then.
    std::optional<files::Record> readRecord(
        const QString& path, files::RecordKind kind,
        const std::function<std::optional<std::string>(const files::Record&)>& take = {});
    void saveSettingsAs(const RecordFileKind& kind, const std::function<void(model::ParameterStore&)>& toSlots);
    void openSettings(const RecordFileKind& kind,
                      const std::function<std::optional<std::string>(const model::ParameterStore&)>& take);
    void openPatch(const QString& path);

    ShellServices services_;

    // Program-wide state of the run.
    int algorithmType_ = -1;
    bool unsaved_ = false;
    QString currentFile_;
    int inputPort_ = -1;
    int outputPort_ = -1;
    bool patchChanged_ = false;
    model::ParameterStore store_;
    model::DefaultsTable defaults_;
    protocol::TypedMessageBuffer typed_;
    bool inputOpen_ = false;
    bool listening_ = false;
    QString receivedText_;  // the last message received, as hexadecimal text

    QPlainTextEdit* property_ = nullptr;
    QProgressBar* progress_ = nullptr;
    int progressStep_ = 10;
    int queuedProgress_ = 0;
    bool transmitting_ = false;
    int delivered_ = 0;
    int deliveryTotal_ = 0;
    QTimer* timer1_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    QList<QWidget*> utilityArea_;

    QStringList createdWindows_;
    bool windowsReady_ = false;
    bool defaultsCaptured_ = false;
    TMIDI_DeviceForm* deviceForm_ = nullptr;
    tools::TExEditForm* exEdit_ = nullptr;
    tools::TSysExReceiveForm* receiveForm_ = nullptr;
    TPatchSelectForm* patchSelect_ = nullptr;
    TSoundCreateForm1* soundCreate1_ = nullptr;
    TSoundCreateForm2* soundCreate2_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
    QHash<QString, settings::SettingsForm*> settingsForms_;
    settings::TUserScaleForm* userScaleForm_ = nullptr;  // their files fill them
    settings::TMidiForm* midiForm_ = nullptr;
    QWidget* helpWindow_ = nullptr;
    QDialog* simulatorMonitor_ = nullptr;
};

}  // namespace kq7::app

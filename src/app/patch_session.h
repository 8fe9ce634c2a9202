#pragma once
// The patch being edited in a run: its algorithm, its values, the defaults of every
// editor window, the file it belongs to and whether it has unsaved changes; and what the
// user does with it: choose an algorithm, edit it in its window and send it, open and
// save it. The main window shows it and passes its commands here.

#include <QObject>
#include <QString>
#include <functional>

#include "app/record_files.h"
#include "app/shell_event.h"
#include "model/parameter_store.h"

namespace kq7::ui {
class Prompts;
}

namespace kq7::app {

class EditorHost;
class LiveSending;
class MidiTransport;
class OutputProgress;
class PatchTransmitter;
class StatusLog;

class PatchSession : public QObject {
    Q_OBJECT
public:
    struct Parts {
        ui::Prompts& prompts;
        MidiTransport& midi;
        EditorHost& editors;
        PatchTransmitter& transmitter;
        OutputProgress& output;
        StatusLog& log;
        // Send while editing, where the program has it.
        LiveSending* live = nullptr;
    };
    // `onEvent` hears the moments that change which commands are usable.
    explicit PatchSession(Parts parts, std::function<void(ShellEvent)> onEvent = {}, QObject* parent = nullptr);

    int algorithmType() const { return algorithmType_; }
    bool hasUnsavedChanges() const { return unsaved_; }
    const QString& currentFileName() const { return currentFile_; }
    model::ParameterStore& store() { return store_; }
    model::DefaultsTable& defaults() { return defaults_; }
    bool defaultsCaptured() const { return defaultsCaptured_; }

    // The start-up capture: every editor window's values become its defaults column.
    void captureDefaults();

    // A new sound: the algorithm message, the algorithm's defaults, then its editor.
    void chooseAlgorithm(int algorithmType);
    // The effect setting: the editor window of the current algorithm; OK sends the patch.
    void runDispatcher();
    // The current patch as its window holds it, sent as the effect setting's OK sends it.
    void sendPatch();

    enum class SaveAnswer { NothingToSave, Saved, NotSaved, Declined };
    // Before unsaved changes would be left: "Yes" saves them under a chosen name.
    SaveAnswer askToSaveChanges();
    bool saveAs();
    void save();
    // File > Open: the open dialog, then the file.
    void open();
    bool openFile(const QString& path);
    // A file chosen outside the program: unsaved changes are not dropped unasked.
    void openFromOutside(const QString& path);

    // A patch of the library becomes the current one (unsaved changes are not dropped
    // unasked); false when it did not.
    bool openFromLibrary(const QString& path);
    // Audition: the library's patch becomes current and is sent, the algorithm first.
    void audition(const QString& path);
    // Saves the current patch as `path`, which becomes its file.
    bool saveTo(const QString& path);

    // The window holds the current values; the store gets them first.
    files::Record currentPatchRecord();

Q_SIGNALS:
    // The unsaved-changes flag or the patch's file changed.
    void modifiedChanged(bool unsaved);
    void fileNameChanged(const QString& path);

private:
    void sendAlgorithmType();
    void showAlgorithm();
    void sendFromWindow();
    void transmitPatch(bool algorithmFirst = false);
    void notify(ShellEvent event);
    void setUnsaved(bool unsaved);
    void setCurrentFile(const QString& path);

    Parts parts_;
    std::function<void(ShellEvent)> onEvent_;
    RecordFiles files_;

    int algorithmType_ = -1;
    bool unsaved_ = false;
    QString currentFile_;
    model::ParameterStore store_;
    model::DefaultsTable defaults_;
    bool defaultsCaptured_ = false;
};

}  // namespace kq7::app

/*
 * Holds the patch being edited and drives what is done with it. Choosing an algorithm sends its
 * type message, loads that type's defaults into the store and the editor window, then runs the
 * editor. The editor's OK captures the window into the store and transmits the whole patch through
 * OutputProgress, while Cancel restores the window from the store. Opening a file sets the
 * algorithm type and store from the record and restores the window; saving captures the window
 * first, so the file holds what is shown. The unsaved flag and the file name change only through
 * setters that emit a signal on a real change.
 */
#include "app/patch_session.h"

#include <QCoreApplication>

#include "app/editor_host.h"
#include "app/live_sending.h"
#include "app/midi_transport.h"
#include "app/output_progress.h"
#include "app/patch_transmitter.h"
#include "app/status_log.h"
#include "editors/editors.h"
#include "model/algorithms.h"
#include "model/transmit.h"
#include "ui/prompts.h"
#include "ui/qt_text.h"

namespace kq7::app {

PatchSession::PatchSession(Parts parts, std::function<void(ShellEvent)> onEvent, QObject* parent)
    : QObject(parent), parts_(parts), onEvent_(std::move(onEvent)), files_(parts.prompts, parts.log) {}

// onEvent_ defaults to empty, so events are dropped when no callback was given.
void PatchSession::notify(ShellEvent event) {
    if (onEvent_) onEvent_(event);
}

// Emits only on a real change, so the setUnsaved(true) after every dispatcher run signals once.
void PatchSession::setUnsaved(bool unsaved) {
    if (unsaved == unsaved_) return;
    unsaved_ = unsaved;
    Q_EMIT modifiedChanged(unsaved_);
}

void PatchSession::setCurrentFile(const QString& path) {
    if (path == currentFile_) return;
    currentFile_ = path;
    Q_EMIT fileNameChanged(currentFile_);
}

void PatchSession::captureDefaults() {
    EditorHost& editors = parts_.editors;
    editors::captureDefaults(
        [&editors](int type, model::ParameterStore& store) {
            // Reports false for an algorithm type that has no editor window; otherwise captures
            // that window's values into the given store.
            if (!editors.hasEditorWindow(type)) return false;
            editors.capture(type, store);
            return true;
        },
        store_, defaults_);
    defaultsCaptured_ = true;
}

void PatchSession::chooseAlgorithm(int algorithmType) {
    // The type message goes out before the defaults are loaded and the editor runs, so the unit
    // switches algorithm first.
    algorithmType_ = algorithmType;
    sendAlgorithmType();
    defaults_.loadColumn(algorithmType_, store_);
    parts_.editors.restore(algorithmType_, store_);
    runDispatcher();
}

void PatchSession::sendAlgorithmType() {
    MidiTransport& midi = parts_.midi;
    // A single message in its own open and close bracket, outside OutputProgress, so the bar and
    // the delivery counts are left alone.
    midi.openOutput(parts_.output.port());
    midi.sendParameterMessage(model::algorithmTypeMessage(algorithmType_));
    midi.closeOutput();
    showAlgorithm();
}

void PatchSession::showAlgorithm() {
    const auto algorithm = model::algorithm(algorithmType_);
    parts_.log.clear();
    // The log is cleared first, so the algorithm line starts every report; an unknown type shows
    // an empty name.
    parts_.log.append(QStringLiteral("AlgorithmType = ") + (algorithm ? ui::qs(algorithm->nameText) : QString()));
}

void PatchSession::runDispatcher() {
    // The bar is reset even for an invalid type, and the unsaved flag and DispatcherRan follow on
    // every path: OK, Cancel or no editor at all.
    parts_.output.startPatch();
    const int type = algorithmType_;
    if (model::isValidAlgorithm(type)) {
        EditorHost& editors = parts_.editors;
        // Capturing before the editor opens is what lets Cancel put the window back to these
        // values.
        editors.capture(type, store_);
        QMetaObject::Connection edits;
        if (LiveSending* live = parts_.live) {
            // What a whole send of the window's values would send now: the model's walker
            // over a copy of the store (it may leave replaced values in what it walks).
            live->begin([this, type] {
                model::ParameterStore scratch = store_;
                parts_.editors.capture(type, scratch);
                model::MessageRecorder plan;
                model::transmit(type, scratch, plan);
                return std::move(plan.messages);
            });
            edits = editors.onEdited(type, [live] { live->changed(); });
        }
        const bool accepted = editors.runEditor(type);
        // The edit connection lives only while the modal editor runs; a default-constructed
        // connection, when there is no live sending, disconnects nothing.
        QObject::disconnect(edits);
        if (accepted) {
            if (parts_.live) parts_.live->end(false);  // OK sends the whole patch after what waits
            sendFromWindow();
        } else {
            // Cancel returns the window to the values captured before it opened.
            editors.restore(type, store_);
            if (parts_.live) parts_.live->end(true);
            showAlgorithm();
            parts_.log.append(QString());
            parts_.log.append(QCoreApplication::translate("PatchSession", "エフェクトの設定はキャンセルされました。"));
            parts_.log.append(QCoreApplication::translate("PatchSession", "エフェクトの設定を行うには右クリックして下さい。"));
        }
    }
    setUnsaved(true);
    notify(ShellEvent::DispatcherRan);
}

void PatchSession::sendPatch() {
    // Nothing is sent and the bar is untouched for an invalid algorithm type.
    if (!model::isValidAlgorithm(algorithmType_)) return;
    parts_.output.startPatch();
    sendFromWindow();
}

void PatchSession::sendFromWindow() {
    parts_.editors.capture(algorithmType_, store_);
    showAlgorithm();
    transmitPatch();
}

void PatchSession::transmitPatch(bool algorithmFirst) {
    const OutputProgress::Delivery sent = parts_.output.send(
        [this, algorithmFirst](model::MessageSink& output) {
            // With algorithmFirst the type message goes inside the same bracket, so it is counted
            // among the handed messages and moves the bar like the rest.
            if (algorithmFirst) output.send(model::algorithmTypeMessage(algorithmType_));
            parts_.transmitter.transmit(algorithmType_, store_, output);
        },
        QCoreApplication::translate("PatchSession", "エフェクトの設定"));
    // A send that stopped has said so.
    if (sent.complete())
        parts_.log.append(QCoreApplication::translate("PatchSession", "エフェクトの設定を送信しました（%1 メッセージ）。").arg(sent.delivered));
}

PatchSession::SaveAnswer PatchSession::askToSaveChanges() {
    // No prompt when nothing is unsaved. Callers stop only on NotSaved, so answering No drops the
    // changes and goes on.
    if (!unsaved_) return SaveAnswer::NothingToSave;
    if (!parts_.prompts.askYesNo(QCoreApplication::translate("PatchSession", "設定が変更されています保存しますか？"))) return SaveAnswer::Declined;
    return saveAs() ? SaveAnswer::Saved : SaveAnswer::NotSaved;
}

files::Record PatchSession::currentPatchRecord() {
    // For an invalid type the store is saved as it stands, with that type as the record's head.
    if (model::isValidAlgorithm(algorithmType_)) parts_.editors.capture(algorithmType_, store_);
    return {.head = algorithmType_, .store = store_};
}

bool PatchSession::saveAs() {
    const files::Record record = currentPatchRecord();
    const QString path = files_.chooseSavePath(kPatchFile);
    // A cancelled dialog (empty path) or a failed write returns false and leaves the file name and
    // the unsaved flag as they were; write has already reported the error.
    if (path.isEmpty() || !files_.write(path, record)) return false;
    setCurrentFile(path);
    setUnsaved(false);
    notify(ShellEvent::SavedAs);
    return true;
}

void PatchSession::save() {
    // The file holds the patch now: nothing is left unsaved.
    if (files_.write(currentFile_, currentPatchRecord())) setUnsaved(false);
}

void PatchSession::open() {
    const QString path = files_.chooseOpenPath(kPatchFile);
    if (!path.isEmpty()) openFile(path);
}

void PatchSession::openFromOutside(const QString& path) {
    // Leaving unsaved edits after "Yes" when they could not be saved would lose them.
    if (askToSaveChanges() == SaveAnswer::NotSaved) return;
    openFile(path);
}

bool PatchSession::openFromLibrary(const QString& path) {
    // Declined and NothingToSave both go on to the open.
    if (askToSaveChanges() == SaveAnswer::NotSaved) return false;
    return openFile(path);
}

void PatchSession::audition(const QString& path) {
    // Nothing is sent when the open was refused or the file could not be read.
    if (!openFromLibrary(path)) return;
    parts_.output.startPatch();
    showAlgorithm();
    // The unit changes its algorithm first, as when a new sound is made.
    transmitPatch(true);
}

bool PatchSession::saveTo(const QString& path) {
    if (!files_.write(path, currentPatchRecord())) return false;
    setCurrentFile(path);
    setUnsaved(false);
    notify(ShellEvent::SavedAs);
    return true;
}

bool PatchSession::openFile(const QString& path) {
    const auto record = files_.read(path, files::RecordKind::Patch);
    // A failed read leaves the algorithm, store and file name unchanged.
    if (!record) return false;
    setCurrentFile(path);
    // The record's head holds the algorithm type, as currentPatchRecord writes it.
    algorithmType_ = record->head;
    store_ = record->store;
    parts_.editors.restore(algorithmType_, store_);
    notify(ShellEvent::FileOpened);
    return true;
}

}  // namespace kq7::app

/*
 * Wraps record file reading and writing in the dialogs and messages around them. A file kind
 * supplies its dialog filter, default file name and suffix. A write or read failure is shown in a
 * message box, and a success becomes a log line. read can take a callback that checks and applies
 * the record, and a refusal from it is reported like a read error, with the file's name.
 * saveSettingsAs builds a record from a settings window and saves it under a chosen name.
 */
#include "app/record_files.h"

#include <QCoreApplication>
#include <filesystem>

#include "app/status_log.h"
#include "files/atomic_file.h"

namespace kq7::app {

namespace {

ui::FileDialogSetup dialogSpec(const RecordFileKind& kind) {
    return {.filter = QCoreApplication::translate("RecordFiles", kind.filter),
            .fileName = QString::fromLatin1(kind.fileName),
            .defaultSuffix = QString::fromLatin1(kind.suffix)};
}

// QString::toStdString gives UTF-8 bytes, which become the path.
std::filesystem::path toPath(const QString& name) { return std::filesystem::path(name.toStdString()); }

}  // namespace

QString RecordFiles::chooseSavePath(const RecordFileKind& kind) { return ui::chooseSaveFile(prompts_, dialogSpec(kind)); }

QString RecordFiles::chooseOpenPath(const RecordFileKind& kind) { return ui::chooseOpenFile(prompts_, dialogSpec(kind)); }

void RecordFiles::reportError(const std::string& error) {
    prompts_.message(QCoreApplication::translate("RecordFiles", "エラーが発生しました．ファイル操作を行えません．\n") + QString::fromStdString(error));
}

void RecordFiles::reportSaved(const QString& path) { log_.append(path + QCoreApplication::translate("RecordFiles", "を保存しました．")); }

void RecordFiles::reportOpened(const QString& path) { log_.append(path + QCoreApplication::translate("RecordFiles", "を開きました．")); }

bool RecordFiles::write(const QString& path, const files::Record& record) {
    // An empty path is refused with an error message before the filesystem is touched.
    const auto error = path.isEmpty() ? std::optional<std::string>("no file name has been given yet")
                                      : files::writeRecordFile(toPath(path), record);
    if (error) {
        reportError(*error);
        return false;
    }
    reportSaved(path);
    return true;
}

std::optional<files::Record> RecordFiles::read(
    const QString& path, files::RecordKind kind,
    const std::function<std::optional<std::string>(const files::Record&)>& take) {
    files::ReadResult result = files::readRecordFile(toPath(path), kind);
    std::optional<std::string> error;
    // take runs only on a record that was read successfully; without take, the record is returned
    // as read.
    if (!result) error = result.error;
    else if (take) {
        // What the file holds may be refused too: the refusal names the file as every other does.
        error = take(*result.record);
        if (error) error = files::fileError(toPath(path), *error);
    }
    if (error) {
        reportError(*error);
        return std::nullopt;
    }
    reportOpened(path);
    return result.record;
}

void RecordFiles::saveSettingsAs(const RecordFileKind& kind,
                                 const std::function<void(model::ParameterStore&)>& toSlots) {
    // Settings records carry head 0; only the store is filled, by toSlots.
    files::Record record{.head = 0, .store = {}};
    toSlots(record.store);
    const QString path = chooseSavePath(kind);
    // A cancelled dialog saves nothing and shows no message.
    if (!path.isEmpty()) write(path, record);
}

}  // namespace kq7::app

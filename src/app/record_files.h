#pragma once
// Record files (.KQ7 patches, .KQU user scales, .KQM MIDI maps) as the user opens and
// saves them: the file dialogs, the stop box of a failure and the memo lines of success.

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "files/record_file.h"
#include "ui/prompts.h"

namespace kq7::app {

class StatusLog;

// One kind of record file: patch, user scale or MIDI map.
struct RecordFileKind {
    files::RecordKind kind;
    const char* filter;
    const char* fileName;
    const char* suffix;
};

// clang-format off
inline constexpr RecordFileKind kPatchFile{    .kind = files::RecordKind::Patch,     .filter = QT_TRANSLATE_NOOP("RecordFiles", "KQ-7 Editorﾌｧｲﾙ(*.KQ7)"), .fileName = "*.kq7", .suffix = "KQ7"};
inline constexpr RecordFileKind kUserScaleFile{.kind = files::RecordKind::UserScale, .filter = QT_TRANSLATE_NOOP("RecordFiles", "KQ-7 Editorﾌｧｲﾙ(*.KQU)"), .fileName = "*.kqu", .suffix = "KQU"};
inline constexpr RecordFileKind kMidiMapFile{  .kind = files::RecordKind::MidiMap,   .filter = QT_TRANSLATE_NOOP("RecordFiles", "KQ-7 Editorﾌｧｲﾙ(*.KQM)"), .fileName = "*.kqm", .suffix = "KQM"};
// clang-format on

class RecordFiles {
public:
    RecordFiles(ui::Prompts& prompts, StatusLog& log) : prompts_(prompts), log_(log) {}

    // Empty when the dialog was cancelled.
    QString chooseSavePath(const RecordFileKind& kind);
    QString chooseOpenPath(const RecordFileKind& kind);

    bool write(const QString& path, const files::Record& record);
    // `take` may refuse what was read (a reason); nothing is reported as opened then.
    std::optional<files::Record> read(
        const QString& path, files::RecordKind kind,
        const std::function<std::optional<std::string>(const files::Record&)>& take = {});

    // User scales and MIDI maps: a record whose slots hold a window's values (the other
    // slots 0). Opening one (read) gives the record to `take` and leaves the patch alone.
    void saveSettingsAs(const RecordFileKind& kind, const std::function<void(model::ParameterStore&)>& toSlots);

    // The reports of every file command.
    void reportError(const std::string& error);
    void reportSaved(const QString& path);
    void reportOpened(const QString& path);

private:
    ui::Prompts& prompts_;
    StatusLog& log_;
};

}  // namespace kq7::app

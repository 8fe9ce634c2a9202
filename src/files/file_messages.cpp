/*
 * Turns a saved file into the messages the editor sends for it, choosing the reader by the
 * upper-cased extension. A unit setup is read by readUnitSetupFile and sent through sendUnitSetup
 * into a single group. A .KQU or .KQM record is first turned into its window's setting, which
 * refuses values the window cannot take, and then recorded. Any other file is read as a patch: its
 * algorithm-type message forms a group of its own, ahead of the recorded patch. filesMessages
 * chains several files, and syxStream joins messages into raw bytes.
 */
#include "files/file_messages.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>

#include "files/atomic_file.h"
#include "files/record_file.h"
#include "files/unit_setup_file.h"
#include "model/system_settings.h"
#include "model/transmit.h"

namespace kq7::files {

namespace {

// Each byte is upper-cased on its own, so ".kqu", ".Kqu" and ".KQU" compare equal. The cast to
// unsigned char keeps bytes above 0x7F from reaching toupper as negative values. For
// "bank/a.kq7setup" the result is ".KQ7SETUP".
std::string upperExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::ranges::transform(ext, ext.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return ext;
}

}  // namespace

// Group boundaries are dropped and order is kept, so a patch becomes one list with its algorithm
// message first.
std::vector<FileMessage> FileMessages::all() const {
    std::vector<FileMessage> out;
    for (const auto& group : groups) out.insert(out.end(), group.begin(), group.end());
    return out;
}

std::optional<FileMessages> fileMessages(const std::string& path, std::string& error) {
    const std::string ext = upperExtension(path);
    if (ext == ".KQ7SETUP") {
        const UnitSetupRead setup = readUnitSetupFile(path);
        if (!setup) {
            error = setup.error;
            return std::nullopt;
        }
        model::MessageRecorder all;
        model::sendUnitSetup(*setup.setup, all);
        return FileMessages{{std::move(all.messages)}};
    }
    // Any other extension, or none, is read as a patch, so the patch checks in decodeRecordFile
    // decide whether such a file is accepted.
    const RecordKind kind = ext == ".KQU"   ? RecordKind::UserScale
                            : ext == ".KQM" ? RecordKind::MidiMap
                                            : RecordKind::Patch;
    const ReadResult read = readRecordFile(path, kind);
    if (!read) {
        error = read.error;
        return std::nullopt;
    }
    model::MessageRecorder recorder;
    FileMessages messages;
    // A value the window cannot take is refused with the file's name, as the file's size is.
    const auto refused = [&] {
        error = fileError(path, error);
        return std::nullopt;
    };
    if (kind == RecordKind::UserScale) {
        const auto scale = model::userScaleFromSlots(read.record->store, error);
        if (!scale) return refused();
        model::sendUserScaleSetting(*scale, recorder);
    } else if (kind == RecordKind::MidiMap) {
        const auto map = model::midiSettingFromSlots(read.record->store, error);
        if (!map) return refused();
        model::sendMidiSetting(*map, recorder);
    } else {
        // The store is copied, so transmit works on its own store and read.record stays as it was
        // read.
        model::ParameterStore store = read.record->store;
        messages.groups.push_back({model::algorithmTypeMessage(read.record->head)});
        model::transmit(read.record->head, store, recorder);
    }
    messages.groups.push_back(std::move(recorder.messages));
    return messages;
}

// The first file that fails ends the loop, with its reason in `error`, and the messages of earlier
// files are dropped. An empty list gives an empty vector, not nothing.
std::optional<std::vector<FileMessage>> filesMessages(const std::vector<std::string>& paths, std::string& error) {
    std::vector<FileMessage> all;
    for (const std::string& path : paths) {
        const auto messages = fileMessages(path, error);
        if (!messages) return std::nullopt;
        std::vector<FileMessage> some = messages->all();
        all.insert(all.end(), std::make_move_iterator(some.begin()), std::make_move_iterator(some.end()));
    }
    return all;
}

std::vector<std::uint8_t> syxStream(const std::vector<FileMessage>& messages) {
    std::vector<std::uint8_t> bytes;
    for (const FileMessage& m : messages) bytes.insert(bytes.end(), m.begin(), m.end());
    return bytes;
}

}  // namespace kq7::files

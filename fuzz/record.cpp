// Patch, user scale and program-change map records as a file gives them, and the whole
// transmit of whatever store they hold: every message must be a well-formed one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "files/record_file.h"
#include "fuzz_check.h"
#include "model/algorithms.h"
#include "model/transmit.h"
#include "protocol/message.h"

namespace {

void checkMessages(const kq7::model::MessageRecorder& r) {
    for (const auto& m : r.messages) FUZZ_CHECK(kq7::protocol::isValidParameterMessage(m));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kq7;
    const std::span<const std::uint8_t> bytes(data, size);
    for (files::RecordKind kind : {files::RecordKind::Patch, files::RecordKind::UserScale}) {
        const files::ReadResult read = files::decodeRecordFile(bytes, kind);
        FUZZ_CHECK(read.record.has_value() == read.error.empty());
        FUZZ_CHECK(!read || size == files::kRecordSize);
    }
    // Any store, under the algorithm the record names or, when that is none, the one its
    // number points to: every map is walked.
    if (size < files::kRecordSize) return 0;
    const files::Record record = files::decodeRecord(bytes.first<files::kRecordSize>());
    const files::RecordBytes again = files::encodeRecord(record);
    FUZZ_CHECK(std::equal(again.begin(), again.end(), data));
    const int type = static_cast<int>(static_cast<std::uint32_t>(record.head) % model::kAlgorithmCount);
    model::ParameterStore store = record.store;
    model::MessageRecorder patch;
    patch.send(model::algorithmTypeMessage(type));
    model::transmit(type, store, patch);
    checkMessages(patch);
    FUZZ_CHECK(patch.progressSteps * 10 <= patch.progressMaximum);
    model::MessageRecorder numberUpDown;
    model::transmitNumberUpDown(store, numberUpDown);
    checkMessages(numberUpDown);
    return 0;
}

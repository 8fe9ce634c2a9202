// What connects to the running copy's hand-over socket, as its reader sees it: any bytes
// are a whole request, the start of one, or refused; a whole one is exactly the request
// its paths make, and one byte less of it is only its start.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "app/handover_request.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kq7::app::HandoverRequest;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const HandoverRequest request = kq7::app::readHandoverRequest(bytes);
    if (request.state == HandoverRequest::State::Whole) {
        FUZZ_CHECK(kq7::app::encodeHandoverRequest(request.paths) == bytes);
        FUZZ_CHECK(kq7::app::readHandoverRequest(bytes.chopped(1)).state == HandoverRequest::State::Incomplete);
    }
    return 0;
}

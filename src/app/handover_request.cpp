#include "app/handover_request.h"

#include <QDataStream>
#include <QIODevice>

namespace kq7::app {

QByteArray encodeHandoverRequest(const QStringList& paths) {
    QByteArray request;
    QDataStream(&request, QIODevice::WriteOnly) << kHandoverMagic << paths;
    return request;
}

HandoverRequest readHandoverRequest(const QByteArray& bytes) {
    using State = HandoverRequest::State;
    if (bytes.size() > kMaxHandoverRequestBytes) return {.state = State::Refused};
    QDataStream in(bytes);
    quint32 magic = 0;
    in >> magic;
    if (in.status() != QDataStream::Ok) return {};
    if (magic != kHandoverMagic) return {.state = State::Refused};
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok) return {};
    // Each path takes at least its 4-byte length: a count beyond what the bytes can hold is
    // no request (QDataStream would make room for that many paths before reading one).
    const qsizetype room = (bytes.size() - 8) / 4;
    if (count > static_cast<quint64>(kMaxHandoverRequestBytes / 4)) return {.state = State::Refused};
    HandoverRequest request;
    for (quint32 i = 0; i < count; ++i) {
        if (static_cast<qsizetype>(i) >= room) return {};
        QString path;
        in >> path;
        switch (in.status()) {
        case QDataStream::Ok: break;
        case QDataStream::ReadPastEnd: return {};
        default: return {.state = State::Refused};  // a length no sender writes
        }
        request.paths << path;
    }
    // A sender writes the request and waits for the answer: anything after it is no request.
    if (!in.atEnd()) return {.state = State::Refused};
    request.state = State::Whole;
    return request;
}

}  // namespace kq7::app

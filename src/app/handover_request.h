#pragma once
// The request a second start sends to the running copy: a magic number, then the absolute
// paths of the files to open, as QDataStream writes them. Read by the running copy from
// whatever connects to its socket, so it is read as outside input.

#include <QByteArray>
#include <QStringList>

namespace kq7::app {

inline constexpr quint32 kHandoverMagic = 0x4b513748;  // "KQ7H"
// A request is refused once it grows past this many bytes.
inline constexpr qsizetype kMaxHandoverRequestBytes = 1 << 20;

QByteArray encodeHandoverRequest(const QStringList& paths);

struct HandoverRequest {
    enum class State { Incomplete, Whole, Refused };
    State state = State::Incomplete;
    QStringList paths = {};  // Whole: the files to open
};

// What the bytes received so far hold: a whole request, the start of one (more is to
// come), or bytes of another kind (too long, another magic number, bytes after the request).
HandoverRequest readHandoverRequest(const QByteArray& bytes);

}  // namespace kq7::app

#pragma once
// Files given to a second start go to the copy that already runs: the running copy listens
// on a local socket beside its lock, the second start sends the paths and ends.

#include <QLocalServer>
#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

class QLocalSocket;
class QTimer;

namespace kq7::app {

class TMainForm;

// The socket beside the lock file: "kq7-editor.lock" -> "kq7-editor.socket".
QString handoverSocketPath(const QString& lockPath);

// Sends absolute paths to the running copy. True once that copy has taken them; false when
// none answers within `timeoutMs` (it may be starting: connecting is retried meanwhile).
bool handOverFiles(const QString& socketPath, const QStringList& paths, int timeoutMs = 8000);

// The running copy's end. Only the user who runs the editor can connect. At most
// kMaxHandoverConnections are served at once (a new one beyond them drops the oldest), a
// connection that has not sent its whole request within kHandoverIdleMs is dropped, and
// when the socket stops listening (accept failing when no file descriptor is left closes
// it) it listens again.
inline constexpr int kMaxHandoverConnections = 8;
inline constexpr int kHandoverIdleMs = 2000;

class HandoverServer : public QObject {
    Q_OBJECT
public:
    // Listens at `socketPath`, replacing a socket left by a copy that crashed (the caller
    // holds the lock, so no other copy can be using it).
    explicit HandoverServer(const QString& socketPath, QObject* parent = nullptr);
    bool isListening() const { return server_.isListening(); }
    // Why files from a second start cannot be taken (empty while listening): a folder or
    // an over-long name at the socket path, or the reason listening failed.
    const QString& problem() const { return problem_; }
    int connectionCount() const { return static_cast<int>(connections_.size()); }

Q_SIGNALS:
    void filesHandedOver(const QStringList& paths);

private:
    void listen();
    void onNewConnection();
    void drop(QLocalSocket* socket);

    QString socketPath_;
    QLocalServer server_;
    QTimer* relisten_ = nullptr;
    std::vector<QLocalSocket*> connections_;  // oldest first
    QString problem_;
};

// Opens `path` in the main window once it can: after the defaults have been captured (so
// that the file's values do not become an editor's defaults) and while no modal window is
// open. The main window comes to the front.
void openWhenReady(TMainForm& form, const QString& path);

// Files from a second start: the program's front window comes up at once, the files open
// when they can.
void openHandedOverFiles(TMainForm& form, const QStringList& paths);

}  // namespace kq7::app

/*
 * Passes files from a second start of the editor to the copy already running, over a local socket
 * beside the lock file. The sender, handOverFiles, encodes the paths, connects and waits for a
 * one-byte kTaken answer, retrying until its deadline. The receiver, HandoverServer, gathers each
 * connection's bytes until readHandoverRequest judges them whole or refused, answers, and emits
 * filesHandedOver from a queued call. openHandedOverFiles and openWhenReady then open each path in
 * the main form once its defaults are captured and no modal window is up.
 */
#include "app/instance_handover.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <QCoreApplication>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/handover_request.h"
#include "app/main_form.h"

namespace kq7::app {

namespace {

// The answer byte telling the sender its paths were taken; any other byte, or none, counts as not
// taken.
constexpr quint8 kTaken = 1;
constexpr int kRetryMs = 100;
constexpr int kRelistenMs = 500;
constexpr int kModalPollMs = 250;

void bringToFront(QWidget& window) {
    if (!window.isVisible()) return;  // still starting: it shows itself when ready
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

// One exchange with the running copy: the request out, the one-byte answer back.
bool exchange(QLocalSocket& socket, const QByteArray& request, const QDeadlineTimer& deadline) {
    // The time left for each wait, never below 1 ms, so an expired deadline gives one last short
    // wait rather than a zero or negative timeout.
    const auto remaining = [&] { return static_cast<int>(qMax<qint64>(1, deadline.remainingTime())); };
    socket.write(request);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(remaining())) return false;
    // Loops until the answer byte is there; the expiry check ends it even if data keeps not
    // arriving.
    while (socket.bytesAvailable() < 1)
        if (deadline.hasExpired() || !socket.waitForReadyRead(remaining())) return false;
    char answer = 0;
    return socket.getChar(&answer) && static_cast<quint8>(answer) == kTaken;
}

}  // namespace

QString handoverSocketPath(const QString& lockPath) {
    const QFileInfo lock(lockPath);
    // Example: "a/kq7-editor.lock" gives "a/kq7-editor.socket"; completeBaseName keeps everything
    // before the last dot.
    return lock.dir().filePath(lock.completeBaseName() + QStringLiteral(".socket"));
}

bool handOverFiles(const QString& socketPath, const QStringList& paths, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    const QByteArray request = encodeHandoverRequest(paths);
    // The copy holding the lock may not be listening yet, or may have dropped this
    // connection among many: try again until the time is up.
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        // Connects with the time left; an expired deadline gives a zero wait, so each round still
        // makes one attempt.
        if (socket.waitForConnected(static_cast<int>(qMax<qint64>(0, deadline.remainingTime()))) &&
            exchange(socket, request, deadline))
            return true;
        if (deadline.hasExpired()) return false;
        QThread::msleep(kRetryMs);
    }
}

HandoverServer::HandoverServer(const QString& socketPath, QObject* parent)
    : QObject(parent), socketPath_(socketPath) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &HandoverServer::onNewConnection);
    const QByteArray name = QFile::encodeName(socketPath);
    struct stat st {};
    // sun_path must also hold the terminating zero byte, so a name of its full size is already too
    // long.
    if (name.size() >= static_cast<qsizetype>(sizeof(sockaddr_un::sun_path))) {
        problem_ = QCoreApplication::translate("HandoverServer", "the socket path %1 is %2 bytes long; a socket path may have at most %3")
                       .arg(socketPath)
                       .arg(name.size())
                       .arg(sizeof(sockaddr_un::sun_path) - 1);
    } else if (::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
        problem_ = QCoreApplication::translate("HandoverServer", "a folder is at the socket path %1").arg(socketPath);
    } else {
        // Listening and the relisten timer start only when the path itself is usable; otherwise
        // problem_ stays set and nothing listens.
        listen();
        // Accept failing (no file descriptor left) closes the server: listen again.
        relisten_ = new QTimer(this);
        relisten_->setInterval(kRelistenMs);
        connect(relisten_, &QTimer::timeout, this, [this] {
            if (!server_.isListening()) listen();
        });
        relisten_->start();
    }
    if (!problem_.isEmpty())
        std::fprintf(stderr, "kq7-editor: files from a second start cannot be taken: %s\n", qPrintable(problem_));
}

void HandoverServer::listen() {
    // What a crashed copy left, or what closing after a failed accept left.
    QLocalServer::removeServer(socketPath_);
    if (server_.listen(socketPath_))
        problem_.clear();
    else
        problem_ = QStringLiteral("%1: %2").arg(socketPath_, server_.errorString());
}

void HandoverServer::drop(QLocalSocket* socket) {
    std::erase(connections_, socket);
    socket->abort();
    // deleteLater, because drop can run from the socket's own readyRead or its idle timer's
    // timeout.
    socket->deleteLater();
}

void HandoverServer::onNewConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        // At the limit the oldest connection goes, so a new peer is always taken in.
        if (static_cast<int>(connections_.size()) >= kMaxHandoverConnections) drop(connections_.front());
        connections_.push_back(socket);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            std::erase(connections_, socket);
            socket->deleteLater();
        });
        // A peer that never finishes its request is dropped.
        auto* idle = new QTimer(socket);
        // Parented to the socket, so the timer goes with it and never fires for a deleted socket.
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, this, [this, socket] { drop(socket); });
        idle->start(kHandoverIdleMs);
        // Shared by every readyRead call of this socket: all bytes so far, parsed again whole each
        // time since a request may arrive in pieces.
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
            received->append(socket->readAll());
            const HandoverRequest request = readHandoverRequest(*received);
            if (request.state == HandoverRequest::State::Incomplete) return;  // the rest is on its way
            if (request.state == HandoverRequest::State::Refused) {
                drop(socket);
                return;
            }
            // Taken out of connections_ before answering, so dropping the oldest on a later
            // connection cannot abort this one while it answers.
            std::erase(connections_, socket);
            socket->putChar(static_cast<char>(kTaken));
            socket->flush();
            socket->disconnectFromServer();
            // Opening may ask a question: not from inside this socket's handler.
            QMetaObject::invokeMethod(
                this, [this, paths = request.paths] { Q_EMIT filesHandedOver(paths); }, Qt::QueuedConnection);
        });
    }
}

void openWhenReady(TMainForm& form, const QString& path) {
    QPointer<TMainForm> window(&form);
    // Until the defaults are captured, waits for one defaultsCaptureDone; the shared connection
    // lets the handler disconnect itself after its first call.
    if (!form.session().defaultsCaptured()) {
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = QObject::connect(&form, &TMainForm::defaultsCaptureDone, &form, [window, path, once] {
            QObject::disconnect(*once);
            // The QPointer guards against the form being gone when the signal comes; the call then
            // checks every condition again.
            if (window) openWhenReady(*window, path);
        });
        return;
    }
    if (QApplication::activeModalWidget()) {
        // Opening under a modal window would change the patch it is editing: wait for it.
        QTimer::singleShot(kModalPollMs, &form, [window, path] {
            if (window) openWhenReady(*window, path);
        });
        return;
    }
    bringToFront(form);
    form.openFileFromOutside(path);
}

void openHandedOverFiles(TMainForm& form, const QStringList& paths) {
    // A modal window, when one is open, is raised instead of the main form, since the files wait
    // for it to close.
    QWidget* front = QApplication::activeModalWidget();
    bringToFront(front ? *front : form);
    for (const QString& path : paths) openWhenReady(form, path);
}

}  // namespace kq7::app

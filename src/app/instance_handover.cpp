#include "app/instance_handover.h"

#include <QApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "app/main_form.h"

namespace kq7::app {

namespace {

constexpr quint32 kRequestMagic = 0x4b513748;  // "KQ7H"
constexpr quint8 kTaken = 1;
constexpr qint64 kMaxRequestBytes = 1 << 20;
constexpr int kConnectionTimeoutMs = 5000;
constexpr int kRetryMs = 100;
constexpr int kModalPollMs = 250;

void bringToFront(QWidget& window) {
    if (!window.isVisible()) return;  // still starting: it shows itself when ready
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

}  // namespace

QString handoverSocketPath(const QString& lockPath) {
    const QFileInfo lock(lockPath);
    return lock.dir().filePath(lock.completeBaseName() + QStringLiteral(".socket"));
}

bool handOverFiles(const QString& socketPath, const QStringList& paths, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(static_cast<int>(qMax<qint64>(0, deadline.remainingTime())))) break;
        // The copy holding the lock may not be listening yet.
        if (deadline.hasExpired()) return false;
        QThread::msleep(kRetryMs);
    }
    QByteArray request;
    QDataStream(&request, QIODevice::WriteOnly) << kRequestMagic << paths;
    socket.write(request);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())))) return false;
    while (socket.bytesAvailable() < 1)
        if (deadline.hasExpired() || !socket.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
    char answer = 0;
    return socket.getChar(&answer) && static_cast<quint8>(answer) == kTaken;
}

HandoverServer::HandoverServer(const QString& socketPath, QObject* parent) : QObject(parent) {
    QLocalServer::removeServer(socketPath);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &HandoverServer::onNewConnection);
    if (!server_.listen(socketPath))
        std::fprintf(stderr, "kq7-editor: files from a second start cannot be taken (%s: %s)\n",
                     qPrintable(socketPath), qPrintable(server_.errorString()));
}

void HandoverServer::onNewConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that never finishes its request is dropped.
        QTimer::singleShot(kConnectionTimeoutMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > kMaxRequestBytes) {
                socket->abort();
                return;
            }
            QDataStream in(socket);
            in.startTransaction();
            quint32 magic = 0;
            QStringList paths;
            in >> magic >> paths;
            if (!in.commitTransaction()) return;  // the rest is still on its way
            if (magic != kRequestMagic) {
                socket->abort();
                return;
            }
            socket->putChar(static_cast<char>(kTaken));
            socket->flush();
            socket->disconnectFromServer();
            // Opening may ask a question: not from inside this socket's handler.
            QMetaObject::invokeMethod(this, [this, paths] { Q_EMIT filesHandedOver(paths); }, Qt::QueuedConnection);
        });
    }
}

void openWhenReady(TMainForm& form, const QString& path) {
    QPointer<TMainForm> window(&form);
    if (!form.session().defaultsCaptured()) {
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = QObject::connect(&form, &TMainForm::defaultsCaptureDone, &form, [window, path, once] {
            QObject::disconnect(*once);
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
    QWidget* front = QApplication::activeModalWidget();
    bringToFront(front ? *front : form);
    for (const QString& path : paths) openWhenReady(form, path);
}

}  // namespace kq7::app

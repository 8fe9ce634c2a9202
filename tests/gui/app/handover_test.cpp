/*
 * Tests how a second start of the editor passes files to the copy already running, over a local
 * socket beside the lock file, and how that copy's HandoverServer and readHandoverRequest take or
 * refuse what arrives. Shell tests start a shell whose lock lies in a temporary runtime folder,
 * then launch the real executable with XDG_RUNTIME_DIR pointing there. Server tests talk to the
 * socket directly with QLocalSocket and watch filesHandedOver through a QSignalSpy. The server is
 * served by this thread's event loop, so every wait pumps events through waitUntil. A blocking
 * handOverFiles call runs on another thread through handOverWhileServing.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "app/handover_request.h"
#include "app/instance_handover.h"
#include "app/main_form.h"
#include "app/startup.h"
#include "shell_fakes.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <future>

namespace kq7::app::testing {
namespace {

// Polls done and processes events for at most 20 ms per round, so sockets and timers of this
// thread make progress while it waits. It returns true as soon as done holds, and false once ms
// milliseconds pass without it. A predicate that already holds returns true at once, without
// processing any event.
bool waitUntil(const std::function<bool()>& done, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A second start's hand-over from another thread, while this one serves the socket.
bool handOverWhileServing(const QString& socket, const QStringList& paths, int timeoutMs) {
    // handOverFiles blocks until it is answered or times out, and the server it talks to is served
    // only by this thread's events. Run here, it would wait on a server that cannot answer, so it
    // runs on its own thread while this one pumps events.
    auto result = std::async(std::launch::async, [=] { return handOverFiles(socket, paths, timeoutMs); });
    // The wait allows 2000 ms beyond the hand-over's own timeout, so the hand-over's failure, not
    // this wait, is what normally ends the call; get then blocks for whatever is still left.
    waitUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, timeoutMs + 2000);
    return result.get();
}

// The fixture gives the shell fakes for its services, a runtime folder for the lock and socket,
// and a separate folder for patch files that also serves as the second process's working folder.
class HandoverTest : public ::testing::Test {
protected:
    // Bundles the fixture's four fakes into the services the shell is started with, in the order
    // ShellServices takes them.
    ShellServices services() { return {prompts, midi, editors, transmitter}; }
    // The lock where a copy started with XDG_RUNTIME_DIR=runtime looks for it.
    StartupOptions options() const { return {.lockPath = runtime.filePath("kq7-editor.lock"), .splash = false}; }
    // Writes a 2052-byte patch whose first byte is the algorithm type and the rest zero:
    // writePatch("lead.KQ7", 3) gives the byte 3 followed by 2051 zero bytes, and the form reads
    // algorithmType 3 from it.
    QString writePatch(const QString& name, char algorithm) {
        const QString path = files.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1, algorithm) + QByteArray(2051, '\0'));
        return path;
    }

    // Keeping the two folders apart means the socket found through XDG_RUNTIME_DIR and the
    // relative file name resolved in the working folder cannot be confused.
    QTemporaryDir runtime, files;
    ScriptedPrompts prompts;
    FakeTransport midi;
    FakeEditors editors;
    FakeTransmitter transmitter;
};

// Each pass first opens a type-0 patch in the running copy, so that a successful hand-over shows
// as the algorithm changing to 3. The relative argument must arrive as the absolute path, which
// shows that the second start resolves it against its own working folder before sending.
TEST_F(HandoverTest, AFileGivenToASecondStartOpensInTheRunningCopy) {
    Shell first = startShell(services(), options());
    ASSERT_TRUE(first.mainForm);
    const QString patch = writePatch("lead.KQ7", 3);
    // The second start may be given the file relative to its own working folder.
    for (const QString& argument : {patch, QStringLiteral("lead.KQ7")}) {
        first.mainForm->openFileFromOutside(writePatch("other.KQ7", 0));
        ASSERT_EQ(first.mainForm->session().algorithmType(), 0);

        QProcess second;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Pointing the second process's runtime folder at the same place as options() is what
        // makes it find the running copy's lock and socket; offscreen lets it start without a
        // display.
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(files.path());
        second.start(KQ7_EDITOR_EXE, {argument});
        // The second start must hand the file over and exit on its own; 20 s bounds a process that
        // stays up as a second editor.
        ASSERT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }, 20000)) << "it ends at once";
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

        // The file reaches the running copy through this thread's event loop after the second
        // process has already exited, so this waits with events processed rather than checking at
        // once.
        EXPECT_TRUE(waitUntil([&] { return first.mainForm->session().currentFileName() == patch; }, 10000)) << argument.toStdString();
        EXPECT_EQ(first.mainForm->session().algorithmType(), 3);
        // A hand-over raises no prompt box in either copy; a failure or a second window would show
        // up here as a prompt call.
        EXPECT_TRUE(prompts.calls.empty()) << "the second start says nothing";
    }
}

// openWhenReady holds a file back until the default controls are captured and no modal window is
// open. The test checks each condition in turn: no open before the capture, none while the modal
// dialog stays open after it, and the open within 5 s of hiding the dialog.
TEST_F(HandoverTest, AFileOpensAfterTheDefaultsAreCapturedAndNoModalWindowIsOpen) {
    Shell shell = startShell(services(), options());
    ASSERT_TRUE(shell.mainForm);
    TMainForm& form = *shell.mainForm;
    ASSERT_FALSE(form.session().defaultsCaptured());
    const QString patch = writePatch("lead.KQ7", 3);

    QDialog modal(&form);
    modal.setModal(true);
    modal.show();
    openWhenReady(form, patch);
    EXPECT_TRUE(form.session().currentFileName().isEmpty()) << "the defaults are still to be captured";
    ASSERT_TRUE(waitUntil([&] { return form.session().defaultsCaptured(); }, 10000));
    // A predicate that never holds makes waitUntil pump events for the full 600 ms, giving a
    // deferred open every chance to happen while the modal window is still shown.
    waitUntil([] { return false; }, 600);
    EXPECT_TRUE(form.session().currentFileName().isEmpty()) << "a modal window is open";

    modal.hide();
    EXPECT_TRUE(waitUntil([&] { return form.session().currentFileName() == patch; }, 5000));
    EXPECT_EQ(form.session().algorithmType(), 3);
}

// Each case uses a new connection. Only bytes with the editor's magic number and a whole path list
// are answered, with the single byte 1, and produce one filesHandedOver carrying the paths. A
// foreign magic number, half a request and a text line get no answer and no signal.
TEST(HandoverServer, TakesOnlyAWholeRequestOfItsOwnKind) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool taken;
    };
    QByteArray request;
    // The request is built with QDataStream as a 32-bit magic number followed by a QStringList.
    // The foreign bytes differ only in that number, so their refusal rests on the magic number
    // alone.
    QDataStream(&request, QIODevice::WriteOnly) << quint32(0x4b513748) << QStringList{"/tmp/a.KQ7"};
    QByteArray foreign;
    QDataStream(&foreign, QIODevice::WriteOnly) << quint32(0x12345678) << QStringList{"/tmp/a.KQ7"};
    const Case cases[] = {
        {"a request", request, true},
        {"another program's bytes", foreign, false},
        {"half a request", request.left(request.size() / 2), false},
        {"a line of text", QByteArray("open /tmp/a.KQ7\n"), false},
    };
    QTemporaryDir dir;
    HandoverServer server(dir.filePath("kq7-editor.socket"));
    ASSERT_TRUE(server.isListening());
    QSignalSpy handed(&server, &HandoverServer::filesHandedOver);
    for (const Case& c : cases) {
        handed.clear();
        QLocalSocket client;
        client.connectToServer(dir.filePath("kq7-editor.socket"));
        ASSERT_TRUE(waitUntil([&] { return client.state() == QLocalSocket::ConnectedState; }, 2000)) << c.what;
        client.write(c.bytes);
        // A refused or incomplete request gets no answer, so for those cases this simply runs out
        // after 800 ms; a taken request ends the wait as soon as its answer byte arrives.
        waitUntil([&] { return client.bytesAvailable() > 0 || client.state() != QLocalSocket::ConnectedState; }, 800);
        if (c.taken) waitUntil([&] { return !handed.isEmpty(); }, 2000);  // the files follow the answer
        EXPECT_EQ(handed.size(), c.taken ? 1 : 0) << c.what;
        EXPECT_EQ(client.readAll(), c.taken ? QByteArray(1, '\1') : QByteArray()) << c.what;
        if (c.taken && !handed.isEmpty()) {
            EXPECT_EQ(handed.at(0).at(0).toStringList(), QStringList{"/tmp/a.KQ7"});
        }
    }
}

// A plain file left at the socket path does not accept connections, so handOverFiles fails within
// its 300 ms. A new server must still listen there, which means it replaces whatever stood at the
// path.
TEST(HandoverServer, WhatACrashedCopyLeftIsReplacedAndNoListenerMeansNoHandOver) {
    QTemporaryDir dir;
    const QString socket = dir.filePath("kq7-editor.socket");
    QFile leftover(socket);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));  // whatever a crash left at the path
    leftover.close();
    EXPECT_FALSE(handOverFiles(socket, {"/tmp/a.KQ7"}, 300));

    HandoverServer server(socket);
    EXPECT_TRUE(server.isListening());
}

// The running copy reads whatever connects to its socket: anything but one whole request
// is refused or waited for, without trusting the counts it holds.
TEST(HandoverRequest, OnlyOneWholeRequestIsTaken) {
    using State = HandoverRequest::State;
    // For every Whole case, encoding the paths that were read must give back exactly the bytes
    // that were read, so nothing was lost or added on the way.
    const QByteArray request = encodeHandoverRequest({"/tmp/a.KQ7", "/tmp/b.KQ7"});
    // Writes only a magic number and a path count, with optional raw bytes after them, so cases
    // can announce counts that the bytes do not hold.
    const auto raw = [](quint32 magic, quint32 count, const QByteArray& rest = {}) {
        QByteArray bytes;
        QDataStream(&bytes, QIODevice::WriteOnly) << magic << count;
        return bytes + rest;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        State state;
    };
    // An announced count of 0xFFFFFFFF is refused outright, while 1000 paths followed by 8 bytes
    // counts only as incomplete, since more bytes could still come. A string length of 3 bytes
    // cannot hold QDataStream's UTF-16 text, which comes in 2-byte units, so it is refused. Any
    // byte beyond the request, or a total above kMaxHandoverRequestBytes, is refused too.
    const Case cases[] = {
        {"a request", request, State::Whole},
        {"no paths", encodeHandoverRequest({}), State::Whole},
        {"nothing yet", QByteArray(), State::Incomplete},
        {"half a request", request.left(request.size() / 2), State::Incomplete},
        {"all but its last byte", request.chopped(1), State::Incomplete},
        {"another program's magic number", raw(0x12345678, 1), State::Refused},
        {"a line of text", QByteArray("open /tmp/a.KQ7\n"), State::Refused},
        {"bytes after the request", request + "x", State::Refused},
        {"four thousand million paths announced", raw(kHandoverMagic, 0xFFFFFFFF), State::Refused},
        {"more paths announced than the bytes hold", raw(kHandoverMagic, 1000, QByteArray(8, '\0')), State::Incomplete},
        {"a path of odd length", raw(kHandoverMagic, 1, QByteArray("\0\0\0\3abc", 7)), State::Refused},
        {"larger than a request may be", request + QByteArray(kMaxHandoverRequestBytes, 'x'), State::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HandoverRequest read = readHandoverRequest(c.bytes);
        EXPECT_EQ(read.state, c.state);
        if (c.state == State::Whole) {
            EXPECT_EQ(encodeHandoverRequest(read.paths), c.bytes);
        }
    }
}

// A server listening in a folder of its own, and the files it was handed.
class HandoverServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.isListening()); }

    // Members are built in declaration order: the folder first, then the socket path inside it,
    // then the server listening there, then the spy on that server. Reordering them would build
    // the server on an empty path or spy on an unbuilt object.
    QTemporaryDir dir;
    const QString socket = dir.filePath("kq7-editor.socket");
    HandoverServer server{socket};
    QSignalSpy handed{&server, &HandoverServer::filesHandedOver};
};

// Connections that send nothing hold no place for long, and never more than the bound of
// them: a second start still hands its file over.
TEST_F(HandoverServerTest, IdleConnectionsAreBoundedAndDroppedWhileHandOverGoesOn) {
    // Opens three times as many idle clients as the server keeps. Each one still connects on its
    // side, while the server's own count must never pass kMaxHandoverConnections.
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 3 * kMaxHandoverConnections; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(socket);
        ASSERT_TRUE(idle.back()->waitForConnected(2000));
    }
    // Waits until the server holds its full quota, so that the check below tests the bound at its
    // limit rather than before all connections were taken.
    waitUntil([&] { return server.connectionCount() >= kMaxHandoverConnections; }, 2000);
    EXPECT_LE(server.connectionCount(), kMaxHandoverConnections);

    // With the quota filled by idle clients, a real hand-over must still get through and be
    // answered within 4 s.
    EXPECT_TRUE(handOverWhileServing(socket, {"/tmp/a.KQ7"}, 4000));
    EXPECT_TRUE(waitUntil([&] { return !handed.isEmpty(); }, 2000));

    // Left idle, every one is dropped after a short time.
    EXPECT_TRUE(waitUntil(
        [&] {
            return std::ranges::all_of(idle, [](const auto& s) { return s->state() == QLocalSocket::UnconnectedState; });
        },
        3 * kHandoverIdleMs));
    // Once every idle client has been dropped, the server keeps no connection.
    EXPECT_EQ(server.connectionCount(), 0);
}

// When no file descriptor is left, accepting a connection fails and closes the server;
// once descriptors are free again it listens again and takes files.
TEST_F(HandoverServerTest, ListensAgainAfterRunningOutOfFileDescriptors) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' runtime needs descriptors of its own while it checks each call; with
    // none left it reports objects it could not look at as broken.
    GTEST_SKIP() << "running out of file descriptors is not tried under the sanitizers";
#endif

    // A small table, filled but for one descriptor, which the connecting client takes.
    rlimit saved{};
    // The current limit is saved so it can be restored; the test shrinks the soft limit for the
    // whole process.
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    // The highest descriptor number open now, read from /proc/self/fd, so the shrunken limit still
    // leaves room for everything already open.
    int highest = 0;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd"))
        highest = std::max(highest, std::stoi(fd.path().filename().string()));
    rlimit small = saved;
    // Sets the soft limit 32 above the highest open descriptor; the dup loop below then fills what
    // is left.
    small.rlim_cur = static_cast<rlim_t>(highest + 32);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &small), 0);
    std::vector<int> filler;
    // Duplicates standard input until the table is full; EMFILE confirms that the loop stopped
    // because the limit was reached, not for another reason.
    for (int fd; (fd = ::dup(0)) >= 0;) filler.push_back(fd);
    ASSERT_EQ(errno, EMFILE);
    ::close(filler.back());
    filler.pop_back();
    {
        QLocalSocket client;
        client.connectToServer(socket);
        EXPECT_TRUE(waitUntil([&] { return !server.isListening(); }, 3000)) << "the failed accept closed the server";
    }
    // Closing the fillers and restoring the limit before waiting lets the server recover on its
    // own; nothing here builds it again.
    for (int fd : filler) ::close(fd);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);

    EXPECT_TRUE(waitUntil([&] { return server.isListening(); }, 3000));
    EXPECT_TRUE(handOverWhileServing(socket, {"/tmp/a.KQ7"}, 4000));
    EXPECT_TRUE(waitUntil([&] { return !handed.isEmpty(); }, 2000));
}

// What stands in the socket's way is said in the main window's log, not only on stderr.
TEST_F(HandoverTest, ASocketThatCannotListenIsSaidInTheLog) {
    // Each case makes the socket impossible, and the shell must still start, with a handover
    // object that is not listening, and say why in the last line of the main window's log without
    // raising a prompt box.
    struct Case {
        const char* what;
        QString lockPath;
        std::function<void()> arrange;
        const char* problem;
    };
    // A socket path has room for 107 bytes.
    const QString deep = runtime.filePath(QString(60, 'd') + "/" + QString(60, 'e'));
    const Case cases[] = {
        {"a folder at the socket path", runtime.filePath("kq7-editor.lock"),
         [this] { QDir().mkpath(runtime.filePath("kq7-editor.socket")); }, "a folder is at the socket path"},
        {"an over-long socket path", deep + "/kq7-editor.lock", [] {}, "bytes long; a socket path may have at most 107"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        Shell shell = startShell(services(), {.lockPath = c.lockPath, .splash = false});
        ASSERT_TRUE(shell.mainForm);
        ASSERT_TRUE(shell.handover);
        EXPECT_FALSE(shell.handover->isListening());
        // Only the last log line is checked: the reason must be the newest line, starting with the
        // fixed prefix the form writes for this failure.
        const QString last = shell.mainForm->propertyLines().last();
        EXPECT_TRUE(last.startsWith("2 つ目の起動からファイルを受け取れません：")) << last.toStdString();
        EXPECT_TRUE(last.contains(c.problem)) << last.toStdString();
        EXPECT_TRUE(prompts.calls.empty());
    }
}

}  // namespace
}  // namespace kq7::app::testing

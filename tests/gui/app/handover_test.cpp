#include <QApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "app/instance_handover.h"
#include "app/main_form.h"
#include "app/startup.h"
#include "shell_fakes.h"
#include <gtest/gtest.h>

namespace kq7::app::testing {
namespace {

bool waitUntil(const std::function<bool()>& done, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class HandoverTest : public ::testing::Test {
protected:
    ShellServices services() { return {prompts, midi, editors, transmitter}; }
    // The lock where a copy started with XDG_RUNTIME_DIR=runtime looks for it.
    StartupOptions options() const { return {.lockPath = runtime.filePath("kq7-editor.lock"), .splash = false}; }
    QString writePatch(const QString& name, char algorithm) {
        const QString path = files.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1, algorithm) + QByteArray(2051, '\0'));
        return path;
    }

    QTemporaryDir runtime, files;
    ScriptedPrompts prompts;
    FakeTransport midi;
    FakeEditors editors;
    FakeTransmitter transmitter;
};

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
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        second.setProcessEnvironment(env);
        second.setWorkingDirectory(files.path());
        second.start(KQ7_EDITOR_EXE, {argument});
        ASSERT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }, 20000)) << "it ends at once";
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

        EXPECT_TRUE(waitUntil([&] { return first.mainForm->session().currentFileName() == patch; }, 10000)) << argument.toStdString();
        EXPECT_EQ(first.mainForm->session().algorithmType(), 3);
        EXPECT_TRUE(prompts.calls.empty()) << "the second start says nothing";
    }
}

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
    waitUntil([] { return false; }, 600);
    EXPECT_TRUE(form.session().currentFileName().isEmpty()) << "a modal window is open";

    modal.hide();
    EXPECT_TRUE(waitUntil([&] { return form.session().currentFileName() == patch; }, 5000));
    EXPECT_EQ(form.session().algorithmType(), 3);
}

TEST(HandoverServer, TakesOnlyAWholeRequestOfItsOwnKind) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool taken;
    };
    QByteArray request;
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
        waitUntil([&] { return client.bytesAvailable() > 0 || client.state() != QLocalSocket::ConnectedState; }, 800);
        if (c.taken) waitUntil([&] { return !handed.isEmpty(); }, 2000);  // the files follow the answer
        EXPECT_EQ(handed.size(), c.taken ? 1 : 0) << c.what;
        EXPECT_EQ(client.readAll(), c.taken ? QByteArray(1, '\1') : QByteArray()) << c.what;
        if (c.taken && !handed.isEmpty()) {
            EXPECT_EQ(handed.at(0).at(0).toStringList(), QStringList{"/tmp/a.KQ7"});
        }
    }
}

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

}  // namespace
}  // namespace kq7::app::testing

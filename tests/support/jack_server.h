#pragma once
// JACK servers of the tests' own: dummy driver (no sound hardware), no realtime, and a
// server name of their own so they cannot disturb a user's JACK. JackServer starts one for
// the whole test program and makes it every client's default (JACK_DEFAULT_SERVER).
//
// JACK keeps a machine-wide table of a few server slots, and a slot is reclaimed only by a
// server of the same name. So the names come from a small pool, each held by a lock file
// while a test program uses it, and servers are stopped, never killed.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <memory>
#include <QProcess>
#include <QThread>

namespace kq7::test {

class JackProcess {
public:
    static constexpr int kStartBoundMs = 15000;
    static constexpr int kRate = 48000;
    static int periodFrames() {
        const int frames = qEnvironmentVariableIntValue("KQ7_JACK_PERIOD");
        return frames > 0 ? frames : 256;  // 5.3 ms at 48 kHz
    }
    static double periodMs() { return 1000.0 * periodFrames() / kRate; }

    static constexpr int kNames = 6;

    explicit JackProcess(int frames = periodFrames()) : frames_(frames) {}
    ~JackProcess() {
        thaw();
        stop();
    }

    // Starts `jackd -n kq7-test-N -r -S -d dummy` under the first name of the pool that no
    // other test program holds, and waits, within a bound, until it answers.
    bool start() {
        for (int n = 1; n <= kNames; ++n) {
            auto lock = std::make_unique<QLockFile>(QDir::temp().filePath(QStringLiteral("kq7-jack-%1.lock").arg(n)));
            lock->setStaleLockTime(0);
            if (!lock->tryLock(0)) continue;
            lock_ = std::move(lock);
            return start(QStringLiteral("kq7-test-%1").arg(n));
        }
        error_ = QStringLiteral("every JACK server name of the tests is in use");
        return false;
    }

    bool start(const QString& name) {
        name_ = name;
        process_.setProgram(QStringLiteral("jackd"));
        // -S: each cycle waits for every client. In the default asynchronous mode a client
        // that a busy machine runs late misses that cycle's MIDI, which the tests would
        // count against the sender.
        process_.setArguments({"-n", name, "-r", "-S", "-d", "dummy", "-r", QString::number(kRate), "-p",
                               QString::number(frames_)});
        process_.setProcessChannelMode(QProcess::MergedChannels);
        // The server goes with the test program, however that ends.
        process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process_.start();
        if (!process_.waitForStarted(5000)) {
            error_ = QStringLiteral("jackd did not start: ") + process_.errorString();
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kStartBoundMs) {
            if (process_.state() != QProcess::Running) {
                error_ = QStringLiteral("jackd ended: ") + QString::fromLocal8Bit(process_.readAll());
                return false;
            }
            QProcess check;
            check.start(QStringLiteral("jack_wait"), {"-s", name, "-c"});
            if (check.waitForFinished(5000) && check.readAllStandardOutput().trimmed() == "running") return true;
            QThread::msleep(50);
        }
        error_ = QStringLiteral("jackd did not answer within %1 ms").arg(kStartBoundMs);
        return false;
    }

    // Stops the server, within a bound; KQ7_JACK_LOG=1 prints what it said.
    void stop() {
        if (process_.state() == QProcess::NotRunning) {
            lock_.reset();
            return;
        }
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(2000);
        }
        if (qEnvironmentVariableIsSet("KQ7_JACK_LOG")) std::fprintf(stderr, "%s\n", process_.readAll().constData());
        lock_.reset();
    }

    // Stops the server as Ctrl-Z in its terminal would (SIGSTOP), and lets it go on.
    void freeze() {
        if (process_.state() == QProcess::Running) ::kill(static_cast<pid_t>(process_.processId()), SIGSTOP);
    }
    void thaw() {
        if (process_.state() == QProcess::Running) ::kill(static_cast<pid_t>(process_.processId()), SIGCONT);
    }

    const QString& name() const { return name_; }
    const QString& error() const { return error_; }

private:
    int frames_;
    QString name_, error_;
    std::unique_ptr<QLockFile> lock_;
    QProcess process_;
};

class JackServer : public ::testing::Environment {
public:
    static bool running() { return running_; }
    static QString startError() { return error_; }

    void SetUp() override {
        qputenv("JACK_NO_AUDIO_RESERVATION", "1");
        qputenv("JACK_NO_START_SERVER", "1");
        running_ = server_.start();
        error_ = server_.error();
        qputenv("JACK_DEFAULT_SERVER", server_.name().toUtf8());
    }

    void TearDown() override {
        server_.stop();
        running_ = false;
    }

private:
    JackProcess server_;
    static inline bool running_ = false;
    static inline QString error_;
};

}  // namespace kq7::test

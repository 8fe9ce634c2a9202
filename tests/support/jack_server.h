#pragma once
// A JACK server of the test's own (dummy driver, no sound hardware, its own server name so
// it cannot disturb a user's JACK), started for the whole test program and stopped at its
// end. Every JACK client of the program talks to it through JACK_DEFAULT_SERVER.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace kq7::test {

class JackServer : public ::testing::Environment {
public:
    static constexpr int kStartBoundMs = 15000;
    static int periodFrames() {
        const int frames = qEnvironmentVariableIntValue("KQ7_JACK_PERIOD");
        return frames > 0 ? frames : 256;  // 5.3 ms at 48 kHz
    }
    static constexpr int kRate = 48000;

    static bool running() { return running_; }
    static QString startError() { return error_; }

    void SetUp() override {
        name_ = QStringLiteral("kq7-test-%1").arg(::getpid());
        qputenv("JACK_DEFAULT_SERVER", name_.toUtf8());
        qputenv("JACK_NO_AUDIO_RESERVATION", "1");
        qputenv("JACK_NO_START_SERVER", "1");
        process_.setProgram(QStringLiteral("jackd"));
        QStringList extra = QString::fromLocal8Bit(qgetenv("KQ7_JACKD_OPTIONS")).split(' ', Qt::SkipEmptyParts);
        process_.setArguments(QStringList{"-n", name_, "-r"} + extra + QStringList{"-d", "dummy", "-r", QString::number(kRate), "-p",
                               QString::number(periodFrames())});
        process_.setProcessChannelMode(QProcess::MergedChannels);
        // The server goes with the test program, however that ends.
        process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process_.start();
        if (!process_.waitForStarted(5000)) {
            error_ = QStringLiteral("jackd did not start: ") + process_.errorString();
            return;
        }
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kStartBoundMs) {
            if (process_.state() != QProcess::Running) {
                error_ = QStringLiteral("jackd ended: ") + QString::fromLocal8Bit(process_.readAll());
                return;
            }
            QProcess check;
            check.start(QStringLiteral("jack_wait"), {"-s", name_, "-c"});
            if (check.waitForFinished(5000) && check.readAllStandardOutput().trimmed() == "running") {
                running_ = true;
                return;
            }
            QThread::msleep(50);
        }
        error_ = QStringLiteral("jackd did not answer within %1 ms").arg(kStartBoundMs);
    }

    void TearDown() override {
        if (qEnvironmentVariableIsSet("KQ7_JACK_LOG")) std::fprintf(stderr, "%s\n", process_.readAll().constData());
        if (process_.state() == QProcess::NotRunning) return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(2000);
        }
        running_ = false;
    }

private:
    QString name_;
    QProcess process_;
    static inline bool running_ = false;
    static inline QString error_;
};

}  // namespace kq7::test

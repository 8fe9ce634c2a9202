// The MIDI service against JACK servers of the test's own: pacing at different period
// sizes, a server that stops or freezes mid-operation. A process talks to one JACK server
// at a time, and a frozen server may leave a client behind until it resumes, so these
// run in a program of their own, one server after the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <thread>

#include <QTimer>

#include "jack_e2e.h"
#include "midi/midi_service.h"
#include "support/jack_recorder.h"
#include "support/qt_app.h"

namespace kq7::test {
namespace {

using namespace std::chrono_literals;
using midi::Bytes;
using midi::MidiService;
using Clock = std::chrono::steady_clock;

class OwnServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("JACK_NO_AUDIO_RESERVATION", "1");
        qputenv("JACK_NO_START_SERVER", "1");
    }
};

TEST_F(OwnServerTest, AWholePatchTakesMessagesTimesTheIntervalAtAnyPeriodAndNoGapIsShorter) {
    constexpr int kMessages = 180, kIntervalMs = 20;
    constexpr std::uint64_t kIntervalFrames = JackProcess::kRate * kIntervalMs / 1000;
    for (const int frames : {256, 1024}) {
        SCOPED_TRACE(frames);
        OwnServer server(frames);
        ASSERT_TRUE(server.started()) << server.error().toStdString();
        Recorder recorder;
        MidiService service;
        QStringList lines;
        QObject::connect(&service, &MidiService::reportLine, [&](const QString& l) { lines << l; });
        const int port = static_cast<int>(service.outputPortNames().indexOf("KQ7 Recorder:recorder"));
        ASSERT_GE(port, 0) << service.outputPortNames().join(", ").toStdString() << " "
                           << service.portProblems().join(" ").toStdString();
        service.setIntervalMs(kIntervalMs);
        const auto messages = patchOf(kMessages);
        const auto start = Clock::now();
        const std::uint32_t startFrame = recorder.frameTime();
        QStringList boxes;
        QObject::connect(&service, &MidiService::errorBox, [&](const QString& t) { boxes << t; });
        ASSERT_TRUE(service.openOutput(port)) << boxes.join('\n').toStdString();
        for (const Bytes& m : messages) service.sendParameterMessage(m);
        service.closeOutput();
        const double tookMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        // How long the server's clock ran: what the send took on the wire's time, however late
        // a loaded machine runs the server's cycles.
        const double tookServerMs =
            1000.0 * static_cast<double>(static_cast<std::uint32_t>(recorder.frameTime() - startFrame)) / JackProcess::kRate;
        EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
        // Delivered means delivered: the recorder has every message when the close returns.
        ASSERT_EQ(recorder.messages().size(), messages.size());
        EXPECT_EQ(recorder.messages(), messages);

        const auto at = recorder.frames();
        std::vector<std::uint64_t> gaps;
        for (std::size_t i = 1; i < at.size(); ++i) gaps.push_back(at[i] - at[i - 1]);
        const auto [least, most] = std::minmax_element(gaps.begin(), gaps.end());
        std::printf("%d frames a period: %d messages at %d ms took %.1f ms by the server's clock, %.1f ms by the "
                    "wall clock (%.3f x messages x interval); gaps %.3f to %.3f ms\n",
                    frames, kMessages, kIntervalMs, tookServerMs, tookMs, tookServerMs / (kMessages * kIntervalMs),
                    1000.0 * static_cast<double>(*least) / JackProcess::kRate,
                    1000.0 * static_cast<double>(*most) / JackProcess::kRate);
        // On the wire, exactly the interval: never less, never a period more; so the patch
        // spans its messages times the interval within one period.
        EXPECT_GE(*least, kIntervalFrames);
        EXPECT_LT(*most, kIntervalFrames + static_cast<std::uint64_t>(frames));
        const std::uint64_t span = at.back() - at.front();
        EXPECT_GE(span, (kMessages - 1) * kIntervalFrames);
        EXPECT_LT(span, (kMessages - 1) * kIntervalFrames + static_cast<std::uint64_t>(frames));
        // The whole call also holds the open (client, activation, connection: several periods)
        // and the wait for the last notice, which a loaded machine delays by its scheduling,
        // not by the wire; bounded so that a stuck open or close still fails.
        EXPECT_LT(tookServerMs, kMessages * kIntervalMs + 1500.0);
    }
}

TEST_F(OwnServerTest, AnIdleServiceKeepsNoClientAndAPauseAndEachNoticeFollowTheFrames) {
    constexpr int kIntervalMs = 20, kPauseMs = 200, kPatch = 30;
    for (const int frames : {256, 1024}) {
        SCOPED_TRACE(frames);
        OwnServer server(frames);
        ASSERT_TRUE(server.started()) << server.error().toStdString();
        Recorder recorder;
        MidiService service;
        const int port = static_cast<int>(service.outputPortNames().indexOf("KQ7 Recorder:recorder"));
        ASSERT_GE(port, 0) << service.portProblems().join(" ").toStdString();
        // Listing the ports left no client behind: an idle program costs the server nothing.
        EXPECT_FALSE(recorder.clientPresent("KQ-7 Editor"));

        service.setIntervalMs(kIntervalMs);
        std::vector<Clock::time_point> notices;
        QObject::connect(&service, &MidiService::messageDelivered, [&](int delivered, int) {
            if (delivered > static_cast<int>(notices.size())) notices.push_back(Clock::now());
        });
        const auto messages = patchOf(kPatch + 1);
        const auto start = Clock::now();
        ASSERT_TRUE(service.openOutput(port));
        EXPECT_TRUE(recorder.clientPresent("KQ-7 Editor"));
        service.sendParameterMessage(messages[0]);
        service.pauseBeforeNextMessage(std::chrono::milliseconds(kPauseMs));
        for (std::size_t i = 1; i < messages.size(); ++i) service.sendParameterMessage(messages[i]);
        service.closeOutput();
        const auto end = Clock::now();
        ASSERT_EQ(recorder.messages(), messages);

        // The pause and every interval fall where their frames say, not rounded up to periods.
        const auto at = recorder.frames();
        const auto framesOf = [](int ms) { return static_cast<std::uint64_t>(JackProcess::kRate) * ms / 1000; };
        EXPECT_GE(at[1] - at[0], framesOf(kPauseMs));
        EXPECT_LT(at[1] - at[0], framesOf(kPauseMs) + static_cast<std::uint64_t>(frames));
        for (std::size_t i = 2; i < at.size(); ++i) {
            EXPECT_GE(at[i] - at[i - 1], framesOf(kIntervalMs)) << i;
            EXPECT_LT(at[i] - at[i - 1], framesOf(kIntervalMs) + static_cast<std::uint64_t>(frames)) << i;
        }
        // One notice per message as it leaves, not all of them at the end.
        ASSERT_EQ(notices.size(), messages.size());
        const auto lastTenth = start + (end - start) * 9 / 10;
        const auto early = std::count_if(notices.begin(), notices.end(), [&](auto t) { return t < lastTenth; });
        EXPECT_GT(static_cast<double>(early) / static_cast<double>(notices.size()), 0.8);

        service.refreshPorts();
        EXPECT_FALSE(recorder.clientPresent("KQ-7 Editor"));
        // A chosen JACK port keeps the client ready and connected between sends and listings
        // (a send then changes nothing in the server's graph); choosing none lets it go.
        service.usePorts(-1, port);
        EXPECT_TRUE(recorder.clientPresent("KQ-7 Editor"));
        EXPECT_TRUE(recorder.connected());
        service.refreshPorts();
        EXPECT_TRUE(recorder.clientPresent("KQ-7 Editor"));
        service.usePorts(-1, -1);
        EXPECT_FALSE(recorder.clientPresent("KQ-7 Editor"));
    }
}

TEST_F(OwnServerTest, AJackServerThatStopsDuringABracketIsReportedAndNothingHangs) {
    struct Case {
        int intervalMs;
        int messages;
        int stopAfterMs;  // 0: before the first message, so nothing ever drains
    };
    const std::vector<Case> cases{{20, 100, 300}, {0, 2000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.intervalMs);
        JackProcess doomed;
        ASSERT_TRUE(doomed.start()) << doomed.error().toStdString();
        const QByteArray previous = qgetenv("JACK_DEFAULT_SERVER");
        qputenv("JACK_DEFAULT_SERVER", doomed.name().toUtf8());
        auto recorder = std::make_unique<Recorder>("KQ7 Doomed");
        // The program's one client lives on the server it found at the start.
        MidiService service;
        QStringList lines;
        QObject::connect(&service, &MidiService::reportLine, [&](const QString& l) { lines << l; });
        const int port = static_cast<int>(service.outputPortNames().indexOf("KQ7 Doomed:recorder"));
        ASSERT_GE(port, 0);
        service.setIntervalMs(c.intervalMs);
        service.setStallBound(1000ms);
        ASSERT_TRUE(service.openOutput(port));
        if (c.stopAfterMs == 0) doomed.stop();
        else QTimer::singleShot(c.stopAfterMs, [&] { doomed.stop(); });
        const auto start = Clock::now();
        for (const Bytes& m : patchOf(c.messages)) service.sendParameterMessage(m);
        service.closeOutput();
        const auto took = Clock::now() - start;
        recorder.reset();
        qputenv("JACK_DEFAULT_SERVER", previous);

        EXPECT_LT(took, 10s);
        ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines[0].startsWith(
            "MIDI ERROR No.7\tERROR MESSAGE : The MIDI port \"KQ7 Doomed:recorder\" took no data for 1000 ms"))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" of %1 messages were not delivered.").arg(c.messages)))
            << lines[1].toStdString();
    }
    // The program is not left broken: a server that runs is served as before.
    OwnServer running;
    ASSERT_TRUE(running.started()) << running.error().toStdString();
    Recorder alive;
    MidiService service;
    QStringList lines;
    QObject::connect(&service, &MidiService::reportLine, [&](const QString& l) { lines << l; });
    const int other = static_cast<int>(service.outputPortNames().indexOf("KQ7 Recorder:recorder"));
    ASSERT_GE(other, 0);
    service.setIntervalMs(0);
    ASSERT_TRUE(service.openOutput(other));
    for (const Bytes& m : patchOf(3)) service.sendParameterMessage(m);
    service.closeOutput();
    EXPECT_TRUE(alive.waitFor(3, 1000));
    EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
}

TEST_F(OwnServerTest, AFrozenServerEndsEveryOperationWithinItsBoundWithAMessage) {
    struct Case {
        const char* what;
        // Runs with the server frozen (or freezes it on the way); returns what was said.
        std::function<QString(JackProcess&)> run;
        const char* said;
        std::chrono::milliseconds bound;
    };
    const std::vector<Case> cases{
        {"start-up",
         [](JackProcess& server) {
             server.freeze();
             MidiService service;
             QStringList lines;
             QObject::connect(&service, &MidiService::reportLine, [&](const QString& l) { lines << l; });
             processEventsUntil([&] { return !lines.isEmpty(); }, 100);
             return lines.join('\n') + (service.outputPortNames().contains("KQ7 Frozen:recorder") ? " listed" : "");
         },
         "JACK: The JACK server did not answer within 2000 ms; it may be stopped. Its ports are not listed.", 3000ms},
        {"kq7-tool ports",
         [](JackProcess& server) {
             server.freeze();
             std::string out, err;
             tool({"ports"}, &out, &err);
             return QString::fromStdString(err);
         },
         "JACK: The JACK server did not answer within 2000 ms; it may be stopped.", 5000ms},
        {"kq7-tool send-syx, frozen while it sends",
         [](JackProcess& server) {
             const std::string syx = temporaryPath("frozen.syx");
             {
                 std::ofstream file(syx, std::ios::binary);
                 for (const Bytes& m : patchOf(200)) file.write(reinterpret_cast<const char*>(m.data()), static_cast<long>(m.size()));
             }
             // 200 messages take 4 s; freezing after 1.2 s lands inside the send even when
             // a busy machine makes the tool slow to start.
             std::thread freezer([&] {
                 std::this_thread::sleep_for(1200ms);
                 server.freeze();
             });
             std::string err;
             tool({"send-syx", syx, "--port", "KQ7 Frozen:recorder", "--interval-ms", "20"}, nullptr, &err);
             freezer.join();
             std::filesystem::remove(syx);
             return QString::fromStdString(err);
         },
         "took no data for 5000 ms; the JACK server may have stopped.", 8000ms},
        {"kq7-tool receive --timeout",
         [](JackProcess& server) {
             server.freeze();
             std::string err;
             tool({"receive", "--port", "KQ7 Frozen:recorder", "--timeout", "1"}, nullptr, &err);
             return QString::fromStdString(err);
         },
         "JACK: The JACK server did not answer within 2000 ms", 5000ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OwnServer server;
        ASSERT_TRUE(server.started()) << server.error().toStdString();
        Recorder recorder("KQ7 Frozen");
        const auto start = Clock::now();
        const QString said = c.run(server.process());
        const auto took = Clock::now() - start;
        server.process().thaw();
        std::printf("%s: ended after %.0f ms\n", c.what, std::chrono::duration<double, std::milli>(took).count());
        EXPECT_LT(took, c.bound);
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << said.toStdString();
    }
}

}  // namespace
}  // namespace kq7::test

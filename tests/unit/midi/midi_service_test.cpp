/*
 * Exercises the MIDI service against a fake backend, which records sent messages and their times
 * in a shared state, and against the simulated unit that the service lists as its last port. The
 * fixture builds the service with one fake backend and a 200 ms stall bound. It connects slots
 * that collect report lines, error boxes, progress pairs and received system exclusive data.
 * Output tests open a bracket with openOutput, hand messages over with sendParameterMessage and
 * end with closeOutput, after which delivery is finished. Live sending, input listening, patch
 * changes and failure reports are checked on the same fixture.
 */
#include "midi/midi_service.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <QThread>
#include <QTimer>

#include "protocol/message.h"
#include "support/qt_app.h"
#include "support/fake_midi_backend.h"

namespace kq7::test {
namespace {

using namespace std::chrono_literals;

class MidiServiceTest : public ::testing::Test {
protected:
    MidiServiceTest() {
        // One input and two outputs, so output index 1 is still a real port and index 2 is the
        // simulated unit appended after them.
        auto backend = std::make_unique<FakeBackend>(state_, QStringList{"Fake In"}, QStringList{"Fake Out A", "Fake Out B"});
        // The pointer is kept so tests can change the fake's ports or inject input after the
        // backend has moved into the service.
        fake_ = backend.get();
        std::vector<std::unique_ptr<MidiBackend>> backends;
        backends.push_back(std::move(backend));
        service_ = std::make_unique<MidiService>(std::move(backends));
        // A short stall bound means the tests that script a port which stops taking data do not
        // wait long.
        service_->setStallBound(200ms);
        QObject::connect(service_.get(), &MidiService::reportLine, [this](const QString& l) { lines_ << l; });
        QObject::connect(service_.get(), &MidiService::errorBox, [this](const QString& t) { boxes_ << t; });
        QObject::connect(service_.get(), &MidiService::messageDelivered,
                         [this](int d, int t) { progress_.emplace_back(d, t); });
        QObject::connect(service_.get(), &MidiService::sysexReceived, [this](const QByteArray& b) {
            received_.push_back(b);
            // This flag stays true only while every received message is signalled on the
            // application's main thread. One delivery from another thread turns it false for the
            // rest of the test.
            receivedOnUiThread_ = receivedOnUiThread_ && QThread::currentThread() == qApp->thread();
        });
    }

    // One bracket to output `port` with `messages`, each handed over from a 256-byte buffer.
    bool sendBracket(int port, const std::vector<Bytes>& messages) {
        const bool opened = service_->openOutput(port);
        for (const Bytes& m : messages) {
            // The buffer is zero-filled and larger than any message. A service that read past the
            // span's size would send those extra bytes and fail the comparison in the delivery
            // test.
            std::array<std::uint8_t, 256> buffer{};
            std::copy(m.begin(), m.end(), buffer.begin());
            service_->sendParameterMessage(std::span(buffer.data(), m.size()));
        }
        service_->closeOutput();
        return opened;
    }

    std::vector<Bytes> sent() {
        // The list is copied under the shared state's mutex, which guards it against the fake
        // backend's own writes.
        std::lock_guard lock(state_->mutex);
        return state_->sent;
    }

    // Builds n messages at consecutive addresses. The last address byte runs 0..127 and carries
    // into the middle byte, so i = 130 gives {0x20, 2, 2}. The value is i, and the last argument
    // is 4 for even i and 2 for odd i.
    static std::vector<Bytes> patchOf(int n) {
        std::vector<Bytes> messages;
        for (int i = 0; i < n; ++i)
            messages.push_back(protocol::parameterMessage({0x20, static_cast<std::uint8_t>(1 + i / 128),
                                                           static_cast<std::uint8_t>(i % 128)},
                                                          i, i % 2 ? 2 : 4));
        return messages;
    }

    // Shared with the fake backend, which records sends into it. Tests also script failures,
    // delays and confirmation behaviour through it.
    std::shared_ptr<FakeState> state_ = std::make_shared<FakeState>();
    FakeBackend* fake_ = nullptr;
    std::unique_ptr<MidiService> service_;
    QStringList lines_, boxes_;
    std::vector<std::pair<int, int>> progress_;
    std::vector<QByteArray> received_;
    bool receivedOnUiThread_ = true;
};

TEST_F(MidiServiceTest, ListsTheSystemsPortsFirstAndTheSimulatedUnitLast) {
    // The simulated unit comes after the system's ports in both the input and the output list.
    EXPECT_EQ(service_->inputPortNames(), (QStringList{"Fake In", "KQ-7 Simulator"}));
    EXPECT_EQ(service_->outputPortNames(), (QStringList{"Fake Out A", "Fake Out B", "KQ-7 Simulator"}));
    EXPECT_EQ(service_->outputPortApi(1), "Fake");
    EXPECT_EQ(service_->outputPortApi(2), "Simulator");
    // Index 3 is past the three outputs and yields an empty API name.
    EXPECT_EQ(service_->outputPortApi(3), "");
    // Only the fake's port lists change here; the service's lists show the change only after
    // refreshPorts.
    fake_->setPorts({}, {"Fake Out C"});
    service_->refreshPorts();
    EXPECT_EQ(service_->inputPortNames(), (QStringList{"KQ-7 Simulator"}));
    EXPECT_EQ(service_->outputPortNames(), (QStringList{"Fake Out C", "KQ-7 Simulator"}));
}

TEST_F(MidiServiceTest, DeliversEveryMessageInOrderExactlyAsHandedOver) {
    service_->setIntervalMs(0);
    // Runs the same bracket twice, once with each way the fake confirms delivery, and expects
    // identical results both times.
    for (const bool confirmOnFlushOnly : {false, true}) {
        state_->confirmOnFlushOnly = confirmOnFlushOnly;
        state_->sent.clear();
        progress_.clear();
        // 180 messages carry the address past 127 and mix both value forms.
        const auto messages = patchOf(180);
        ASSERT_TRUE(sendBracket(0, messages));
        EXPECT_EQ(sent(), messages) << "only the message bytes, never the buffer behind them";
        EXPECT_EQ(service_->pendingCount(), 0);
        ASSERT_FALSE(progress_.empty());
        // The last progress pair has delivered equal to total, both 180.
        EXPECT_EQ(progress_.back(), std::make_pair(180, 180));
        EXPECT_TRUE(lines_.isEmpty()) << lines_.join('\n').toStdString();
    }
}

TEST_F(MidiServiceTest, SpacesSystemExclusiveMessagesByTheInterval) {
    service_->setIntervalMs(15);
    ASSERT_TRUE(sendBracket(0, patchOf(6)));
    // One timestamp is recorded per message sent, so the gaps between neighbours measure the
    // spacing.
    ASSERT_EQ(state_->sentAt.size(), 6u);
    for (std::size_t i = 1; i < state_->sentAt.size(); ++i)
        EXPECT_GE(state_->sentAt[i] - state_->sentAt[i - 1], 15ms) << i;
    service_->setIntervalMs(900);
    // The interval is clamped to 0..500 ms: 900 becomes 500 and -3 becomes 0.
    EXPECT_EQ(service_->intervalMs(), 500);
    service_->setIntervalMs(-3);
    EXPECT_EQ(service_->intervalMs(), 0);
}

TEST_F(MidiServiceTest, KeepsProcessingEventsWhileABracketDelivers) {
    service_->setIntervalMs(0);
    // Each send takes 5 ms, so 30 messages take at least 150 ms. That is long enough for the 10 ms
    // timer to fire, provided the event loop keeps running during the bracket.
    state_->sendDelay = 5ms;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    ASSERT_TRUE(sendBracket(0, patchOf(30)));
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(sent().size(), 30u);
    // Progress came message by message, not all at the end.
    std::set<int> delivered;
    for (const auto& [d, total] : progress_) delivered.insert(d);
    // More than ten distinct delivered counts show that progress was reported as messages went
    // out.
    EXPECT_GT(delivered.size(), 10u);
}

TEST_F(MidiServiceTest, ProgressCountsEachMessageFromItsHandOverAndEachDelivery) {
    service_->setIntervalMs(0);
    ASSERT_TRUE(service_->openOutput(0));
    for (const Bytes& m : patchOf(3)) service_->sendParameterMessage(m);
    // Nothing is told delivered before the event loop runs.
    EXPECT_EQ(progress_, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}}));
    service_->closeOutput();
    // closeOutput runs delivery to the end, adding one pair per delivered message.
    EXPECT_EQ(progress_, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}));
}

TEST_F(MidiServiceTest, AnOpenFailureShowsOneBoxAndLineAndSkipsTheBracket) {
    struct Case {
        int port;
        MidiFailure scripted;
        QString box;
        QString line;
    };
    // Each case either scripts a failing open or picks a port that does not exist. Ports -1 and 7
    // share line No.2 but get different box texts; the scripted failures give No.3 and No.1.
    const std::vector<Case> cases{
        {0, portGoneFailure("Fake Out A"), "The MIDI port \"Fake Out A\" is no longer available. Choose the port again.",
         "MIDI ERROR No.3"},
        {1, failure(kErrorMidiSystem, "driver says no"), "driver says no", "MIDI ERROR No.1"},
        {-1, {}, "No MIDI output port is chosen.", "MIDI ERROR No.2"},
        {7, {}, "There is no MIDI output port number 7.", "MIDI ERROR No.2"},
    };
    for (const auto& c : cases) {
        state_->openFailure = c.scripted;
        lines_.clear();
        boxes_.clear();
        EXPECT_FALSE(sendBracket(c.port, patchOf(20)));
        EXPECT_EQ(boxes_, QStringList{c.box});
        EXPECT_EQ(lines_, QStringList{c.line});
        // After a failed open, none of the 20 messages of the bracket reaches the port.
        EXPECT_TRUE(sent().empty());
    }
    // The failure is not remembered: the next operation tries again.
    state_->openFailure = {};
    // Clearing the scripted failure is enough for the next bracket to open and deliver.
    EXPECT_TRUE(sendBracket(0, patchOf(2)));
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(MidiServiceTest, AFailedSendLeavesOneLineAndTheOthersAreDelivered) {
    service_->setIntervalMs(0);
    // Attempts are counted from 0, so the second message is refused while the bracket goes on with
    // the rest.
    state_->sendFailures[1] = failure(kErrorRefused, "refused by the port");
    auto messages = patchOf(4);
    // The incomplete message placed fourth is rejected before it reaches the port. It uses no
    // attempt index and gets its own line.
    messages.insert(messages.begin() + 3, Bytes{0xF0, 0x41, 0x10});  // not complete: never handed over
    ASSERT_TRUE(sendBracket(0, messages));
    ASSERT_EQ(lines_.size(), 2);
    EXPECT_EQ(lines_[0], "MIDI ERROR No.6\tERROR MESSAGE : refused by the port");
    EXPECT_TRUE(lines_[1].startsWith("MIDI ERROR No.6\tERROR MESSAGE : A message of 3 bytes is not one complete"));
    const auto all = patchOf(4);
    // Only the refused message and the incomplete one are missing from what the port received.
    EXPECT_EQ(sent(), (std::vector<Bytes>{all[0], all[2], all[3]}));
    EXPECT_EQ(service_->pendingCount(), 0);
    EXPECT_TRUE(boxes_.isEmpty());
}

TEST_F(MidiServiceTest, APortThatFailsEndsTheBracketWithoutHanging) {
    service_->setIntervalMs(0);
    // With the last argument true, the failure on attempt 2 ends the bracket. The two earlier
    // messages go out, and the other eight are reported in one summary line.
    state_->sendFailures[2] = failure(kErrorStalled, "took no data", true);
    ASSERT_TRUE(sendBracket(0, patchOf(10)));
    EXPECT_EQ(sent().size(), 2u);
    EXPECT_EQ(lines_, (QStringList{"MIDI ERROR No.7\tERROR MESSAGE : took no data",
                                   "MIDI ERROR No.7\tERROR MESSAGE : 8 of 10 messages were not delivered."}));
    EXPECT_EQ(service_->pendingCount(), 0);
    // The port is opened anew for the next operation.
    state_->sendFailures.clear();
    lines_.clear();
    EXPECT_TRUE(sendBracket(0, patchOf(3)));
    // 5 is the 2 messages sent before the failure plus 3 new ones, which shows the port was opened
    // again.
    EXPECT_EQ(sent().size(), 5u);
    EXPECT_TRUE(lines_.isEmpty());
}

// Live sending: a key per address, newer values replacing waiting ones.
Bytes liveAt(std::uint8_t a3, int value) { return protocol::parameterMessage({0x20, 0x02, a3}, value, 2); }
// The first 9 bytes run up to and including the address, so every value for one address shares a
// key.
std::span<const std::uint8_t> keyOf(const Bytes& m) { return std::span(m).first(9); }

// Runs the event loop for the whole given time, unlike waitForSent, which returns as soon as
// enough messages are sent.
void pump(std::chrono::milliseconds time) {
    const auto until = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < until) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Processes events until `n` messages were sent or two seconds passed.
bool waitForSent(const std::shared_ptr<FakeState>& state, std::size_t n) {
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (std::chrono::steady_clock::now() < until) {
        {
            std::lock_guard lock(state->mutex);
            if (state->sent.size() >= n) return true;
        }
        // Events are processed outside the lock so the service can record sends in the meantime.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return false;
}

TEST_F(MidiServiceTest, LiveMessagesWaitingForTheirTurnAreReplacedByNewerValuesOfTheirAddress) {
    // At 40 ms spacing, the 30 quick changes all arrive before a second message can leave, so
    // waiting ones are replaced rather than queued.
    service_->setIntervalMs(40);
    // A drag: 30 positions of one bar faster than the interval, then another bar once.
    for (int v = 0; v < 30; ++v) {
        const Bytes m = liveAt(0x10, v);
        service_->sendLive(0, keyOf(m), m);
    }
    const Bytes other = liveAt(0x20, 5);
    service_->sendLive(0, keyOf(other), other);
    ASSERT_TRUE(waitForSent(state_, 2));
    pump(200ms);  // room for anything more that would come
    const auto wire = sent();
    // The first value may already be on its way before the newer ones arrive, which allows two or
    // three messages in total.
    ASSERT_LE(wire.size(), 3u) << "at most the one on its way and the newest one";
    ASSERT_GE(wire.size(), 2u);
    // The second-to-last message is value 29, the newest of the dragged bar.
    EXPECT_EQ(wire[wire.size() - 2], liveAt(0x10, 29)) << "the last value goes out, in its turn";
    EXPECT_EQ(wire.back(), other);
    for (std::size_t i = 1; i < state_->sentAt.size(); ++i)
        EXPECT_GE(state_->sentAt[i] - state_->sentAt[i - 1], 40ms) << i;
    EXPECT_TRUE(lines_.isEmpty()) << lines_.join('\n').toStdString();
    EXPECT_TRUE(progress_.empty()) << "live messages move no progress bar";
}

TEST_F(MidiServiceTest, AWholeSendStartedWhileLiveMessagesWaitGoesAfterThemAtTheSamePace) {
    service_->setIntervalMs(25);
    const Bytes a = liveAt(0x10, 1), b = liveAt(0x20, 2), later = liveAt(0x10, 3);
    // Two live messages for different addresses, so neither replaces the other.
    service_->sendLive(0, keyOf(a), a);
    service_->sendLive(0, keyOf(b), b);
    const auto patch = patchOf(3);
    ASSERT_TRUE(service_->openOutput(0));
    for (const Bytes& m : patch) service_->sendParameterMessage(m);
    // A live change made during the send goes after it, not in place of the waiting one.
    service_->sendLive(0, keyOf(later), later);
    service_->closeOutput();
    // The order is the two waiting live messages, then the three patch messages, then the live
    // change made during the bracket.
    EXPECT_EQ(sent(), (std::vector<Bytes>{a, b, patch[0], patch[1], patch[2], later}));
    for (std::size_t i = 1; i < state_->sentAt.size(); ++i)
        EXPECT_GE(state_->sentAt[i] - state_->sentAt[i - 1], 25ms) << i;
    ASSERT_FALSE(progress_.empty());
    EXPECT_EQ(progress_.back(), std::make_pair(4, 4)) << "the send counts its own messages (and the live one in it)";
    EXPECT_TRUE(lines_.isEmpty()) << lines_.join('\n').toStdString();
}

TEST_F(MidiServiceTest, LiveSendingWithoutAWorkingPortTellsOnceAndPausesUntilPortsAreChosen) {
    service_->setIntervalMs(0);
    const Bytes m = liveAt(0x10, 1);
    struct Case {
        const char* what;
        int port;
        std::function<void()> breakPort;
        int linesExpected;
    };
    // With no port chosen, nothing is reported. Each other case gives exactly one line over three
    // attempts and leaves live sending paused.
    const std::vector<Case> cases{
        {"no port chosen", -1, [] {}, 0},
        {"the port is gone", 0, [this] { fake_->setPorts({}, {}); }, 1},
        {"the port does not open", 0, [this] { state_->openFailure = failure(kErrorNotRunning, "server stopped", true); }, 1},
        {"the port fails while sending", 0,
         [this] { state_->sendFailures[state_->attempts] = failure(kErrorStalled, "took no data", true); }, 1},
    };
    for (const Case& c : cases) {
        // Choosing the ports at the start of each case clears any pause left by the previous case.
        service_->usePorts(-1, 0);
        lines_.clear();
        boxes_.clear();
        c.breakPort();
        const std::size_t before = sent().size();
        for (int i = 0; i < 3; ++i) {
            service_->sendLive(c.port, keyOf(m), m);
            pump(30ms);
        }
        // No message reaches the fake in any of the broken cases.
        EXPECT_EQ(sent().size(), before) << c.what;
        EXPECT_EQ(lines_.size(), c.linesExpected) << c.what << ": " << lines_.join('\n').toStdString();
        EXPECT_TRUE(boxes_.isEmpty()) << c.what;
        EXPECT_EQ(service_->livePaused(), c.linesExpected > 0) << c.what;
        // Choosing the ports again (the port back) starts live sending afresh.
        fake_->setPorts({"Fake In"}, {"Fake Out A", "Fake Out B"});
        state_->openFailure = {};
        state_->sendFailures.clear();
        service_->refreshPorts();
        service_->usePorts(-1, 0);
        service_->sendLive(0, keyOf(m), m);
        // before + 1 shows that one message went out after the ports were chosen again.
        EXPECT_TRUE(waitForSent(state_, before + 1)) << c.what;
    }
}

TEST_F(MidiServiceTest, ASecondOpenWhileABracketIsOpenIsRefusedAndTheFirstGoesOn) {
    service_->setIntervalMs(0);
    ASSERT_TRUE(service_->openOutput(0));
    const auto messages = patchOf(3);
    service_->sendParameterMessage(messages[0]);
    // A second openOutput while a bracket is open returns false and adds one line. The messages of
    // the first bracket keep going to port 0.
    EXPECT_FALSE(service_->openOutput(1));
    EXPECT_EQ(lines_, QStringList{"MIDI ERROR No.8"});
    service_->sendParameterMessage(messages[1]);
    service_->sendParameterMessage(messages[2]);
    service_->closeOutput();
    service_->closeOutput();  // the refused bracket's close changes nothing
    // All three messages arrive in order despite the refused open in between.
    EXPECT_EQ(sent(), messages);
}

TEST_F(MidiServiceTest, BracketsToTheSimulatedUnitFillItsMemory) {
    service_->setIntervalMs(0);
    // The simulated unit is the last output.
    const int simulator = static_cast<int>(service_->outputPortNames().size()) - 1;
    ASSERT_TRUE(sendBracket(simulator, {protocol::parameterMessage({0x20, 0, 0}, 5, 4),
                                        protocol::parameterMessage({0x20, 1, 0x24}, 0x2C, 2), Bytes{0xF0, 0x41, 0xF7}}));
    EXPECT_EQ(service_->simulator().value({0x20, 0, 0}), 5);
    EXPECT_EQ(service_->simulator().value({0x20, 1, 0x24}), 0x2C);
    EXPECT_EQ(service_->simulator().malformedCount(), 1u);
    // Nothing reaches the fake backend when the simulated unit is the chosen port.
    EXPECT_TRUE(sent().empty());
}

TEST_F(MidiServiceTest, PatchChangeSendsBankAndProgramAndReportsFailures) {
    // Bank 2, patch 0 on port 0 gives the same bank select and program change bytes as the message
    // tests.
    ASSERT_TRUE(service_->sendPatchChange(0, 2, 0));
    EXPECT_EQ(sent(), (std::vector<Bytes>{{0xB0, 0x00, 0x02}, {0xC0, 0x00}}));
    const int simulator = static_cast<int>(service_->outputPortNames().size()) - 1;
    ASSERT_TRUE(service_->sendPatchChange(simulator, 5, 99));
    EXPECT_EQ(service_->simulator().lastBank(), 5);
    EXPECT_EQ(service_->simulator().lastProgram(), 99);
    EXPECT_TRUE(lines_.isEmpty());

    // A program of 128 does not fit a 7-bit MIDI data byte and is refused with line No.9.
    EXPECT_FALSE(service_->sendPatchChange(0, 2, 128));
    EXPECT_EQ(lines_.back(), "MIDI ERROR No.9");
    state_->openFailure = portGoneFailure("Fake Out A");
    EXPECT_FALSE(service_->sendPatchChange(0, 2, 0));
    EXPECT_EQ(lines_.back(), "MIDI ERROR No.3");
    state_->openFailure = {};
    // attempts is the index of the next attempt, so attempts + 1 fails the program change after
    // its bank select has gone out.
    state_->sendFailures[state_->attempts + 1] = failure(kErrorRefused, "no");
    EXPECT_FALSE(service_->sendPatchChange(1, 3, 1));
    EXPECT_EQ(lines_.back(), "MIDI ERROR No.6\tERROR MESSAGE : no");
}

TEST_F(MidiServiceTest, InputDeliversWholeSystemExclusiveMessagesOnTheUiThreadOnlyWhileListening) {
    ASSERT_TRUE(service_->openInput(0));
    const Bytes early{0xF0, 0x01, 0xF7};
    const Bytes fifteen = protocol::parameterMessage({0x20, 0, 0}, 5, 4);
    Bytes longMessage(250000, 0x55);
    longMessage.front() = 0xF0;
    longMessage.back() = 0xF7;

    // Injected before startInput, so it is dropped.
    fake_->inject(early);  // before listening: dropped
    service_->startInput();
    // Injecting from a separate thread checks that sysexReceived still arrives on the UI thread.
    std::thread port([&] {  // as the port's own thread
        fake_->inject(fifteen);
        // Short channel messages are not delivered; only system exclusive data is.
        fake_->inject(Bytes{0x90, 0x40, 0x7F});  // short messages are ignored
        fake_->inject(Bytes{0xB0, 0x07, 0x40});
        fake_->inject(longMessage);
    });
    port.join();
    ASSERT_TRUE(processEventsUntil([&] { return received_.size() >= 4; }, 2000));
    std::vector<std::size_t> sizes;
    QByteArray joined;
    for (const auto& b : received_) sizes.push_back(static_cast<std::size_t>(b.size()));
    for (std::size_t i = 1; i < received_.size(); ++i) joined += received_[i];
    // The 15-byte message arrives whole. The 250000-byte one arrives as 102400, 102400 and
    // 45200-byte blocks, matching inputBlocks.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{15, 102400, 102400, 45200}));
    EXPECT_EQ(received_[0], QByteArray(reinterpret_cast<const char*>(fifteen.data()), 15));
    EXPECT_EQ(joined, QByteArray(reinterpret_cast<const char*>(longMessage.data()), 250000));
    EXPECT_TRUE(receivedOnUiThread_);

    service_->stopInput();
    // Injected while input is stopped, so it is dropped.
    fake_->inject(fifteen);
    service_->startInput();
    // Posted after the restart, but closeInput discards it before the event loop can deliver it.
    fake_->inject(fifteen);
    service_->closeInput();  // what was posted before the close is not delivered after it
    // Once input is closed, the fake refuses injection.
    EXPECT_FALSE(fake_->inject(fifteen));
    QCoreApplication::processEvents();
    // Still only the four deliveries from the port thread.
    EXPECT_EQ(received_.size(), 4u);

    // A scripted failure on opening input shows its text in one box and adds line No.4.
    state_->openFailure = failure(kErrorNotRunning, "The JACK server is not running.");
    EXPECT_FALSE(service_->openInput(0));
    EXPECT_EQ(boxes_, QStringList{"The JACK server is not running."});
    EXPECT_EQ(lines_, QStringList{"MIDI ERROR No.4"});
}

TEST_F(MidiServiceTest, TheSimulatedUnitCanFeedTheInput) {
    const int simulator = static_cast<int>(service_->inputPortNames().size()) - 1;
    ASSERT_TRUE(service_->openInput(simulator));
    service_->startInput();
    const Bytes message{0xF0, 0x41, 0x00, 0xF7};
    // sendFromUnit succeeds because an input from the simulated unit is open and listening.
    EXPECT_TRUE(service_->simulator().sendFromUnit(message));
    ASSERT_TRUE(processEventsUntil([&] { return !received_.empty(); }, 2000));
    EXPECT_EQ(received_.front(), QByteArray("\xF0\x41\x00\xF7", 4));
}

}  // namespace
}  // namespace kq7::test

namespace kq7::test {
namespace {

TEST(MidiServiceStart, StartsQuietlyWithNoJackServerAndListsTheSimulatedUnitLast) {
    // A server name nobody runs: JACK is absent, as on a machine without a sound system.
    qputenv("JACK_DEFAULT_SERVER", QByteArray("kq7-nobody-") + QByteArray::number(QCoreApplication::applicationPid()));
    ::testing::internal::CaptureStderr();
    std::unique_ptr<midi::MidiService> service;
    ASSERT_NO_THROW(service = std::make_unique<midi::MidiService>());
    service->refreshPorts();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "");
    for (const QStringList& names : {service->inputPortNames(), service->outputPortNames()}) {
        ASSERT_FALSE(names.isEmpty());
        EXPECT_EQ(names.last(), "KQ-7 Simulator");
    }
    // With the server absent, no output port may come from JACK.
    for (int i = 0; i < service->outputPortNames().size(); ++i) EXPECT_NE(service->outputPortApi(i), "JACK");
    // The variable is removed so later tests see the normal environment.
    qunsetenv("JACK_DEFAULT_SERVER");
}

}  // namespace
}  // namespace kq7::test

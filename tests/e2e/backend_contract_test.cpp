// What the MIDI service expects of every MIDI system, tried on each one: the tests' fake,
// the built-in simulated unit, JACK (a server of the program's own, dummy driver) and the
// ALSA sequencer (where this machine has one). Each backend runs under a MidiService, as
// in the program, with a client of the test at the far end of its ports.
#include <RtMidi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "midi/jack_backend.h"
#include "midi/midi_service.h"
#include "midi/rtmidi_backend.h"
#include "protocol/message.h"
#include "support/fake_midi_backend.h"
#include "support/jack_recorder.h"
#include "support/jack_server.h"
#include "support/qt_app.h"

namespace kq7::test {
namespace {

using namespace std::chrono_literals;
using midi::Bytes;
using midi::MidiBackend;
using midi::MidiService;
using Clock = std::chrono::steady_clock;

// Registers the JACK server as a global gtest environment, which gtest owns and sets up before any
// test runs; the JACK peer and the JACK backend need it, and SetUp asserts it is running before a
// JACK case goes on.
const auto* const kJack = ::testing::AddGlobalTestEnvironment(new JackServer);

// The far end of a backend's ports.
class Peer {
public:
    // One peer is made per test by Kind::make, and SetUp drives it in a fixed order: backends()
    // before the service exists, then backend() once it does, then destination() and source()
    // against the service's port lists.
    virtual ~Peer() = default;
    // The backend under test, for the service (the simulated unit comes with every service).
    virtual std::vector<std::unique_ptr<MidiBackend>> backends() = 0;
    // Called only after the MidiService has been built from backends(). For the simulated unit
    // this is the first point at which the backend exists, so the peer's own pointer is set here.
    virtual MidiBackend& backend(MidiService& service) = 0;
    // The output port that reaches the peer, and the input port it plays into, as listed.
    virtual QString destination(const QStringList& outputs) const = 0;
    // An empty result means the peer's port is not listed, and SetUp's assertion then prints the
    // lists and port problems.
    virtual QString source(const QStringList& inputs) const = 0;
    // What reached the peer, in order of arrival.
    virtual std::vector<Bytes> arrived() const = 0;
    // When each of those began, in ms by the backend's own clock where the peer sees it
    // (empty where not), and how late the peer may note one (it notes each on arrival).
    virtual std::vector<double> arrivalMs() const { return {}; }
    // Subtracted from the expected interval in KeepsTheIntervalBetweenSystemExclusiveMessages.
    // Zero suits peers whose times come from the backend itself.
    virtual double clockSlackMs() const { return 0; }
    // Plays one piece of input as one event of the MIDI system.
    virtual void play(std::span<const std::uint8_t> piece) = 0;
    // Whether the system carries part of a message as an event of its own.
    virtual bool carriesPieces() const { return true; }
};

// The far end is the fake's shared state: what the service sends lands in state_->sent, and input
// is injected straight into the fake backend.
class FakePeer final : public Peer {
public:
    std::vector<std::unique_ptr<MidiBackend>> backends() override {
        // Ports are named "Fake In" and "Fake Out", which destination() and source() return
        // without consulting the lists. The shared state_ outlives the backend that the service
        // takes ownership of.
        auto fake = std::make_unique<FakeBackend>(state_, QStringList{"Fake In"}, QStringList{"Fake Out"});
        // A raw pointer is kept because ownership moves into the service through the returned
        // vector; the pointer stays valid while service_ lives.
        fake_ = fake.get();
        std::vector<std::unique_ptr<MidiBackend>> list;
        list.push_back(std::move(fake));
        return list;
    }
    MidiBackend& backend(MidiService&) override { return *fake_; }
    QString destination(const QStringList&) const override { return "Fake Out"; }
    QString source(const QStringList&) const override { return "Fake In"; }
    // Copied under the state's mutex, because the backend may append from another thread while the
    // test polls.
    std::vector<Bytes> arrived() const override {
        std::lock_guard lock(state_->mutex);
        return state_->sent;
    }
    // Each send time is made relative to the first. For example, sends at t0, t0+21ms and t0+42ms
    // give {0, 21, 42}.
    std::vector<double> arrivalMs() const override {
        std::lock_guard lock(state_->mutex);
        std::vector<double> ms;
        for (const auto& t : state_->sentAt)
            ms.push_back(std::chrono::duration<double, std::milli>(t - state_->sentAt.front()).count());
        return ms;
    }
    void play(std::span<const std::uint8_t> piece) override { fake_->inject(piece); }

private:
    std::shared_ptr<FakeState> state_ = std::make_shared<FakeState>();
    FakeBackend* fake_ = nullptr;
};

class SimulatorPeer final : public Peer {
public:
    // Returns none, because the service brings the simulated unit itself.
    std::vector<std::unique_ptr<MidiBackend>> backends() override { return {}; }
    MidiBackend& backend(MidiService& service) override {
        // Takes the service's own simulated unit; arrived() and play() use this pointer
        // afterwards.
        unit_ = &service.simulator();
        return *unit_;
    }
    // The unit is listed under one name for both directions.
    QString destination(const QStringList&) const override { return midi::kSimulatorPortName; }
    QString source(const QStringList&) const override { return midi::kSimulatorPortName; }
    std::vector<Bytes> arrived() const override { return unit_->received(); }
    void play(std::span<const std::uint8_t> piece) override { unit_->sendFromUnit(piece); }

private:
    midi::SimulatedUnit* unit_ = nullptr;
};

// A JACK client of the test's own records what the backend plays, and an RtMidi JACK output plays
// into the backend.
class JackPeer final : public Peer {
public:
    // The sender's virtual port is opened in the constructor, before SetUp builds the service, so
    // the service's first port scan lists "KQ7 Contract Sender:sender".
    JackPeer() : recorder_("KQ7 Contract"), sender_(RtMidi::UNIX_JACK, "KQ7 Contract Sender") {
        sender_.openVirtualPort("sender");
    }
    std::vector<std::unique_ptr<MidiBackend>> backends() override {
        std::vector<std::unique_ptr<MidiBackend>> list;
        // The single JACK backend, with its pointer kept for backend() after ownership moves to
        // the service.
        list.push_back(midi::makeJackBackend());
        backend_ = list.front().get();
        return list;
    }
    MidiBackend& backend(MidiService&) override { return *backend_; }
    QString destination(const QStringList&) const override { return "KQ7 Contract:recorder"; }
    QString source(const QStringList&) const override { return "KQ7 Contract Sender:sender"; }
    std::vector<Bytes> arrived() const override { return recorder_.messages(); }
    // The frame each message was played at.
    std::vector<double> arrivalMs() const override {
        std::vector<double> ms;
        // Frame numbers are taken relative to the first and turned into ms at JackProcess::kRate.
        // A gap of kRate/50 frames, for instance, is 20 ms. Frames come from JACK's clock, so no
        // slack is added.
        const auto frames = recorder_.frames();
        for (const std::uint64_t f : frames)
            ms.push_back(1000.0 * static_cast<double>(f - frames.front()) / JackProcess::kRate);
        return ms;
    }
    void play(std::span<const std::uint8_t> piece) override { sender_.sendMessage(piece.data(), piece.size()); }

private:
    Recorder recorder_;
    RtMidiOut sender_;
    MidiBackend* backend_ = nullptr;
};

// Our ALSA ports are listed as "client:port c:p"; the test's clients by their names.
QString listedAs(const QStringList& ports, const QString& client) {
    // Matches on the client name followed by ':'. The ALSA listing adds numbers after the names,
    // so an exact lookup would miss. Returns an empty string when no port matches.
    for (const QString& p : ports)
        if (p.startsWith(client + ':')) return p;
    return {};
}

// Two RtMidi ALSA clients stand at the far end: a receiver whose callback records each whole
// message with its arrival time, and a sender.
class AlsaPeer final : public Peer {
public:
    AlsaPeer() : receiver_(RtMidi::LINUX_ALSA, "KQ7 Contract Receiver"), sender_(RtMidi::LINUX_ALSA, "KQ7 Contract Sender") {
        // With all three flags false, RtMidi passes on system-exclusive, timing and active-sensing
        // messages; otherwise the long messages would never be recorded.
        receiver_.ignoreTypes(false, false, false);
        // The callback is set before the port opens, so nothing that arrives right after opening
        // is lost.
        receiver_.setCallback(&AlsaPeer::received, this);
        receiver_.openVirtualPort("receiver");
        sender_.openVirtualPort("sender");
    }
    // The port is closed in the body because members are destroyed in reverse order. receiver_,
    // declared first, would otherwise outlive the mutex and vectors that its callback locks and
    // fills.
    ~AlsaPeer() override { receiver_.closePort(); }
    std::vector<std::unique_ptr<MidiBackend>> backends() override {
        // Only the first backend of the list is kept as the one under test;
        // ListsItsPortsUnderItsOwnName checks that its api name is "ALSA".
        auto list = midi::makeRtMidiBackends();
        if (!list.empty()) backend_ = list.front().get();
        return list;
    }
    MidiBackend& backend(MidiService&) override { return *backend_; }
    QString destination(const QStringList& outputs) const override { return listedAs(outputs, "KQ7 Contract Receiver"); }
    QString source(const QStringList& inputs) const override { return listedAs(inputs, "KQ7 Contract Sender"); }
    std::vector<Bytes> arrived() const override {
        std::lock_guard lock(mutex_);
        return messages_;
    }
    std::vector<double> arrivalMs() const override {
        std::lock_guard lock(mutex_);
        std::vector<double> ms;
        for (const auto& t : times_) ms.push_back(std::chrono::duration<double, std::milli>(t - times_.front()).count());
        return ms;
    }
    // Noted when the sequencer hands the message over, on the receiver's thread.
    double clockSlackMs() const override { return 5; }
    void play(std::span<const std::uint8_t> piece) override { sender_.sendMessage(piece.data(), piece.size()); }
    // The sequencer's encoder carries whole messages only.
    bool carriesPieces() const override { return false; }

private:
    // Runs on RtMidi's input thread. Each call appends one message and its time under mutex_, so
    // messages_ and times_ stay the same length and in arrival order.
    static void received(double, std::vector<unsigned char>* message, void* self) {
        auto* peer = static_cast<AlsaPeer*>(self);
        std::lock_guard lock(peer->mutex_);
        peer->messages_.emplace_back(message->begin(), message->end());
        peer->times_.push_back(Clock::now());
    }

    RtMidiIn receiver_;
    RtMidiOut sender_;
    MidiBackend* backend_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<Bytes> messages_;
    std::vector<Clock::time_point> times_;
};

// One backend kind: the api name, which is compared with the backend's own apiName() and names the
// test instance, and a factory for its peer.
struct Kind {
    const char* api;
    std::unique_ptr<Peer> (*make)();
};

// Lets gtest print a parameter by its api name instead of raw bytes.
void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.api; }

// Every test runs once for each entry, giving four instances per test; ALSA skips itself where
// there is no sequencer device.
const Kind kKinds[] = {
    {"Fake", []() -> std::unique_ptr<Peer> { return std::make_unique<FakePeer>(); }},
    {"Simulator", []() -> std::unique_ptr<Peer> { return std::make_unique<SimulatorPeer>(); }},
    {"JACK", []() -> std::unique_ptr<Peer> { return std::make_unique<JackPeer>(); }},
    {"ALSA", []() -> std::unique_ptr<Peer> { return std::make_unique<AlsaPeer>(); }},
};

// Parameter messages of the unit, of either form, and one long system-exclusive message.
std::vector<Bytes> messagesOf(int n) {
    // Builds n parameter messages with the third address byte i % 128 and the value i*37. Every
    // index divisible by 3 uses kForm2 and the rest kForm4: i=0,3,6 take kForm2, and i=5 takes
    // kForm4 with value 185.
    std::vector<Bytes> messages;
    for (int i = 0; i < n; ++i)
        messages.push_back(protocol::parameterMessage({0x20, 0x01, static_cast<std::uint8_t>(i % 128)}, i * 37,
                                                      i % 3 ? protocol::kForm4 : protocol::kForm2));
    // A 600-byte system-exclusive message, F0 then 598 bytes of 0x11 then F7, to check that long
    // messages arrive in one piece.
    Bytes longOne(600, 0x11);
    longOne.front() = 0xF0;
    longOne.back() = 0xF7;
    // Inserted at index n/2, so the result holds n+1 messages. For n=200 it is message 100; for
    // n=1 or n=2 it goes at index 0 or 1.
    messages.insert(messages.begin() + n / 2, longOne);
    return messages;
}

class BackendContract : public ::testing::TestWithParam<Kind> {
protected:
    // SetUp's order matters: the peer first, then the service built from its backends, then the
    // peer's backend() (which the simulator needs the service for), and the signal hooks before
    // any port is opened so that every report is caught.
    void SetUp() override {
        const std::string api = GetParam().api;
        // The ALSA case is skipped, not failed, when the sequencer device node is absent.
        if (api == "ALSA" && !std::filesystem::exists("/dev/snd/seq"))
            GTEST_SKIP() << "no ALSA sequencer on this machine (/dev/snd/seq is missing): the ALSA backend is not tried";
        if (api == "JACK") {
            ASSERT_TRUE(JackServer::running()) << JackServer::startError().toStdString();
        }
        peer_ = GetParam().make();
        service_ = std::make_unique<MidiService>(peer_->backends());
        service_->setStallBound(2000ms);
        backend_ = &peer_->backend(*service_);
        // Report lines and error boxes are collected so tests can require that none occurred
        // (reports() == "").
        QObject::connect(service_.get(), &MidiService::reportLine, [this](const QString& l) { lines_ << l; });
        QObject::connect(service_.get(), &MidiService::errorBox, [this](const QString& t) { boxes_ << t; });
        QObject::connect(service_.get(), &MidiService::sysexReceived,
                         [this](const QByteArray& b) { received_.emplace_back(b.begin(), b.end()); });
        // The peer picks its port from the service's own listing, and the index into that same
        // list is what openOutput and openInput take.
        output_ = static_cast<int>(service_->outputPortNames().indexOf(peer_->destination(service_->outputPortNames())));
        input_ = static_cast<int>(service_->inputPortNames().indexOf(peer_->source(service_->inputPortNames())));
        ASSERT_GE(output_, 0) << service_->outputPortNames().join(", ").toStdString() << " "
                              << service_->portProblems().join(" ").toStdString();
        ASSERT_GE(input_, 0) << service_->inputPortNames().join(", ").toStdString() << " "
                             << service_->portProblems().join(" ").toStdString();
    }

    // Opens the chosen output, sends each message through the service and closes again, mirroring
    // one transmission in the program.
    void sendBracket(const std::vector<Bytes>& messages) {
        ASSERT_TRUE(service_->openOutput(output_)) << boxes_.join('\n').toStdString();
        for (const Bytes& m : messages) service_->sendParameterMessage(m);
        service_->closeOutput();
    }

    // What reached the peer once `count` messages did (or a few seconds passed).
    std::vector<Bytes> arrivedWhen(std::size_t count) const {
        // Runs the Qt event loop until `count` messages arrived or 5000 ms pass. The full list is
        // returned either way, so a short delivery shows in the comparison.
        processEventsUntil([&] { return peer_->arrived().size() >= count; }, 5000);
        return peer_->arrived();
    }

    // Boxes first, then lines, joined by newlines; an empty string means the service reported
    // nothing.
    std::string reports() const { return (boxes_ + lines_).join('\n').toStdString(); }

    std::unique_ptr<Peer> peer_;
    std::unique_ptr<MidiService> service_;
    MidiBackend* backend_ = nullptr;
    int output_ = -1, input_ = -1;
    QStringList lines_, boxes_;
    std::vector<Bytes> received_;
};

TEST_P(BackendContract, ListsItsPortsUnderItsOwnName) {
    EXPECT_EQ(backend_->apiName(), GetParam().api);
    EXPECT_EQ(service_->outputPortApi(output_), GetParam().api);
    EXPECT_EQ(service_->inputPortApi(input_), GetParam().api);
    // Checks that the name the service lists really comes from this backend's own port list.
    EXPECT_TRUE(backend_->outputPorts().contains(service_->outputPortNames()[output_]));
    EXPECT_TRUE(backend_->inputPorts().contains(service_->inputPortNames()[input_]));
    // After a rescan, the peer's port must still be listed and no port problem may be reported.
    service_->refreshPorts();
    EXPECT_TRUE(service_->outputPortNames().contains(peer_->destination(service_->outputPortNames())));
    EXPECT_TRUE(service_->portProblems().isEmpty()) << service_->portProblems().join('\n').toStdString();
}

TEST_P(BackendContract, DeliversEveryMessageWholeAndInOrder) {
    // With no interval between messages, all 201 messages of messagesOf(200) go out as fast as the
    // backend takes them.
    service_->setIntervalMs(0);
    const auto messages = messagesOf(200);
    sendBracket(messages);
    EXPECT_EQ(arrivedWhen(messages.size()), messages);
    EXPECT_EQ(reports(), "");
}

TEST_P(BackendContract, KeepsTheIntervalBetweenSystemExclusiveMessages) {
    // Eight parameter messages plus the long one make 9 arrivals and 8 gaps. Each gap must be at
    // least 20 ms less the peer's slack: 20 ms for JACK, whose times are frames, and 15 ms for
    // ALSA.
    constexpr int kIntervalMs = 20;
    service_->setIntervalMs(kIntervalMs);
    const auto messages = messagesOf(8);
    sendBracket(messages);
    EXPECT_EQ(arrivedWhen(messages.size()), messages);
    const auto at = peer_->arrivalMs();
    // The simulated unit returns no times, so it is checked only for content.
    if (at.empty()) return;  // the far end sees no times
    ASSERT_EQ(at.size(), messages.size());
    for (std::size_t i = 1; i < at.size(); ++i)
        EXPECT_GE(at[i] - at[i - 1], kIntervalMs - peer_->clockSlackMs()) << "between messages " << i - 1 << " and " << i;
    EXPECT_EQ(reports(), "");
}

TEST_P(BackendContract, InputDeliversOnlyCompleteSystemExclusiveMessages) {
    ASSERT_TRUE(service_->openInput(input_)) << reports();
    service_->startInput();
    // Whole events: note, system exclusive, clock, controller, system exclusive. Only the two
    // system-exclusive messages, played[1] and played[4], may reach sysexReceived.
    std::vector<Bytes> played{{0x90, 0x40, 0x7F}, {0xF0, 0x41, 0x10, 0x00, 0x11, 0x12, 0xF7}, {0xF8},
                              {0xB0, 0x07, 0x40}, {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}};
    std::vector<Bytes> expected{played[1], played[4]};
    QStringList expectedLines;
    if (peer_->carriesPieces()) {
        // Split, with a clock byte between the pieces; an F0 that a new F0 cuts short.
        played = {{0x90, 0x40, 0x7F}, {0xF0, 0x41, 0x10}, {0xF8}, {0x00, 0x11, 0x12, 0xF7}, {0xB0, 0x07, 0x40},
                  {0xF0, 0x01, 0x02},  {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}};
        // The byte offset is 1-based: the pieces before the cut-short F0 add up to 3+3+1+4+3 = 14
        // bytes, so its F0 is byte 15. Its 3 bytes are F0 01 02, and the next F0 starts a new
        // message.
        expectedLines << "MIDI ERROR No.10\tERROR MESSAGE : A system-exclusive message of 3 bytes from byte 15 of the "
                         "input ended without F7 and was discarded.";
    }
    for (const Bytes& piece : played) peer_->play(piece);
    processEventsUntil([&] { return received_.size() >= expected.size(); }, 5000);
    // A further 100 ms of events catches anything extra delivered after the expected two.
    processEventsUntil([] { return false; }, 100);  // nothing else may follow
    EXPECT_EQ(received_, expected);
    EXPECT_EQ(lines_.join(QLatin1Char('\n')).toStdString(), expectedLines.join(QLatin1Char('\n')).toStdString());
    service_->closeInput();
}

TEST_P(BackendContract, ClosingTwiceIsHarmlessAndThePortOpensAgain) {
    // messagesOf(2) gives three messages with the long one at index 1, so the second bracket sends
    // the 600-byte message.
    const auto messages = messagesOf(2);
    ASSERT_TRUE(service_->openOutput(output_)) << reports();
    service_->sendParameterMessage(messages[0]);
    service_->closeOutput();
    service_->closeOutput();
    ASSERT_TRUE(service_->openInput(input_)) << reports();
    service_->closeInput();
    service_->closeInput();
    sendBracket({messages[1]});
    // Both messages must arrive even though close was called twice on each side in between.
    EXPECT_EQ(arrivedWhen(2), (std::vector<Bytes>{messages[0], messages[1]}));

    // The backend's own connections, opened again after each close.
    const QString destination = service_->outputPortNames()[output_];
    const QString source = service_->inputPortNames()[input_];
    // Two rounds check that opening the backend directly works again after the previous round's
    // connections are released at the end of each iteration.
    for (int round = 0; round < 2; ++round) {
        auto out = backend_->openOutput(destination);
        EXPECT_TRUE(out.connection) << round << " " << out.failure.text.toStdString();
        auto in = backend_->openInput(source, [](std::span<const std::uint8_t>) {});
        EXPECT_TRUE(in.connection) << round << " " << in.failure.text.toStdString();
    }
    EXPECT_EQ(reports(), "");
}

TEST_P(BackendContract, OpeningAPortThatIsNotThereFailsWithAReport) {
    // A client name that no test or backend creates, so both opens must fail with kErrorPortGone
    // and name the port.
    const QString missing = QStringLiteral("KQ7 Contract Missing:nothing");
    const auto out = backend_->openOutput(missing);
    EXPECT_FALSE(out.connection);
    EXPECT_EQ(out.failure.number, midi::kErrorPortGone);
    EXPECT_TRUE(out.failure.text.contains(missing)) << out.failure.text.toStdString();
    const auto in = backend_->openInput(missing, [](std::span<const std::uint8_t>) {});
    EXPECT_FALSE(in.connection);
    EXPECT_EQ(in.failure.number, midi::kErrorPortGone);
    EXPECT_TRUE(in.failure.text.contains(missing)) << in.failure.text.toStdString();
    // The backend is none the worse for it.
    sendBracket(messagesOf(1));
    EXPECT_EQ(arrivedWhen(2).size(), 2u);
}

// Each instance is named by its api, such as
// EveryBackend/BackendContract.DeliversEveryMessageWholeAndInOrder/JACK.
INSTANTIATE_TEST_SUITE_P(EveryBackend, BackendContract, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.api); });

}  // namespace
}  // namespace kq7::test

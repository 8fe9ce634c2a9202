// The MIDI service against a real JACK server: a recording client (libjack)
// checks what arrives, a sending client feeds the service's input.
#include <RtMidi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <numeric>
#include <sstream>
#include <thread>

#include <QThread>
#include <QTimer>

#include "cli/commands.h"
#include "files/record_file.h"
#include "midi/midi_service.h"
#include "protocol/message.h"
#include "support/jack_recorder.h"
#include "support/jack_server.h"
#include "jack_e2e.h"
#include "support/qt_app.h"

namespace kq7::test {
namespace {

using namespace std::chrono_literals;
using midi::Bytes;
using midi::MidiService;
using Clock = std::chrono::steady_clock;

// Registers JackServer as a global test environment, which Google Test owns and sets up before any
// test runs. The pointer is kept only so that the call runs during static initialisation.
const auto* const kJack = ::testing::AddGlobalTestEnvironment(new JackServer);

// Each test gets a fresh MidiService. Its report lines, error boxes and received system-exclusive
// messages are collected into the members below so the test body can check them afterwards.
class MidiJackTest : public ::testing::Test {
public:

protected:
    void SetUp() override {
        // Every test needs the JACK server. If the server failed to start, its error text is
        // printed and the test stops here.
        ASSERT_TRUE(JackServer::running()) << JackServer::startError().toStdString();
        QObject::connect(&service_, &MidiService::reportLine, [this](const QString& l) { lines_ << l; });
        QObject::connect(&service_, &MidiService::errorBox, [this](const QString& t) { boxes_ << t; });
        // onUiThread_ is ANDed on every delivery, so a single message delivered off the
        // application's main thread leaves it false for the rest of the test.
        QObject::connect(&service_, &MidiService::sysexReceived, [this](const QByteArray& b) {
            received_.push_back(b);
            onUiThread_ = onUiThread_ && QThread::currentThread() == qApp->thread();
        });
    }

    // The port lists are reread first so that a client created just before the call is seen.
    // indexOf gives -1 for a name that is not listed, and the tests reject that with ASSERT_GE.
    int outputIndex(const QString& name) {
        service_.refreshPorts();
        return static_cast<int>(service_.outputPortNames().indexOf(name));
    }
    int inputIndex(const QString& name) {
        service_.refreshPorts();
        return static_cast<int>(service_.inputPortNames().indexOf(name));
    }

    // Opens the output, sends every message in order, then closes it. If the open fails, the
    // collected boxes and report lines are printed with the failure.
    void sendBracket(int port, const std::vector<Bytes>& messages) {
        ASSERT_TRUE(service_.openOutput(port)) << boxes_.join('\n').toStdString() << lines_.join('\n').toStdString();
        for (const Bytes& m : messages) service_.sendParameterMessage(m);
        service_.closeOutput();
    }


    MidiService service_;
    QStringList lines_, boxes_;
    std::vector<QByteArray> received_;
    bool onUiThread_ = true;
};

// With a zero interval the 5000 messages go out back to back. The printed time and rate are for
// reading only; no bound is asserted on them.
TEST_F(MidiJackTest, FiveThousandMessagesWithNoIntervalAllArrive) {
    Recorder recorder;
    const int port = outputIndex("KQ7 Recorder:recorder");
    ASSERT_GE(port, 0);
    service_.setIntervalMs(0);
    const auto messages = patchOf(5000);
    const auto start = Clock::now();
    sendBracket(port, messages);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("5000 messages over JACK with no interval: %.0f ms, %.0f messages/s\n", 1000 * seconds,
                5000 / seconds);
    // No report line may appear. The recorder must then hold all 5000 messages, equal and in the
    // same order, within 5000 ms.
    EXPECT_TRUE(lines_.isEmpty()) << lines_.join('\n').toStdString();
    ASSERT_TRUE(recorder.waitFor(5000, 5000)) << recorder.messages().size();
    EXPECT_EQ(recorder.messages(), messages);
}

TEST_F(MidiJackTest, ClosingRightAfterTheLastSendLosesNothing) {
    Recorder recorder;
    const int port = outputIndex("KQ7 Recorder:recorder");
    ASSERT_GE(port, 0);
    service_.setIntervalMs(0);
    // Five rounds send 40 to 44 messages each. The recorder keeps everything from earlier rounds,
    // so each round compares only the messages after the count taken before it.
    for (int round = 0; round < 5; ++round) {
        const auto messages = patchOf(40 + round);
        const std::size_t before = recorder.messages().size();
        // closeOutput is called right after the last send. The short 50 ms wait below then checks
        // that closing did not cut off messages still on their way.
        sendBracket(port, messages);
        // Delivered means delivered: the recorder has them (within the one JACK cycle
        // that carried the last one to both).
        ASSERT_TRUE(recorder.waitFor(before + messages.size(), 50)) << round;
        const auto all = recorder.messages();
        EXPECT_EQ(std::vector<Bytes>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), messages);
    }
    EXPECT_TRUE(lines_.isEmpty()) << lines_.join('\n').toStdString();
}

TEST_F(MidiJackTest, APortThatDisappearsBeforeTheOpenIsReportedAndNothingHangs) {
    // The recorder lives only in this block. Once the block ends its port is gone, while port
    // still holds the old index.
    int port = -1;
    {
        Recorder recorder("KQ7 Vanishing");
        port = outputIndex("KQ7 Vanishing:recorder");
        ASSERT_GE(port, 0);
    }
    Recorder other("KQ7 Other");  // a port that may have taken the index meanwhile
    const auto start = Clock::now();
    // The open must fail on the stale index even if another port has taken that index. The sends
    // that follow reach no port, closing must still return, and the whole sequence must finish in
    // under 5 s.
    EXPECT_FALSE(service_.openOutput(port));
    for (const Bytes& m : patchOf(20)) service_.sendParameterMessage(m);
    service_.closeOutput();
    EXPECT_LT(Clock::now() - start, 5s);
    // Exactly one error box naming the vanished port and one report line are expected. The other
    // client must receive nothing within 100 ms.
    EXPECT_EQ(boxes_, QStringList{"The MIDI port \"KQ7 Vanishing:recorder\" is no longer available. Choose the port "
                                  "again."});
    EXPECT_EQ(lines_, QStringList{"MIDI ERROR No.3"});
    EXPECT_FALSE(other.waitFor(1, 100));
}

TEST_F(MidiJackTest, AMessageLongerThanJackCarriesIsRefusedAloudNotDropped) {
    Recorder recorder;
    const int port = outputIndex("KQ7 Recorder:recorder");
    ASSERT_GE(port, 0);
    // 40000 bytes of 0x10, framed by F0 and F7, make one well-formed system-exclusive message that
    // is too long for one JACK event.
    Bytes huge(40000, 0x10);
    huge.front() = 0xF0;
    huge.back() = 0xF7;
    const auto around = patchOf(2);
    service_.setIntervalMs(0);
    // The long message sits between two ordinary ones. It is reported once as MIDI ERROR No.5, and
    // the two messages around it still arrive in order, so one refusal does not stop the rest.
    sendBracket(port, {around[0], huge, around[1]});
    ASSERT_EQ(lines_.size(), 1);
    EXPECT_TRUE(lines_[0].startsWith("MIDI ERROR No.5\tERROR MESSAGE : A message of 40000 bytes is longer than"))
        << lines_[0].toStdString();
    ASSERT_TRUE(recorder.waitFor(2, 1000));
    EXPECT_EQ(recorder.messages(), around);
}

TEST_F(MidiJackTest, PatchChangeArrivesAsBankSelectAndProgramChange) {
    Recorder recorder;
    const int port = outputIndex("KQ7 Recorder:recorder");
    ASSERT_GE(port, 0);
    // sendPatchChange takes the port index itself, with no openOutput before it. Bank 5 arrives as
    // B0 with controller 0 and value 5; patch 99 arrives as program change C0 with 0x63, which is
    // 99.
    ASSERT_TRUE(service_.sendPatchChange(port, 5, 99));
    ASSERT_TRUE(recorder.waitFor(2, 1000));
    EXPECT_EQ(recorder.messages(), (std::vector<Bytes>{{0xB0, 0x00, 0x05}, {0xC0, 0x63}}));
}

TEST_F(MidiJackTest, InputDeliversWholeMessagesAndIgnoresShortOnes) {
    // An RtMidi output client named KQ7 Sender with a virtual port. The service sees it as KQ7
    // Sender:sender and opens it as its input.
    RtMidiOut sender(RtMidi::UNIX_JACK, "KQ7 Sender");
    sender.openVirtualPort("sender");
    const int port = inputIndex("KQ7 Sender:sender");
    ASSERT_GE(port, 0) << service_.inputPortNames().join(", ").toStdString();
    ASSERT_TRUE(service_.openInput(port)) << boxes_.join('\n').toStdString();
    service_.startInput();

    // fifteen is a 15-byte parameter message; it is compared byte for byte against what arrives.
    const Bytes fifteen = protocol::parameterMessage({0x20, 0, 0}, 5, 4);
    Bytes big(100000);
    // i % 128 keeps every data byte below 0x80, so no status byte appears inside the message
    // before the ends are set to F0 and F7. 100000 bytes in 4000-byte pieces make 25 sends, 10 ms
    // apart.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i % 128);
    big.front() = 0xF0;
    big.back() = 0xF7;

    // The note and controller messages sent around the system-exclusive ones must not be
    // delivered. Only two signals are expected: the parameter message and the long one.
    const Bytes noteOn{0x90, 0x40, 0x7F}, volume{0xB0, 0x07, 0x40}, noteOff{0x80, 0x40, 0x00};
    std::thread client([&] {
        sender.sendMessage(&noteOn);
        sender.sendMessage(&fifteen);
        sender.sendMessage(&volume);
        // One JACK event holds at most a period's buffer: the long message goes in pieces,
        // a few periods apart, and the receiving side joins them.
        for (std::size_t at = 0; at < big.size(); at += 4000) {
            const std::size_t n = std::min<std::size_t>(4000, big.size() - at);
            sender.sendMessage(big.data() + at, n);
            std::this_thread::sleep_for(10ms);
        }
        sender.sendMessage(&noteOff);
    });
    // Runs events for up to 5000 ms until two messages are in. The sender thread is joined before
    // any check so it has finished sending.
    const bool arrived = processEventsUntil([&] { return received_.size() >= 2; }, 5000);
    client.join();
    ASSERT_TRUE(arrived) << received_.size();
    processEventsUntil([] { return false; }, 100);  // nothing else may follow
    ASSERT_EQ(received_.size(), 2u);
    EXPECT_EQ(received_[0], QByteArray(reinterpret_cast<const char*>(fifteen.data()), 15));
    EXPECT_EQ(received_[1], QByteArray(reinterpret_cast<const char*>(big.data()), 100000));
    // Every sysexReceived emission, including the one for the message joined from pieces, must
    // have run on the application thread.
    EXPECT_TRUE(onUiThread_);
    service_.closeInput();
    EXPECT_TRUE(lines_.isEmpty()) << lines_.join('\n').toStdString();
}

TEST_F(MidiJackTest, InputDeliversExactlyTheCompleteMessagesWhateverArrivesBetweenThePieces) {
    RtMidiOut sender(RtMidi::UNIX_JACK, "KQ7 Sender");
    sender.openVirtualPort("sender");
    const int port = inputIndex("KQ7 Sender:sender");
    ASSERT_GE(port, 0);
    ASSERT_TRUE(service_.openInput(port)) << boxes_.join('\n').toStdString();
    service_.startInput();

    // F0, then 1099999 bytes of 0x22, then F7 give 1100001 bytes, which is more than the
    // 1048576-byte limit named in the expected report.
    Bytes overLong{0xF0};
    overLong.resize(1100000, 0x22);
    overLong.push_back(0xF7);
    // Each case lists the events sent, the complete messages expected on sysexReceived, and the
    // one report text if any.
    struct Case {
        const char* what;
        std::vector<Bytes> pieces;  // each one JACK event
        std::vector<Bytes> delivered;
        const char* reported;  // the one report line expected, or nullptr
    };
    // The input stays open across cases, so byte positions in the reports count from the first
    // case. Case one sends 1+3+1+1+2+2+2 = 12 bytes, so case two starts at byte 13, counting from
    // one. Its 10 bytes put case three at byte 23, and case three's 11 bytes put case four at byte
    // 34.
    const std::vector<Case> cases{
        {"clock, active sensing and timecode between the pieces",
         {{0xF8}, {0xF0, 0x41, 0x10}, {0xF8}, {0xFE}, {0x00, 0x11}, {0xF8, 0xF8}, {0x12, 0xF7}},
         {{0xF0, 0x41, 0x10, 0x00, 0x11, 0x12, 0xF7}},
         nullptr},
        {"an F0 with no F7, then a new message",
         {{0xF0, 0x41, 0x10, 0x20}, {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
         {{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
         "A system-exclusive message of 4 bytes from byte 13 of the input ended without F7 and was discarded."},
        {"a note between the pieces",
         {{0xF0, 0x41, 0x10}, {0x90, 0x40, 0x7F}, {0x11, 0xF7}, {0xF0, 0x01, 0xF7}},
         {{0xF0, 0x01, 0xF7}},
         "A system-exclusive message of 3 bytes from byte 23 of the input ended without F7 and was discarded."},
        {"a message longer than 1 MiB", {overLong, {0xF0, 0x02, 0xF7}}, {{0xF0, 0x02, 0xF7}},
         "A system-exclusive message from byte 34 of the input longer than 1048576 bytes was discarded (1100001 bytes "
         "arrived)."},
    };
    // received_ and lines_ are cleared for each case, so each case checks only its own output.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        received_.clear();
        lines_.clear();
        std::thread client([&] {
            // Pieces longer than 4000 bytes are split into 4000-byte sends 2 ms apart; shorter
            // pieces go as a single send.
            for (const Bytes& piece : c.pieces)
                for (std::size_t at = 0; at < piece.size(); at += 4000) {
                    sender.sendMessage(piece.data() + at, std::min<std::size_t>(4000, piece.size() - at));
                    std::this_thread::sleep_for(2ms);
                }
        });
        // Waits up to 10000 ms for as many messages as the case expects. The 1100001-byte piece
        // alone needs 276 sends.
        const bool arrived = processEventsUntil([&] { return received_.size() >= c.delivered.size(); }, 10000);
        client.join();
        ASSERT_TRUE(arrived) << received_.size();
        processEventsUntil([] { return false; }, 100);  // nothing else may follow
        std::vector<Bytes> got;
        for (const QByteArray& b : received_) got.emplace_back(b.begin(), b.end());
        EXPECT_EQ(got, c.delivered);
        // With no expected report, the joined lines must be empty. Otherwise there must be exactly
        // one line: MIDI ERROR No.10 followed by the case's text.
        const QString expected = c.reported ? QStringLiteral("MIDI ERROR No.10\tERROR MESSAGE : ") + c.reported : QString();
        EXPECT_EQ(lines_.join('\n').toStdString(), expected.toStdString());
    }
    service_.closeInput();
}

// Splits a file into messages, each ending just after an F7; for example, F0 01 F7 F0 02 F7 gives
// two messages. Bytes after the last F7 form one final message without F7, after which at passes
// the end and the loop stops. A missing or empty file gives no messages.
std::vector<Bytes> readSyx(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const Bytes all((std::istreambuf_iterator<char>(in)), {});
    std::vector<Bytes> messages;
    for (std::size_t at = 0; at < all.size();) {
        const auto end = std::find(all.begin() + static_cast<long>(at), all.end(), 0xF7);
        messages.emplace_back(all.begin() + static_cast<long>(at), end == all.end() ? end : end + 1);
        at = static_cast<std::size_t>(end - all.begin()) + 1;
    }
    return messages;
}

TEST_F(MidiJackTest, KqToolSendDeliversExactlyWhatExportWrites) {
    Recorder recorder;
    // GUITAR MULTI 1 with every block switched on and the rest at zero.
    files::Record record;
    // Sets head to 0, the listed slots to 1 and slot 170 to 120; every other slot keeps the
    // Record's default.
    record.head = 0;
    for (int slot : {0, 6, 19, 33, 43, 46, 144, 153, 161}) record.store.set(slot, 1);
    record.store.set(170, 120);  // tempo
    const std::string patch = temporaryPath("patch.KQ7"), syx = temporaryPath("patch.syx");
    // A false result from writeRecordFile is required here. The tool then exports the patch to
    // .syx, and those messages are the reference for what send must deliver.
    ASSERT_FALSE(files::writeRecordFile(patch, record));
    ASSERT_EQ(tool({"export", patch, "--format", "syx", "-o", syx}), cli::kExitOk);
    const std::vector<Bytes> exported = readSyx(syx);
    ASSERT_GT(exported.size(), 50u);

    std::string err;
    // The send goes by port name with a 2 ms interval and a 10 ms settle time. The recorder must
    // then hold exactly the exported messages, in the same order.
    EXPECT_EQ(tool({"send", patch, "--port", "KQ7 Recorder:recorder", "--interval-ms", "2", "--settle-ms", "10"},
                   nullptr, &err),
              cli::kExitOk)
        << err;
    ASSERT_TRUE(recorder.waitFor(exported.size(), 5000));
    EXPECT_EQ(recorder.messages(), exported);

    // A patch file that does not exist makes send exit with kExitFailure.
    EXPECT_EQ(tool({"send", "/nonexistent/x.KQ7", "--port", "0"}), cli::kExitFailure);
    std::filesystem::remove(patch);
    std::filesystem::remove(syx);
}

TEST_F(MidiJackTest, KqToolSendSyxSendsEveryMessageOfASyxFileOrAMessageText) {
    Recorder recorder;
    // One universal message and one parameter message. The text file below writes the same bytes
    // as hexadecimal.
    const std::vector<Bytes> messages{{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}, protocol::parameterMessage({0x20, 1, 0x24}, 1, 2)};
    const std::string syx = temporaryPath("two.syx"), text = temporaryPath("two.KQS");
    {
        std::ofstream out(syx, std::ios::binary);
        for (const Bytes& m : messages) out.write(reinterpret_cast<const char*>(m.data()), static_cast<long>(m.size()));
        // The text file uses CRLF line endings, both lower- and upper-case digits, and a trailing
        // space, all of which the tool must accept.
        std::ofstream(text, std::ios::binary) << "F0 7E 7F 09 01 F7 \r\nf0 41 00 00 23 12 20 01 24 00 01 3A F7\r\n";
    }
    // Both files must produce the same two messages and the same one-line summary on standard
    // output.
    for (const std::string& file : {syx, text}) {
        SCOPED_TRACE(file);
        const std::size_t before = recorder.messages().size();
        std::string out, err;
        EXPECT_EQ(tool({"send-syx", file, "--port", "KQ7 Recorder:recorder", "--interval-ms", "1"}, &out, &err),
                  cli::kExitOk)
            << err;
        EXPECT_EQ(out, "sent 2 messages to KQ7 Recorder:recorder\n");
        ASSERT_TRUE(recorder.waitFor(before + 2, 2000));
        const auto got = recorder.messages();
        EXPECT_EQ(std::vector<Bytes>(got.begin() + static_cast<long>(before), got.end()), messages);
    }
    // An odd number of hexadecimal digits leaves one digit over, so the tool must fail and say so
    // on standard error.
    std::ofstream(text, std::ios::binary) << "F0 7E 7";
    std::string err;
    EXPECT_EQ(tool({"send-syx", text, "--port", "KQ7 Recorder:recorder"}, nullptr, &err), cli::kExitFailure);
    EXPECT_NE(err.find("one hexadecimal digit left over"), std::string::npos) << err;
    std::filesystem::remove(syx);
    std::filesystem::remove(text);
}

TEST_F(MidiJackTest, KqToolReceiveCapturesMessagesFromAJackClient) {
    RtMidiOut sender(RtMidi::UNIX_JACK, "KQ7 Sender");
    sender.openVirtualPort("sender");
    // This parameter message is what must be captured; the note-on sent before each copy must be
    // skipped.
    const Bytes message = protocol::parameterMessage({0x20, 0, 0}, 9, 4);
    const Bytes noteOn{0x90, 0x40, 0x7F};
    // The tool opens its input some time after it starts: repeat until it has two.
    std::atomic<bool> stop{false};
    // Sends at most 200 pairs, 25 ms apart (about 5 s), or stops sooner once stop is set after the
    // tool returns.
    std::thread client([&] {
        for (int i = 0; i < 200 && !stop; ++i) {
            sender.sendMessage(&noteOn);
            sender.sendMessage(&message);
            std::this_thread::sleep_for(25ms);
        }
    });
    const std::string out = temporaryPath("received.syx");
    std::string err;
    // Captures two messages within a 10-second timeout into a .syx file. Because note-ons are
    // skipped, the file must hold the parameter message twice.
    const int code = tool({"receive", "--port", "KQ7 Sender:sender", "--count", "2", "--timeout", "10", "--format",
                           "syx", "-o", out},
                          nullptr, &err);
    stop = true;
    client.join();
    EXPECT_EQ(code, cli::kExitOk) << err;
    EXPECT_EQ(readSyx(out), (std::vector<Bytes>{message, message}));
    std::filesystem::remove(out);

    std::string hex;
    // The sender has stopped, so a 1-second receive with no --count gets nothing. It must fail,
    // write nothing to standard output, and report 0 of 1 messages.
    EXPECT_EQ(tool({"receive", "--port", "KQ7 Sender:sender", "--timeout", "1"}, &hex, &err), cli::kExitFailure);
    EXPECT_EQ(hex, "");
    EXPECT_NE(err.find("received 0 of 1 messages"), std::string::npos) << err;
}

}  // namespace
}  // namespace kq7::test

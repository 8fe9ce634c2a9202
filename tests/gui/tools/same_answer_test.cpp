// One rule for MIDI bytes, four readers: kq7-tool decode, kq7-tool send-syx (to the
// built-in simulator port), the message window's decoded check and live reception (the
// input of the MIDI service, fed by the simulated unit) are given the same inputs and must
// keep the same system-exclusive messages and report the same problem at the same byte.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/commands.h"
#include "midi/midi_service.h"
#include "model/decoder.h"
#include "protocol/message.h"
#include "protocol/typed_message.h"
#include "support/scripted_prompts.h"
#include "tools/decoded_view.h"
#include "tools/ex_edit_form.h"

namespace kq7::tools {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// What a reader made of an input: what each kept message is (as the decoder words it; for
// send-syx, which tells only how many it sent, "sent"), and the byte (from 1) at which each
// reported problem starts.
struct Answer {
    // The decode and window lines are compared with wordsOf output, so the text after a line's
    // byte range must equal decodedText's words exactly.
    std::vector<std::string> kept;
    // A problem line without "from byte N" yields 0, which no expected list contains.
    std::vector<std::size_t> problemsAt;
};

// The text is split on '\n' only. An empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The first "from byte N" is used. For example, "... from byte 16" gives 16.
std::size_t byteNumber(const std::string& text) {
    static const QRegularExpression from(QStringLiteral("from byte (\\d+)"));
    const auto match = from.match(QString::fromStdString(text));
    return match.hasMatch() ? match.captured(1).toULongLong() : 0;
}

// Lines as decode and the window write them: "bytes 1-16  ok  20 00 00 = 5  algorithm: ...".
Answer fromDecodedLines(const std::vector<std::string>& lines) {
    Answer a;
    for (const std::string& line : lines) {
        // The byte range holds single spaces only, so the first double space ends it. Lines with
        // no double space, such as headers, are skipped.
        const std::size_t text = line.find("  ");
        if (text == std::string::npos) continue;
        const std::string what = line.substr(text + 2);
        if (what.starts_with("ok  ")) a.kept.push_back(what);
        // Only unterminated messages count as problems. Notes about stray bytes or channel
        // messages are ignored, so those inputs must not be reported this way.
        if (what.find("ends without F7") != std::string::npos) a.problemsAt.push_back(byteNumber(what));
    }
    return a;
}

std::string wordsOf(std::span<const std::uint8_t> message) {
    // A fresh decoder for each message, so nothing carries over between messages.
    model::Decoder decoder;
    return model::decodedText(decoder.decode(message));
}

class SameAnswer : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running at the same time out of each
        // other's files.
        dir_ = fs::path(::testing::TempDir()) / ("kq7_same_answer_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string write(const std::string& name, const std::string& content) {
        const fs::path path = dir_ / name;
        // Written in binary mode, so raw bytes and the "\r\n" of the text file reach the disk
        // unchanged.
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    static Answer decode(const std::string& path) {
        std::ostringstream out, err;
        // Decode writes kept messages and problems to standard output, so err is not read.
        cli::run({"decode", path}, out, err);
        return fromDecodedLines(linesOf(out.str()));
    }

    static Answer sendSyx(const std::string& path) {
        std::ostringstream out, err;
        // An interval of 0 sends every message without waiting.
        cli::run({"send-syx", path, "--port", midi::kSimulatorPortName, "--interval-ms", "0"}, out, err);
        Answer a;
        // There is no multiline option, so ^ matches only at the start of the output: the count
        // must be on the first line. "sent 2 messages" gives two "sent" entries. No match gives
        // none.
        static const QRegularExpression sent(QStringLiteral("^sent (\\d+) message"));
        const auto match = sent.match(QString::fromStdString(out.str()));
        a.kept.assign(match.hasMatch() ? match.captured(1).toULongLong() : 0, "sent");
        for (const std::string& line : linesOf(err.str()))
            if (line.find("ends without F7") != std::string::npos) a.problemsAt.push_back(byteNumber(line));
        return a;
    }

    static Answer window(const std::string& text) {
        protocol::TypedMessageBuffer typed;
        testing::ScriptedPrompts prompts;
        TExEditForm form(typed, prompts);
        // The window is given the hex text, as if read from a .KQS file. It is refreshed so its
        // decoded view holds the lines before they are read.
        form.prepareViewMode(QString::fromStdString(text));
        form.decodedView()->refresh();
        return fromDecodedLines(linesOf(form.decodedView()->toPlainText().toStdString()));
    }

    // The stream arrives in one piece, then a byte at a time; both must give the same.
    static Answer live(const Bytes& stream, bool byteByByte) {
        // With no backends, the input can only come through the service's simulator, fed below.
        midi::MidiService service(std::vector<std::unique_ptr<midi::MidiBackend>>{});
        Answer a;
        QObject::connect(&service, &midi::MidiService::sysexReceived, [&](const QByteArray& bytes) {
            a.kept.push_back(wordsOf(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                               static_cast<std::size_t>(bytes.size()))));
        });
        QObject::connect(&service, &midi::MidiService::reportLine, [&](const QString& line) {
            // Live reception reports an unterminated message as "MIDI ERROR No.10". The expected
            // positions treat this as the same problem as "ends without F7".
            if (line.contains(QStringLiteral("MIDI ERROR No.10"))) a.problemsAt.push_back(byteNumber(line.toStdString()));
        });
        // indexOf gives -1 if the simulator port is missing, and openInput is then expected to
        // fail the check.
        const int port = static_cast<int>(service.inputPortNames().indexOf(midi::kSimulatorPortName));
        EXPECT_TRUE(service.openInput(port));
        service.startInput();
        if (byteByByte) {
            for (const std::uint8_t b : stream) service.simulator().sendFromUnit(Bytes{b});
        } else {
            service.simulator().sendFromUnit(stream);
        }
        // Pending events run before the input closes, so messages and reports delivered through
        // the event loop still reach a.
        QCoreApplication::processEvents();
        service.closeInput();
        return a;
    }

    fs::path dir_;
};

std::string hexOf(const Bytes& bytes) { return protocol::hexText(bytes); }

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(SameAnswer, DecodeSendSyxTheWindowAndLiveReceptionAgreeOnEveryStream) {
    const Bytes algorithm = protocol::parameterMessage({0x20, 0x00, 0x00}, 5, protocol::kForm4);
    const Bytes tuner = protocol::parameterMessage({0x08, 0x00, 0x00}, 5, protocol::kForm4);
    Bytes clockInside = algorithm;
    // A clock byte is put inside the message at offset 8. The expected words are those of the
    // plain message, so every reader must skip the F8 and keep the message whole.
    clockInside.insert(clockInside.begin() + 8, 0xF8);
    // Expected words come from the same decoder that the live reader uses.
    const std::string algorithmWords = wordsOf(algorithm), tunerWords = wordsOf(tuner);
    struct Case {
        const char* what;
        Bytes stream;
        Answer expected;
    };
    // Problem positions are counted from 1 over the whole stream, at the F0 that starts the
    // unterminated message. In the second case the F0 is the first byte, so the expected position
    // is 1.
    const std::vector<Case> cases{
        {"a clock byte inside a message", join({clockInside, tuner}), {{algorithmWords, tunerWords}, {}}},
        {"F0 without F7, then a message", join({{0xF0, 0x41, 0x00, 0x00, 0x23}, tuner}), {{tunerWords}, {1}}},
        {"a message, F0 without F7, a message", join({algorithm, {0xF0, 0x41, 0x00}, tuner}),
         {{algorithmWords, tunerWords}, {16}}},
        {"stray data bytes between and after messages", join({algorithm, {0x12, 0x34}, tuner, {0x00, 0x7F}}),
         {{algorithmWords, tunerWords}, {}}},
        {"a channel message between two messages", join({algorithm, {0xB0, 0x00, 0x03}, tuner}),
         {{algorithmWords, tunerWords}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = hexOf(c.stream);
        const std::string syx = write("in.syx", std::string(c.stream.begin(), c.stream.end()));
        // The same stream is also written as hex text ending in "\r\n", so decode and send-syx
        // read it both as raw bytes and as text.
        const std::string kqs = write("in.KQS", text + "\r\n");
        // Send-syx reports only how many messages it sent, so its expected answer has the same
        // count of "sent" entries and the same problem positions.
        const Answer expectedSent{std::vector<std::string>(c.expected.kept.size(), "sent"), c.expected.problemsAt};
        for (const auto& [path, answer] : std::vector<std::pair<std::string, Answer>>{
                 {"decode .syx", decode(syx)},
                 {"decode .KQS", decode(kqs)},
                 {"the window", window(text)},
                 {"live, one piece", live(c.stream, false)},
                 {"live, byte by byte", live(c.stream, true)},
             }) {
            EXPECT_EQ(answer.kept, c.expected.kept) << path;
            EXPECT_EQ(answer.problemsAt, c.expected.problemsAt) << path;
        }
        for (const auto& [path, answer] :
             std::vector<std::pair<std::string, Answer>>{{"send-syx .syx", sendSyx(syx)}, {"send-syx .KQS", sendSyx(kqs)}}) {
            EXPECT_EQ(answer.kept, expectedSent.kept) << path;
            EXPECT_EQ(answer.problemsAt, expectedSent.problemsAt) << path;
        }
    }
}

}  // namespace
}  // namespace kq7::tools

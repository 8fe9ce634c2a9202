// The main window on the real MIDI service: how long the event loop stalls while a whole
// patch goes out over JACK, and how long a received 100 KB dump takes to reach the screen.
//
// BM_EventLoopStallDuringPatchSendOverJack starts a private JACK server (dummy driver) and
// a recording client, opens a GUITAR MULTI 1 patch with every block on, and sends it with
// OK in its editor window. A 1 ms timer ticks throughout; worst_stall_ms is the longest
// gap between ticks from the port's open to the end of its close.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QToolButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/editor_windows.h"
#include "app/main_form.h"
#include "app/midi_service_transport.h"
#include "app/patch_transmitter.h"
#include "app/system_facts.h"
#include "files/record_file.h"
#include "midi/midi_service.h"
#include "protocol/typed_message.h"
#include "tools/ex_edit_form.h"
#include "tools/message_memo.h"
#include "support/jack_recorder.h"
#include "support/jack_server.h"
#include "support/scripted_prompts.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace kq7;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Passes everything to the real transport and notes when the output bracket opens and
// when its close returns.
class TimedTransport final : public app::MidiTransport {
public:
    explicit TimedTransport(app::MidiTransport& inner) : inner_(inner) {
        connect(&inner_, &MidiTransport::messageDelivered, this, &MidiTransport::messageDelivered);
        connect(&inner_, &MidiTransport::reportLine, this, &MidiTransport::reportLine);
        connect(&inner_, &MidiTransport::errorBox, this, &MidiTransport::errorBox);
        connect(&inner_, &MidiTransport::sysexReceived, this, &MidiTransport::sysexReceived);
    }
    QStringList inputPortNames() const override { return inner_.inputPortNames(); }
    QStringList outputPortNames() const override { return inner_.outputPortNames(); }
    bool openOutput(int index) override {
        opens.push_back(Clock::now());
        return inner_.openOutput(index);
    }
    void sendParameterMessage(std::span<const std::uint8_t> m) override {
        ++sent;
        inner_.sendParameterMessage(m);
    }
    void closeOutput() override {
        inner_.closeOutput();
        closes.push_back(Clock::now());
    }
    bool sendPatchChange(int o, int b, int p) override { return inner_.sendPatchChange(o, b, p); }
    bool openInput(int i) override { return inner_.openInput(i); }
    void startInput() override { inner_.startInput(); }
    void stopInput() override { inner_.stopInput(); }
    void closeInput() override { inner_.closeInput(); }

    std::vector<Clock::time_point> opens, closes;
    int sent = 0;

private:
    app::MidiTransport& inner_;
};

// The longest gap in `ticks` (sorted) over [from, to], the ends included.
double worstGapMs(const std::vector<Clock::time_point>& ticks, Clock::time_point from, Clock::time_point to) {
    Clock::time_point last = from;
    double worst = 0;
    for (const auto t : ticks) {
        if (t <= from) continue;
        if (t >= to) break;
        worst = std::max(worst, ms(t - last));
        last = t;
    }
    return std::max(worst, ms(to - last));
}

void BM_EventLoopStallDuringPatchSendOverJack(benchmark::State& state) {
    qputenv("JACK_NO_AUDIO_RESERVATION", "1");
    qputenv("JACK_NO_START_SERVER", "1");
    test::JackProcess server;
    if (!server.start()) {
        state.SkipWithError(server.error().toStdString().c_str());
        return;
    }
    qputenv("JACK_DEFAULT_SERVER", server.name().toUtf8());
    {
        test::Recorder recorder;
        midi::MidiService service;
        service.setIntervalMs(20);
        app::MidiServiceTransport real(service);
        TimedTransport transport(real);
        kq7::testing::ScriptedPrompts prompts;
        app::EditorWindows editors(prompts);
        app::ModelTransmitter transmitter;
        app::TMainForm form(app::ShellServices{prompts, transport, editors, transmitter});
        form.createWindows(app::SystemFacts{});
        const int out = static_cast<int>(service.outputPortNames().indexOf("KQ7 Recorder:recorder"));
        if (out < 0) {
            state.SkipWithError("the recorder's port is not listed");
            return;
        }
        prompts.windows.push_back({"TMIDI_DeviceForm", [&](QDialog& d) {
                                       d.findChild<QComboBox*>("MIDI_OUT_CHOICE")->setCurrentIndex(out);
                                       d.findChild<QPushButton*>("OKBtn")->click();
                                   }});
        form.MidiDeviceBtnClick();

        // GUITAR MULTI 1 with every block switched on.
        QTemporaryDir dir;
        files::Record record;
        record.head = 0;
        for (int slot : {0, 6, 19, 33, 43, 46, 144, 153, 161}) record.store.set(slot, 1);
        record.store.set(170, 120);
        const QString patch = dir.filePath("all-blocks.KQ7");
        files::writeRecordFile(patch.toStdString(), record);
        prompts.openNames.push_back(patch);
        form.OpenBtnClick();

        std::vector<Clock::time_point> ticks;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, [&] { ticks.push_back(Clock::now()); });
        double worst = 0, patchMs = 0;
        for (auto _ : state) {
            ticks.clear();
            transport.opens.clear();
            transport.closes.clear();
            transport.sent = 0;
            prompts.windows.push_back({"TGuitarMulti1Form", [](QDialog& d) {
                                           d.findChild<QPushButton*>("Ok_BitBtn")->click();
                                       }});
            ticker.start();
            form.EFFECT_SettingClick();
            ticker.stop();
            if (transport.opens.empty() || transport.closes.size() != transport.opens.size()) {
                state.SkipWithError("no output bracket ran");
                return;
            }
            worst = std::max(worst, worstGapMs(ticks, transport.opens.back(), transport.closes.back()));
            patchMs = ms(transport.closes.back() - transport.opens.back());
        }
        const std::size_t expected = static_cast<std::size_t>(state.iterations()) * transport.sent;
        if (!recorder.waitFor(expected, 2000))
            state.SkipWithError("the recorder did not get every message");
        state.counters["worst_stall_ms"] = worst;
        state.counters["patch_ms"] = patchMs;
        state.counters["messages"] = transport.sent;
    }
    server.stop();
}
BENCHMARK(BM_EventLoopStallDuringPatchSendOverJack)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// A transport that only delivers what the benchmark hands it, as the MIDI service would.
class DumpTransport final : public app::MidiTransport {
public:
    QStringList inputPortNames() const override { return {QStringLiteral("dump")}; }
    QStringList outputPortNames() const override { return {}; }
    bool openOutput(int) override { return false; }
    void sendParameterMessage(std::span<const std::uint8_t>) override {}
    void closeOutput() override {}
    bool sendPatchChange(int, int, int) override { return false; }
    bool openInput(int) override { return true; }
    void startInput() override {}
    void stopInput() override {}
    void closeInput() override {}
    void deliver(const QByteArray& bytes) { Q_EMIT sysexReceived(bytes); }
};

// Notes the first paint of a widget after arm().
class PaintWatch : public QObject {
public:
    void arm() { painted = false; }
    bool painted = false;
    Clock::time_point at;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            at = Clock::now();
        }
        return false;
    }
};

// From the last block of a 100 KB dump arriving (while the reception window is shown) to
// the message window painted with it, through the main window's own reception path.
void BM_ReceivedDumpShown100KB(benchmark::State& state) {
    QByteArray dump(102400, 0);
    for (qsizetype i = 0; i < dump.size(); ++i) dump[i] = static_cast<char>(i * 7 % 128);
    dump[0] = static_cast<char>(0xF0);
    dump[dump.size() - 1] = static_cast<char>(0xF7);

    DumpTransport transport;
    kq7::testing::ScriptedPrompts prompts;
    app::EditorWindows editors(prompts);
    app::ModelTransmitter transmitter;
    app::TMainForm form(app::ShellServices{prompts, transport, editors, transmitter});
    form.createWindows(app::SystemFacts{});
    prompts.windows.push_back({"TMIDI_DeviceForm", [&](QDialog& d) {
                                   d.findChild<QComboBox*>("MIDI_IN_CHOICE")->setCurrentIndex(0);
                                   d.findChild<QPushButton*>("OKBtn")->click();
                               }});
    form.MidiDeviceBtnClick();

    PaintWatch watch;
    double worst = 0;
    for (auto _ : state) {
        Clock::time_point arrived;
        prompts.windows.push_back({"TSysExReceiveForm", [&](QDialog& d) {
                                       QApplication::processEvents();
                                       arrived = Clock::now();
                                       transport.deliver(dump);
                                       d.findChild<QPushButton*>("complete")->click();
                                   }});
        prompts.windows.push_back({"TExEditForm", [&](QDialog& d) {
                                       auto* memo = d.findChild<QPlainTextEdit*>("EXM_Memo");
                                       memo->viewport()->installEventFilter(&watch);
                                       watch.arm();
                                       QElapsedTimer bound;
                                       bound.start();
                                       while (!watch.painted && bound.elapsed() < 10000)
                                           QApplication::processEvents();
                                       memo->viewport()->removeEventFilter(&watch);
                                       d.findChild<QPushButton*>("CloseBt")->click();
                                   }});
        form.ReceiveBtnClick();
        form.findChild<QToolButton*>("ReceiveSpBtn")->click();
        if (!watch.painted) {
            state.SkipWithError("the message window was not painted");
            return;
        }
        const double shown = ms(watch.at - arrived);
        worst = std::max(worst, shown);
        state.SetIterationTime(shown / 1000.0);
    }
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_ReceivedDumpShown100KB)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A received dump of `bytes` bytes as the message window holds it in view mode.
QString dumpText(std::size_t bytes) {
    std::vector<std::uint8_t> dump(bytes);
    for (std::size_t i = 0; i < dump.size(); ++i) dump[i] = static_cast<std::uint8_t>(i * 7 % 128);
    dump.front() = 0xF0;
    dump.back() = 0xF7;
    return QString::fromStdString(protocol::hexLines(dump));
}

// One key typed at the end of the message window's text, shown: from the key to the memo
// painted again.
void typeIntoText(benchmark::State& state, const QString& text) {
    protocol::TypedMessageBuffer typed;
    kq7::testing::ScriptedPrompts prompts;
    tools::TExEditForm form(typed, prompts);
    form.prepareViewMode(text);
    form.show();
    QApplication::processEvents();
    auto* memo = form.memo();
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    for (auto _ : state) {
        QTest::keyClick(memo, Qt::Key_A);
        QApplication::processEvents();
    }
    form.memo()->document()->setModified(false);
    form.finishViewMode();
}

// The text of a received dump of about 1 MB (349,525 bytes, lines of 16 bytes).
void BM_TypingInto1MBText(benchmark::State& state) { typeIntoText(state, dumpText(349525)); }
BENCHMARK(BM_TypingInto1MBText)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes as one line of text (pasted or opened that way).
void BM_TypingInto1MBOneLineText(benchmark::State& state) {
    typeIntoText(state, dumpText(349525).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}
BENCHMARK(BM_TypingInto1MBOneLineText)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// Send pressed with 1 MB of text that holds no hexadecimal digit at all: from the click
// to the report in the status memo.
void BM_SendCheckOf1MBNonHexText(benchmark::State& state) {
    protocol::TypedMessageBuffer typed;
    kq7::testing::ScriptedPrompts prompts;
    tools::TExEditForm form(typed, prompts);
    form.prepareSendMode();
    form.memo()->setPlainText(QStringLiteral("F0") + QString(1024 * 1024, QLatin1Char('Z')) + QStringLiteral("F7"));
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        form.findChild<QPushButton*>("Sending")->click();
        QApplication::processEvents();
    }
    form.memo()->document()->setModified(false);
    form.hide();
    form.finishSendMode();
}
BENCHMARK(BM_SendCheckOf1MBNonHexText)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

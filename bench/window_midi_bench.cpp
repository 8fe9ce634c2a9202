// The main window on the real MIDI service: how long the event loop stalls while a whole
// patch goes out over JACK, and how long a received 100 KB dump takes to reach the screen.
//
// BM_EventLoopStallDuringPatchSendOverJack starts a private JACK server (dummy driver) and
// a recording client, opens a GUITAR MULTI 1 patch with every block on, and sends it with
// OK in its editor window, while two lower-priority busy processes load the machine. A 1 ms
// timer ticks throughout; worst_stall_ms is the longest gap between ticks from the port's
// open to the end of its close, worst_busy_ms the most CPU time the UI thread spent within
// one gap (the program's own part of a stall; but a virtual machine may count time its host
// took from the thread as the thread's), machine_stall_ms the longest gap a loop that only
// reads the clock sees under the same load just before (what no program can go below here). BM_ProgressDuringPatchSend watches the progress bar during
// the same send; BM_IdleWakeupsWithJackServer counts the idle window's wakeups;
// BM_LiveEditToWire and BM_LiveDragCoalesced measure live sending.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProgressBar>
#include <QSlider>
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
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <chrono>
#include <memory>
#include <vector>

#include "app/editor_windows.h"
#include "editors/editor_window.h"
#include "model/transmit.h"
#include "app/main_form.h"
#include "app/midi_service_transport.h"
#include "app/patch_transmitter.h"
#include "app/system_facts.h"
#include "files/record_file.h"
#include "midi/midi_service.h"
#include "model/algorithms.h"
#include "model/parameter_store.h"
#include "protocol/typed_message.h"
#include "tools/ex_edit_form.h"
#include "tools/message_memo.h"
#include "machine_load.h"
#include "support/jack_recorder.h"
#include "support/jack_server.h"
#include "support/scripted_prompts.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace kq7;
using bench::BackgroundLoad;
using bench::machineStallMs;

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
    void refreshPorts() override { inner_.refreshPorts(); }
    void usePorts(int in, int out) override { inner_.usePorts(in, out); }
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
    void sendLive(int o, std::span<const std::uint8_t> key, std::span<const std::uint8_t> m) override {
        ++live;
        inner_.sendLive(o, key, m);
    }
    bool sendPatchChange(int o, int b, int p) override { return inner_.sendPatchChange(o, b, p); }
    bool openInput(int i) override { return inner_.openInput(i); }
    void startInput() override { inner_.startInput(); }
    void stopInput() override { inner_.stopInput(); }
    void closeInput() override { inner_.closeInput(); }

    std::vector<Clock::time_point> opens, closes;
    int sent = 0;
    int live = 0;

private:
    app::MidiTransport& inner_;
};

// A 1 ms timer on the UI thread while it runs: the longest gap between its ticks (the
// stall a user feels) and the most CPU time the UI thread itself spent within one gap (its
// own part of a stall; the rest is time the machine did not run it: other processes, or a
// virtual machine's host).
class StallWatch {
public:
    StallWatch() {
        ticker_.setTimerType(Qt::PreciseTimer);
        ticker_.setInterval(1);
        QObject::connect(&ticker_, &QTimer::timeout, [this] { ticks_.push_back({Clock::now(), threadCpuMs()}); });
    }
    void start() {
        ticks_.clear();
        ticks_.push_back({Clock::now(), threadCpuMs()});
        ticker_.start();
    }
    void stop() {
        ticks_.push_back({Clock::now(), threadCpuMs()});
        ticker_.stop();
    }
    // Over [from, to], the ends included.
    double worstGapMs(Clock::time_point from, Clock::time_point to) const { return worst(from, to).first; }
    double worstBusyMs(Clock::time_point from, Clock::time_point to) const { return worst(from, to).second; }

private:
    struct Tick {
        Clock::time_point at;
        double cpuMs;
    };
    static double threadCpuMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
    std::pair<double, double> worst(Clock::time_point from, Clock::time_point to) const {
        double gap = 0, busy = 0;
        const Tick* last = nullptr;
        for (const Tick& t : ticks_) {
            if (t.at < from) {
                last = &t;
                continue;
            }
            if (last) {
                gap = std::max(gap, ms(std::min(t.at, to) - std::max(last->at, from)));
                busy = std::max(busy, t.cpuMs - last->cpuMs);
            }
            last = &t;
            if (t.at >= to) break;
        }
        return {gap, busy};
    }

    QTimer ticker_;
    std::vector<Tick> ticks_;
};

// Times a thread of this process went to sleep so far (its voluntary context switches):
// each sleep ends in a wakeup, the figure `wakeups_per_s` is made of. (Preemptions by other
// programs are not wakeups and are not counted.)
long long sleepsSoFar() {
    long long total = 0;
    QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return total;
}

// The main window on the real MIDI service with a private JACK server (dummy driver) and a
// recording client; `chooseRecorder` picks the recorder's port as the output.
class JackWindowRig {
public:
    explicit JackWindowRig(benchmark::State& state) {
        qputenv("JACK_NO_AUDIO_RESERVATION", "1");
        qputenv("JACK_NO_START_SERVER", "1");
        if (!server_.start()) {
            state.SkipWithError(server_.error().toStdString().c_str());
            return;
        }
        qputenv("JACK_DEFAULT_SERVER", server_.name().toUtf8());
        recorder = std::make_unique<test::Recorder>();
        service = std::make_unique<midi::MidiService>();
        service->setIntervalMs(20);
        real_ = std::make_unique<app::MidiServiceTransport>(*service);
        transport = std::make_unique<TimedTransport>(*real_);
        editors_ = std::make_unique<app::EditorWindows>(prompts);
        form = std::make_unique<app::TMainForm>(app::ShellServices{prompts, *transport, *editors_, transmitter_});
        form->createWindows(app::SystemFacts{});
        ready = true;
    }
    ~JackWindowRig() {
        form.reset();
        editors_.reset();
        transport.reset();
        real_.reset();
        service.reset();
        recorder.reset();
        server_.stop();
    }

    bool chooseRecorder(benchmark::State& state) {
        const int out = static_cast<int>(service->outputPortNames().indexOf("KQ7 Recorder:recorder"));
        if (out < 0) {
            state.SkipWithError("the recorder's port is not listed");
            return false;
        }
        prompts.windows.push_back({"TMIDI_DeviceForm", [out](QDialog& d) {
                                       d.findChild<QComboBox*>("MIDI_OUT_CHOICE")->setCurrentIndex(out);
                                       d.findChild<QPushButton*>("OKBtn")->click();
                                   }});
        form->MidiDeviceBtnClick();
        return true;
    }

    // GUITAR MULTI 1 with every block switched on, opened as the current patch.
    void openAllBlocksPatch() {
        files::Record record;
        record.head = 0;
        for (int slot : {0, 6, 19, 33, 43, 46, 144, 153, 161}) record.store.set(slot, 1);
        record.store.set(170, 120);
        const QString patch = dir_.filePath("all-blocks.KQ7");
        files::writeRecordFile(patch.toStdString(), record);
        prompts.openNames.push_back(patch);
        form->OpenBtnClick();
    }

    // The patch sent with OK in its editor window; false (after telling) when no bracket ran.
    bool sendWithOk(benchmark::State& state) {
        transport->opens.clear();
        transport->closes.clear();
        transport->sent = 0;
        prompts.windows.push_back({"TGuitarMulti1Form", [](QDialog& d) {
                                       d.findChild<QPushButton*>("Ok_BitBtn")->click();
                                   }});
        form->EFFECT_SettingClick();
        if (transport->opens.empty() || transport->closes.size() != transport->opens.size()) {
            state.SkipWithError("no output bracket ran");
            return false;
        }
        return true;
    }

    bool ready = false;
    kq7::testing::ScriptedPrompts prompts;
    std::unique_ptr<test::Recorder> recorder;
    std::unique_ptr<midi::MidiService> service;
    std::unique_ptr<TimedTransport> transport;
    std::unique_ptr<app::TMainForm> form;

private:
    test::JackProcess server_;
    QTemporaryDir dir_;
    std::unique_ptr<app::MidiServiceTransport> real_;
    std::unique_ptr<app::EditorWindows> editors_;
    app::ModelTransmitter transmitter_;
};

void BM_EventLoopStallDuringPatchSendOverJack(benchmark::State& state) {
    JackWindowRig rig(state);
    if (!rig.ready || !rig.chooseRecorder(state)) return;
    rig.openAllBlocksPatch();
    const BackgroundLoad load(2);
    const double machineStall = machineStallMs(4500);  // as long as the three sends

    StallWatch watch;
    double worst = 0, busy = 0, patchMs = 0;
    for (auto _ : state) {
        watch.start();
        const bool sent = rig.sendWithOk(state);
        watch.stop();
        if (!sent) return;
        const auto from = rig.transport->opens.back(), to = rig.transport->closes.back();
        worst = std::max(worst, watch.worstGapMs(from, to));
        busy = std::max(busy, watch.worstBusyMs(from, to));
        patchMs = ms(rig.transport->closes.back() - rig.transport->opens.back());
    }
    const std::size_t expected = static_cast<std::size_t>(state.iterations()) * rig.transport->sent;
    if (!rig.recorder->waitFor(expected, 2000)) state.SkipWithError("the recorder did not get every message");
    state.counters["worst_stall_ms"] = worst;
    state.counters["worst_busy_ms"] = busy;
    state.counters["machine_stall_ms"] = machineStall;
    state.counters["patch_ms"] = patchMs;
    state.counters["messages"] = rig.transport->sent;
}
BENCHMARK(BM_EventLoopStallDuringPatchSendOverJack)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Live sending in the GUITAR MULTI 1 window with every block on, over JACK.
// BM_LiveEditToWire moves one bar a step at a time, as a key press moves it, and waits for
// the message at the recording client: latency_ms is the median time from the change to
// the cycle that carried the message (goal: under one interval plus one period), and
// worst_stall_ms the longest gap of a 1 ms timer meanwhile. BM_LiveDragCoalesced makes 200
// changes of one bar within a second: messages_on_wire counts what reached the recorder,
// last_value_ok is 1 when the last of them carries the bar's final value.
model::MessageRecorder windowPlan(app::TMainForm& form, QDialog& window) {
    auto& w = static_cast<editors::EditorWindow&>(window);
    model::ParameterStore scratch = form.session().store();
    w.capture(scratch);
    model::MessageRecorder plan;
    model::transmit(w.algorithmType(), scratch, plan);
    return plan;
}

void processFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

void BM_LiveEditToWire(benchmark::State& state) {
    JackWindowRig rig(state);
    if (!rig.ready || !rig.chooseRecorder(state)) return;
    rig.openAllBlocksPatch();
    std::vector<double> latencies;
    double worst = 0, busy = 0;
    bool lost = false;
    rig.prompts.windows.push_back({"TGuitarMulti1Form", [&](QDialog& d) {
                                       auto* bar = d.findChild<QSlider*>("Delay_FeedBack_Bar");
                                       if (!bar) bar = d.findChild<QSlider*>("Master_Level_Bar");
                                       StallWatch watch;
                                       processFor(100);
                                       bool up = bar->value() < bar->maximum();
                                       for (auto _ : state) {
                                           const std::size_t before = rig.recorder->messages().size();
                                           watch.start();
                                           const auto changed = Clock::now();
                                           bar->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd
                                                                 : QAbstractSlider::SliderSingleStepSub);
                                           if (bar->value() == bar->maximum() || bar->value() == bar->minimum()) up = !up;
                                           QElapsedTimer bound;
                                           bound.start();
                                           while (rig.recorder->messages().size() <= before && bound.elapsed() < 2000)
                                               QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                                           const auto times = rig.recorder->times();
                                           watch.stop();
                                           if (times.size() <= before) {
                                               lost = true;
                                               break;
                                           }
                                           latencies.push_back(ms(times[before] - changed));
                                           worst = std::max(worst, watch.worstGapMs(changed, Clock::now()));
                                           busy = std::max(busy, watch.worstBusyMs(changed, Clock::now()));
                                           state.PauseTiming();
                                           processFor(40);  // the next change finds the wire free
                                           state.ResumeTiming();
                                       }
                                       d.reject();
                                   }});
    rig.form->EFFECT_SettingClick();
    if (lost || latencies.empty()) {
        state.SkipWithError("a live change did not reach the recorder");
        return;
    }
    std::ranges::sort(latencies);
    state.counters["latency_ms"] = latencies[latencies.size() / 2];
    state.counters["worst_stall_ms"] = worst;
    state.counters["worst_busy_ms"] = busy;
    state.counters["period_ms"] = test::JackProcess::periodMs();
}
BENCHMARK(BM_LiveEditToWire)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LiveDragCoalesced(benchmark::State& state) {
    JackWindowRig rig(state);
    if (!rig.ready || !rig.chooseRecorder(state)) return;
    rig.openAllBlocksPatch();
    double onWire = 0, lastOk = 0, dragMs = 0;
    rig.prompts.windows.push_back({"TGuitarMulti1Form", [&](QDialog& d) {
                                       // The bar with the most positions, so that every change is a new value.
                                       QSlider* bar = nullptr;
                                       for (auto* b : d.findChildren<QSlider*>())
                                           if (b->isEnabled() && (!bar || b->maximum() - b->minimum() > bar->maximum() - bar->minimum()))
                                               bar = b;
                                       processFor(100);
                                       for (auto _ : state) {
                                           const std::size_t before = rig.recorder->messages().size();
                                           const int from = bar->value() - bar->minimum() >= 200 ? bar->value() - 200 : bar->value();
                                           const int step = from == bar->value() ? 1 : 0;
                                           QElapsedTimer drag;
                                           drag.start();
                                           for (int i = 1; i <= 200; ++i) {
                                               bar->setValue(step ? from + i : bar->value() - 1);
                                               while (drag.elapsed() < i * 5) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                                           }
                                           dragMs = static_cast<double>(drag.nsecsElapsed()) / 1e6;
                                           // The final value's message, as a whole send would have it.
                                           const auto plan = windowPlan(*rig.form, d).messages;
                                           QElapsedTimer bound;
                                           bound.start();
                                           std::vector<std::vector<std::uint8_t>> got;
                                           do {
                                               QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                                               const auto all = rig.recorder->messages();
                                               got.assign(all.begin() + static_cast<long>(before), all.end());
                                           } while (bound.elapsed() < 300 && (got.empty() || std::ranges::find(plan, got.back()) == plan.end()));
                                           processFor(100);
                                           const auto all = rig.recorder->messages();
                                           got.assign(all.begin() + static_cast<long>(before), all.end());
                                           onWire = static_cast<double>(got.size());
                                           lastOk = !got.empty() && std::ranges::find(plan, got.back()) != plan.end() ? 1 : 0;
                                       }
                                       d.reject();
                                   }});
    rig.form->EFFECT_SettingClick();
    state.counters["messages_on_wire"] = onWire;
    state.counters["last_value_ok"] = lastOk;
    // The drag's own length: a loaded machine can stretch it past the second, and then more
    // messages are due (one an interval).
    state.counters["drag_ms"] = dragMs;
}
BENCHMARK(BM_LiveDragCoalesced)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The main window's progress bar while a whole patch goes out over JACK: the fraction of
// its steps that come before the last tenth of the send (1: they follow the wire; near 0:
// they all come at the end).
void BM_ProgressDuringPatchSend(benchmark::State& state) {
    JackWindowRig rig(state);
    if (!rig.ready || !rig.chooseRecorder(state)) return;
    rig.openAllBlocksPatch();
    auto* bar = rig.form->findChild<QProgressBar*>();
    if (!bar) {
        state.SkipWithError("the main window has no progress bar");
        return;
    }
    std::vector<Clock::time_point> steps;
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
        if (value > 0) steps.push_back(Clock::now());
    });
    double spread = 1;
    for (auto _ : state) {
        steps.clear();
        if (!rig.sendWithOk(state)) return;
        const auto from = rig.transport->opens.back(), to = rig.transport->closes.back();
        const auto lastTenth = from + (to - from) * 9 / 10;
        const auto early = std::count_if(steps.begin(), steps.end(), [&](auto t) { return t < lastTenth; });
        spread = std::min(spread, steps.empty() ? 0.0 : static_cast<double>(early) / static_cast<double>(steps.size()));
    }
    state.counters["progress_updates_spread"] = spread;
}
BENCHMARK(BM_ProgressDuringPatchSend)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The idle main window for 5 s with a JACK server running: with no JACK port chosen, and
// with the recorder's port chosen as the output (after one send over it). The recorder
// leaves before the count (it is a JACK client of this process too); a probe client asks
// the server afterwards whether the editor's client is there.
void BM_IdleWakeupsWithJackServer(benchmark::State& state) {
    const bool chosen = state.range(0) != 0;
    JackWindowRig rig(state);
    if (!rig.ready) return;
    if (chosen) {
        if (!rig.chooseRecorder(state)) return;
        rig.openAllBlocksPatch();
        if (!rig.sendWithOk(state)) return;
    }
    rig.recorder.reset();
    double perSecond = 0;
    for (auto _ : state) {
        QApplication::processEvents();
        const long long before = sleepsSoFar();
        const auto start = Clock::now();
        QEventLoop idle;
        QTimer::singleShot(5000, &idle, &QEventLoop::quit);
        idle.exec();
        perSecond = static_cast<double>(sleepsSoFar() - before) / (ms(Clock::now() - start) / 1000.0);
    }
    const test::Recorder probe("KQ7 Probe");
    state.counters["wakeups_per_s"] = perSecond;
    state.counters["jack_clients"] = probe.clientPresent("KQ-7 Editor") ? 1 : 0;
    state.counters["period_per_s"] = test::JackProcess::kRate / static_cast<double>(test::JackProcess::periodFrames());
}
BENCHMARK(BM_IdleWakeupsWithJackServer)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Resident memory of this process, in MB.
double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

// Every editor window opened once (shown, painted, cancelled), as a musician trying each
// algorithm would: the memory the program holds afterwards.
void BM_MemoryAfterAll36Windows(benchmark::State& state) {
    kq7::testing::ScriptedPrompts prompts;
    app::EditorWindows editors(prompts);
    QWidget parent;
    editors.createWindows(&parent);
    const double before = residentMb();
    double after = 0;
    int opened = 0;
    for (auto _ : state) {
        model::ParameterStore store;
        for (int type = 0; type < model::kAlgorithmCount; ++type) {
            if (!editors.hasEditorWindow(type)) continue;
            editors.capture(type, store);
            editors.restore(type, store);
            prompts.windows.push_back({editors.window(type)->objectName(), [](QDialog& d) {
                                           QApplication::processEvents();
                                           d.reject();
                                       }});
            editors.runEditor(type);
            ++opened;
        }
        QApplication::processEvents();
        after = residentMb();
    }
    state.counters["rss_mb"] = after;
    state.counters["rss_start_mb"] = before;
    state.counters["windows"] = opened;
}
BENCHMARK(BM_MemoryAfterAll36Windows)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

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

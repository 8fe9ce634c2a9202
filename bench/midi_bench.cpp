// The output path: whole brackets (open, messages, close) to the simulated unit with no
// interval, through the pending list and the delivery thread.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QCoreApplication>

#include "midi/midi_service.h"
#include "protocol/message.h"

namespace {

// One QCoreApplication for the process, made on the first call; argc and argv are static because
// Qt keeps references to them.
QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "kq7_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_BracketToSimulator(benchmark::State& state) {
    app();
    // With no backends, the port opened is the last listed one, whose deliveries
    // simulator().receivedCount() is checked against.
    kq7::midi::MidiService service(std::vector<std::unique_ptr<kq7::midi::MidiBackend>>{});
    service.setIntervalMs(0);
    // No log is kept, so the log's growth is not part of the cost.
    service.simulator().setKeepLog(false);
    const int port = static_cast<int>(service.outputPortNames().size()) - 1;
    const auto messages = static_cast<int>(state.range(0));
    kq7::protocol::MessageBuffer buf;
    // Process CPU time, so the delivery thread's work counts too.
    const double cpuStart = processCpuSeconds();
    for (auto _ : state) {
        service.openOutput(port);
        for (int i = 0; i < messages; ++i) {
            kq7::protocol::buildMessage(buf, {0x20, 1, static_cast<std::uint8_t>(i & 0x7F)}, i, 4);
            service.sendParameterMessage(buf.message(4));
        }
        service.closeOutput();
    }
    const double cpu = processCpuSeconds() - cpuStart;
    const auto total = static_cast<double>(state.iterations()) * messages;
    state.SetItemsProcessed(state.iterations() * messages);
    // CPU per message across all iterations: for example, 0.9 s over 1,000 brackets of 180
    // messages is 5 µs.
    state.counters["cpu_us_per_msg"] = benchmark::Counter(1e6 * cpu / total);
    // Compared with every message sent in every iteration; any shortfall marks the run as an
    // error.
    if (service.simulator().receivedCount() != static_cast<std::uint64_t>(total))
        state.SkipWithError("the simulated unit missed messages");
}
// Brackets of 180 and of 5,000 messages.
BENCHMARK(BM_BracketToSimulator)->Arg(180)->Arg(5000)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

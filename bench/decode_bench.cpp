// Decoding what the message window may hold: the messages of one whole patch of every
// algorithm as hexadecimal text, repeated to about 1 MB, and fixing its checksums.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/commands.h"

#include "model/algorithms.h"
#include "model/decoder.h"
#include "model/slot_maps.h"
#include "model/transmit.h"
#include "protocol/typed_message.h"

namespace {

using namespace kq7::model;

// Every algorithm with its switches on, as hexadecimal text with a line per message.
std::string everyAlgorithmText() {
    MessageRecorder recorder;
    for (int t = 0; t < kAlgorithmCount; ++t) {
        ParameterStore store;
        for (const SlotEntry& e : slotMap(t))
            if (e.control.ends_with("_RadioGroup")) store.set(e.slot, 1);
        recorder.send(algorithmTypeMessage(t));
        transmit(t, store, recorder);
    }
    std::string text;
    for (const auto& m : recorder.messages) text += kq7::protocol::hexText(m) + '\n';
    return text;
}

const std::string& megabyteText() {
    static const std::string text = [] {
        const std::string one = everyAlgorithmText();
        std::string all;
        while (all.size() < 1024 * 1024) all += one;
        return all;
    }();
    return text;
}

void BM_DecodeTextOfAMegabyte(benchmark::State& state) {
    const std::string& text = megabyteText();
    std::size_t lines = 0;
    for (auto _ : state) {
        Decoder decoder;
        lines = decoder.decodeText(text).size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["messages"] = static_cast<double>(lines);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeTextOfAMegabyte)->Unit(benchmark::kMillisecond);

// What the message window's view decodes at most: 2000 lines.
void BM_DecodeTheViewsFirst2000Lines(benchmark::State& state) {
    const std::string& text = megabyteText();
    for (auto _ : state) {
        Decoder decoder;
        benchmark::DoNotOptimize(decoder.decodeText(text, 2000).size());
    }
}
BENCHMARK(BM_DecodeTheViewsFirst2000Lines)->Unit(benchmark::kMillisecond);

void BM_FixChecksumsOfAMegabyte(benchmark::State& state) {
    const std::string& text = megabyteText();
    for (auto _ : state) benchmark::DoNotOptimize(kq7::protocol::fixChecksums(text).fixes.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FixChecksumsOfAMegabyte)->Unit(benchmark::kMillisecond);

// kq7-tool decode of 16 MiB of F0 bytes: 16 Mi messages without F7, a line each, read a
// piece at a time. The peak resident memory of the process is shown (run this benchmark
// alone, --benchmark_filter=DecodeTool, for the figure of the tool's path).
void BM_DecodeToolOf16MiBOfF0(benchmark::State& state) {
    const std::string path = [] {
        const std::string name = "kq7-bench-f0-" + std::to_string(::getpid()) + ".syx";
        const std::string p = (std::filesystem::temp_directory_path() / name).string();
        std::ofstream(p, std::ios::binary) << std::string(16 * 1024 * 1024, '\xF0');
        return p;
    }();
    struct Counting : std::streambuf {
        std::size_t bytes = 0;
        std::streamsize xsputn(const char*, std::streamsize n) override {
            bytes += static_cast<std::size_t>(n);
            return n;
        }
        int_type overflow(int_type c) override {
            ++bytes;
            return c;
        }
    } counting;
    std::ostream out(&counting);
    std::ostringstream err;
    for (auto _ : state) benchmark::DoNotOptimize(kq7::cli::run({"decode", path}, out, err));
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["output_MiB"] = static_cast<double>(counting.bytes) / state.iterations() / (1024.0 * 1024.0);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::filesystem::remove(path);
}
BENCHMARK(BM_DecodeToolOf16MiBOfF0)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

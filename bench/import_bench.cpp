// Importing a bank: 1,000 random patches of every algorithm written as patch files,
// exported by kq7-tool as one .syx file, and that file read back into patches.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "files/record_file.h"
#include "forms/patch_import.h"
#include "model/algorithms.h"
#include "support/random_patch.h"

namespace {

namespace fs = std::filesystem;

// The number of patches in the bank, and the count the import below must return for the benchmark
// to stand.
constexpr int kBankPatches = 1000;

// Built once on the first call and kept for every run: each patch is written as a record file in a
// folder named with the process id, the CLI exports them all to one .syx file, and those bytes are
// read back. On failure it returns an empty vector, which then fails the import's count check.
const std::vector<std::uint8_t>& bankSyx() {
    static const std::vector<std::uint8_t> bytes = [] {
        const fs::path dir = fs::temp_directory_path() / ("kq7_import_bench_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // A fixed seed, so every run imports the same bank.
        std::mt19937 random(1000);
        std::vector<std::string> args{"export"};
        for (int i = 0; i < kBankPatches; ++i) {
            // Types cycle, so every algorithm appears; the remainder decides which ones get one
            // extra patch.
            const int type = i % kq7::model::kAlgorithmCount;
            std::string name = "patch";
            name += std::to_string(i);
            name += ".KQ7";
            const fs::path path = dir / name;
            // A true result from the write ends the build at once with no bytes.
            if (kq7::files::writeRecordFile(path, {.head = type, .store = kq7::test_support::randomPatch(type, random)}))
                return std::vector<std::uint8_t>{};
            args.push_back(path.string());
        }
        const fs::path bank = dir / "bank.syx";
        args.insert(args.end(), {"--format", "syx", "-o", bank.string()});
        std::ostringstream out, err;
        std::vector<std::uint8_t> read;
        // The bank file is read only when the export exits with 0.
        if (kq7::cli::run(args, out, err) == 0) {
            std::ifstream in(bank, std::ios::binary);
            read.assign(std::istreambuf_iterator<char>(in), {});
        }
        // The folder is removed whether or not the export succeeded.
        fs::remove_all(dir);
        return read;
    }();
    return bytes;
}

void BM_ImportSyx(benchmark::State& state) {
    const std::vector<std::uint8_t>& bank = bankSyx();
    std::size_t patches = 0;
    for (auto _ : state) {
        const kq7::forms::ImportResult result = kq7::forms::importPatches(bank);
        // A failed import counts as zero patches.
        patches = result.ok() ? result.patches.size() : 0;
        benchmark::DoNotOptimize(patches);
    }
    // Checked after the timed loop, so an empty or short bank is reported as an error instead of a
    // fast time.
    if (patches != kBankPatches) state.SkipWithError("the bank did not import into 1,000 patches");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bank.size()));
    state.counters["patches"] = static_cast<double>(patches);
}
BENCHMARK(BM_ImportSyx)->Unit(benchmark::kMillisecond);

}  // namespace

// Planning the largest patch: GUITAR MULTI 1 with every block on, its mod block on the
// type that sends the most, into a sink that keeps every byte.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/slot_maps.h"
#include "model/transmit.h"

namespace {

using namespace kq7::model;

class ByteSink final : public MessageSink {
public:
    void send(std::span<const std::uint8_t> m) override {
        bytes.insert(bytes.end(), m.begin(), m.end());
        ++messages;
    }
    std::vector<std::uint8_t> bytes;
    int messages = 0;
};

// Tries mod types 0 to 10 with every radio group set to 1 and keeps the store whose transmit sent
// the most messages; a tie keeps the earlier type, and if none sends anything the default store is
// returned.
ParameterStore largestGuitarMulti1Patch() {
    const auto slots = slotMap(0);
    ParameterStore best;
    int most = 0;
    for (int modType = 0; modType <= 10; ++modType) {
        ParameterStore store;
        for (const SlotEntry& e : slots)
            if (e.control.ends_with("_RadioGroup")) store.set(e.slot, 1);
        store.set(slotOf(slots, "EffectType_Select_4"), modType);
        store.set(slotOf(slots, "MOD_Harmonist_Voice"), 2);
        store.set(slotOf(slots, "Delay_Type"), 1);
        store.set(slotOf(slots, "Master_BPM_Bar"), 120);
        ByteSink sink;
        transmit(0, store, sink);
        if (sink.messages > most) {
            most = sink.messages;
            best = store;
        }
    }
    return best;
}

void BM_TransmitGuitarMulti1AllBlocksOn(benchmark::State& state) {
    ParameterStore store = largestGuitarMulti1Patch();
    ByteSink sink;
    sink.bytes.reserve(4096);
    transmit(0, store, sink);  // builds the resolved map once, outside the timing
    // Taken from the warm-up run, since the loop below resets the count on each iteration.
    const int messages = sink.messages;
    for (auto _ : state) {
        sink.bytes.clear();
        sink.messages = 0;
        transmit(0, store, sink);
        // Keeps the copied bytes observable, so the sink's work is not optimised away.
        benchmark::DoNotOptimize(sink.bytes.data());
    }
    state.counters["messages"] = messages;
    // Invariant rate inverted gives time per message: at 1 ms an iteration and 50 messages it
    // reports 20 µs.
    state.counters["per_message"] = benchmark::Counter(
        messages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * messages);
}
BENCHMARK(BM_TransmitGuitarMulti1AllBlocksOn);

}  // namespace

// Building and checksumming parameter-set messages in the shared buffer.
#include <benchmark/benchmark.h>

#include "protocol/message.h"

namespace {

// The same buffer is rebuilt 10,000 times per iteration.
void BM_Build10000Messages(benchmark::State& state) {
    kq7::protocol::MessageBuffer buf;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            // Odd i uses form 4, even i uses form 2.
            const int form = (i & 1) ? 4 : 2;
            // Bit 7 of i picks 1 or 2, and the low seven bits give the last byte: for example, i =
            // 130 gives {0x20, 2, 2}.
            kq7::protocol::buildMessage(buf, {0x20, static_cast<std::uint8_t>(1 + (i >> 7 & 1)),
                                              static_cast<std::uint8_t>(i & 0x7F)},
                                        i, form);
            benchmark::DoNotOptimize(buf.message(form).data());
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Build10000Messages);

}  // namespace

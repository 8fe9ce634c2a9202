// A received 100 KB system-exclusive message: turning it into hexadecimal text, and
// showing that text in the message window's memo.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <vector>

#include "protocol/typed_message.h"
#include "tools/ex_edit_form.h"
#include "tools/message_memo.h"
#include "ui/qt_prompts.h"

namespace {

std::vector<std::uint8_t> dump() {
    std::vector<std::uint8_t> bytes(102400);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 % 128);
    bytes.front() = 0xF0;
    bytes.back() = 0xF7;
    return bytes;
}

void BM_HexText100KB(benchmark::State& state) {
    const auto bytes = dump();
    for (auto _ : state) benchmark::DoNotOptimize(kq7::protocol::hexText(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_HexText100KB)->Unit(benchmark::kMillisecond);

void BM_ReceivedTextIntoMemo100KB(benchmark::State& state) {
    const auto bytes = dump();
    kq7::protocol::TypedMessageBuffer typed;
    kq7::ui::QtPrompts prompts;
    kq7::tools::TExEditForm form(typed, prompts);
    form.show();
    for (auto _ : state) {
        const QString text = QString::fromStdString(kq7::protocol::hexText(bytes));
        form.prepareViewMode(text);
        QApplication::processEvents();  // lay out and paint what is visible
        state.PauseTiming();
        form.finishViewMode();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReceivedTextIntoMemo100KB)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

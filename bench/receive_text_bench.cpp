// A received 100 KB system-exclusive message: turning it into hexadecimal text, and
// showing that text in the message window's memo; the decoded view of that text and of
// a text of many short messages.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <vector>

#include "event_timing.h"
#include "protocol/typed_message.h"
#include "model/transmit.h"
#include "tools/decoded_view.h"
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

// One refresh of the decoded view: what runs once typing stops.
void refreshDecodedView(benchmark::State& state, const QString& text) {
    kq7::protocol::TypedMessageBuffer typed;
    kq7::ui::QtPrompts prompts;
    kq7::tools::TExEditForm form(typed, prompts);
    form.prepareViewMode(text);
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        form.decodedView()->refresh();
        QApplication::processEvents();
    }
}

void BM_DecodedViewOfA100KBDump(benchmark::State& state) {
    refreshDecodedView(state, QString::fromStdString(kq7::protocol::hexText(dump())));
}
BENCHMARK(BM_DecodedViewOfA100KBDump)->Unit(benchmark::kMillisecond);

// 10000 algorithm messages, a line each: the view stops at its 2000 lines.
void BM_DecodedViewOf10000Messages(benchmark::State& state) {
    QString text;
    for (int i = 0; i < 10000; ++i)
        text += QString::fromStdString(kq7::protocol::hexText(kq7::model::algorithmTypeMessage(i % 36))) + '\n';
    refreshDecodedView(state, text);
}
BENCHMARK(BM_DecodedViewOf10000Messages)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    kq7::bench::TimedApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The library window over 10,000 patch files in 20 banks (every 250th file damaged).
//
// BM_LibraryScan10000: from creating the window on the folder to every row listed. A 1 ms
// timer ticks throughout the scan; worst_block_ms is the longest gap between its ticks, how
// long the event loop was held at a time (the window paints and takes keys while it reads),
// and worst_block_cpu_ms the UI thread's own CPU time in that worst interval (on a loaded
// machine the gap also holds time the thread waited for a core). first_rows_ms is when
// the first rows were shown. Before the first run the folder is put out of the page cache
// (the whole cache dropped when the benchmark may, as root; else each file's pages given
// back): cold_ms is that first run, from creating the window to every row listed, and
// cold_whole_cache 1 when the whole cache was dropped. The other runs are warm.
// machine_stall_ms is the longest gap a loop that only reads the clock sees, for as long as
// the scans took, while two lower-priority busy processes keep both cores busy as the
// scan's own threads do: the floor under worst_block_ms on this machine.
// worst_event_ms is the longest single event handler on the UI thread during the scans
// (its receiver and event type in the label), worst_event_cpu_ms that handler's CPU
// clock; first_paint_ms the longest expose, the window's first paint with its fonts.
// worst_event_running_ms is the longest any single handler ran the program's own code
// (event_timing.h: time the machine held the thread or spent in its kernel left out; -1
// where perf events are not to be had), its handler second in the label. Under the same
// load, machine_unit_worst_running_ms is the longest the same measure gives one fixed piece
// of work whose median is machine_unit_running_ms (about 3 ms, a paint of the list): what
// the machine alone adds to worst_event_running_ms.
// BM_LibraryFilterKeystroke10000: one key typed into the search box (a letter, then
// Backspace: each changes the rows shown) to the list repainted.
// BM_LibraryRepaint10000: the visible part of the list over 10,000 patches painted once,
// as a scan does after each batch of rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <memory>

#include "event_timing.h"
#include "files/record_file.h"
#include "machine_load.h"
#include "library/patch_library.h"
#include "support/scripted_prompts.h"
#include "tools/library_model.h"
#include "tools/library_window.h"

namespace {

using namespace kq7;

constexpr int kPatches = 10000;
constexpr int kBanks = 20;

// CPU time of the calling thread: what the UI thread itself spent, whatever else runs.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The folder, made once for the run.
const QString& libraryFolder() {
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString root = dir.filePath(QStringLiteral("KQ-7 Library"));
        const char* words[] = {"Warm", "Bright", "Dark", "Hall", "Room", "Lead", "Crunch", "Clean", "Pad", "Slap"};
        for (int i = 0; i < kPatches; ++i) {
            const QString bank = QStringLiteral("%1/Bank %2").arg(root).arg(i % kBanks + 1, 2, 10, QLatin1Char('0'));
            QDir().mkpath(bank);
            const QString path = QStringLiteral("%1/%2 %3 %4.KQ7").arg(bank, QLatin1String(words[i % 10]),
                                                                        QLatin1String(words[(i / 10) % 10])).arg(i);
            if (i % 250 == 0) {
                QFile file(path);
                if (file.open(QIODevice::WriteOnly)) file.write("damaged");
                continue;
            }
            files::Record record;
            record.head = i % 36;
            record.store.set(0, i);
            files::writeRecordFile(path.toStdString(), record);
        }
        return root;
    }();
    return folder;
}

// Puts the folder out of the page cache; true when the whole cache (with the folders' own
// entries) was dropped, false when only each file's pages were given back.
bool dropFromCache(const QString& folder) {
    sync();
    if (QFile drop(QStringLiteral("/proc/sys/vm/drop_caches")); drop.open(QIODevice::WriteOnly) && drop.write("3\n") == 2) return true;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const int fd = ::open(QFile::encodeName(it.next()).constData(), O_RDONLY);
        if (fd < 0) continue;
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
    return false;
}

void BM_LibraryScan10000(benchmark::State& state) {
    const QString folder = libraryFolder();
    kq7::testing::ScriptedPrompts prompts;
    QTemporaryDir data;
    double worstBlock = 0;
    double worstBlockAtRows = 0;
    double worstBlockCpu = 0;
    double firstRows = 0;
    double coldMs = 0;
    const bool wholeCache = dropFromCache(folder);
    double scansMs = 0;
    bench::TimedApplication::Longest worstEvent;
    bench::TimedApplication::Longest worstRunning;
    double firstPaint = 0;
    auto* const app = bench::TimedApplication::running();
    for (auto _ : state) {
        QElapsedTimer elapsed;
        elapsed.start();
        tools::TLibraryForm form(prompts, {}, data.filePath(QStringLiteral("library.sqlite")));
        form.resize(900, 560);
        form.show();
        form.setFolder(folder);
        // The event loop from here on: the window is up, the scan runs.
        QElapsedTimer sinceTick;
        double worst = 0;
        double worstCpu = 0;
        int worstAt = 0;
        double cpuAtTick = threadCpuMs();
        if (app) app->reset();
        // The event loop as the program runs it (waiting for events, not spinning), until
        // every row is listed; a 1 ms timer ticks throughout.
        QEventLoop loop;
        double first = 0;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const double gap = static_cast<double>(sinceTick.nsecsElapsed()) / 1e6;
            const double cpu = threadCpuMs();
            const int rows = form.tableModel().rowCount();
            if (gap > worst) {
                worst = gap;
                worstAt = rows;
            }
            worstCpu = std::max(worstCpu, cpu - cpuAtTick);
            cpuAtTick = cpu;
            sinceTick.restart();
            if (first == 0 && rows > 0) first = static_cast<double>(elapsed.nsecsElapsed()) / 1e6;
            if (!form.library().scanning() && rows >= kPatches) loop.quit();
        });
        sinceTick.start();
        tick.start();
        loop.exec();
        form.table().viewport()->repaint();
        tick.stop();
        if (app) {
            if (app->longest().wallMs > worstEvent.wallMs) worstEvent = app->longest();
            if (app->longestRunning().runningMs > worstRunning.runningMs) worstRunning = app->longestRunning();
            firstPaint = std::max(firstPaint, app->longestExpose().wallMs);
        }
        if (coldMs == 0) coldMs = static_cast<double>(elapsed.nsecsElapsed()) / 1e6;
        scansMs += static_cast<double>(elapsed.nsecsElapsed()) / 1e6;
        worstBlockCpu = std::max(worstBlockCpu, worstCpu);
        if (worst > worstBlock) {
            worstBlock = worst;
            worstBlockAtRows = worstAt;
        }
        firstRows = std::max(firstRows, first);
        state.PauseTiming();
        form.close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["worst_block_ms"] = worstBlock;
    state.counters["worst_block_at_rows"] = worstBlockAtRows;
    state.counters["worst_block_cpu_ms"] = worstBlockCpu;
    state.counters["first_rows_ms"] = firstRows;
    state.counters["worst_event_ms"] = worstEvent.wallMs;
    state.counters["worst_event_cpu_ms"] = worstEvent.cpuMs;
    state.counters["first_paint_ms"] = firstPaint;
    state.counters["worst_event_running_ms"] = app && app->runningKnown() ? worstRunning.runningMs : -1;
    state.SetLabel((worstEvent.what + QStringLiteral("; running: ") + worstRunning.what +
                    (app && app->samplesLost() ? QStringLiteral(" (samples lost)") : QString()))
                       .toStdString());
    {
        const bench::BackgroundLoad load(2);
        state.counters["machine_stall_ms"] = bench::machineStallMs(static_cast<int>(scansMs));
        const bench::MachineUnit unit = bench::machineUnitRunning(static_cast<int>(scansMs));
        state.counters["machine_unit_running_ms"] = unit.medianMs;
        state.counters["machine_unit_worst_running_ms"] = unit.worstMs;
    }
    state.counters["cold_ms"] = coldMs;
    state.counters["cold_whole_cache"] = wholeCache ? 1 : 0;
}
BENCHMARK(BM_LibraryScan10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The window shown over the folder, every row listed.
struct ListedWindow {
    kq7::testing::ScriptedPrompts prompts;
    QTemporaryDir data;
    tools::TLibraryForm form{prompts, {}, data.filePath(QStringLiteral("library.sqlite"))};

    ListedWindow() {
        form.resize(900, 560);
        form.show();
        form.setFolder(libraryFolder());
        while (form.library().scanning() || form.tableModel().rowCount() < kPatches) QApplication::processEvents();
    }
};

void BM_LibraryFilterKeystroke10000(benchmark::State& state) {
    ListedWindow window;
    tools::TLibraryForm& form = window.form;
    auto* search = form.findChild<QLineEdit*>(QStringLiteral("Search_Edit"));
    QTest::keyClicks(search, QStringLiteral("war"));
    QApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        // "war" -> "warm" (fewer rows) and back.
        QTest::keyClick(search, typed ? Qt::Key_Backspace : Qt::Key_M);
        typed = !typed;
        form.table().viewport()->repaint();
    }
    state.counters["rows_shown_after_m"] = static_cast<double>(form.shownPaths().size());
}
BENCHMARK(BM_LibraryFilterKeystroke10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LibraryRepaint10000(benchmark::State& state) {
    ListedWindow window;
    for (auto _ : state) window.form.table().viewport()->repaint();
}
BENCHMARK(BM_LibraryRepaint10000)->Unit(benchmark::kMillisecond);

}  // namespace

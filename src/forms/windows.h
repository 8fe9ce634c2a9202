#pragma once
// The registry of editor windows: one line per window, naming the function that returns
// its control table (defined in forms/windows/). The command-line tool reads the tables;
// the editors layer builds a window of each.

#include <span>

#include "forms/control_table.h"

// X(table function)
#define KQ7_EDITOR_WINDOWS(X)     \
    X(guitarMulti1Table)      \
    X(guitarMulti2Table)      \
    X(bassMultiTable)         \
    X(acousticMultiTable)     \
    X(keyboardMultiTable)     \
    X(reverb1Table)           \
    X(reverb2Table)           \
    X(gateReverbTable)        \
    X(rss2chTable)            \
    X(delayRssTable)          \
    X(chorusRssTable)         \
    X(reverbRssTable)         \
    X(delayTable)             \
    X(multiTapDelayTable)     \
    X(tapeEcho201Table)       \
    X(rotaryMultiTable)       \
    X(vocalMultiTable)        \
    X(vocoderTable)           \
    X(voiceTransformTable)    \
    X(isolatorTable)          \
    X(lofiProcessorTable)     \
    X(stFlangerDlyTable)      \
    X(stPhaserDlyTable)       \
    X(stChorusDlyTable)       \
    X(stereoPsDlyTable)       \
    X(reverbReverbTable)      \
    X(chorusReverbTable)      \
    X(delayReverbTable)       \
    X(delayChorusTable)       \
    X(humCancelerTable)       \
    X(vocalCancelerTable)     \
    X(spaceChorusTable)       \
    X(rssPannerTable)         \
    X(micSimulatorTable)      \
    X(stereoMultiTable)       \
    X(graphicEqTable)

namespace kq7::forms {

#define KQ7_DECLARE_TABLE(table) const WindowTable& table();
KQ7_EDITOR_WINDOWS(KQ7_DECLARE_TABLE)
#undef KQ7_DECLARE_TABLE

// The table of an algorithm's window, or nullptr while that window is not built yet.
const WindowTable* windowTable(int algorithmType);

// Every registered table, in AlgorithmType order.
std::span<const WindowTable* const> windowTables();

}  // namespace kq7::forms

#pragma once
// The registry of editor windows: one line per window, naming the function that returns
// its control table (defined in forms/windows/) and the window class that builds it
// (`EditorWindow` itself for a window without numbered behaviours of its own). The
// command-line tool reads the tables; the editors layer expands the same lines into its
// window factory.

#include <span>

#include "forms/control_table.h"

// X(table function, window class)
#define KQ7_EDITOR_WINDOWS(X)                \
    X(guitarMulti1Table, TGuitarMulti1Form)  \
    X(guitarMulti2Table, TGuitarMulti2Form)  \
    X(bassMultiTable, EditorWindow)          \
    X(acousticMultiTable, EditorWindow)      \
    X(keyboardMultiTable, EditorWindow)      \
    X(reverb1Table, EditorWindow)            \
    X(reverb2Table, EditorWindow)            \
    X(gateReverbTable, EditorWindow)         \
    X(rss2chTable, EditorWindow)             \
    X(delayRssTable, EditorWindow)           \
    X(chorusRssTable, EditorWindow)          \
    X(reverbRssTable, EditorWindow)          \
    X(delayTable, EditorWindow)              \
    X(multiTapDelayTable, EditorWindow)      \
    X(tapeEcho201Table, EditorWindow)        \
    X(rotaryMultiTable, EditorWindow)        \
    X(vocalMultiTable, EditorWindow)         \
    X(vocoderTable, EditorWindow)            \
    X(voiceTransformTable, EditorWindow)     \
    X(isolatorTable, EditorWindow)           \
    X(lofiProcessorTable, EditorWindow)      \
    X(stFlangerDlyTable, EditorWindow)       \
    X(stPhaserDlyTable, EditorWindow)        \
    X(stChorusDlyTable, EditorWindow)        \
    X(stereoPsDlyTable, EditorWindow)        \
    X(reverbReverbTable, EditorWindow)       \
    X(chorusReverbTable, EditorWindow)       \
    X(delayReverbTable, EditorWindow)        \
    X(delayChorusTable, EditorWindow)        \
    X(humCancelerTable, EditorWindow)        \
    X(vocalCancelerTable, EditorWindow)      \
    X(spaceChorusTable, EditorWindow)        \
    X(rssPannerTable, EditorWindow)          \
    X(micSimulatorTable, TMicSimulatorForm)  \
    X(stereoMultiTable, EditorWindow)        \
    X(graphicEqTable, EditorWindow)

namespace kq7::forms {

#define KQ7_DECLARE_TABLE(table, windowClass) const WindowTable& table();
KQ7_EDITOR_WINDOWS(KQ7_DECLARE_TABLE)
#undef KQ7_DECLARE_TABLE

// The table of an algorithm's window, or nullptr while that window is not built yet.
const WindowTable* windowTable(int algorithmType);

// Every registered table, in AlgorithmType order.
std::span<const WindowTable* const> windowTables();

}  // namespace kq7::forms

// RSS PANNER (AlgorithmType 18): 4-band EQ, a flanger with a gate, a panner that turns the
// sound around the listener, master with tempo.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using lists::Item;
using enum Kind;

constexpr Item kDirections[] = {"CW", "CCW"};

// clang-format off
constexpr std::string_view kNoSeparate[] = {"MOD_Flanger_Separate_Bar"};
constexpr auto kGateFlanger = without(blocks::kGateFlanger, kNoSeparate);
constexpr GroupBox kFlangerBoxes[] = {{.name = "Flanger_GroupBox", .caption = "FLANGER", .controls = kGateFlanger}};

constexpr Control kPanner[] = {
    {.name = "RP_DI",       .caption = "DIRECTION", .kind = Radio, .items = kDirections},
    {.name = "RP_SP_Bar",   .caption = "SPEED"},
    {.name = "RP_CheckBox", .caption = "RATE -> BPM", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "RP_SP_Bar", .combo = "RP_SP_BPM"},
    {.name = "RP_SP_BPM",   .kind = Combo, .items = lists::kRateNotes},
};
constexpr GroupBox kPannerBoxes[] = {{.name = "GroupBox1", .caption = "RSS PANNER", .controls = kPanner}};

constexpr Tab kTabs[] = {
    blocks::kPlainEqTab,
    {.caption = "FLANGER", .onOff = "Flanger_RadioGroup", .boxes = kFlangerBoxes},
    {.caption = "RSS PANNER", .onOff = "RssPanner_RadioGroup", .boxes = kPannerBoxes},
    blocks::kMasterTab,
};
constexpr WindowTable kTable = {.algorithmType = 18, .className = "TRssPannerForm", .caption = "RSS PANNER",
                                .tabs = kTabs};
// clang-format on
}  // namespace

const WindowTable& rssPannerTable() { return kTable; }

}  // namespace kq7::forms

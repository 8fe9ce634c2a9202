// MULTI TAP DELAY (AlgorithmType 20): 4-band EQ, a feedback delay, twenty taps each on a
// tab of its own, master with tempo. The twenty tap tabs are one tap block whose control
// names carry the tap's number (MTD_TAP12_DT_Bar, ...), made here at compile time.

#include <array>

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using R = DisplayRule;
using enum Kind;

constexpr int kTaps = 20;

// clang-format off
constexpr Control kFeedbackDelay[] = {
    {.name = "MTD_FBD_Bar", .caption = "FB DELAY", .min = -140, .rule = R::NegTimes20, .unit = "msec"},
    {.name = "MTD_FBD_CheckBox", .caption = "FB DELAY -> BPM ", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "MTD_FBD_Bar", .combo = "MTD_FBD_BPM"},
    {.name = "MTD_FBD_BPM", .kind = Combo, .items = lists::kDelayNotes},
    {.name = "MTD_FBF_Bar", .caption = "FB FINE", .min = -20, .unit = "msec"},
    {.name = "MTD_FBL_Bar", .caption = "FB LEVEL"},
    {.name = "MTD_RA_Bar",  .caption = "RATIO", .min = -99, .rule = R::OneMinus, .unit = "%"},
    {.name = "MTD_DL_Bar",  .caption = "DIR LEVEL"},
    {.name = "MTD_FL_Bar",  .caption = "FX LEVEL", .min = -120},
    {.name = "MTD_HighCut", .caption = "HIGH CUT FILTER :", .kind = Combo, .items = lists::kHighCut},
    {.name = "MTD_LowCut",  .caption = "LOW CUT FILTER :",  .kind = Combo, .items = lists::kLowCutWithFlat},
};
constexpr GroupBox kFeedbackDelayBoxes[] = {
    {.name = "MultiTapDelay_GroupBox", .caption = "MULTI TAP DELAY", .controls = kFeedbackDelay},
};
// clang-format on

// The texts of one tap: its control names, box names, tab caption and banner.
using Text = std::array<char, 24>;
struct TapTexts {
    Text dt, check, bpm, ft, level, pan, panL, panR, box, panBox, tab, banner;
};

// `head`, the tap number, `tail`, zero-terminated.
constexpr Text compose(std::string_view head, int n, std::string_view tail) {
    Text out{};
    std::size_t i = 0;
    for (char ch : head) out[i++] = ch;
    if (n >= 10) out[i++] = static_cast<char>('0' + n / 10);
    out[i++] = static_cast<char>('0' + n % 10);
    for (char ch : tail) out[i++] = ch;
    return out;
}

constexpr auto kTexts = [] {
    std::array<TapTexts, kTaps> all{};
    for (int t = 0; t < kTaps; ++t) {
        const int n = t + 1;
        all[static_cast<std::size_t>(t)] = {
            compose("MTD_TAP", n, "_DT_Bar"),     compose("MTD_TAP", n, "_CheckBox"),
            compose("MTD_TAP", n, "_BPM"),        compose("MTD_TAP", n, "_FT_Bar"),
            compose("MTD_TAP", n, "_L_Bar"),      compose("MTD_TAP", n, "_Pan_Bar"),
            compose("MTD_TAP", n, "_Pan_L_Edit"), compose("MTD_TAP", n, "_Pan_R_Edit"),
            compose("MTD_TAP", n, "_GroupBox"),   compose("MTD_TAP", n, "_Pan_GroupBox"),
            compose("TAP [", n, "]"),             compose("TAP ", n, ""),
        };
    }
    return all;
}();

constexpr std::string_view text(const Text& t) { return std::string_view(t.data()); }

// clang-format off
constexpr auto kTapControls = [] {
    std::array<std::array<Control, 6>, kTaps> all{};
    for (std::size_t t = 0; t < kTaps; ++t) {
        const TapTexts& n = kTexts[t];
        all[t] = {{
            {.name = text(n.dt), .caption = "DELAY TIME", .min = -140, .rule = R::NegTimes20, .unit = "msec"},
            {.name = text(n.check), .caption = "DELAY TIME -> BPM ", .kind = Check, .behaviour = Behaviour::TempoSync,
             .bar = text(n.dt), .combo = text(n.bpm)},
            {.name = text(n.bpm), .kind = Combo, .items = lists::kDelayNotes},
            {.name = text(n.ft), .caption = "FINE TIME", .min = -20, .unit = "msec"},
            {.name = text(n.level), .caption = "LEVEL"},
            // The L box shows 100 - p, the R box p.
            {.name = text(n.pan), .min = 0, .max = 100, .rule = R::HundredMinus, .valueBox = text(n.panL),
             .secondBox = text(n.panR), .secondRule = R::Pos, .scaleTop = "L", .scaleBottom = "R"},
        }};
    }
    return all;
}();
// clang-format on

constexpr auto kTapBoxes = [] {
    std::array<std::array<GroupBox, 2>, kTaps> all{};
    for (std::size_t t = 0; t < kTaps; ++t) {
        const std::span<const Control> controls = kTapControls[t];
        all[t] = {{
            {.name = text(kTexts[t].box), .caption = "", .controls = controls.first(5)},
            {.name = text(kTexts[t].panBox), .caption = "PAN", .controls = controls.subspan(5)},
        }};
    }
    return all;
}();

constexpr auto kTabs = [] {
    std::array<Tab, kTaps + 3> all{};
    all[0] = blocks::kPlainEqTab;
    all[1] = {.caption = "DELAY", .onOff = "MultiTapDelay_RadioGroup", .boxes = kFeedbackDelayBoxes};
    for (std::size_t t = 0; t < kTaps; ++t)
        all[t + 2] = {.caption = text(kTexts[t].tab), .boxes = kTapBoxes[t], .banner = text(kTexts[t].banner)};
    all[kTaps + 2] = blocks::kMasterTab;
    return all;
}();

constexpr WindowTable kTable = {
    .algorithmType = 20, .className = "TMultiTapDelayForm", .caption = "MULTI TAP DELAY", .tabs = kTabs,
    .okButton = "OK",
};
}  // namespace

const WindowTable& multiTapDelayTable() { return kTable; }

}  // namespace kq7::forms

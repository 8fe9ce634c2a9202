// The four RSS windows (AlgorithmType 14 to 17): 4-band EQ, one effect placed in space,
// master. 2CH RSS and REVERB RSS have no tempo, DELAY RSS and CHORUS RSS do.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using lists::Item;
using R = DisplayRule;
using enum Kind;

// "L 180" .. "L 6", "0", "R 6" .. "R 180" in steps of 6 degrees.
constexpr Item kAzimuths[] = {
    "L 180", "L 174", "L 168", "L 162", "L 156", "L 150", "L 144", "L 138", "L 132", "L 126",
    "L 120", "L 114", "L 108", "L 102", "L 96",  "L 90",  "L 84",  "L 78",  "L 72",  "L 66",
    "L 60",  "L 54",  "L 48",  "L 42",  "L 36",  "L 30",  "L 24",  "L 18",  "L 12",  "L 6",
    "0",
    "R 6",   "R 12",  "R 18",  "R 24",  "R 30",  "R 36",  "R 42",  "R 48",  "R 54",  "R 60",
    "R 66",  "R 72",  "R 78",  "R 84",  "R 90",  "R 96",  "R 102", "R 108", "R 114", "R 120",
    "R 126", "R 132", "R 138", "R 144", "R 150", "R 156", "R 162", "R 168", "R 174", "R 180",
};
constexpr Item kElevations[] = {"-54", "-36", "-18", "0", "+18", "+36", "+54"};

// clang-format off
// 2CH RSS: both sources start straight ahead, the middle items of their lists.
constexpr Control kRss2ch[] = {
    {.name = "R2P_AZ_L", .caption = "AZIMUTH [L] :",   .kind = Combo, .def = 30, .items = kAzimuths},
    {.name = "R2P_EL_L", .caption = "ELEVATION [L] :", .kind = Combo, .def = 3,  .items = kElevations},
    {.name = "R2P_AZ_R", .caption = "AZIMUTH [R] :",   .kind = Combo, .def = 30, .items = kAzimuths, .newRow = true},
    {.name = "R2P_EL_R", .caption = "ELEVATION [R] :", .kind = Combo, .def = 3,  .items = kElevations},
};
constexpr GroupBox kRss2chBoxes[] = {{.name = "GroupBox1", .caption = "RSS (2ch) PROCESSOR", .controls = kRss2ch}};
constexpr Tab kRss2chTabs[] = {
    blocks::kPlainEqTab,
    {.caption = "RSS 2ch Pro...", .onOff = "RSS2ch_RadioGroup", .boxes = kRss2chBoxes},
    blocks::kMasterLevelTab,
};


// DELAY RSS: the 3TAP delay reaching 2800 msec, with a direct level and the RSS switch.
constexpr auto kDelayRss = joined(
    replaced(blocks::k3TapDelay,
             {{.name = "D3_DT_Bar", .caption = "DELAY TIME", .min = -140, .rule = R::NegTimes20, .unit = "msec"}}),
    std::to_array<Control>({
        {.name = "D3_DL_Bar", .caption = "DIR LEVEL"},
        {.name = "D3_RS", .caption = "RSS SWITCH", .kind = Radio, .items = lists::kOffOn},
    }));
constexpr GroupBox kDelayRssBoxes[] = {{.name = "D3_GroupBox", .caption = "3TAP DELAY", .controls = kDelayRss}};
constexpr Tab kDelayRssTabs[] = {
    blocks::kPlainEqTab,
    {.caption = "DELAY", .onOff = "Delay_RadioGroup", .boxes = kDelayRssBoxes},
    blocks::kMasterTab,
};

constexpr auto kChorusRss = joined(blocks::kStereoChorus, std::to_array<Control>({
    {.name = "Chorus_RS", .caption = "RSS SWITCH", .kind = Radio, .items = lists::kOffOn},
}));
constexpr GroupBox kChorusRssBoxes[] = {
    {.name = "Chorus_GroupBox", .caption = "STEREO CHORUS", .controls = kChorusRss},
};
constexpr Tab kChorusRssTabs[] = {
    blocks::kPlainEqTab,
    {.caption = "CHORUS", .onOff = "Chorus_RadioGroup", .boxes = kChorusRssBoxes},
    blocks::kMasterTab,
};

constexpr auto kReverbRss = joined(blocks::kTypeSizeReverb, std::to_array<Control>({
    {.name = "Reverb_RS", .caption = "RSS SWITCH", .kind = Radio, .items = lists::kOffOn},
}));
constexpr GroupBox kReverbRssBoxes[] = {
    {.name = "Reverb_GroupBox", .caption = "REVERB", .controls = kReverbRss},
    blocks::kReverbBalanceBoxes[0],
};
constexpr Tab kReverbRssTabs[] = {
    blocks::kPlainEqTab,
    {.caption = "REVERB", .onOff = "Reverb_RadioGroup", .boxes = kReverbRssBoxes},
    blocks::kMasterLevelTab,
};

constexpr WindowTable kRss2chTable = {
    .algorithmType = 14, .className = "TRss2chForm", .caption = "2CH RSS", .tabs = kRss2chTabs, .okButton = "OK"};
constexpr WindowTable kDelayRssTable = {
    .algorithmType = 15, .className = "TDelayRssForm", .caption = "DELAY RSS", .tabs = kDelayRssTabs,
    .okButton = "OK"};
constexpr WindowTable kChorusRssTable = {
    .algorithmType = 16, .className = "TChorusRssForm", .caption = "CHORUS RSS", .tabs = kChorusRssTabs,
    .okButton = "OK"};
constexpr WindowTable kReverbRssTable = {
    .algorithmType = 17, .className = "TReverbRssForm", .caption = "REVERB RSS", .tabs = kReverbRssTabs,
    .okButton = "OK"};
// clang-format on
}  // namespace

const WindowTable& rss2chTable() { return kRss2chTable; }
const WindowTable& delayRssTable() { return kDelayRssTable; }
const WindowTable& chorusRssTable() { return kChorusRssTable; }
const WindowTable& reverbRssTable() { return kReverbRssTable; }

}  // namespace kq7::forms

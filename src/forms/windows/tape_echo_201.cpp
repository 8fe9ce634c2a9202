// TAPE ECHO 201 (AlgorithmType 21): a tape echo with three playback heads, each panned by
// a bar with a box for either side; master without tempo.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using lists::Item;
using R = DisplayRule;
using enum Kind;

// Seven MODE strings for the TE201_Mode combo, shown as written.
constexpr Item kModes[] = {"1", "2", "3", "4", "5", "6", "7"};

// clang-format off
constexpr Control kEcho[] = {
    {.name = "TE201_Mode",   .caption = "MODE :", .kind = Combo, .items = kModes},
    {.name = "TE201_RR_Bar", .caption = "Repeat Rate"},
    {.name = "TE201_In_Bar", .caption = "Intensity"},
    {.name = "TE201_TB_Bar", .caption = "Tone Bass",   .max = 100},
    {.name = "TE201_TT_Bar", .caption = "Tone Treble", .max = 100},
    {.name = "TE201_TD_Bar", .caption = "Tape Dist"},
    {.name = "TE201_WR_Bar", .caption = "WOW Rate"},
    {.name = "TE201_WD_Bar", .caption = "WOW Depth"},
    {.name = "TE201_FL_Bar", .caption = "FX LEVEL"},
    {.name = "TE201_DL_Bar", .caption = "DIR LEVEL"},
};
// A pan head: the L box shows 100 - p, the R box p.
constexpr Control kHeadS[] = {{.name = "TE201_PHS_Bar", .min = 0, .max = 100, .rule = R::HundredMinus,
    .valueBox = "TE201_PHS_L_Edit", .secondBox = "TE201_PHS_R_Edit", .secondRule = R::Pos, .scaleTop = "L", .scaleBottom = "R"}};
// The M head follows kHeadS: with the bar at 30 the L box shows 100 - 30 = 70 (HundredMinus) and
// the R box 30 (Pos).
constexpr Control kHeadM[] = {{.name = "TE201_PHM_Bar", .min = 0, .max = 100, .rule = R::HundredMinus,
    .valueBox = "TE201_PHM_L_Edit", .secondBox = "TE201_PHM_R_Edit", .secondRule = R::Pos, .scaleTop = "L", .scaleBottom = "R"}};
// The L head repeats the same pattern; only the bar and box names change.
constexpr Control kHeadL[] = {{.name = "TE201_PHL_Bar", .min = 0, .max = 100, .rule = R::HundredMinus,
    .valueBox = "TE201_PHL_L_Edit", .secondBox = "TE201_PHL_R_Edit", .secondRule = R::Pos, .scaleTop = "L", .scaleBottom = "R"}};

// The three pan head boxes name GroupBox1 in .in, so they sit inside the echo box in the order S,
// M, L, although their names run 3, 2, 4.
constexpr GroupBox kEchoBoxes[] = {
    {.name = "GroupBox1", .caption = "TAPE ECHO 201", .controls = kEcho},
    {.name = "GroupBox3", .caption = "PAN HEAD S", .controls = kHeadS, .in = "GroupBox1"},
    {.name = "GroupBox2", .caption = "PAN HEAD M", .controls = kHeadM, .in = "GroupBox1"},
    {.name = "GroupBox4", .caption = "PAN HEAD L", .controls = kHeadL, .in = "GroupBox1"},
};

// Only the echo and the master level tabs: this window has no EQ tab.
constexpr Tab kTabs[] = {
    {.caption = "TAPE ECHO201", .onOff = "TE201_RadioGroup", .boxes = kEchoBoxes},
    blocks::kMasterLevelTab,
};

// Besides okButton, this table sets startupGauge, which no other table in these files sets.
constexpr WindowTable kTable = {
    .algorithmType = 21, .className = "TTapeEcho201Form", .caption = "TAPE ECHO201", .tabs = kTabs,
    .okButton = "OK", .startupGauge = 20,
};
// clang-format on
}  // namespace

// Returns a reference to the file-local constexpr table.
const WindowTable& tapeEcho201Table() { return kTable; }

}  // namespace kq7::forms

// SPACE CHORUS (AlgorithmType 23): the chorus, a 4-band EQ and a master without tempo.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using lists::Item;
using enum Kind;

// The seven MODE items are local to this window and shown as written, paired entries included;
// INPUT and DIRECT SWITCH take their items from the shared lists instead.
constexpr Item kModes[] = {"1", "2", "3", "4", "1+4", "2+4", "3+4"};

// clang-format off
constexpr Control kSpaceChorus[] = {
    {.name = "SC_IN",     .caption = "INPUT",         .kind = Radio, .items = lists::kChorusModes},
    {.name = "SC_DS",     .caption = "DIRECT SWITCH", .kind = Radio, .items = lists::kOffOn},
    {.name = "SC_Mode",   .caption = "MODE",          .kind = Radio, .items = kModes, .newRow = true},
    {.name = "SC_FL_Bar", .caption = "FX LEVEL"},
};
constexpr GroupBox kSpaceChorusBoxes[] = {{.name = "GroupBox1", .caption = "SPACE CHORUS", .controls = kSpaceChorus}};
// The effect tab comes before the EQ here, and the master is blocks::kMasterLevelTab rather than
// the blocks::kMasterTab that the tempo windows use.
constexpr Tab kTabs[] = {
    {.caption = "SPACE CHORUS", .onOff = "SC_RadioGroup", .boxes = kSpaceChorusBoxes},
    blocks::kPlainEqTab,
    blocks::kMasterLevelTab,
};
// This table sets okButton, which none of the stereo delay or stereo multi tables set.
constexpr WindowTable kTable = {.algorithmType = 23, .className = "TSpaceChorusForm", .caption = "SPACE CHORUS",
                                .tabs = kTabs, .okButton = "OK"};
// clang-format on
}  // namespace

// Returns a reference to the file-local constexpr table, so every caller shares one object.
const WindowTable& spaceChorusTable() { return kTable; }

}  // namespace kq7::forms

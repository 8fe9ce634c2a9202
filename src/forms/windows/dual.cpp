// The dual-effect windows (AlgorithmType 32 to 35): one effect on the left channel and one
// on the right, each with its own 4-band EQ; the right channel's controls live in the
// second half of the store. The left EQ, right EQ and left reverb are the shared blocks
// renamed; the delays are the DELAY window's, reaching 1800 msec.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using R = DisplayRule;
using enum Kind;
using Renames = std::pair<std::string_view, std::string_view>;

// clang-format off
constexpr Renames kEqLeft[] = {
    {"EQ_Low_Eq_Bar", "EQ_L_Low_Eq_Bar"},         {"EQ_Low_Mid_Eq_Bar", "EQ_L_Low_Mid_Eq_Bar"},
    {"EQ_Lo_Md_F_ComBox", "EQ_L_Lo_Md_F_ComBox"}, {"EQ_Low_Mid_Q_ComBox", "EQ_L_Low_Mid_Q_ComBox"},
    {"EQ_Hi_Mid_Eq_Bar", "EQ_L_Hi_Mid_Eq_Bar"},   {"EQ_Hi_Md_F_ComBox", "EQ_L_Hi_Md_F_ComBox"},
    {"EQ_Hi_Mid_Q_ComBox", "EQ_L_Hi_Mid_Q_ComBox"}, {"EQ_High_Eq_Bar", "EQ_L_High_Eq_Bar"},
    {"EQ_Level_Bar", "EQ_L_Level_Bar"},
};
constexpr Renames kEqRight[] = {
    {"EQ_Low_Eq_Bar", "EQ_R_Low_Eq_Bar"},         {"EQ_Low_Mid_Eq_Bar", "EQ_R_Low_Mid_Eq_Bar"},
    {"EQ_Lo_Md_F_ComBox", "EQ_R_Lo_Md_F_ComBox"}, {"EQ_Low_Mid_Q_ComBox", "EQ_R_Low_Mid_Q_ComBox"},
    {"EQ_Hi_Mid_Eq_Bar", "EQ_R_Hi_Mid_Eq_Bar"},   {"EQ_Hi_Md_F_ComBox", "EQ_R_Hi_Md_F_ComBox"},
    {"EQ_Hi_Mid_Q_ComBox", "EQ_R_Hi_Mid_Q_ComBox"}, {"EQ_High_Eq_Bar", "EQ_R_High_Eq_Bar"},
    {"EQ_Level_Bar", "EQ_R_Level_Bar"},
};
// The left EQ starts from the shared blocks::kEq block. Each pair in kEqLeft gives a shared
// control name and the name it takes in the left EQ tab.
constexpr auto kEqL = renamed(blocks::kEq, kEqLeft);
// The right EQ starts from the same blocks::kEq block. Only the pair list differs, so kEqLeft and
// kEqRight should name the same nine controls. Otherwise the two EQ tabs stop matching.
constexpr auto kEqR = renamed(blocks::kEq, kEqRight);
// The left EQ box is GroupBox2 and the right EQ box (below) is GroupBox1. The box names do not
// follow the left-then-right tab order.
constexpr GroupBox kEqLBoxes[] = {{.name = "GroupBox2", .caption = "4BAND EQ", .controls = kEqL}};
constexpr GroupBox kEqRBoxes[] = {{.name = "GroupBox1", .caption = "4BAND EQ", .controls = kEqR}};
// Each EQ tab has its own on/off radio group, EQ_L_RadioGroup or EQ_R_RadioGroup. This lets the
// left and right EQ be switched separately.
constexpr Tab kEqLTab = {.caption = "EQ Lch", .onOff = "EQ_L_RadioGroup", .boxes = kEqLBoxes};
constexpr Tab kEqRTab = {.caption = "EQ Rch", .onOff = "EQ_R_RadioGroup", .boxes = kEqRBoxes};

// REVERB + REVERB's left reverb: the large reverb with type and size.
constexpr Renames kReverbLeft[] = {
    {"Reverb_Type", "Reverb_L_Type"},             {"Reverb_Size_Bar", "Reverb_L_Size_Bar"},
    {"Reverb_RTime_Bar", "Reverb_L_RTime_Bar"},   {"Reverb_PreDelay_Bar", "Reverb_L_PreDelay_Bar"},
    {"Reverb_Density_Bar", "Reverb_L_Density_Bar"}, {"Reverb_ERL_Bar", "Reverb_L_ERL_Bar"},
    {"Reverb_EL_Bar", "Reverb_L_EL_Bar"},         {"Reverb_LDF", "Reverb_L_LDF"},
    {"Reverb_LDG", "Reverb_L_LDG"},               {"Reverb_HDF", "Reverb_L_HDF"},
    {"Reverb_HDG", "Reverb_L_HDG"},               {"Reverb_HCF", "Reverb_L_HCF"},
};
// The balance pair comes from blocks::kReverbBalance, a separate shared block from the reverb. For
// that reason it gets its own rename list rather than entries in kReverbLeft.
constexpr Renames kBalanceLeft[] = {
    {"Reverb_BA_Dir_Bar", "Reverb_L_BA_Dir_Bar"}, {"Reverb_BA_Fx_Bar", "Reverb_L_BA_Fx_Bar"},
};
// The left reverb is the shared type-and-size reverb with its twelve controls given L_ names. The
// right reverb, by contrast, is written out in full below.
constexpr auto kReverbL = renamed(blocks::kTypeSizeReverb, kReverbLeft);
constexpr auto kBalanceL = renamed(blocks::kReverbBalance, kBalanceLeft);
// The REVERB box and the BALANCE box sit together on the left reverb tab, in that order.
constexpr GroupBox kReverbLBoxes[] = {
    {.name = "Reverb_GroupBox", .caption = "REVERB",  .controls = kReverbL},
    {.name = "GroupBox3",       .caption = "BALANCE", .controls = kBalanceL},
};
constexpr Tab kReverbLTab = {.caption = "REVERB Lch", .onOff = "Reverb_L_RadioGroup", .boxes = kReverbLBoxes};

// The right reverb: five types up to 10 sec.
constexpr Control kReverbR[] = {
    {.name = "Reverb_R_Type",         .caption = "TYPE", .kind = Radio, .items = lists::kReverbTypes, .columns = 3},
    {.name = "Reverb_R_RTime_Bar",    .caption = "REVERB TIME", .def = -1, .rule = R::NegTenthMin, .unit = "sec"},
    {.name = "Reverb_R_PreDelay_Bar", .caption = "PRE DELAY", .unit = "msec"},
    {.name = "Reverb_R_Density_Bar",  .caption = "DENSITY", .min = -10},
    {.name = "Reverb_R_FxLevel_Bar",  .caption = "EFFECT LEVEL"},
    {.name = "Reverb_R_HighCut",      .caption = "HIGH CUT :", .kind = Combo, .items = lists::kHighCut, .newRow = true},
    {.name = "Reverb_R_LowCut",       .caption = "LOW CUT :",  .kind = Combo, .items = lists::kLowCutWithFlat},
};
// DIR and FX each name the other as partner under Behaviour::BalancePair. Renaming either control
// means changing the partner field of the other. DIR starts at -100 and disabled.
constexpr Control kBalanceR[] = {
    {.name = "Reverb_R_BA_Dir_Bar", .caption = "DIR", .def = -100, .behaviour = Behaviour::BalancePair,
     .partner = "Reverb_R_BA_Fx_Bar", .disabled = true},
    {.name = "Reverb_R_BA_Fx_Bar",  .caption = "FX", .behaviour = Behaviour::BalancePair,
     .partner = "Reverb_R_BA_Dir_Bar"},
};
// GroupBox4 and GroupBox5 continue the numbering after GroupBox1 to GroupBox3. This keeps the
// right reverb's box names apart from the EQ and left-balance boxes that share a window with it.
constexpr GroupBox kReverbRBoxes[] = {
    {.name = "GroupBox4", .caption = "REVERB",  .controls = kReverbR},
    {.name = "GroupBox5", .caption = "BALANCE", .controls = kBalanceR},
};
// This one right-reverb tab is shared by the REVERB + REVERB, CHORUS + REVERB and DELAY + REVERB
// windows.
constexpr Tab kReverbRTab = {.caption = "REVERB Rch", .onOff = "Reverb_R_RadioGroup", .boxes = kReverbRBoxes};

// The chorus is blocks::kStereoChorus passed to replaced with three controls: MODE, DIRECT SWITCH
// and FX LEVEL. All other chorus controls come from the shared block.
constexpr auto kChorus = replaced(blocks::kStereoChorus, {
    {.name = "Chorus_Mode",        .caption = "MODE", .kind = Radio, .items = lists::kChorusModes},
    {.name = "Chorus_DS",          .caption = "DIRECT SWITCH", .kind = Radio, .items = lists::kOffOn},
    {.name = "Chorus_EFLevel_Bar", .caption = "FX LEVEL"},
});
constexpr GroupBox kChorusBoxes[] = {{.name = "Chorus_GroupBox", .caption = "CHORUS", .controls = kChorus}};
// The left and right chorus tabs share the same boxes and the same Chorus_RadioGroup, so their
// controls carry identical names. No table here holds both tabs, so no window gets two controls of
// one name.
constexpr Tab kChorusLTab = {.caption = "CHORUS Lch", .onOff = "Chorus_RadioGroup", .boxes = kChorusBoxes};
constexpr Tab kChorusRTab = {.caption = "CHORUS Rch", .onOff = "Chorus_RadioGroup", .boxes = kChorusBoxes};

// Only the delay-time bar of each delay type is passed to replaced. Here its min is -90 with rule
// NegTimes20 and unit msec. This bar sets the 1800 msec reach, where the DELAY window's shared
// block reaches 2800.
constexpr auto kSingle = replaced(blocks::kDirectSingleDelay, {
    {.name = "DS_DelayTime_Bar", .caption = "DELAY TIME", .min = -90, .rule = R::NegTimes20, .unit = "msec"}});
// The 3TAP delay gets the same delay-time bar as SINGLE, under its own name D3_DT_Bar, so both
// delay types reach the same length.
constexpr auto k3Tap = replaced(blocks::kDirect3TapDelay, {
    {.name = "D3_DT_Bar", .caption = "DELAY TIME", .min = -90, .rule = R::NegTimes20, .unit = "msec"}});
// The box names, variants 0 and 1, and widths 610 and 880 are those of the DELAY window. Only the
// control lists differ.
constexpr GroupBox kDelayBoxes[] = {
    {.name = "DS_GroupBox", .caption = "SINGLE", .controls = kSingle, .variant = 0, .width = 610},
    {.name = "D3_GroupBox", .caption = "3TAP",   .controls = k3Tap,   .variant = 1, .width = 880},
};
// The on/off group, type combo, type list and switch are the DELAY window's. The delay always sits
// on the left channel, in both DELAY + REVERB and DELAY + CHORUS.
constexpr Tab kDelayLTab = {.caption = "DELAY Lch", .onOff = "Delay_RadioGroup", .typeCombo = "EffectType_Select_2",
                            .types = lists::kSingle3Tap, .typeSwitch = TypeSwitch::Variants, .boxes = kDelayBoxes};

// Each dual window has five tabs in a fixed order: left EQ, right EQ, left effect, right effect,
// master. Only REVERB + REVERB uses kMasterLevelTab; the other three use kMasterTab.
constexpr Tab kReverbReverbTabs[] = {kEqLTab, kEqRTab, kReverbLTab, kReverbRTab, blocks::kMasterLevelTab};
constexpr Tab kChorusReverbTabs[] = {kEqLTab, kEqRTab, kChorusLTab, kReverbRTab, blocks::kMasterTab};
constexpr Tab kDelayReverbTabs[] = {kEqLTab, kEqRTab, kDelayLTab, kReverbRTab, blocks::kMasterTab};
// DELAY + CHORUS puts the chorus on the right, through kChorusRTab.
constexpr Tab kDelayChorusTabs[] = {kEqLTab, kEqRTab, kDelayLTab, kChorusRTab, blocks::kMasterTab};

// The four algorithm types run 32 to 35 in the same order as the four tab lists above.
constexpr WindowTable kReverbReverbTable = {.algorithmType = 32, .className = "TReverbReverbForm",
    .caption = "REVERB + REVERB", .tabs = kReverbReverbTabs, .okButton = "OK"};
constexpr WindowTable kChorusReverbTable = {.algorithmType = 33, .className = "TChorusReverbForm",
    .caption = "CHORUS + REVERB", .tabs = kChorusReverbTabs, .okButton = "OK"};
constexpr WindowTable kDelayReverbTable = {.algorithmType = 34, .className = "TDelayReverbForm",
    .caption = "DELAY + REVREB", .tabs = kDelayReverbTabs, .okButton = "OK"};
constexpr WindowTable kDelayChorusTable = {.algorithmType = 35, .className = "TDelayChorusForm",
    .caption = "DELAY + CHORUS", .tabs = kDelayChorusTabs, .okButton = "OK"};
// clang-format on
}  // namespace

// Each accessor returns a reference to a namespace-scope constexpr table. Such a table has static
// storage, so the reference stays valid for the whole run.
const WindowTable& reverbReverbTable() { return kReverbReverbTable; }
const WindowTable& chorusReverbTable() { return kChorusReverbTable; }
const WindowTable& delayReverbTable() { return kDelayReverbTable; }
const WindowTable& delayChorusTable() { return kDelayChorusTable; }

}  // namespace kq7::forms

/*
 * Holds the static slot maps for each of the 36 algorithm types and for the NUMBER U/D setting,
 * each pairing a ParameterStore slot with the control name that reads and writes it. Slot numbers
 * within a map need not be contiguous. The R-side entries of REVERB REVERB, CHORUS REVERB, DELAY
 * REVERB and DELAY CHORUS sit at 256..275, so they fall in the store's second half. The MIC
 * SIMULATOR OUT entries at 2 and 102 carry a second name, which is shown when the IN slot just
 * before them (1 or 101) holds 3.
 */
#include "model/slot_maps.h"

#include <array>

namespace kq7::model {

namespace {
// clang-format off
// GUITAR MULTI 1
constexpr SlotEntry kGuitarMulti1Slots[] = {
    {0, "Comp_Limi_RadioGroup"}, {1, "EffectType_Select_1"}, {2, "Sustain_Threshold_Bar"},
    {3, "Attack_Release_Bar"}, {4, "Tone_Bar"}, {5, "Comp_Limi_Level_Bar"}, {6, "WAH_RadioGroup"},
    {7, "EffectType_Select_2"}, {8, "WAH_Pedal_Wah_Pedal_Bar"}, {9, "WAH_Pedal_Wah_Level_Bar"},
    {10, "WAH_Auto_Wah_Sens_Bar"}, {11, "WAH_Auto_Wah_Freq_Bar"}, {12, "WAH_Auto_Wah_Peak_Bar"},
    {13, "WAH_Auto_Wah_Rate_Bar"}, {14, "WAH_Auto_Wah_Depth_Bar"}, {15, "WAH_Auto_Wah_Level_Bar"},
    {16, "WAH_Auto_Wah_Mode"}, {17, "WAH_Auto_Wah_Polarity"}, {18, "WAH_Auto_Wah_BPM"},
    {19, "AMP_RadioGroup"}, {20, "EffectType_Select_3"}, {21, "AMP_Position"},
    {22, "AMP_Volume_Bar"}, {23, "AMP_Bass_Bar"}, {24, "AMP_Middle_Bar"}, {25, "AMP_Treble_Bar"},
    {26, "AMP_Presence_Bar"}, {27, "AMP_Master_Bar"}, {28, "AMP_MicLevel_Bar"},
    {29, "AMP_DirectLevel_Bar"}, {30, "AMP_Bright"}, {31, "AMP_Gain"}, {32, "AMP_MicSetting"},
    {33, "EQ_RadioGroup"}, {34, "EQ_Low_Eq_Bar"}, {35, "EQ_High_Eq_Bar"}, {36, "EQ_Level_Bar"},
    {37, "EQ_Low_Mid_Eq_Bar"}, {38, "EQ_Hi_Mid_Eq_Bar"}, {39, "EQ_Lo_Md_F_ComBox"},
    {40, "EQ_Hi_Md_F_ComBox"}, {41, "EQ_Low_Mid_Q_ComBox"}, {42, "EQ_Hi_Mid_Q_ComBox"},
    {43, "NSSup_RadioGroup"}, {44, "NSSup_Threshold_Bar"}, {45, "NSSup_Release_Bar"},
    {46, "Mod_RadioGroup"}, {47, "EffectType_Select_4"}, {48, "MOD_Position"},
    {49, "MOD_Harmonist_Voice"}, {50, "MOD_Harmonist_Mode1"}, {51, "MOD_Harmonist_Mode2"},
    {52, "MOD_Harmonist_Key"}, {53, "MOD_Harmonist_Harmony1"}, {54, "MOD_Harmonist_Harmony2"},
    {55, "MOD_Harmonist_PreDelay1_ComboBox"}, {56, "MOD_Harmonist_PreDelay2_ComboBox"},
    {57, "MOD_Harmonist_Pitch1_Bar"}, {58, "MOD_Harmonist_Pitch2_Bar"},
    {59, "MOD_Harmonist_Fine1_Bar"}, {60, "MOD_Harmonist_Fine2_Bar"},
    {61, "MOD_Harmonist_PreDelay1_Bar"}, {62, "MOD_Harmonist_PreDelay2_Bar"},
    {63, "MOD_Harmonist_Level1_Bar"}, {64, "MOD_Harmonist_Level2_Bar"},
    {65, "MOD_Harmonist_FeedBack_Bar"}, {66, "MOD_Harmonist_DirLevel_Bar"},
    {67, "MOD_Flanger_Rate_Bar"}, {68, "MOD_Flanger_Depth_Bar"}, {69, "MOD_Flanger_Manual_Bar"},
    {70, "MOD_Flanger_Resonance_Bar"}, {71, "MOD_Flanger_Separate_Bar"},
    {72, "MOD_Flanger_Level_Bar"}, {73, "MOD_Flanger_Rate_BPM"}, {74, "MOD_Phaser_Type"},
    {75, "MOD_Phaser_Rate_BPM"}, {76, "MOD_Phaser_Rate_Bar"}, {77, "MOD_Phaser_Depth_Bar"},
    {78, "MOD_Phaser_Manual_Bar"}, {79, "MOD_Phaser_Step_Bar"}, {80, "MOD_Phaser_Level_Bar"},
    {81, "MOD_SubEq_LowEq_Bar"}, {82, "MOD_SubEq_HighEq_Bar"}, {83, "MOD_SubEq_Level_Bar"},
    {84, "MOD_SubEq_LowMidEq_Bar"}, {85, "MOD_SubEq_HiMidEq_Bar"}, {86, "MOD_SubEq_LoMdF"},
    {87, "MOD_SubEq_LowMidQ"}, {88, "MOD_SubEq_HiMdF"}, {89, "MOD_SubEq_HiMidQ"},
    {90, "MOD_2CE_Xover"}, {91, "MOD_2CE_LowRate_BPM"}, {92, "MOD_2CE_HighRate_BPM"},
    {93, "MOD_2CE_LowRate_Bar"}, {94, "MOD_2CE_LowDepth_Bar"}, {95, "MOD_2CE_LowPreDelay_Bar"},
    {96, "MOD_2CE_LowLevel_Bar"}, {97, "MOD_2CE_HighRate_Bar"}, {98, "MOD_2CE_HighDepth_Bar"},
    {99, "MOD_2CE_HighPreDelay_Bar"}, {100, "MOD_2CE_HighLevel_Bar"},
    {101, "MOD_SDD_DelayTime_Bar"}, {102, "MOD_SDD_FeedBack_Bar"}, {103, "MOD_SDD_FxLevel_Bar"},
    {104, "MOD_SDD_DelayTime_BPM"}, {105, "MOD_HU_Mode"}, {106, "MOD_HU_Vowel1"},
    {107, "MOD_HU_Vowel2"}, {108, "MOD_HU_Rate_BPM"}, {109, "MOD_HU_Sens_Bar"},
    {110, "MOD_HU_Rate_Bar"}, {111, "MOD_HU_Depth_Bar"}, {112, "MOD_HU_Manual_Bar"},
    {113, "MOD_HU_Level_Bar"}, {114, "MOD_VB_Trigger"}, {115, "MOD_VB_Rate_BPM"},
    {116, "MOD_VB_Rate_Bar"}, {117, "MOD_VB_Depth_Bar"}, {118, "MOD_VB_RiseTime_Bar"},
    {119, "MOD_SYN_Wave"}, {120, "MOD_SYN_Chromatic"}, {121, "MOD_SYN_OctShift"},
    {122, "MOD_SYN_Hold"}, {123, "MOD_SYN_Sens_UpDown"}, {124, "MOD_SYN_PRate_UpDown"},
    {125, "MOD_SYN_PDepth_UpDown"}, {126, "MOD_SYN_Cutoff_UpDown"},
    {127, "MOD_SYN_Resonance_UpDown"}, {128, "MOD_SYN_FSens_UpDown"},
    {129, "MOD_SYN_FDecay_UpDown"}, {130, "MOD_SYN_FDepth_UpDown"}, {131, "MOD_SYN_Attack_UpDown"},
    {132, "MOD_SYN_Release_UpDown"}, {133, "MOD_SYN_Velocity_UpDown"},
    {134, "MOD_SYN_SynLevel_UpDown"}, {135, "MOD_SYN_DirLevel_UpDown"}, {136, "MOD_RM_Freq_Bar"},
    {137, "MOD_RM_FxLevel_Bar"}, {138, "MOD_RM_DirLevel_Bar"}, {139, "MOD_RM_MOD"},
    {140, "MOD_SL_Pattern"}, {141, "MOD_SL_Rate_BPM"}, {142, "MOD_SL_Rate_Bar"},
    {143, "MOD_SL_TSens_Bar"}, {144, "Delay_RadioGroup"}, {145, "Delay_DelayTime_Bar"},
    {146, "Delay_FineTime_Bar"}, {147, "Delay_TapTime_Bar"}, {148, "Delay_FeedBack_Bar"},
    {149, "Delay_FxLevel_Bar"}, {150, "Delay_Type"}, {151, "Delay_HighCut"},
    {152, "Delay_DelayTime_BPM"}, {153, "Chorus_RadioGroup"}, {154, "Chorus_Rate_Bar"},
    {155, "Chorus_Depth_Bar"}, {156, "Chorus_PreDelay_Bar"}, {157, "Chorus_FxLevel_Bar"},
    {158, "Chorus_Mode"}, {159, "Chorus_HighCut"}, {160, "Chorus_Rate_BPM"},
    {161, "Reverb_RadioGroup"}, {162, "Reverb_Type"}, {163, "Reverb_LowCut"},
    {164, "Reverb_HighCut"}, {165, "Reverb_RTime_Bar"}, {166, "Reverb_PreDelay_Bar"},
    {167, "Reverb_Density_Bar"}, {168, "Reverb_FxLevel_Bar"}, {169, "Master_Level_Bar"},
    {170, "Master_BPM_Bar"}, {171, "Master_FV_Bar"}, {172, "Rate_CheckBox"},
    {173, "MOD_Harmonist_PreDelay1_CheckBox"}, {174, "MOD_Harmonist_PreDelay2_CheckBox"},
    {175, "MOD_Flanger_Rate_CheckBox"}, {176, "MOD_Phaser_Rate_CheckBox"},
    {177, "MOD_2CE_LowRate_CheckBox"}, {178, "MOD_2CE_HighRate_CheckBox"},
    {179, "MOD_SDD_DelayTime_CheckBox"}, {180, "MOD_HU_Rate_CheckBox"},
    {181, "MOD_VB_Rate_CheckBox"}, {182, "MOD_SYN_Attack_CheckBox"}, {183, "MOD_SL_Rate_CheckBox"},
    {184, "Delay_DelayTime_CheckBox"}, {185, "Chorus_Rate_CheckBox"},
    {186, "Master_BPM_Midi_CheckBox"}, {187, "Master_BPM_Global_CheckBox"},
    {188, "MOD_Phaser_Resonance_Bar"},
};

// GUITAR MULTI 2
constexpr SlotEntry kGuitarMulti2Slots[] = {
    {0, "Comp_Limi_RadioGroup"}, {1, "EffectType_Select_1"}, {2, "Sustain_Threshold_Bar"},
    {3, "Attack_Release_Bar"}, {4, "Tone_Bar"}, {5, "Comp_Limi_Level_Bar"}, {6, "SFX_RadioGroup"},
    {7, "EffectType_Select_2"}, {8, "SFX_Position"}, {9, "SFX_AC_Top_Bar"},
    {10, "SFX_AC_Body_Bar"}, {11, "SFX_AC_Level_Bar"}, {12, "SFX_BS_FxLevel_Bar"},
    {13, "SFX_BS_DirLevel_Bar"}, {14, "SFX_BS_Character"}, {15, "SFX_SG_RiseTime_Bar"},
    {16, "SFX_SG_Sens_Bar"}, {17, "SFX_FB_Mode"}, {18, "SFX_FB_RiseTime_Bar"},
    {19, "SFX_FB_RiseTimeD_Bar"}, {20, "SFX_FB_FBLevel_Bar"}, {21, "SFX_FB_FBLevelD_Bar"},
    {22, "SFX_FB_VibRate_Bar"}, {23, "SFX_FB_VibDepth_Bar"}, {24, "SFX_FB_FBDepth_Bar"},
    {25, "SFX_FB_FBTone"}, {26, "SFX_PIC_Type"}, {27, "SFX_PIC_Tone_Bar"},
    {28, "SFX_PIC_Level_Bar"}, {29, "SFX_TR_Mode"}, {30, "SFX_TR_WS_Bar"}, {31, "SFX_TR_Rate_Bar"},
    {32, "SFX_TR_Depth_Bar"}, {33, "SFX_TR_Rate_BPM"}, {34, "AMP_RadioGroup"},
    {35, "EffectType_Select_3"}, {36, "AMP_Position"}, {37, "AMP_Volume_Bar"},
    {38, "AMP_Bass_Bar"}, {39, "AMP_Middle_Bar"}, {40, "AMP_Treble_Bar"}, {41, "AMP_Presence_Bar"},
    {42, "AMP_Master_Bar"}, {43, "AMP_MicLevel_Bar"}, {44, "AMP_DirectLevel_Bar"},
    {45, "AMP_Bright"}, {46, "AMP_Gain"}, {47, "AMP_MicSetting"}, {48, "WAH_RadioGroup"},
    {49, "EffectType_Select_4"}, {50, "WAH_Pedal_Wah_Pedal_Bar"}, {51, "WAH_Pedal_Wah_Level_Bar"},
    {52, "WAH_Auto_Wah_Sens_Bar"}, {53, "WAH_Auto_Wah_Freq_Bar"}, {54, "WAH_Auto_Wah_Peak_Bar"},
    {55, "WAH_Auto_Wah_Rate_Bar"}, {56, "WAH_Auto_Wah_Depth_Bar"}, {57, "WAH_Auto_Wah_Level_Bar"},
    {58, "WAH_Auto_Wah_Mode"}, {59, "WAH_Auto_Wah_Polarity"}, {60, "WAH_Auto_Wah_BPM"},
    {61, "EQ_RadioGroup"}, {62, "EQ_Low_Eq_Bar"}, {63, "EQ_High_Eq_Bar"}, {64, "EQ_Level_Bar"},
    {65, "EQ_Low_Mid_Eq_Bar"}, {66, "EQ_Hi_Mid_Eq_Bar"}, {67, "EQ_Lo_Md_F_ComBox"},
    {68, "EQ_Hi_Md_F_ComBox"}, {69, "EQ_Low_Mid_Q_ComBox"}, {70, "EQ_Hi_Mid_Q_ComBox"},
    {71, "NSSup_RadioGroup"}, {72, "NSSup_Threshold_Bar"}, {73, "NSSup_Release_Bar"},
    {74, "Delay_RadioGroup"}, {75, "Delay_DelayTime_Bar"}, {76, "Delay_FineTime_Bar"},
    {77, "Delay_TapTime_Bar"}, {78, "Delay_FeedBack_Bar"}, {79, "Delay_FxLevel_Bar"},
    {80, "Delay_Type"}, {81, "Delay_HighCut"}, {82, "Delay_DelayTime_BPM"},
    {83, "Chorus_RadioGroup"}, {84, "Chorus_Rate_Bar"}, {85, "Chorus_Depth_Bar"},
    {86, "Chorus_PreDelay_Bar"}, {87, "Chorus_FxLevel_Bar"}, {88, "Chorus_Mode"},
    {89, "Chorus_HighCut"}, {90, "Chorus_Rate_BPM"}, {91, "Reverb_RadioGroup"},
    {92, "Reverb_Type"}, {93, "Reverb_LowCut"}, {94, "Reverb_HighCut"}, {95, "Reverb_RTime_Bar"},
    {96, "Reverb_PreDelay_Bar"}, {97, "Reverb_Density_Bar"}, {98, "Reverb_FxLevel_Bar"},
    {99, "Master_Level_Bar"}, {100, "Master_BPM_Bar"}, {101, "Master_FV_Bar"},
    {102, "SFX_TR_Rate_CheckBox"}, {103, "Rate_CheckBox"}, {104, "Delay_DelayTime_CheckBox"},
    {105, "Chorus_Rate_CheckBox"}, {106, "Master_BPM_Midi_CheckBox"},
    {107, "Master_BPM_Global_CheckBox"},
};

// BASS MULTI
constexpr SlotEntry kBassMultiSlots[] = {
    {0, "COMP_DEF_RadioGroup"}, {1, "EffectType_Select_1"}, {2, "COMP_Sustain_Bar"},
    {3, "COMP_Attack_Bar"}, {4, "COMP_EF_Bar"}, {5, "COMP_EL_Bar"}, {6, "COMP_Level_Bar"},
    {7, "DEF_Sens_Bar"}, {8, "DEF_Attack_Bar"}, {9, "DEF_Depth_Bar"}, {10, "DEF_Level_Bar"},
    {11, "OCT_RadioGroup"}, {12, "OCT_OL_Bar"}, {13, "OCT_DL_Bar"}, {14, "AMP_RadioGroup"},
    {15, "EffectType_Select_3"}, {16, "AMP_Position"}, {17, "AMP_Volume_Bar"},
    {18, "AMP_Bass_Bar"}, {19, "AMP_Middle_Bar"}, {20, "AMP_Treble_Bar"}, {21, "AMP_Master_Bar"},
    {22, "AMP_MicLevel_Bar"}, {23, "AMP_DirectLevel_Bar"}, {24, "AMP_Bright"}, {25, "AMP_Gain"},
    {26, "AMP_MicSetting"}, {27, "DIS_RadioGroup"}, {28, "EffectType_Select_4"}, {29, "DIS_Drive"},
    {30, "DIS_Bass"}, {31, "DIS_Treble"}, {32, "DIS_FL_Bar"}, {33, "DIS_DL_Bar"},
    {34, "EQ_WAH_RadioGroup"}, {35, "EffectType_Select_5"}, {36, "EQ_Low_Eq_Bar"},
    {37, "EQ_High_Eq_Bar"}, {38, "EQ_Level_Bar"}, {39, "EQ_Low_Mid_Eq_Bar"},
    {40, "EQ_Hi_Mid_Eq_Bar"}, {41, "EQ_Lo_Md_F_ComBox"}, {42, "EQ_Hi_Md_F_ComBox"},
    {43, "EQ_Low_Mid_Q_ComBox"}, {44, "EQ_Hi_Mid_Q_ComBox"}, {45, "WAH_Start"}, {46, "WAH_Sens"},
    {47, "WAH_Stop"}, {48, "WAH_Re"}, {49, "WAH_FL_Bar"}, {50, "WAH_DL_Bar"},
    {51, "NSSup_RadioGroup"}, {52, "NSSup_Threshold_Bar"}, {53, "NSSup_Release_Bar"},
    {54, "Delay_RadioGroup"}, {55, "Delay_DelayTime_Bar"}, {56, "Delay_FineTime_Bar"},
    {57, "Delay_TapTime_Bar"}, {58, "Delay_FeedBack_Bar"}, {59, "Delay_FxLevel_Bar"},
    {60, "Delay_Type"}, {61, "Delay_HighCut"}, {62, "Delay_DelayTime_BPM"}, {63, "Mod_RadioGroup"},
    {64, "EffectType_Select_8"}, {65, "MOD_Position"}, {66, "MOD_Flanger_Rate_Bar"},
    {67, "MOD_Flanger_Depth_Bar"}, {68, "MOD_Flanger_Manual_Bar"},
    {69, "MOD_Flanger_Resonance_Bar"}, {70, "MOD_Flanger_Separate_Bar"},
    {71, "MOD_Flanger_Level_Bar"}, {72, "MOD_Flanger_Rate_BPM"}, {73, "MOD_Phaser_Rate_BPM"},
    {74, "MOD_Phaser_Rate_Bar"}, {75, "MOD_Phaser_Depth_Bar"}, {76, "MOD_Phaser_Manual_Bar"},
    {77, "MOD_Phaser_Resonance_Bar"}, {78, "MOD_Chorus_Rate_Bar"}, {79, "MOD_Chorus_Depth_Bar"},
    {80, "MOD_Chorus_PreDelay_Bar"}, {81, "MOD_Chorus_FxLevel_Bar"}, {82, "MOD_Chorus_Mode"},
    {83, "MOD_Chorus_LowCut"}, {84, "MOD_Chorus_Rate_BPM"}, {85, "Reverb_RadioGroup"},
    {86, "Reverb_Type"}, {87, "Reverb_LowCut"}, {88, "Reverb_HighCut"}, {89, "Reverb_RTime_Bar"},
    {90, "Reverb_PreDelay_Bar"}, {91, "Reverb_Density_Bar"}, {92, "Reverb_FxLevel_Bar"},
    {93, "Master_Level_Bar"}, {94, "Master_BPM_Bar"}, {95, "Master_FV_Bar"},
    {96, "Delay_DelayTime_CheckBox"}, {97, "MOD_Flanger_Rate_CheckBox"},
    {98, "MOD_Phaser_Rate_CheckBox"}, {99, "MOD_Chorus_Rate_CheckBox"},
    {100, "Master_BPM_Midi_CheckBox"}, {101, "Master_BPM_Global_CheckBox"},
};

// ACOUSTIC MULTI
constexpr SlotEntry kAcousticMultiSlots[] = {
    {0, "Comp_Limi_RadioGroup"}, {1, "EffectType_Select_2"}, {2, "Sustain_Threshold_Bar"},
    {3, "Attack_Release_Bar"}, {4, "Tone_Bar"}, {5, "Comp_Limi_Level_Bar"}, {6, "AMP_RadioGroup"},
    {7, "AMP_Volume_Bar"}, {8, "AMP_Bass_Bar"}, {9, "AMP_Middle_Bar"}, {10, "AMP_Treble_Bar"},
    {11, "AMP_Presence_Bar"}, {12, "AMP_Master_Bar"}, {13, "AMP_MicLevel_Bar"},
    {14, "AMP_DirectLevel_Bar"}, {15, "AMP_Gain"}, {16, "AMP_MicSetting"}, {17, "AC_RadioGroup"},
    {18, "AC_Body_Bar"}, {19, "AC_Mic_Bar"}, {20, "AFB_RadioGroup"}, {21, "AFB_Depth_Bar"},
    {22, "AFB_Freq_Bar"}, {23, "NSSup_RadioGroup"}, {24, "NSSup_Threshold_Bar"},
    {25, "NSSup_Release_Bar"}, {26, "CE2_RadioGroup"}, {27, "CE2_Xover"}, {28, "CE2_LowRate_BPM"},
    {29, "CE2_HighRate_BPM"}, {30, "CE2_LowRate_Bar"}, {31, "CE2_LowDepth_Bar"},
    {32, "CE2_LowPreDelay_Bar"}, {33, "CE2_LowLevel_Bar"}, {34, "CE2_HighRate_Bar"},
    {35, "CE2_HighDepth_Bar"}, {36, "CE2_HighPreDelay_Bar"}, {37, "CE2_HighLevel_Bar"},
    {38, "Reverb_RadioGroup"}, {39, "Reverb_Type"}, {40, "Reverb_LowCut"}, {41, "Reverb_HighCut"},
    {42, "Reverb_RTime_Bar"}, {43, "Reverb_PreDelay_Bar"}, {44, "Reverb_Density_Bar"},
    {45, "Reverb_FxLevel_Bar"}, {46, "Master_Level_Bar"}, {47, "Master_BPM_Bar"},
    {48, "Master_FV_Bar"}, {49, "CE2_LowRate_CheckBox"}, {50, "CE2_HighRate_CheckBox"},
    {51, "Master_BPM_Midi_CheckBox"}, {52, "Master_BPM_Global_CheckBox"},
};

// KEYBOARD MULTI
constexpr SlotEntry kKeyboardMultiSlots[] = {
    {0, "RM_RadioGroup"}, {1, "RM_Freq_Bar"}, {2, "RM_FxLevel_Bar"}, {3, "RM_DirLevel_Bar"},
    {4, "EQ_RadioGroup"}, {5, "EQ_Low_Eq_Bar"}, {6, "EQ_High_Eq_Bar"}, {7, "EQ_Level_Bar"},
    {8, "EQ_Low_Mid_Eq_Bar"}, {9, "EQ_Hi_Mid_Eq_Bar"}, {10, "EQ_Lo_Md_F_ComBox"},
    {11, "EQ_Hi_Md_F_ComBox"}, {12, "EQ_Low_Mid_Q_ComBox"}, {13, "EQ_Hi_Mid_Q_ComBox"},
    {14, "NSSup_RadioGroup"}, {15, "NSSup_Threshold_Bar"}, {16, "NSSup_Release_Bar"},
    {17, "PS_RadioGroup"}, {18, "PS_Mode"}, {19, "PS_Pitch_Bar"}, {20, "PS_Fine_Bar"},
    {21, "PS_Level_Bar"}, {22, "PS_BA_Dir_Bar"}, {23, "PS_BA_Fx_Bar"}, {24, "Mod_RadioGroup"},
    {25, "EffectType_Select_5"}, {26, "MOD_Flanger_Rate_Bar"}, {27, "MOD_Flanger_Depth_Bar"},
    {28, "MOD_Flanger_Manual_Bar"}, {29, "MOD_Flanger_Resonance_Bar"},
    {30, "MOD_Flanger_Separate_Bar"}, {31, "MOD_Flanger_Rate_BPM"}, {32, "MOD_Phaser_Rate_BPM"},
    {33, "MOD_Phaser_Rate_Bar"}, {34, "MOD_Phaser_Depth_Bar"}, {35, "MOD_Phaser_Manual_Bar"},
    {36, "MOD_Phaser_Resonance_Bar"}, {37, "MOD_Phaser_Sepa_Bar"}, {38, "Delay_RadioGroup"},
    {39, "Delay_DelayTime_Bar"}, {40, "Delay_FineTime_Bar"}, {41, "Delay_FeedBack_Bar"},
    {42, "Delay_FxLevel_Bar"}, {43, "Delay_DelayTime_BPM"}, {44, "Chorus_RadioGroup"},
    {45, "Chorus_Rate_Bar"}, {46, "Chorus_Depth_Bar"}, {47, "Chorus_PreDelay_Bar"},
    {48, "Chorus_EFLevel_Bar"}, {49, "Chorus_Mode"}, {50, "Chorus_HighCut"},
    {51, "Chorus_Rate_BPM"}, {52, "TP_RadioGroup"}, {53, "TP_WS_Bar"}, {54, "TP_Rate_Bar"},
    {55, "TP_Depth_Bar"}, {56, "TP_Mode"}, {57, "TP_Rate_BPM"}, {58, "Reverb_RadioGroup"},
    {59, "Reverb_Type"}, {60, "Reverb_LowCut"}, {61, "Reverb_HighCut"}, {62, "Reverb_RTime_Bar"},
    {63, "Reverb_PreDelay_Bar"}, {64, "Reverb_Density_Bar"}, {65, "Reverb_FxLevel_Bar"},
    {66, "Master_Level_Bar"}, {67, "Master_BPM_Bar"}, {68, "Master_FV_Bar"},
    {69, "MOD_Flanger_Rate_CheckBox"}, {70, "MOD_Phaser_Rate_CheckBox"},
    {71, "Delay_DelayTime_CheckBox"}, {72, "Chorus_Rate_CheckBox"}, {73, "TP_Rate_CheckBox"},
    {74, "Master_BPM_Midi_CheckBox"}, {75, "Master_BPM_Global_CheckBox"},
};

// ROTARY MULTI
constexpr SlotEntry kRotaryMultiSlots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {10, "OD_RadioGroup"}, {11, "OD_Gain_Bar"}, {12, "OD_Drive_Bar"}, {13, "OD_Level_Bar"},
    {14, "RO_RadioGroup"}, {15, "RO_HF_Bar"}, {16, "RO_RF_Bar"}, {17, "RO_HS_Bar"},
    {18, "RO_RS_Bar"}, {19, "RO_RTH_Bar"}, {20, "RO_RTR_Bar"}, {21, "RO_FTH_Bar"},
    {22, "RO_FTR_Bar"}, {23, "RO_HD_Bar"}, {24, "RO_RD_Bar"}, {25, "RO_HT_Bar"}, {26, "RO_RT_Bar"},
    {27, "RO_DI_Bar"}, {28, "RO_FL_Bar"}, {29, "RO_BA_Bar"}, {30, "RO_FL_Bar"}, {31, "RO_SS"},
    {32, "RO_MIC"}, {33, "NSSup_RadioGroup"}, {34, "NSSup_Threshold_Bar"},
    {35, "NSSup_Release_Bar"}, {36, "Reverb_RadioGroup"}, {37, "Reverb_Type"},
    {38, "Reverb_LowCut"}, {39, "Reverb_HighCut"}, {40, "Reverb_RTime_Bar"},
    {41, "Reverb_PreDelay_Bar"}, {42, "Reverb_Density_Bar"}, {43, "Reverb_FxLevel_Bar"},
    {44, "Master_Level_Bar"}, {45, "Master_FV_Bar"},
};

// VOCAL MULTI
constexpr SlotEntry kVocalMultiSlots[] = {
    {0, "COMP_LIMI_RadioGroup"}, {1, "EffectType_Select_1"}, {2, "COMP_TH_Bar"}, {3, "COMP_RA"},
    {4, "COMP_AT_Bar"}, {5, "COMP_RE_Bar"}, {6, "COMP_TO_Bar"}, {7, "COMP_Level_Bar"},
    {8, "LIMI_TH_Bar"}, {9, "LIMI_RE_Bar"}, {10, "LIMI_TO_Bar"}, {11, "LIMI_Level_Bar"},
    {12, "DE_RadioGroup"}, {13, "DE_Sens_Bar"}, {14, "DE_Freq"}, {15, "EQ_RadioGroup"},
    {16, "EQ_Low_Eq_Bar"}, {17, "EQ_Lo_Md_F_ComBox"}, {18, "EQ_Low_Mid_Q_ComBox"},
    {19, "EQ_Low_Mid_Eq_Bar"}, {20, "EQ_Hi_Md_F_ComBox"}, {21, "EQ_Hi_Mid_Q_ComBox"},
    {22, "EQ_Hi_Mid_Eq_Bar"}, {23, "EQ_High_Eq_Bar"}, {24, "EQ_Level_Bar"}, {25, "EN_RadioGroup"},
    {26, "EN_Sens_Bar"}, {27, "EN_Freq"}, {28, "EN_ML_Bar"}, {29, "EN_LML_Bar"},
    {30, "EN_Level_Bar"}, {31, "NSSup_RadioGroup"}, {32, "NSSup_Threshold_Bar"},
    {33, "NSSup_Release_Bar"}, {34, "MOD_RadioGroup"}, {35, "EffectType_Select_6"},
    {36, "MOD_Flanger_Rate_Bar"}, {37, "MOD_Flanger_Rate_BPM"}, {38, "MOD_Flanger_Depth_Bar"},
    {39, "MOD_Flanger_Manual_Bar"}, {40, "MOD_Flanger_Resonance_Bar"},
    {41, "MOD_Flanger_Separate_Bar"}, {42, "MOD_Flanger_Level_Bar"}, {43, "MOD_Phaser_Type"},
    {44, "MOD_Phaser_Rate_Bar"}, {45, "MOD_Phaser_Rate_BPM"}, {46, "MOD_Phaser_Depth_Bar"},
    {47, "MOD_Phaser_Manual_Bar"}, {48, "MOD_Phaser_Resonance_Bar"}, {49, "MOD_Phaser_Step_Bar"},
    {50, "MOD_Phaser_Level_Bar"}, {51, "MOD_PS_Mode"}, {52, "MOD_PS_Pitch_Bar"},
    {53, "MOD_PS_Fine_Bar"}, {54, "MOD_PS_BA_Dir_Bar"}, {55, "MOD_PS_BA_Fx_Bar"},
    {56, "MOD_PS_Level_Bar"}, {57, "Delay_RadioGroup"}, {58, "Delay_Type"},
    {59, "Delay_DelayTime_Bar"}, {60, "Delay_DelayTime_BPM"}, {61, "Delay_FineTime_Bar"},
    {62, "Delay_TapTime_Bar"}, {63, "Delay_FeedBack_Bar"}, {64, "Delay_HighCut"},
    {65, "Delay_FxLevel_Bar"}, {66, "Chorus_RadioGroup"}, {67, "Chorus_Mode"},
    {68, "Chorus_Rate_Bar"}, {69, "Chorus_Rate_BPM"}, {70, "Chorus_Depth_Bar"},
    {71, "Chorus_PreDelay_Bar"}, {72, "Chorus_LowCut"}, {73, "Chorus_HighCut"},
    {74, "Chorus_FxLevel_Bar"}, {75, "Reverb_RadioGroup"}, {76, "Reverb_Type"},
    {77, "Reverb_RTime_Bar"}, {78, "Reverb_PreDelay_Bar"}, {79, "Reverb_LowCut"},
    {80, "Reverb_HighCut"}, {81, "Reverb_Density_Bar"}, {82, "Reverb_FxLevel_Bar"},
    {83, "Master_Level_Bar"}, {84, "Master_BPM_Bar"}, {85, "Master_FV_Bar"},
    {86, "MOD_Flanger_Rate_CheckBox"}, {87, "MOD_Phaser_Rate_CheckBox"},
    {88, "Delay_DelayTime_CheckBox"}, {89, "Chorus_Rate_CheckBox"},
    {90, "Master_BPM_Midi_CheckBox"}, {91, "Master_BPM_Global_CheckBox"},
};

// VOCODER
constexpr SlotEntry kVocoderSlots[] = {
    {0, "VO_RadioGroup"}, {1, "VO_EN"}, {2, "VO_Pan"}, {3, "VO_Hold"}, {4, "VO_MS_Bar"},
    {5, "VO_SL_Bar"}, {6, "VO_MM_Bar"}, {7, "VO_MH"}, {8, "VO_MP_Bar"}, {9, "VO_NT_Bar"},
    {10, "VO_UpDown1"}, {11, "VO_UpDown2"}, {12, "VO_UpDown3"}, {13, "VO_UpDown4"},
    {14, "VO_UpDown5"}, {15, "VO_UpDown6"}, {16, "VO_UpDown7"}, {17, "VO_UpDown8"},
    {18, "VO_UpDown9"}, {19, "VO_UpDown10"}, {20, "Chorus_RadioGroup"}, {21, "Chorus_Mode"},
    {22, "Chorus_Rate_Bar"}, {23, "Chorus_Rate_BPM"}, {24, "Chorus_Depth_Bar"},
    {25, "Chorus_PreDelay_Bar"}, {26, "Chorus_LowCut"}, {27, "Chorus_HighCut"},
    {28, "Chorus_EFLevel_Bar"}, {29, "Reverb_RadioGroup"}, {30, "Reverb_Type"},
    {31, "Reverb_RTime_Bar"}, {32, "Reverb_PreDelay_Bar"}, {33, "Reverb_LowCut"},
    {34, "Reverb_HighCut"}, {35, "Reverb_Density_Bar"}, {36, "Reverb_FxLevel_Bar"},
    {37, "Master_Level_Bar"}, {38, "Master_BPM_Bar"}, {39, "Master_FV_Bar"},
    {40, "Chorus_Rate_CheckBox"}, {41, "Master_BPM_Midi_CheckBox"},
    {42, "Master_BPM_Global_CheckBox"},
};

// VOICE TRANSFORMER
constexpr SlotEntry kVoiceTransformSlots[] = {
    {0, "VT_RadioGroup"}, {1, "VT_RO"}, {2, "VT_CP_Bar"}, {3, "VT_FP_Bar"}, {4, "VT_CF_Bar"},
    {5, "VT_FF_Bar"}, {6, "VT_MB_Bar"}, {7, "Chorus_RadioGroup"}, {8, "Chorus_Mode"},
    {9, "Chorus_Rate_Bar"}, {10, "Chorus_Rate_BPM"}, {11, "Chorus_Depth_Bar"},
    {12, "Chorus_PreDelay_Bar"}, {13, "Chorus_LowCut"}, {14, "Chorus_HighCut"},
    {15, "Chorus_EFLevel_Bar"}, {16, "Reverb_RadioGroup"}, {17, "Reverb_Type"},
    {18, "Reverb_RTime_Bar"}, {19, "Reverb_PreDelay_Bar"}, {20, "Reverb_LowCut"},
    {21, "Reverb_HighCut"}, {22, "Reverb_Density_Bar"}, {23, "Reverb_FxLevel_Bar"},
    {24, "Master_Level_Bar"}, {25, "Master_BPM_Bar"}, {26, "Master_FV_Bar"},
    {27, "Chorus_Rate_CheckBox"}, {28, "Master_BPM_Midi_CheckBox"},
    {29, "Master_BPM_Global_CheckBox"},
};

// ISOLATOR
constexpr SlotEntry kIsolatorSlots[] = {
    {0, "IS_RadioGroup"}, {1, "IS_APLL_Bar"}, {2, "IS_APML_Bar"}, {3, "IS_LMS"}, {4, "IS_MMS"},
    {5, "IS_LL_Bar"}, {6, "IS_ML_Bar"}, {7, "IS_HL_Bar"}, {8, "Mod_RadioGroup"},
    {9, "EffectType_Select_2"}, {10, "MOD_Phaser_Mode"}, {11, "MOD_Phaser_Rate_Bar"},
    {12, "MOD_Phaser_Rate_BPM"}, {13, "MOD_Phaser_Depth_Bar"}, {14, "MOD_Phaser_Manual_Bar"},
    {15, "MOD_Phaser_Resonance_Bar"}, {16, "MOD_Phaser_Sepa_Bar"}, {17, "MOD_Phaser_Step_Bar"},
    {18, "MOD_Flanger_Rate_Bar"}, {19, "MOD_Flanger_Rate_BPM"}, {20, "MOD_Flanger_Depth_Bar"},
    {21, "MOD_Flanger_Manual_Bar"}, {22, "MOD_Flanger_Resonance_Bar"},
    {23, "MOD_Flanger_Separate_Bar"}, {24, "MOD_Flanger_Gate_Bar"}, {25, "MOD_Chorus_Mode"},
    {26, "MOD_Chorus_Rate_Bar"}, {27, "MOD_Chorus_Rate_BPM"}, {28, "MOD_Chorus_Depth_Bar"},
    {29, "MOD_Chorus_PreDelay_Bar"}, {30, "MOD_Chorus_LowCut"}, {31, "MOD_Chorus_HighCut"},
    {32, "MOD_Chorus_EFLevel_Bar"}, {33, "MOD_SL_Pattern"}, {34, "MOD_SL_Rate_Bar"},
    {35, "MOD_SL_Rate_BPM"}, {36, "MOD_SL_TSens_Bar"}, {37, "Delay_RadioGroup"},
    {38, "Delay_FxLevel_Bar"}, {39, "Delay_DirLevel_Bar"}, {40, "Delay_HDG_Bar"},
    {41, "Delay_HighCut"}, {42, "Delay_DelayTime_L_Bar"}, {43, "Delay_DelayTime_L_BPM"},
    {44, "Delay_FineTime_L_Bar"}, {45, "Delay_FeedBack_L_Bar"}, {46, "Delay_DelayTime_R_Bar"},
    {47, "Delay_DelayTime_R_BPM"}, {48, "Delay_FineTime_R_Bar"}, {49, "Delay_FeedBack_R_Bar"},
    {50, "Master_Level_Bar"}, {51, "Master_BPM_Bar"}, {52, "Master_FV_Bar"},
    {53, "MOD_Phaser_Rate_CheckBox"}, {54, "MOD_Flanger_Rate_CheckBox"},
    {55, "MOD_Chorus_Rate_CheckBox"}, {56, "Delay_DelayTime_L_CheckBox"},
    {57, "Delay_DelayTime_R_CheckBox"}, {58, "Master_BPM_Midi_CheckBox"},
    {59, "Master_BPM_Global_CheckBox"}, {60, "MOD_SL_Rate_CheckBox"},
};

// LOFI PROCESSOR
constexpr SlotEntry kLofiProcessorSlots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {10, "BOX_RadioGroup"}, {11, "EffectType_Select_2"}, {12, "BOX_RA_TU_Bar"},
    {13, "BOX_RA_NO_Bar"}, {14, "BOX_RA_FI_Bar"}, {15, "BOX_RA_SO_Bar"}, {16, "BOX_PL_WF_Bar"},
    {17, "BOX_PL_NO_Bar"}, {18, "BOX_PL_FI_Bar"}, {19, "BOX_PL_SO_Bar"}, {20, "BOX_PR_PF"},
    {21, "BOX_PR_SR"}, {22, "BOX_PR_BIT"}, {23, "BOX_PR_POF"}, {24, "BOX_PR_FL_Bar"},
    {25, "BOX_PR_DL_Bar"}, {26, "BOX_PR_RTMF"}, {27, "BOX_PR_CO_Bar"}, {28, "BOX_PR_RE_Bar"},
    {29, "BOX_PR_GA_Bar"}, {30, "NSSup_RadioGroup"}, {31, "NSSup_Threshold_Bar"},
    {32, "NSSup_Release_Bar"}, {33, "Master_Level_Bar"}, {34, "Master_FV_Bar"},
};

// REVERB 1
constexpr SlotEntry kReverb1Slots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {10, "Reverb_RadioGroup"}, {11, "Reverb_RS_Bar"}, {12, "Reverb_RTime_Bar"},
    {13, "Reverb_BA_Dir_Bar"}, {14, "Reverb_BA_Fx_Bar"}, {15, "Reverb_EL_Bar"},
    {16, "Reverb_PreDelay_Bar"}, {17, "Reverb_Density_Bar"}, {18, "Reverb_ERL_Bar"},
    {19, "Reverb_RD_Bar"}, {20, "Reverb_LDG"}, {21, "Reverb_LDF"}, {22, "Reverb_HDG"},
    {23, "Reverb_HDF"}, {24, "Reverb_HCF"}, {25, "Delay_RadioGroup"}, {26, "EffectType_Select_3"},
    {27, "DS_DelayTime_Bar"}, {28, "DS_DelayTime_BPM"}, {29, "DS_FineTime_Bar"},
    {30, "DS_FeedBack_Bar"}, {31, "DS_FxLevel_Bar"}, {32, "DS_HDG_Bar"}, {33, "DS_HighCut"},
    {34, "D3_DT_Bar"}, {35, "D3_DT_BPM"}, {36, "D3_FT_Bar"}, {37, "D3_TL_Bar"}, {38, "D3_TR_Bar"},
    {39, "D3_FB_Bar"}, {40, "D3_LC_Bar"}, {41, "D3_LL_Bar"}, {42, "D3_LR_Bar"}, {43, "D3_FL_Bar"},
    {44, "D3_HDG_Bar"}, {45, "D3_HC"}, {46, "Master_Level_Bar"}, {47, "Master_BPM_Bar"},
    {48, "Master_FV_Bar"}, {49, "DS_DelayTime_CheckBox"}, {50, "D3_DT_CheckBox"},
    {51, "Master_BPM_Midi_CheckBox"}, {52, "Master_BPM_Global_CheckBox"},
};

// REVERB 2
constexpr SlotEntry kReverb2Slots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {10, "Reverb_RadioGroup"}, {11, "Reverb_Size_Bar"}, {12, "Reverb_RTime_Bar"},
    {13, "Reverb_BA_Dir_Bar"}, {14, "Reverb_BA_Fx_Bar"}, {15, "Reverb_EL_Bar"},
    {16, "Reverb_PreDelay_Bar"}, {17, "Reverb_Density_Bar"}, {18, "Reverb_ERL_Bar"},
    {20, "Reverb_LDG"}, {21, "Reverb_LDF"}, {22, "Reverb_HDG"}, {23, "Reverb_HDF"},
    {24, "Reverb_HCF"}, {25, "Chorus_RadioGroup"}, {26, "Chorus_Mode"}, {27, "Chorus_Rate_Bar"},
    {28, "Chorus_Rate_BPM"}, {29, "Chorus_Depth_Bar"}, {30, "Chorus_PreDelay_Bar"},
    {31, "Chorus_LowCut"}, {32, "Chorus_HighCut"}, {33, "Chorus_EFLevel_Bar"}, {34, "Chorus_DS"},
    {46, "Master_Level_Bar"}, {47, "Master_BPM_Bar"}, {48, "Master_FV_Bar"},
    {51, "Master_BPM_Midi_CheckBox"}, {52, "Master_BPM_Global_CheckBox"},
    {53, "Chorus_Rate_CheckBox"}, {101, "Reverb_Type"},
};

// GATE REVERB
constexpr SlotEntry kGateReverbSlots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {10, "Reverb_RadioGroup"}, {11, "Reverb_RS_Bar"}, {12, "Reverb_RTime_Bar"},
    {13, "Reverb_BA_Dir_Bar"}, {14, "Reverb_BA_Fx_Bar"}, {15, "Reverb_EL_Bar"},
    {16, "Reverb_PreDelay_Bar"}, {17, "Reverb_Density_Bar"}, {18, "Reverb_ERL_Bar"},
    {19, "Reverb_RD_Bar"}, {20, "Reverb_LDG"}, {21, "Reverb_LDF"}, {22, "Reverb_HDG"},
    {23, "Reverb_HDF"}, {24, "Reverb_HCF"}, {25, "Gate_RadioGroup"}, {26, "GA_TH_Bar"},
    {27, "GA_HT_Bar"}, {28, "GA_RT_Bar"}, {46, "Master_Level_Bar"}, {48, "Master_FV_Bar"},
};

// 2CH RSS
constexpr SlotEntry kRss2chSlots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {10, "RSS2ch_RadioGroup"}, {11, "R2P_AZ_L"}, {12, "R2P_EL_L"}, {13, "R2P_AZ_R"},
    {14, "R2P_EL_R"}, {15, "Master_Level_Bar"}, {16, "Master_FV_Bar"},
};

// DELAY RSS
constexpr SlotEntry kDelayRssSlots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {25, "Delay_RadioGroup"}, {34, "D3_DT_Bar"}, {35, "D3_DT_BPM"}, {36, "D3_FT_Bar"},
    {37, "D3_TL_Bar"}, {38, "D3_TR_Bar"}, {39, "D3_FB_Bar"}, {40, "D3_LC_Bar"}, {41, "D3_LL_Bar"},
    {42, "D3_LR_Bar"}, {43, "D3_FL_Bar"}, {44, "D3_HDG_Bar"}, {45, "D3_HC"},
    {46, "Master_Level_Bar"}, {47, "Master_BPM_Bar"}, {48, "Master_FV_Bar"},
    {50, "D3_DT_CheckBox"}, {51, "Master_BPM_Midi_CheckBox"}, {52, "Master_BPM_Global_CheckBox"},
    {101, "D3_DL_Bar"}, {102, "D3_RS"},
};

// CHORUS RSS
constexpr SlotEntry kChorusRssSlots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {25, "Chorus_RadioGroup"}, {26, "Chorus_Mode"}, {27, "Chorus_Rate_Bar"},
    {28, "Chorus_Rate_BPM"}, {29, "Chorus_Depth_Bar"}, {30, "Chorus_PreDelay_Bar"},
    {31, "Chorus_LowCut"}, {32, "Chorus_HighCut"}, {33, "Chorus_EFLevel_Bar"}, {34, "Chorus_DS"},
    {46, "Master_Level_Bar"}, {47, "Master_BPM_Bar"}, {48, "Master_FV_Bar"},
    {51, "Master_BPM_Midi_CheckBox"}, {52, "Master_BPM_Global_CheckBox"},
    {53, "Chorus_Rate_CheckBox"}, {101, "Chorus_RS"},
};

// REVERB RSS
constexpr SlotEntry kReverbRssSlots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {10, "Reverb_RadioGroup"}, {11, "Reverb_Size_Bar"}, {12, "Reverb_RTime_Bar"},
    {13, "Reverb_BA_Dir_Bar"}, {14, "Reverb_BA_Fx_Bar"}, {15, "Reverb_EL_Bar"},
    {16, "Reverb_PreDelay_Bar"}, {17, "Reverb_Density_Bar"}, {18, "Reverb_ERL_Bar"},
    {20, "Reverb_LDG"}, {21, "Reverb_LDF"}, {22, "Reverb_HDG"}, {23, "Reverb_HDF"},
    {24, "Reverb_HCF"}, {46, "Master_Level_Bar"}, {48, "Master_FV_Bar"}, {101, "Reverb_Type"},
    {102, "Reverb_RS"},
};

// RSS PANNER
constexpr SlotEntry kRssPannerSlots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {10, "Flanger_RadioGroup"}, {11, "MOD_Flanger_Rate_Bar"}, {12, "MOD_Flanger_Rate_BPM"},
    {13, "MOD_Flanger_Depth_Bar"}, {14, "MOD_Flanger_Manual_Bar"},
    {15, "MOD_Flanger_Resonance_Bar"}, {16, "MOD_Flanger_Gate_Bar"}, {17, "MOD_Flanger_DS"},
    {18, "RssPanner_RadioGroup"}, {19, "RP_SP_Bar"}, {20, "RP_SP_BPM"}, {21, "RP_DI"},
    {22, "Master_Level_Bar"}, {23, "Master_BPM_Bar"}, {24, "Master_FV_Bar"},
    {25, "MOD_Flanger_Rate_CheckBox"}, {26, "RP_CheckBox"}, {27, "Master_BPM_Midi_CheckBox"},
    {28, "Master_BPM_Global_CheckBox"},
};

// DELAY
constexpr SlotEntry kDelaySlots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {25, "Delay_RadioGroup"}, {26, "EffectType_Select_2"}, {27, "DS_DelayTime_Bar"},
    {28, "DS_DelayTime_BPM"}, {29, "DS_FineTime_Bar"}, {30, "DS_FeedBack_Bar"},
    {31, "DS_FxLevel_Bar"}, {32, "DS_HDG_Bar"}, {33, "DS_HighCut"}, {34, "D3_DT_Bar"},
    {35, "D3_DT_BPM"}, {36, "D3_FT_Bar"}, {37, "D3_TL_Bar"}, {38, "D3_TR_Bar"}, {39, "D3_FB_Bar"},
    {40, "D3_LC_Bar"}, {41, "D3_LL_Bar"}, {42, "D3_LR_Bar"}, {43, "D3_FL_Bar"}, {44, "D3_HDG_Bar"},
    {45, "D3_HC"}, {46, "Master_Level_Bar"}, {47, "Master_BPM_Bar"}, {48, "Master_FV_Bar"},
    {49, "DS_DelayTime_CheckBox"}, {50, "D3_DT_CheckBox"}, {51, "Master_BPM_Midi_CheckBox"},
    {52, "Master_BPM_Global_CheckBox"}, {101, "DS_DL_Bar"}, {102, "D3_DL_Bar"},
};

// MULTI TAP DELAY
constexpr SlotEntry kMultiTapDelaySlots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {10, "MultiTapDelay_RadioGroup"}, {11, "MTD_RA_Bar"}, {12, "MTD_FBD_Bar"}, {13, "MTD_FBF_Bar"},
    {14, "MTD_FBL_Bar"}, {15, "MTD_LowCut"}, {16, "MTD_HighCut"}, {17, "MTD_FL_Bar"},
    {18, "MTD_DL_Bar"}, {20, "MTD_TAP1_DT_Bar"}, {21, "MTD_TAP1_BPM"}, {22, "MTD_TAP1_FT_Bar"},
    {23, "MTD_TAP1_Pan_Bar"}, {24, "MTD_TAP1_L_Bar"}, {25, "MTD_TAP2_DT_Bar"},
    {26, "MTD_TAP2_BPM"}, {27, "MTD_TAP2_FT_Bar"}, {28, "MTD_TAP2_Pan_Bar"},
    {29, "MTD_TAP2_L_Bar"}, {30, "MTD_TAP3_DT_Bar"}, {31, "MTD_TAP3_BPM"}, {32, "MTD_TAP3_FT_Bar"},
    {33, "MTD_TAP3_Pan_Bar"}, {34, "MTD_TAP3_L_Bar"}, {35, "MTD_TAP4_DT_Bar"},
    {36, "MTD_TAP4_BPM"}, {37, "MTD_TAP4_FT_Bar"}, {38, "MTD_TAP4_Pan_Bar"},
    {39, "MTD_TAP4_L_Bar"}, {40, "MTD_TAP5_DT_Bar"}, {41, "MTD_TAP5_BPM"}, {42, "MTD_TAP5_FT_Bar"},
    {43, "MTD_TAP5_Pan_Bar"}, {44, "MTD_TAP5_L_Bar"}, {45, "MTD_TAP6_DT_Bar"},
    {46, "MTD_TAP6_BPM"}, {47, "MTD_TAP6_FT_Bar"}, {48, "MTD_TAP6_Pan_Bar"},
    {49, "MTD_TAP6_L_Bar"}, {50, "MTD_TAP7_DT_Bar"}, {51, "MTD_TAP7_BPM"}, {52, "MTD_TAP7_FT_Bar"},
    {53, "MTD_TAP7_Pan_Bar"}, {54, "MTD_TAP7_L_Bar"}, {55, "MTD_TAP8_DT_Bar"},
    {56, "MTD_TAP8_BPM"}, {57, "MTD_TAP8_FT_Bar"}, {58, "MTD_TAP8_Pan_Bar"},
    {59, "MTD_TAP8_L_Bar"}, {60, "MTD_TAP9_DT_Bar"}, {61, "MTD_TAP9_BPM"}, {62, "MTD_TAP9_FT_Bar"},
    {63, "MTD_TAP9_Pan_Bar"}, {64, "MTD_TAP9_L_Bar"}, {65, "MTD_TAP10_DT_Bar"},
    {66, "MTD_TAP10_BPM"}, {67, "MTD_TAP10_FT_Bar"}, {68, "MTD_TAP10_Pan_Bar"},
    {69, "MTD_TAP10_L_Bar"}, {70, "MTD_TAP11_DT_Bar"}, {71, "MTD_TAP11_BPM"},
    {72, "MTD_TAP11_FT_Bar"}, {73, "MTD_TAP11_Pan_Bar"}, {74, "MTD_TAP11_L_Bar"},
    {75, "MTD_TAP12_DT_Bar"}, {76, "MTD_TAP12_BPM"}, {77, "MTD_TAP12_FT_Bar"},
    {78, "MTD_TAP12_Pan_Bar"}, {79, "MTD_TAP12_L_Bar"}, {80, "MTD_TAP13_DT_Bar"},
    {81, "MTD_TAP13_BPM"}, {82, "MTD_TAP13_FT_Bar"}, {83, "MTD_TAP13_Pan_Bar"},
    {84, "MTD_TAP13_L_Bar"}, {85, "MTD_TAP14_DT_Bar"}, {86, "MTD_TAP14_BPM"},
    {87, "MTD_TAP14_FT_Bar"}, {88, "MTD_TAP14_Pan_Bar"}, {89, "MTD_TAP14_L_Bar"},
    {90, "MTD_TAP15_DT_Bar"}, {91, "MTD_TAP15_BPM"}, {92, "MTD_TAP15_FT_Bar"},
    {93, "MTD_TAP15_Pan_Bar"}, {94, "MTD_TAP15_L_Bar"}, {95, "MTD_TAP16_DT_Bar"},
    {96, "MTD_TAP16_BPM"}, {97, "MTD_TAP16_FT_Bar"}, {98, "MTD_TAP16_Pan_Bar"},
    {99, "MTD_TAP16_L_Bar"}, {100, "MTD_TAP17_DT_Bar"}, {101, "MTD_TAP17_BPM"},
    {102, "MTD_TAP17_FT_Bar"}, {103, "MTD_TAP17_Pan_Bar"}, {104, "MTD_TAP17_L_Bar"},
    {105, "MTD_TAP18_DT_Bar"}, {106, "MTD_TAP18_BPM"}, {107, "MTD_TAP18_FT_Bar"},
    {108, "MTD_TAP18_Pan_Bar"}, {109, "MTD_TAP18_L_Bar"}, {110, "MTD_TAP19_DT_Bar"},
    {111, "MTD_TAP19_BPM"}, {112, "MTD_TAP19_FT_Bar"}, {113, "MTD_TAP19_Pan_Bar"},
    {114, "MTD_TAP19_L_Bar"}, {115, "MTD_TAP20_DT_Bar"}, {116, "MTD_TAP20_BPM"},
    {117, "MTD_TAP20_FT_Bar"}, {118, "MTD_TAP20_Pan_Bar"}, {119, "MTD_TAP20_L_Bar"},
    {120, "Master_Level_Bar"}, {121, "Master_BPM_Bar"}, {122, "Master_FV_Bar"},
    {123, "MTD_FBD_CheckBox"}, {124, "Master_BPM_Midi_CheckBox"},
    {125, "Master_BPM_Global_CheckBox"}, {126, "MTD_FBD_BPM"}, {140, "MTD_TAP1_CheckBox"}, {141, "MTD_TAP2_CheckBox"},
    {142, "MTD_TAP3_CheckBox"}, {143, "MTD_TAP4_CheckBox"}, {144, "MTD_TAP5_CheckBox"},
    {145, "MTD_TAP6_CheckBox"}, {146, "MTD_TAP7_CheckBox"}, {147, "MTD_TAP8_CheckBox"},
    {148, "MTD_TAP9_CheckBox"}, {149, "MTD_TAP10_CheckBox"}, {150, "MTD_TAP11_CheckBox"},
    {151, "MTD_TAP12_CheckBox"}, {152, "MTD_TAP13_CheckBox"}, {153, "MTD_TAP14_CheckBox"},
    {154, "MTD_TAP15_CheckBox"}, {155, "MTD_TAP16_CheckBox"}, {156, "MTD_TAP17_CheckBox"},
    {157, "MTD_TAP18_CheckBox"}, {158, "MTD_TAP19_CheckBox"}, {159, "MTD_TAP20_CheckBox"},
};

// TAPE ECHO 201
constexpr SlotEntry kTapeEcho201Slots[] = {
    {0, "TE201_RadioGroup"}, {1, "TE201_Mode"}, {2, "TE201_RR_Bar"}, {3, "TE201_In_Bar"},
    {4, "TE201_TB_Bar"}, {5, "TE201_TT_Bar"}, {6, "TE201_PHS_Bar"}, {7, "TE201_PHM_Bar"},
    {8, "TE201_PHL_Bar"}, {9, "TE201_TD_Bar"}, {10, "TE201_WR_Bar"}, {11, "TE201_WD_Bar"},
    {12, "TE201_FL_Bar"}, {13, "TE201_DL_Bar"}, {14, "Master_Level_Bar"}, {15, "Master_FV_Bar"},
};

// MIC SIMULATOR
constexpr SlotEntry kMicSimulatorSlots[] = {
    {0, "MC_L_RadioGroup"}, {1, "MC_L_IN"}, {2, "MC_L_OUT1", "MC_L_OUT2"}, {3, "MC_L_PH"},
    {4, "BCF_L_RadioGroup"}, {5, "BCF_L_FR_Bar"}, {6, "BCF_L_FR_CheckBox"},
    {7, "DIS_L_RadioGroup"}, {8, "DIS_L_PF_Bar"}, {9, "DIS_L_Time_Bar"}, {10, "LIMI_L_RadioGroup"},
    {11, "LIMI_L_TH_Bar"}, {12, "LIMI_L_AT_Bar"}, {13, "LIMI_L_RE_Bar"}, {14, "LIMI_L_DH_Bar"},
    {15, "LIMI_L_DH_CheckBox"}, {16, "LIMI_L_LE_Bar"}, {100, "MC_R_RadioGroup"}, {101, "MC_R_IN"},
    {102, "MC_R_OUT1", "MC_R_OUT2"}, {103, "MC_R_PH"}, {104, "BCF_R_RadioGroup"},
    {105, "BCF_R_FR_Bar"}, {106, "BCF_R_FR_CheckBox"}, {107, "DIS_R_RadioGroup"},
    {108, "DIS_R_PF_Bar"}, {109, "DIS_R_Time_Bar"}, {110, "LIMI_R_RadioGroup"},
    {111, "LIMI_R_TH_Bar"}, {112, "LIMI_R_AT_Bar"}, {113, "LIMI_R_RE_Bar"}, {114, "LIMI_R_DH_Bar"},
    {115, "LIMI_R_DH_CheckBox"}, {116, "LIMI_R_LE_Bar"}, {200, "Master_Link"},
    {201, "Master_Level_Bar"}, {202, "Master_FV_Bar"},
};

// SPACE CHORUS
constexpr SlotEntry kSpaceChorusSlots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {46, "Master_Level_Bar"}, {48, "Master_FV_Bar"}, {100, "SC_RadioGroup"}, {101, "SC_IN"},
    {102, "SC_Mode"}, {103, "SC_FL_Bar"}, {104, "SC_DS"},
};

// STEREO FLANGER DELAY
constexpr SlotEntry kStFlangerDlySlots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {17, "FL_RadioGroup"}, {18, "MOD_Flanger_Rate_Bar"}, {19, "MOD_Flanger_Rate_BPM"},
    {20, "MOD_Flanger_Depth_Bar"}, {21, "MOD_Flanger_Manual_Bar"},
    {22, "MOD_Flanger_Resonance_Bar"}, {23, "MOD_Flanger_Separate_Bar"},
    {24, "MOD_Flanger_Gate_Bar"}, {25, "MOD_Flanger_DS"}, {37, "Delay_RadioGroup"},
    {38, "Delay_FxLevel_Bar"}, {39, "Delay_DirLevel_Bar"}, {40, "Delay_HDG_Bar"},
    {41, "Delay_HighCut"}, {42, "Delay_DelayTime_L_Bar"}, {43, "Delay_DelayTime_L_BPM"},
    {44, "Delay_FineTime_L_Bar"}, {45, "Delay_FeedBack_L_Bar"}, {46, "Delay_DelayTime_R_Bar"},
    {47, "Delay_DelayTime_R_BPM"}, {48, "Delay_FineTime_R_Bar"}, {49, "Delay_FeedBack_R_Bar"},
    {50, "Master_Level_Bar"}, {51, "Master_BPM_Bar"}, {52, "Master_FV_Bar"},
    {54, "MOD_Flanger_Rate_CheckBox"}, {56, "Delay_DelayTime_L_CheckBox"},
    {57, "Delay_DelayTime_R_CheckBox"}, {58, "Master_BPM_Midi_CheckBox"},
    {59, "Master_BPM_Global_CheckBox"},
};

// STEREO PHASER DELAY
constexpr SlotEntry kStPhaserDlySlots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {10, "MOD_Phaser_Mode"}, {11, "MOD_Phaser_Rate_Bar"}, {12, "MOD_Phaser_Rate_BPM"},
    {13, "MOD_Phaser_Depth_Bar"}, {14, "MOD_Phaser_Manual_Bar"}, {15, "MOD_Phaser_Resonance_Bar"},
    {16, "MOD_Phaser_Sepa_Bar"}, {17, "MOD_Phaser_Step_Bar"}, {18, "PH_RadioGroup"},
    {37, "Delay_RadioGroup"}, {38, "Delay_FxLevel_Bar"}, {39, "Delay_DirLevel_Bar"},
    {40, "Delay_HDG_Bar"}, {41, "Delay_HighCut"}, {42, "Delay_DelayTime_L_Bar"},
    {43, "Delay_DelayTime_L_BPM"}, {44, "Delay_FineTime_L_Bar"}, {45, "Delay_FeedBack_L_Bar"},
    {46, "Delay_DelayTime_R_Bar"}, {47, "Delay_DelayTime_R_BPM"}, {48, "Delay_FineTime_R_Bar"},
    {49, "Delay_FeedBack_R_Bar"}, {50, "Master_Level_Bar"}, {51, "Master_BPM_Bar"},
    {52, "Master_FV_Bar"}, {53, "MOD_Phaser_Rate_CheckBox"}, {56, "Delay_DelayTime_L_CheckBox"},
    {57, "Delay_DelayTime_R_CheckBox"}, {58, "Master_BPM_Midi_CheckBox"},
    {59, "Master_BPM_Global_CheckBox"},
};

// STEREO CHORUS DELAY
constexpr SlotEntry kStChorusDlySlots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {25, "MOD_Chorus_Mode"}, {26, "MOD_Chorus_Rate_Bar"}, {27, "MOD_Chorus_Rate_BPM"},
    {28, "MOD_Chorus_Depth_Bar"}, {29, "MOD_Chorus_PreDelay_Bar"}, {30, "MOD_Chorus_LowCut"},
    {31, "MOD_Chorus_HighCut"}, {32, "MOD_Chorus_EFLevel_Bar"}, {33, "MOD_Chorus_DS"},
    {34, "CH_RadioGroup"}, {37, "Delay_RadioGroup"}, {38, "Delay_FxLevel_Bar"},
    {39, "Delay_DirLevel_Bar"}, {40, "Delay_HDG_Bar"}, {41, "Delay_HighCut"},
    {42, "Delay_DelayTime_L_Bar"}, {43, "Delay_DelayTime_L_BPM"}, {44, "Delay_FineTime_L_Bar"},
    {45, "Delay_FeedBack_L_Bar"}, {46, "Delay_DelayTime_R_Bar"}, {47, "Delay_DelayTime_R_BPM"},
    {48, "Delay_FineTime_R_Bar"}, {49, "Delay_FeedBack_R_Bar"}, {50, "Master_Level_Bar"},
    {51, "Master_BPM_Bar"}, {52, "Master_FV_Bar"}, {53, "Delay_DelayTime_L_CheckBox"},
    {54, "Delay_DelayTime_R_CheckBox"}, {55, "MOD_Chorus_Rate_CheckBox"},
    {58, "Master_BPM_Midi_CheckBox"}, {59, "Master_BPM_Global_CheckBox"},
};

// STEREO PITCH SHIFT DELAY
constexpr SlotEntry kStereoPsDlySlots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {50, "Master_Level_Bar"}, {51, "Master_BPM_Bar"}, {52, "Master_FV_Bar"},
    {56, "Delay_DelayTime_L_CheckBox"}, {57, "Delay_DelayTime_R_CheckBox"},
    {58, "Master_BPM_Midi_CheckBox"}, {59, "Master_BPM_Global_CheckBox"}, {100, "SPD_RadioGroup"},
    {101, "PS_Mode"}, {102, "PS_BA_Dir_Bar"}, {103, "PS_BA_Fx_Bar"}, {104, "Delay_Level_Bar"},
    {105, "PS_Pitch_L_Bar"}, {106, "PS_Fine_L_Bar"}, {107, "Delay_PD_L_Bar"},
    {108, "Delay_DelayTime_L_Bar"}, {109, "Delay_DelayTime_L_BPM"}, {110, "Delay_FineTime_L_Bar"},
    {111, "Delay_FeedBack_L_Bar"}, {112, "PS_Pitch_R_Bar"}, {113, "PS_Fine_R_Bar"},
    {114, "Delay_PD_R_Bar"}, {115, "Delay_DelayTime_R_Bar"}, {116, "Delay_DelayTime_R_BPM"},
    {117, "Delay_FineTime_R_Bar"}, {118, "Delay_FeedBack_R_Bar"},
};

// STEREO MULTI
constexpr SlotEntry kStereoMultiSlots[] = {
    {0, "COMP_LIMI_RadioGroup"}, {1, "EffectType_Select_1"}, {2, "COMP_TH_Bar"}, {3, "COMP_RA"},
    {4, "COMP_AT_Bar"}, {5, "COMP_RE_Bar"}, {6, "COMP_TO_Bar"}, {7, "COMP_Level_Bar"},
    {8, "LIMI_TH_Bar"}, {9, "LIMI_RE_Bar"}, {10, "LIMI_TO_Bar"}, {11, "LIMI_Level_Bar"},
    {15, "EQ_RadioGroup"}, {16, "EQ_Low_Eq_Bar"}, {17, "EQ_Lo_Md_F_ComBox"},
    {18, "EQ_Low_Mid_Q_ComBox"}, {19, "EQ_Low_Mid_Eq_Bar"}, {20, "EQ_Hi_Md_F_ComBox"},
    {21, "EQ_Hi_Mid_Q_ComBox"}, {22, "EQ_Hi_Mid_Eq_Bar"}, {23, "EQ_High_Eq_Bar"},
    {24, "EQ_Level_Bar"}, {25, "EN_RadioGroup"}, {26, "EN_Sens_Bar"}, {27, "EN_Freq"},
    {28, "EN_ML_Bar"}, {29, "EN_LML_Bar"}, {30, "EN_Level_Bar"}, {31, "NSSup_RadioGroup"},
    {32, "NSSup_Threshold_Bar"}, {33, "NSSup_Release_Bar"}, {37, "Delay_RadioGroup"},
    {38, "Delay_FxLevel_Bar"}, {39, "Delay_DirLevel_Bar"}, {40, "Delay_HDG_Bar"},
    {41, "Delay_HighCut"}, {42, "Delay_DelayTime_L_Bar"}, {43, "Delay_DelayTime_L_BPM"},
    {44, "Delay_FineTime_L_Bar"}, {45, "Delay_FeedBack_L_Bar"}, {46, "Delay_DelayTime_R_Bar"},
    {47, "Delay_DelayTime_R_BPM"}, {48, "Delay_FineTime_R_Bar"}, {49, "Delay_FeedBack_R_Bar"},
    {53, "Delay_DelayTime_L_CheckBox"}, {54, "Delay_DelayTime_R_CheckBox"},
    {83, "Master_Level_Bar"}, {84, "Master_BPM_Bar"}, {85, "Master_FV_Bar"},
    {90, "Master_BPM_Midi_CheckBox"}, {91, "Master_BPM_Global_CheckBox"}, {100, "COMP_LIMI_DE"},
    {101, "NSSup_DE"}, {102, "EN_DE"},
};

// 10BAND GRAPHIC EQ
constexpr SlotEntry kGraphicEqSlots[] = {
    {0, "COMP_LIMI_RadioGroup"}, {1, "EffectType_Select_1"}, {2, "COMP_TH_Bar"}, {3, "COMP_RA"},
    {4, "COMP_AT_Bar"}, {5, "COMP_RE_Bar"}, {6, "COMP_TO_Bar"}, {7, "COMP_Level_Bar"},
    {8, "LIMI_TH_Bar"}, {9, "LIMI_RE_Bar"}, {10, "LIMI_TO_Bar"}, {11, "LIMI_Level_Bar"},
    {25, "EN_RadioGroup"}, {26, "EN_Sens_Bar"}, {27, "EN_Freq"}, {28, "EN_ML_Bar"},
    {29, "EN_LML_Bar"}, {30, "EN_Level_Bar"}, {31, "NSSup_RadioGroup"},
    {32, "NSSup_Threshold_Bar"}, {33, "NSSup_Release_Bar"}, {37, "Delay_RadioGroup"},
    {38, "Delay_FxLevel_Bar"}, {39, "Delay_DirLevel_Bar"}, {40, "Delay_HDG_Bar"},
    {41, "Delay_HighCut"}, {42, "Delay_DelayTime_L_Bar"}, {43, "Delay_DelayTime_L_BPM"},
    {44, "Delay_FineTime_L_Bar"}, {45, "Delay_FeedBack_L_Bar"}, {46, "Delay_DelayTime_R_Bar"},
    {47, "Delay_DelayTime_R_BPM"}, {48, "Delay_FineTime_R_Bar"}, {49, "Delay_FeedBack_R_Bar"},
    {53, "Delay_DelayTime_L_CheckBox"}, {54, "Delay_DelayTime_R_CheckBox"},
    {83, "Master_Level_Bar"}, {84, "Master_BPM_Bar"}, {85, "Master_FV_Bar"},
    {90, "Master_BPM_Midi_CheckBox"}, {91, "Master_BPM_Global_CheckBox"}, {100, "COMP_LIMI_DE"},
    {101, "NSSup_DE"}, {102, "EN_DE"}, {200, "EQ_RadioGroup"}, {201, "EQ_IN_Bar"},
    {202, "EQ_Level_Bar"}, {203, "EQ_312_Bar"}, {204, "EQ_625_Bar"}, {205, "EQ_125_Bar"},
    {206, "EQ_250_Bar"}, {207, "EQ_500_Bar"}, {208, "EQ_10_Bar"}, {209, "EQ_20_Bar"},
    {210, "EQ_40_Bar"}, {211, "EQ_80_Bar"}, {212, "EQ_16_Bar"},
};

// HUM CANCELER
constexpr SlotEntry kHumCancelerSlots[] = {
    {0, "HC_RadioGroup"}, {1, "HC_FR_Bar"}, {2, "HC_WI_Bar"}, {3, "HC_DE_Bar"}, {4, "HC_TH_Bar"},
    {5, "HC_RL"}, {6, "HC_RH"}, {7, "NSSup_RadioGroup"}, {8, "NSSup_Threshold_Bar"},
    {9, "NSSup_Release_Bar"}, {10, "Master_Level_Bar"}, {11, "Master_FV_Bar"},
};

// VOCAL CANCELER
constexpr SlotEntry kVocalCancelerSlots[] = {
    {0, "EQ_RadioGroup"}, {1, "EQ_Low_Eq_Bar"}, {2, "EQ_Lo_Md_F_ComBox"},
    {3, "EQ_Low_Mid_Q_ComBox"}, {4, "EQ_Low_Mid_Eq_Bar"}, {5, "EQ_Hi_Md_F_ComBox"},
    {6, "EQ_Hi_Mid_Q_ComBox"}, {7, "EQ_Hi_Mid_Eq_Bar"}, {8, "EQ_High_Eq_Bar"}, {9, "EQ_Level_Bar"},
    {10, "NSSup_RadioGroup"}, {11, "NSSup_Threshold_Bar"}, {12, "NSSup_Release_Bar"},
    {46, "Master_Level_Bar"}, {48, "Master_FV_Bar"}, {100, "VC_RadioGroup"}, {101, "VC_BA_Bar"},
    {102, "VC_RL"}, {103, "VC_RH"},
};

// REVERB REVERB
constexpr SlotEntry kReverbReverbSlots[] = {
    {0, "EQ_L_RadioGroup"}, {1, "EQ_L_Low_Eq_Bar"}, {2, "EQ_L_Lo_Md_F_ComBox"},
    {3, "EQ_L_Low_Mid_Q_ComBox"}, {4, "EQ_L_Low_Mid_Eq_Bar"}, {5, "EQ_L_Hi_Md_F_ComBox"},
    {6, "EQ_L_Hi_Mid_Q_ComBox"}, {7, "EQ_L_Hi_Mid_Eq_Bar"}, {8, "EQ_L_High_Eq_Bar"},
    {9, "EQ_L_Level_Bar"}, {10, "Reverb_L_RadioGroup"}, {11, "Reverb_L_Size_Bar"},
    {12, "Reverb_L_RTime_Bar"}, {13, "Reverb_L_BA_Dir_Bar"}, {14, "Reverb_L_BA_Fx_Bar"},
    {15, "Reverb_L_EL_Bar"}, {16, "Reverb_L_PreDelay_Bar"}, {17, "Reverb_L_Density_Bar"},
    {18, "Reverb_L_ERL_Bar"}, {20, "Reverb_L_LDG"}, {21, "Reverb_L_LDF"}, {22, "Reverb_L_HDG"},
    {23, "Reverb_L_HDF"}, {24, "Reverb_L_HCF"}, {46, "Master_Level_Bar"}, {48, "Master_FV_Bar"},
    {101, "Reverb_L_Type"}, {256, "EQ_R_RadioGroup"}, {257, "EQ_R_Low_Eq_Bar"},
    {258, "EQ_R_Lo_Md_F_ComBox"}, {259, "EQ_R_Low_Mid_Q_ComBox"}, {260, "EQ_R_Low_Mid_Eq_Bar"},
    {261, "EQ_R_Hi_Md_F_ComBox"}, {262, "EQ_R_Hi_Mid_Q_ComBox"}, {263, "EQ_R_Hi_Mid_Eq_Bar"},
    {264, "EQ_R_High_Eq_Bar"}, {265, "EQ_R_Level_Bar"}, {266, "Reverb_R_RadioGroup"},
    {267, "Reverb_R_Type"}, {268, "Reverb_R_RTime_Bar"}, {269, "Reverb_R_BA_Dir_Bar"},
    {270, "Reverb_R_BA_Fx_Bar"}, {271, "Reverb_R_FxLevel_Bar"}, {272, "Reverb_R_PreDelay_Bar"},
    {273, "Reverb_R_Density_Bar"}, {274, "Reverb_R_LowCut"}, {275, "Reverb_R_HighCut"},
};

// CHORUS REVERB
constexpr SlotEntry kChorusReverbSlots[] = {
    {0, "EQ_L_RadioGroup"}, {1, "EQ_L_Low_Eq_Bar"}, {2, "EQ_L_Lo_Md_F_ComBox"},
    {3, "EQ_L_Low_Mid_Q_ComBox"}, {4, "EQ_L_Low_Mid_Eq_Bar"}, {5, "EQ_L_Hi_Md_F_ComBox"},
    {6, "EQ_L_Hi_Mid_Q_ComBox"}, {7, "EQ_L_Hi_Mid_Eq_Bar"}, {8, "EQ_L_High_Eq_Bar"},
    {9, "EQ_L_Level_Bar"}, {10, "Chorus_RadioGroup"}, {11, "Chorus_Mode"}, {12, "Chorus_Rate_Bar"},
    {13, "Chorus_Rate_BPM"}, {14, "Chorus_Depth_Bar"}, {15, "Chorus_PreDelay_Bar"},
    {16, "Chorus_LowCut"}, {17, "Chorus_HighCut"}, {18, "Chorus_EFLevel_Bar"}, {19, "Chorus_DS"},
    {24, "Master_Level_Bar"}, {25, "Master_BPM_Bar"}, {26, "Master_FV_Bar"},
    {27, "Chorus_Rate_CheckBox"}, {28, "Master_BPM_Midi_CheckBox"},
    {29, "Master_BPM_Global_CheckBox"}, {256, "EQ_R_RadioGroup"}, {257, "EQ_R_Low_Eq_Bar"},
    {258, "EQ_R_Lo_Md_F_ComBox"}, {259, "EQ_R_Low_Mid_Q_ComBox"}, {260, "EQ_R_Low_Mid_Eq_Bar"},
    {261, "EQ_R_Hi_Md_F_ComBox"}, {262, "EQ_R_Hi_Mid_Q_ComBox"}, {263, "EQ_R_Hi_Mid_Eq_Bar"},
    {264, "EQ_R_High_Eq_Bar"}, {265, "EQ_R_Level_Bar"}, {266, "Reverb_R_RadioGroup"},
    {267, "Reverb_R_Type"}, {268, "Reverb_R_RTime_Bar"}, {269, "Reverb_R_BA_Dir_Bar"},
    {270, "Reverb_R_BA_Fx_Bar"}, {271, "Reverb_R_FxLevel_Bar"}, {272, "Reverb_R_PreDelay_Bar"},
    {273, "Reverb_R_Density_Bar"}, {274, "Reverb_R_LowCut"}, {275, "Reverb_R_HighCut"},
};

// DELAY REVERB
constexpr SlotEntry kDelayReverbSlots[] = {
    {0, "EQ_L_RadioGroup"}, {1, "EQ_L_Low_Eq_Bar"}, {2, "EQ_L_Lo_Md_F_ComBox"},
    {3, "EQ_L_Low_Mid_Q_ComBox"}, {4, "EQ_L_Low_Mid_Eq_Bar"}, {5, "EQ_L_Hi_Md_F_ComBox"},
    {6, "EQ_L_Hi_Mid_Q_ComBox"}, {7, "EQ_L_Hi_Mid_Eq_Bar"}, {8, "EQ_L_High_Eq_Bar"},
    {9, "EQ_L_Level_Bar"}, {20, "Master_Level_Bar"}, {21, "Master_BPM_Bar"}, {22, "Master_FV_Bar"},
    {25, "Delay_RadioGroup"}, {26, "EffectType_Select_2"}, {27, "DS_DelayTime_Bar"},
    {28, "DS_DelayTime_BPM"}, {29, "DS_FineTime_Bar"}, {30, "DS_FeedBack_Bar"},
    {31, "DS_FxLevel_Bar"}, {32, "DS_HDG_Bar"}, {33, "DS_HighCut"}, {34, "D3_DT_Bar"},
    {35, "D3_DT_BPM"}, {36, "D3_FT_Bar"}, {37, "D3_TL_Bar"}, {38, "D3_TR_Bar"}, {39, "D3_FB_Bar"},
    {40, "D3_LC_Bar"}, {41, "D3_LL_Bar"}, {42, "D3_LR_Bar"}, {43, "D3_FL_Bar"}, {44, "D3_HDG_Bar"},
    {45, "D3_HC"}, {101, "DS_DL_Bar"}, {102, "D3_DL_Bar"}, {128, "Master_BPM_Midi_CheckBox"},
    {129, "Master_BPM_Global_CheckBox"}, {149, "DS_DelayTime_CheckBox"}, {150, "D3_DT_CheckBox"},
    {256, "EQ_R_RadioGroup"}, {257, "EQ_R_Low_Eq_Bar"}, {258, "EQ_R_Lo_Md_F_ComBox"},
    {259, "EQ_R_Low_Mid_Q_ComBox"}, {260, "EQ_R_Low_Mid_Eq_Bar"}, {261, "EQ_R_Hi_Md_F_ComBox"},
    {262, "EQ_R_Hi_Mid_Q_ComBox"}, {263, "EQ_R_Hi_Mid_Eq_Bar"}, {264, "EQ_R_High_Eq_Bar"},
    {265, "EQ_R_Level_Bar"}, {266, "Reverb_R_RadioGroup"}, {267, "Reverb_R_Type"},
    {268, "Reverb_R_RTime_Bar"}, {269, "Reverb_R_BA_Dir_Bar"}, {270, "Reverb_R_BA_Fx_Bar"},
    {271, "Reverb_R_FxLevel_Bar"}, {272, "Reverb_R_PreDelay_Bar"}, {273, "Reverb_R_Density_Bar"},
    {274, "Reverb_R_LowCut"}, {275, "Reverb_R_HighCut"},
};

// DELAY CHORUS
constexpr SlotEntry kDelayChorusSlots[] = {
    {0, "EQ_L_RadioGroup"}, {1, "EQ_L_Low_Eq_Bar"}, {2, "EQ_L_Lo_Md_F_ComBox"},
    {3, "EQ_L_Low_Mid_Q_ComBox"}, {4, "EQ_L_Low_Mid_Eq_Bar"}, {5, "EQ_L_Hi_Md_F_ComBox"},
    {6, "EQ_L_Hi_Mid_Q_ComBox"}, {7, "EQ_L_Hi_Mid_Eq_Bar"}, {8, "EQ_L_High_Eq_Bar"},
    {9, "EQ_L_Level_Bar"}, {10, "Chorus_RadioGroup"}, {11, "Chorus_Mode"}, {12, "Chorus_Rate_Bar"},
    {13, "Chorus_Rate_BPM"}, {14, "Chorus_Depth_Bar"}, {15, "Chorus_PreDelay_Bar"},
    {16, "Chorus_LowCut"}, {17, "Chorus_HighCut"}, {18, "Chorus_EFLevel_Bar"}, {19, "Chorus_DS"},
    {20, "Master_Level_Bar"}, {21, "Master_BPM_Bar"}, {22, "Master_FV_Bar"},
    {25, "Delay_RadioGroup"}, {26, "EffectType_Select_2"}, {27, "DS_DelayTime_Bar"},
    {28, "DS_DelayTime_BPM"}, {29, "DS_FineTime_Bar"}, {30, "DS_FeedBack_Bar"},
    {31, "DS_FxLevel_Bar"}, {32, "DS_HDG_Bar"}, {33, "DS_HighCut"}, {34, "D3_DT_Bar"},
    {35, "D3_DT_BPM"}, {36, "D3_FT_Bar"}, {37, "D3_TL_Bar"}, {38, "D3_TR_Bar"}, {39, "D3_FB_Bar"},
    {40, "D3_LC_Bar"}, {41, "D3_LL_Bar"}, {42, "D3_LR_Bar"}, {43, "D3_FL_Bar"}, {44, "D3_HDG_Bar"},
    {45, "D3_HC"}, {101, "DS_DL_Bar"}, {102, "D3_DL_Bar"}, {127, "Chorus_Rate_CheckBox"},
    {128, "Master_BPM_Midi_CheckBox"}, {129, "Master_BPM_Global_CheckBox"},
    {149, "DS_DelayTime_CheckBox"}, {150, "D3_DT_CheckBox"}, {256, "EQ_R_RadioGroup"},
    {257, "EQ_R_Low_Eq_Bar"}, {258, "EQ_R_Lo_Md_F_ComBox"}, {259, "EQ_R_Low_Mid_Q_ComBox"},
    {260, "EQ_R_Low_Mid_Eq_Bar"}, {261, "EQ_R_Hi_Md_F_ComBox"}, {262, "EQ_R_Hi_Mid_Q_ComBox"},
    {263, "EQ_R_Hi_Mid_Eq_Bar"}, {264, "EQ_R_High_Eq_Bar"}, {265, "EQ_R_Level_Bar"},
};

// NUMBER U/D
constexpr SlotEntry kNumberUDSlots[] = {
    {0, "UDMIN_PA_Bar"}, {1, "UDMIN_PB_Bar"}, {2, "UDMIN_UA_Bar"}, {3, "UDMIN_UB_Bar"},
    {4, "UDMAX_PA_Bar"}, {5, "UDMAX_PB_Bar"}, {6, "UDMAX_UA_Bar"}, {7, "UDMAX_UB_Bar"},
};
// clang-format on

constexpr std::array<std::span<const SlotEntry>, 36> kMaps{
    kGuitarMulti1Slots,
    kGuitarMulti2Slots,
    kBassMultiSlots,
    kAcousticMultiSlots,
    kKeyboardMultiSlots,
    kRotaryMultiSlots,
    kVocalMultiSlots,
    kVocoderSlots,
    kVoiceTransformSlots,
    kIsolatorSlots,
    kLofiProcessorSlots,
    kReverb1Slots,
    kReverb2Slots,
    kGateReverbSlots,
    kRss2chSlots,
    kDelayRssSlots,
    kChorusRssSlots,
    kReverbRssSlots,
    kRssPannerSlots,
    kDelaySlots,
    kMultiTapDelaySlots,
    kTapeEcho201Slots,
    kMicSimulatorSlots,
    kSpaceChorusSlots,
    kStFlangerDlySlots,
    kStPhaserDlySlots,
    kStChorusDlySlots,
    kStereoPsDlySlots,
    kStereoMultiSlots,
    kGraphicEqSlots,
    kHumCancelerSlots,
    kVocalCancelerSlots,
    kReverbReverbSlots,
    kChorusReverbSlots,
    kDelayReverbSlots,
    kDelayChorusSlots,
};
}  // namespace

// The spans point at static arrays, so the result stays valid for the whole program. The position
// in kMaps is the type: 0 is GUITAR MULTI 1 and 35 is DELAY CHORUS.
std::span<const SlotEntry> slotMap(int algorithmType) {
    // Any type outside 0..35 gets an empty span, so slotOf finds no control in it and returns -1.
    if (algorithmType < 0 || algorithmType >= static_cast<int>(kMaps.size())) return {};
    // For example, type 22 yields the MIC SIMULATOR map and type 5 the ROTARY MULTI map, following
    // the order in which kMaps lists them.
    return kMaps[static_cast<std::size_t>(algorithmType)];
}

// The NUMBER U/D setting has a single map of eight entries at slots 0..7, kept outside kMaps and
// so not reachable through slotMap.
std::span<const SlotEntry> numberUpDownSlotMap() { return kNumberUDSlots; }

}  // namespace kq7::model

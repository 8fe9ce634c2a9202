#include "editors/guitar_multi1_form.h"

#include "forms/windows.h"

namespace kq7::editors {

namespace {
constexpr int kHarmony = 4;  // "HARMONY" of the harmonist modes
constexpr int kRandom = 2;   // "RANDOM" of the humanizer modes
}  // namespace

TGuitarMulti1Form::TGuitarMulti1Form(QWidget* parent) : EditorWindow(forms::guitarMulti1Table(), parent) {
    onBehaviour("MOD_Harmonist_Voice", [this] { MOD_Harmonist_VoiceClick(); });
    onBehaviour("MOD_Harmonist_Mode1", [this] { MOD_Harmonist_Mode1Change(); });
    onBehaviour("MOD_Harmonist_Mode2", [this] { MOD_Harmonist_Mode2Change(); });
    // After the check box's own tempo sync, so that a single voice keeps voice 2 locked.
    onBehaviour("MOD_Harmonist_PreDelay2_CheckBox", [this] { harmonistRules(); });
    onBehaviour("MOD_HU_Mode", [this] { MOD_HU_ModeClick(); });
    onBehaviour("MOD_SYN_Wave", [this] { MOD_SYN_WaveClick(); });
    onBehaviour("MOD_SYN_Attack_CheckBox", [this] { MOD_SYN_Attack_CheckBoxClick(); });
    // The defaults were set before these handlers existed; bring the enabling in line.
    harmonistRules();
    MOD_HU_ModeClick();
    MOD_SYN_WaveClick();
    MOD_SYN_Attack_CheckBoxClick();
}

void TGuitarMulti1Form::MOD_Harmonist_VoiceClick() { harmonistRules(); }
void TGuitarMulti1Form::MOD_Harmonist_Mode1Change() { harmonistRules(); }
void TGuitarMulti1Form::MOD_Harmonist_Mode2Change() { harmonistRules(); }

// The harmonist's enabling as a function of voice, modes and the voice-2 tempo sync: a
// voice's pitch and fine follow its mode unless it is "HARMONY", when its harmony list is
// used instead; the key list is enabled while any active voice is in "HARMONY".
void TGuitarMulti1Form::harmonistRules() {
    const bool twoVoices = valueOf("MOD_Harmonist_Voice") > 0;
    const bool harmony1 = valueOf("MOD_Harmonist_Mode1") == kHarmony;
    const bool harmony2 = twoVoices && valueOf("MOD_Harmonist_Mode2") == kHarmony;
    const bool synced2 = valueOf("MOD_Harmonist_PreDelay2_CheckBox") != 0;

    enable({"MOD_Harmonist_Pitch1_Bar", "MOD_Harmonist_Pitch1_Edit", "MOD_Harmonist_Fine1_Bar",
            "MOD_Harmonist_Fine1_Edit"},
           !harmony1);
    enable({"MOD_Harmonist_Harmony1"}, harmony1);
    enable({"MOD_Harmonist_Mode2", "MOD_Harmonist_Level2_Bar", "MOD_Harmonist_Level2_Edit",
            "MOD_Harmonist_PreDelay2_CheckBox"},
           twoVoices);
    enable({"MOD_Harmonist_Pitch2_Bar", "MOD_Harmonist_Pitch2_Edit", "MOD_Harmonist_Fine2_Bar",
            "MOD_Harmonist_Fine2_Edit"},
           twoVoices && !harmony2);
    enable({"MOD_Harmonist_PreDelay2_Bar", "MOD_Harmonist_PreDelay2_Edit"}, twoVoices && !synced2);
    enable({"MOD_Harmonist_PreDelay2_ComboBox"}, twoVoices && synced2);
    enable({"MOD_Harmonist_Harmony2"}, harmony2);
    enable({"MOD_Harmonist_Key"}, harmony1 || harmony2);
}

void TGuitarMulti1Form::MOD_HU_ModeClick() {
    const int mode = valueOf("MOD_HU_Mode");
    enable({"MOD_HU_Vowel1", "MOD_HU_Vowel2"}, mode != kRandom);
    enable({"MOD_HU_Sens_Bar", "MOD_HU_Sens_Edit"}, mode == 0);
    enable({"MOD_HU_Manual_Bar", "MOD_HU_Manual_Edit"}, mode == 1);
}

void TGuitarMulti1Form::MOD_SYN_WaveClick() {
    const int wave = valueOf("MOD_SYN_Wave");
    enable({"MOD_SYN_Chromatic", "MOD_SYN_OctShift", "MOD_SYN_Hold"}, wave == 0 || wave == 1);
    enable({"MOD_SYN_PRate", "MOD_SYN_PRate_UpDown", "MOD_SYN_PDepth", "MOD_SYN_PDepth_UpDown"}, wave == 0);
}

void TGuitarMulti1Form::MOD_SYN_Attack_CheckBoxClick() {
    enable({"MOD_SYN_Attack", "MOD_SYN_Attack_UpDown"}, valueOf("MOD_SYN_Attack_CheckBox") == 0);
}

void TGuitarMulti1Form::afterRestore() {
    EditorWindow::afterRestore();
    harmonistRules();  // the modes are lists, which a load sets without their handlers
}

}  // namespace kq7::editors

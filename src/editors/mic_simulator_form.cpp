/*
 * Enabling and visibility rules of the MIC SIMULATOR window, run alike for its left and right
 * channels. The constructor ties six controls to their handlers, then runs only the two input
 * handlers, so each input's matching output list is visible from the start. An input's value
 * picks, through model::showsShortList, which of its two output lists is shown. Each check box
 * enables its bar and value box only while its value is 0.
 */
#include "editors/mic_simulator_form.h"

#include "forms/windows.h"
#include "model/slot_maps.h"

namespace kq7::editors {

TMicSimulatorForm::TMicSimulatorForm(QWidget* parent) : EditorWindow(forms::micSimulatorTable(), parent) {
    onBehaviour("MC_L_IN", [this] { MC_L_INClick(); });
    onBehaviour("MC_R_IN", [this] { MC_R_INClick(); });
    onBehaviour("BCF_L_FR_CheckBox", [this] { BCF_L_FR_CheckBoxClick(); });
    onBehaviour("BCF_R_FR_CheckBox", [this] { BCF_R_FR_CheckBoxClick(); });
    onBehaviour("LIMI_L_DH_CheckBox", [this] { LIMI_L_DH_CheckBoxClick(); });
    onBehaviour("LIMI_R_DH_CheckBox", [this] { LIMI_R_DH_CheckBoxClick(); });
    MC_L_INClick();
    MC_R_INClick();
}

// The two output lists share one place in the row; the box's layout puts the shown one there.
void TMicSimulatorForm::showOutputs(const char* input, const char* fullList, const char* minCnList) {
    const bool minCn = model::showsShortList(valueOf(input));
    widget(fullList)->setVisible(!minCn);
    widget(minCnList)->setVisible(minCn);
}

void TMicSimulatorForm::through(const char* checkBox, const char* bar, const char* valueBox) {
    // Any nonzero check-box value, such as 1, disables the pair.
    enable({bar, valueBox}, valueOf(checkBox) == 0);
}

void TMicSimulatorForm::MC_L_INClick() { showOutputs("MC_L_IN", "MC_L_OUT1", "MC_L_OUT2"); }
void TMicSimulatorForm::MC_R_INClick() { showOutputs("MC_R_IN", "MC_R_OUT1", "MC_R_OUT2"); }
void TMicSimulatorForm::BCF_L_FR_CheckBoxClick() { through("BCF_L_FR_CheckBox", "BCF_L_FR_Bar", "BCF_L_FR_Edit"); }
void TMicSimulatorForm::BCF_R_FR_CheckBoxClick() { through("BCF_R_FR_CheckBox", "BCF_R_FR_Bar", "BCF_R_FR_Edit"); }
void TMicSimulatorForm::LIMI_L_DH_CheckBoxClick() { through("LIMI_L_DH_CheckBox", "LIMI_L_DH_Bar", "LIMI_L_DH_Edit"); }
void TMicSimulatorForm::LIMI_R_DH_CheckBoxClick() { through("LIMI_R_DH_CheckBox", "LIMI_R_DH_Bar", "LIMI_R_DH_Edit"); }

}  // namespace kq7::editors

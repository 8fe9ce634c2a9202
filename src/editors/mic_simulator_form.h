/*
 * Declares the MIC SIMULATOR window: one slot per control behaviour, each passing that channel's
 * control names to one of two private helpers, so left and right share the same code.
 */
#pragma once
// Editor window of MIC SIMULATOR (AlgorithmType 22).

#include "editors/editor_window.h"

namespace kq7::editors {

class TMicSimulatorForm : public EditorWindow {
    Q_OBJECT
public:
    explicit TMicSimulatorForm(QWidget* parent = nullptr);

public Q_SLOTS:
    void MC_L_INClick();
    void MC_R_INClick();
    void BCF_L_FR_CheckBoxClick();
    void BCF_R_FR_CheckBoxClick();
    void LIMI_L_DH_CheckBoxClick();
    void LIMI_R_DH_CheckBoxClick();

private:
    void showOutputs(const char* input, const char* fullList, const char* minCnList);
    void through(const char* checkBox, const char* bar, const char* valueBox);
};

}  // namespace kq7::editors

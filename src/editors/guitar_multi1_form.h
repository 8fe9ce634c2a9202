/*
 * Declares the GUITAR MULTI 1 window: slots for its control behaviours, and an afterRestore that
 * also reruns the harmonist rules, since a load sets the mode lists without firing their handlers.
 */
#pragma once
// Editor window of GUITAR MULTI 1 (AlgorithmType 0).

#include "editors/editor_window.h"

namespace kq7::editors {

class TGuitarMulti1Form : public EditorWindow {
    Q_OBJECT
public:
    explicit TGuitarMulti1Form(QWidget* parent = nullptr);

public Q_SLOTS:
    void MOD_Harmonist_VoiceClick();
    void MOD_Harmonist_Mode1Change();
    void MOD_Harmonist_Mode2Change();
    void MOD_HU_ModeClick();
    void MOD_SYN_WaveClick();
    void MOD_SYN_Attack_CheckBoxClick();

protected:
    void afterRestore() override;

private:
    void harmonistRules();
};

}  // namespace kq7::editors

#include "editors/guitar_multi2_form.h"

#include "forms/windows.h"

namespace kq7::editors {

TGuitarMulti2Form::TGuitarMulti2Form(QWidget* parent) : EditorWindow(forms::guitarMulti2Table(), parent) {
    onBehaviour("SFX_FB_Mode", [this] { SFX_FB_ModeClick(); });
    SFX_FB_ModeClick();
}

// The feedbacker's OSC mode uses the rise and level deltas and the vibrato, BOOST the
// feedback depth and tone; the rise time serves both.
void TGuitarMulti2Form::SFX_FB_ModeClick() {
    const bool osc = valueOf("SFX_FB_Mode") == 0;
    enable({"SFX_FB_RiseTimeD_Bar", "SFX_FB_RiseTimeD_Edit", "SFX_FB_FBLevel_Bar", "SFX_FB_FBLevel_Edit",
            "SFX_FB_FBLevelD_Bar", "SFX_FB_FBLevelD_Edit", "SFX_FB_VibRate_Bar", "SFX_FB_VibRate_Edit",
            "SFX_FB_VibDepth_Bar", "SFX_FB_VibDepth_Edit"},
           osc);
    enable({"SFX_FB_FBDepth_Bar", "SFX_FB_FBDepth_Edit", "SFX_FB_FBTone"}, !osc);
}

}  // namespace kq7::editors

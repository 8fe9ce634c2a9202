#pragma once
// Editor window of GUITAR MULTI 2 (AlgorithmType 1).

#include "editors/editor_window.h"

namespace kq7::editors {

class TGuitarMulti2Form : public EditorWindow {
    Q_OBJECT
public:
    explicit TGuitarMulti2Form(QWidget* parent = nullptr);

public Q_SLOTS:
    void SFX_FB_ModeClick();
};

}  // namespace kq7::editors

#pragma once
// Every window class that the registry (forms/windows.h) names.

#include "editors/editor_window.h"
#include "editors/guitar_multi1_form.h"
#include "editors/guitar_multi2_form.h"
#include "editors/mic_simulator_form.h"

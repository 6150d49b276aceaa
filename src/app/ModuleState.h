#pragma once

#include "media/RippleEffect.h"

// What lives as long as the program and belongs to no window: the one water
// ripple effect, created attached to nothing before the main window exists
// and destroyed after it.
struct ModuleState {
    RippleEffect ripple;
};

/*
 * Milliseconds since Windows started, back to 0 after about 49.7 days.
 */
#include "generation/SystemTick.h"

#include <windows.h>

std::uint32_t SystemTickCount() {
    return static_cast<std::uint32_t>(GetTickCount());
}

#include "ui/FontWarmup.h"

// Qt reads the system's font list through the platform's own font service,
// which has no configuration to load ahead: no thread.
FontWarmup::FontWarmup() = default;

FontWarmup::~FontWarmup() = default;

#include "ui/FontWarmup.h"

// Nothing to read ahead: no thread.
FontWarmup::FontWarmup() = default;

FontWarmup::~FontWarmup() = default;

#include "ui/FontWarmup.h"

#include <fontconfig/fontconfig.h>

// Loading the configuration and the font caches is most of what Qt's first
// text measurement costs. Qt calls FcInit() itself later and finds it done.
FontWarmup::FontWarmup() : thread_([] { FcInit(); }) {}

FontWarmup::~FontWarmup() {
    thread_.join();
}

#pragma once

#include <QFont>

// The font the windows' layout was drawn for: an 11-pixel dialog face that
// holds the Chinese captions and the digits inside their boxes. Each platform
// names the faces it has.
QFont LayoutFont();

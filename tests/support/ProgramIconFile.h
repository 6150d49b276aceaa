#pragma once

#include <QByteArray>

// The bytes of the program icon's .ico file, the one the Windows resource
// script builds into both executables and the installer shows; empty when the
// file cannot be read.
QByteArray ProgramIconFile();

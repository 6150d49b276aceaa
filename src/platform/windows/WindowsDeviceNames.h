#pragma once

#include <QString>

// Whether a path names a Windows device rather than a file: a reserved name
// (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, CONIN$, CONOUT$) as its last
// part, in any case, with or without an extension or trailing dots and
// spaces, or a path in the device namespace (\\.\ or //./). Such a name opens
// the device in any folder, so a save must not write to it. Plain text rules,
// no system call: the same answer on every platform.
bool IsWindowsDeviceName(const QString& path);

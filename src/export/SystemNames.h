#pragma once

#include <QString>

// Whether the system takes a path for a device whatever folder it is in (on
// Windows CON, NUL, COM1, ... and \\.\ paths), so that no file of that name
// can be saved. Elsewhere devices are files like others, found by looking.
bool NamesSystemDevice(const QString& chosenPath);

#pragma once

#include <QStringList>

// The command line's arguments without the program name, as the user typed
// them: decoded from the locale's encoding on POSIX systems, taken from the
// wide command line on Windows (where `argv` loses what the code page lacks).
QStringList ProgramArguments(int argc, char* argv[]);

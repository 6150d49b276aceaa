#pragma once

#include "export/SavePath.h"

#include <QList>

// The command line's arguments without the program name, each as the system
// gave it and as text: on POSIX systems the bytes of `argv` as they are (a
// file name keeps bytes that are not text) and their text in the locale's
// encoding; on Windows taken from the wide command line (where `argv` loses
// what the code page lacks).
QList<SavePath> ProgramArguments(int argc, char* argv[]);

#pragma once

#include <QString>

// The program's name, version and application id, and the names of its two
// executables, as the build sets them (cmake/ProgramIdentity.cmake).
class ProgramIdentity {
public:
    static QString Name();
    // The window program's file, as its command line and usage show it.
    static QString Executable();
    // The command-line tool's file, as its usage and --version show it.
    static QString CliExecutable();
    static QString Version();
    // The main window's title: the name and the major and minor version.
    static QString WindowTitle();
    // The reverse-DNS id that names the desktop entry, the metainfo and the icons.
    static QString ApplicationId();
};

#pragma once

#include <QString>

// The program's name, version and application id, as the build sets them.
class ProgramIdentity {
public:
    static QString Name();
    // The name of the executable file, as the command line and its usage show it.
    static QString Executable();
    static QString Version();
    // The main window's title: the name and the major and minor version.
    static QString WindowTitle();
    // The reverse-DNS id that names the desktop entry, the metainfo and the icons.
    static QString ApplicationId();

    // Gives the application object the name, version and desktop-file name, so
    // that desktops match the program's windows to its desktop entry. A
    // QGuiApplication must exist.
    static void Apply();
};

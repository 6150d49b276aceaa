#pragma once

// The program's identity given to the application object.
class ApplicationIdentity {
public:
    ApplicationIdentity() = delete;

    // Gives the application object the name, version and desktop-file name, so
    // that desktops match the program's windows to its desktop entry. A
    // QGuiApplication must exist.
    static void Apply();
};

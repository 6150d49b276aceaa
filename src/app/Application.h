#pragma once

// Start-up and shut-down of the program: working directory, module state,
// services, the main window, the event loop, and the release of it all.
class Application {
public:
    // Runs the program to its end and returns the process's exit code. A
    // QApplication must exist.
    static int Run();

private:
    static void MoveToProgramFolder();
    static void ReportStartFailure(const char* reason);
};

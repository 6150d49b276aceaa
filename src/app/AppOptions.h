#pragma once

// How the program behaves where it has a choice, stated by whoever puts it
// together: the start-up code for the program, each test for its own case.
struct AppOptions {
    // Whether the main window's first activation loads the loading splash.
    bool showLoadingSplash = true;
};

#pragma once

// Whether the save dialog is the system's own. On Windows it is, as users
// expect of a Windows program; on Linux it is Qt's, which looks alike on every
// desktop and which the tests and assistive technology can drive.
bool PreferSystemFileDialog();

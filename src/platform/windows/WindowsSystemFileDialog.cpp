#include "ui/SystemFileDialog.h"

// The common item dialog of the shell, which Qt's windows plugin opens.
bool PreferSystemFileDialog() {
    return true;
}

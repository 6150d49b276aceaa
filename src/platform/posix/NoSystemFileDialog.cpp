/*
 * Answers no on every call, whatever the desktop offers.
 */
#include "ui/SystemFileDialog.h"

bool PreferSystemFileDialog() {
    return false;
}

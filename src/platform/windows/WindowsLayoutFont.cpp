#include "ui/LayoutFont.h"

#include <QApplication>

QFont LayoutFont() {
    // The system's own dialog font, which the layout was drawn for.
    return QApplication::font("QMessageBox");
}

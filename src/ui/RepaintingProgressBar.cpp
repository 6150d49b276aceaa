/*
 * Connects each value change to a full update of the widget, not a partial one.
 */
#include "ui/RepaintingProgressBar.h"

RepaintingProgressBar::RepaintingProgressBar(QWidget* parent) : QProgressBar(parent) {
    connect(this, &QProgressBar::valueChanged, this, &RepaintingProgressBar::RepaintWholeBar);
}

void RepaintingProgressBar::RepaintWholeBar() {
    update();
}

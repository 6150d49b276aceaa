#include "ui/LightFace.h"

#include <QApplication>
#include <QPalette>

namespace {

// The face colour of classic Windows dialogs; the palette that Qt derives
// from it has black text on white edit boxes and lists.
constexpr QRgb kLightFace = 0xf0f0f0;

}  // namespace

void KeepLightFace() {
    const QPalette theme = QApplication::palette();
    if (theme.color(QPalette::Active, QPalette::Window).lightnessF() >= 0.5) {
        return;
    }
    QPalette light(QColor::fromRgb(kLightFace));
    // Selections keep the theme's colours, which are readable either way.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        light.setBrush(role, theme.brush(role));
    }
    QApplication::setPalette(light);
}

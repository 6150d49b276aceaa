#include "ui/LightFace.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

// The face colour of classic Windows dialogs; the palette that Qt derives
// from it has black text on white edit boxes and lists.
constexpr QRgb kLightFace = 0xf0f0f0;

bool IsDark(const QColor& colour) {
    return colour.lightnessF() < 0.5;
}

// A style that paints with fixed colours of its own, whatever the palette.
bool DrawsItsOwnColours(const QStyle& style) {
    return IsDark(style.standardPalette().color(QPalette::Active, QPalette::Button)) ||
           style.name().contains(u"highcontrast", Qt::CaseInsensitive);
}

QPalette ClassicLightPalette(const QPalette& theme) {
    QPalette light(QColor::fromRgb(kLightFace));
    // Selections keep the theme's colours, which are readable either way.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        light.setBrush(role, theme.brush(role));
    }
    return light;
}

}  // namespace

void KeepLightFace() {
    const QPalette theme = QApplication::palette();
    const bool darkTheme = IsDark(theme.color(QPalette::Active, QPalette::Window));
    const bool ownColours = DrawsItsOwnColours(*QApplication::style());
    if (!darkTheme && !ownColours) {
        return;
    }
    // Fusion draws every bevel, header and frame from the palette.
    if (ownColours) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    QApplication::setPalette(darkTheme ? ClassicLightPalette(theme) : theme);
}

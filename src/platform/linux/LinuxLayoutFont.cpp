#include "ui/LayoutFont.h"

#include <QStringList>

QFont LayoutFont() {
    // The layout's boxes are sized for an 11-pixel dialog font: the twelve
    // digits of the total fit 77 pixels and "100%" fits 30. A CJK face of that
    // size keeps the Chinese captions and the digits inside their boxes.
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Sans Serif")});
    font.setPixelSize(11);
    return font;
}

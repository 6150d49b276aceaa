#include "ui/LayoutFont.h"

#include <QStringList>

QFont LayoutFont() {
    // The layout's boxes are sized for an 11-pixel dialog font. Microsoft
    // YaHei, on every Windows since Vista, holds the Chinese captions and the
    // Latin digits in one face at that size, Chinese Windows or not; SimSun is
    // the older Chinese systems' face. WenQuanYi Micro Hei, the Linux build's
    // face, is what Wine finds on a Linux host. The system's dialog font
    // (Tahoma or Segoe UI) has no Chinese and would hand the captions to a
    // fallback face of other metrics.
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setFamilies({QStringLiteral("Microsoft YaHei UI"), QStringLiteral("Microsoft YaHei"),
                      QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("SimSun")});
    font.setPixelSize(11);
    return font;
}

#include "ui/ResultListHeader.h"

#include <QRawFont>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

namespace {

// Whether the face that `font` asks for first holds every character of
// `text`, so that no other face takes part in its line.
bool HoldsEveryCharacter(const QFont& font, const QString& text) {
    const QRawFont face = QRawFont::fromFont(font);
    const QList<uint> characters = text.toUcs4();
    return face.isValid() && std::ranges::all_of(characters, [&face](uint character) {
               return face.supportsCharacter(character);
           });
}

}  // namespace

ResultListHeader::ResultListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setHighlightSections(false);
}

QSize ResultListHeader::sectionSizeFromContents(int logicalIndex) const {
    ensurePolished();
    QStyleOptionHeader section;
    initStyleOption(&section);
    section.section = logicalIndex;
    // In bold, as Qt's header measures.
    QFont bold = font();
    bold.setBold(true);
    section.fontMetrics = QFontMetrics(bold);
    const QString caption =
        model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    if (!HoldsEveryCharacter(bold, caption)) {
        section.text = caption;
    }
    const QSize size = style()->sizeFromContents(QStyle::CT_HeaderSection, &section, QSize(), this);
    return {sectionSize(logicalIndex), size.height()};
}

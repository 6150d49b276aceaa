#pragma once

#include <QHeaderView>

// The report list's column header. Its sections have the layout's widths, so
// their captions set only the header's height. Where the header's font holds
// every character of a caption, that height is the font's own line, so the
// header measures it without the caption: the captions' text is then first
// laid out when the header is painted, not while the window is made. A
// caption that needs another font is measured in full, as Qt's header does.
class ResultListHeader final : public QHeaderView {
    Q_OBJECT
public:
    explicit ResultListHeader(QWidget* parent);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

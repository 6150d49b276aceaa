/*
 * Draws and navigates a list by row number, with the vertical scroll bar's value as the first
 * visible row. Hit testing, painting, paging and scrolling derive their positions from that value
 * and the shared row height, and take the horizontal ones from the header. A change of font,
 * model, section width or size passes through updateGeometries(), which places the header and then
 * sets the scroll ranges. Scrolling repaints the viewport instead of shifting its pixels. Current
 * cell and selection changes go to ResultListAccessible directly, appended rows through a pacer.
 */
#include "ui/ResultListView.h"

#include "ui/ResultListAccessible.h"
#include "ui/ResultListHeader.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <array>

namespace {

// Widths of the serial and address columns.
constexpr std::array<int, 2> kColumnWidths{55, 132};
// Space between a cell's left edge and its text.
constexpr int kTextIndent = 4;
// Space above and below the text in a row (grid line included).
constexpr int kRowPadding = 4;
// Rows further than this from the viewport get no visual rectangle: their
// pixel position would not fit an int for the largest lists.
constexpr qint64 kFarPixels = qint64{1} << 24;
constexpr int kHorizontalStep = 20;
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// A model that gives no alignment yields an invalid value, whose toInt() would be 0, that is, no
// alignment flags at all; the default stands in for it.
Qt::Alignment AlignmentOf(const QVariant& value) {
    if (!value.isValid()) {
        return kDefaultAlignment;
    }
    return Qt::Alignment(value.toInt());
}

}  // namespace

ResultListView::ResultListView(QWidget* parent)
    : QAbstractItemView(parent),
      header_(new ResultListHeader(this)),
      rowAnnouncements_([this] { AnnounceAppendedRows(); }) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the next widget instead of stepping through cells.
    setTabKeyNavigation(false);
    setDragEnabled(false);
    setAutoScroll(true);

    header_->setSectionsClickable(true);
    header_->setSectionsMovable(false);
    header_->setSortIndicatorShown(false);
    header_->setStretchLastSection(false);
    header_->setDefaultAlignment(kDefaultAlignment);
    header_->setSectionResizeMode(QHeaderView::Interactive);
    // The highlight is painted only while the list has the focus, so a header that took the focus
    // on a click would make it vanish.
    header_->setFocusPolicy(Qt::NoFocus);

    connect(header_, &QHeaderView::sectionResized, this, &ResultListView::OnSectionResized);
    connect(header_, &QHeaderView::geometriesChanged, this, &ResultListView::updateGeometries);
    cellAnnouncement_.setSingleShot(true);
    // With no interval the timer fires when control returns to the event loop, after the handler
    // that started it has finished.
    cellAnnouncement_.setInterval(0);
    connect(&cellAnnouncement_, &QTimer::timeout, this, &ResultListView::AnnounceCurrentCell);
    rowAnnouncements_.SetInterval(kRowAnnouncementInterval);

    UpdateRowHeight();
}

void ResultListView::setModel(QAbstractItemModel* model) {
    QAbstractItemView::setModel(model);
    // The header is a view of its own and needs the model before it has sections to size. Columns
    // beyond the width table keep the header's default width.
    header_->setModel(model);
    for (int column = 0; column < header_->count(); ++column) {
        if (static_cast<std::size_t>(column) < kColumnWidths.size()) {
            header_->resizeSection(column, kColumnWidths[static_cast<std::size_t>(column)]);
        }
    }
    updateGeometries();
}

int ResultListView::FirstVisibleRow() const {
    return verticalScrollBar()->value();
}

int ResultListView::FullyVisibleRowCount() const {
    // A 100-pixel viewport with 18-pixel rows holds 5 whole rows. The lower bound of 1 keeps the
    // page usable when the viewport is shorter than a row.
    return std::max(1, viewport()->height() / rowHeight_);
}

int ResultListView::RowCount() const {
    return model() != nullptr ? model()->rowCount() : 0;
}

int ResultListView::ColumnCount() const {
    return model() != nullptr ? model()->columnCount() : 0;
}

int ResultListView::RowAtY(int y) const {
    // Division rounds toward zero, so without this test y = -5 would count as the first visible
    // row.
    if (y < 0) {
        return -1;
    }
    // With row 10 on top and 18-pixel rows, y = 40 is row 10 + 2 = 12. The sum is 64 bits wide
    // because near the end of the longest list it can pass the int range before it is compared
    // with the row count.
    const qint64 row = qint64{FirstVisibleRow()} + y / rowHeight_;
    return row < RowCount() ? static_cast<int>(row) : -1;
}

qint64 ResultListView::RowTop(int row) const {
    return (qint64{row} - FirstVisibleRow()) * rowHeight_;
}

QModelIndex ResultListView::RowIndex(int row, int column) const {
    return model() != nullptr ? model()->index(row, column) : QModelIndex();
}

int ResultListView::CurrentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

QRect ResultListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != model() || index.parent().isValid()) {
        return {};
    }
    const qint64 top = RowTop(index.row());
    // Tested before the cast to int below. With 18-pixel rows, a row more than 932,067 rows from
    // the top one gets an empty rectangle.
    if (top < -kFarPixels || top > kFarPixels) {
        return {};
    }
    return {header_->sectionViewportPosition(index.column()), static_cast<int>(top),
            header_->sectionSize(index.column()), rowHeight_};
}

// Works out which row should be on top, in 64 bits, and leaves the scroll bar to bring it there.
// PositionAtBottom for row 20 with a page of 5 gives 16, so rows 16 to 20 show. EnsureVisible
// keeps the present top row when the wanted row is already fully in sight.
void ResultListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.model() != model()) {
        return;
    }
    const qint64 row = index.row();
    const qint64 page = FullyVisibleRowCount();
    const qint64 first = FirstVisibleRow();
    qint64 target = first;
    switch (hint) {
        case PositionAtTop:
            target = row;
            break;
        case PositionAtBottom:
            target = row - page + 1;
            break;
        case PositionAtCenter:
            target = row - page / 2;
            break;
        case EnsureVisible:
            if (row < first) {
                target = row;
            } else if (row >= first + page) {
                target = row - page + 1;
            }
            break;
    }
    QScrollBar* bar = verticalScrollBar();
    // The target can lie outside the list: row 2 at the bottom of a 5-row page asks for -2, which
    // becomes 0.
    bar->setValue(static_cast<int>(std::clamp<qint64>(target, bar->minimum(), bar->maximum())));
    ScrollColumnIntoView(index.column());
}

void ResultListView::ScrollColumnIntoView(int column) {
    const int left = header_->sectionPosition(column);
    const int right = left + header_->sectionSize(column);
    QScrollBar* bar = horizontalScrollBar();
    if (left < bar->value()) {
        bar->setValue(left);
    } else if (right > bar->value() + viewport()->width()) {
        // The smaller value wins so that a column wider than the viewport shows its left edge. For
        // a column from 55 to 187, a viewport 150 wide scrolls to 37, but one 100 wide stops at 55
        // rather than 87.
        bar->setValue(std::min(left, right - viewport()->width()));
    }
}

QModelIndex ResultListView::indexAt(const QPoint& point) const {
    const int row = RowAtY(point.y());
    // The header shares the viewport's left edge and carries the horizontal scroll offset, so a
    // viewport x can be passed as it is; -1 means no section lies there.
    const int column = header_->logicalIndexAt(point.x());
    if (row < 0 || column < 0) {
        return {};
    }
    return RowIndex(row, column);
}

void ResultListView::keyboardSearch(const QString& search) {
    Q_UNUSED(search)
}

QModelIndex ResultListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    Q_UNUSED(modifiers)
    const int count = RowCount();
    // An empty list must leave here: the clamp further down would otherwise get an upper bound of
    // -1, below its lower bound.
    if (count == 0) {
        return {};
    }
    const int row = CurrentRow();
    if (row < 0) {
        // With no current row, End starts at the last row and every other key at the first.
        return RowIndex(cursorAction == MoveEnd ? count - 1 : 0, 0);
    }
    if (cursorAction == MoveLeft || cursorAction == MoveRight) {
        return currentIndex();  // the columns fit; left and right move nothing
    }
    // Movement stops at the first and last rows without wrapping round, and the column stays the
    // same.
    const qint64 target = std::clamp<qint64>(CursorTarget(cursorAction, row), 0, count - 1);
    return RowIndex(static_cast<int>(target), currentIndex().column());
}

// The row a key moves to from `row`, before it is clamped to the list.
qint64 ResultListView::CursorTarget(CursorAction cursorAction, int row) const {
    switch (cursorAction) {
        case MoveUp:
        case MovePrevious:
            return qint64{row} - 1;
        case MoveDown:
        case MoveNext:
            return qint64{row} + 1;
        case MovePageUp:
            return PageUpTarget(row);
        case MovePageDown:
            return PageDownTarget(row);
        case MoveHome:
            return 0;
        case MoveEnd:
            return RowCount() - 1;
        case MoveLeft:
        case MoveRight:
            break;
    }
    return row;
}

// Page Down goes to the last fully visible row first; from there (or below)
// it moves one page less one row, so the old bottom row becomes the new top.
qint64 ResultListView::PageDownTarget(int row) const {
    // With rows 10 to 14 fully visible, Page Down from row 12 goes to 14, and from 14 to 18.
    // Scrolling 18 into view then puts row 14 on top.
    const qint64 page = FullyVisibleRowCount();
    const qint64 bottom = qint64{FirstVisibleRow()} + page - 1;
    if (row < bottom) {
        return bottom;
    }
    // A one-row page would give a step of 0 and leave the key stuck, hence at least 1. The sum may
    // pass the end of the list; moveCursor() clamps it.
    return qint64{row} + std::max<qint64>(page - 1, 1);
}

// Page Up mirrors Page Down: to the top visible row first, then a page up.
qint64 ResultListView::PageUpTarget(int row) const {
    const qint64 top = FirstVisibleRow();
    if (row > top) {
        return top;
    }
    // From row 10 at the top of a 5-row page this gives row 6, and the old top row becomes the
    // bottom one.
    return qint64{row} - std::max<qint64>(FullyVisibleRowCount() - 1, 1);
}

int ResultListView::horizontalOffset() const {
    return horizontalScrollBar()->value();
}

// Rows are placed relative to the first visible row, so the content has no
// pixel offset of its own (the offset of row 2,147,483,646 would not fit an
// int); the vertical scroll position is FirstVisibleRow().
int ResultListView::verticalOffset() const {
    return 0;
}

bool ResultListView::isIndexHidden(const QModelIndex& index) const {
    Q_UNUSED(index)
    return false;
}

// A single-selection view selects the one row under the rectangle's end
// point (where the pointer is, or the new current row's centre).
void ResultListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const int row = RowAtY(rect.bottom());
    // A point above or below the rows leaves the selection as it was.
    if (row < 0 || selectionModel() == nullptr) {
        return;
    }
    selectionModel()->select(QItemSelection(RowIndex(row, 0), RowIndex(row, LastColumn())),
                             command | QItemSelectionModel::Rows);
}

// Clips each range to the rows in sight before turning it into pixels, so a range over millions of
// rows still gives a small rectangle. With row 10 on top and 18-pixel rows, the range 8 to 12
// becomes rows 10 to 12: top 0, height 54.
QRegion ResultListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const qint64 first = FirstVisibleRow();
    // One row past the full page, to take in the row that may be cut off at the bottom edge.
    const qint64 last = first + FullyVisibleRowCount();
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent().isValid()) {
            continue;
        }
        const qint64 top = std::max<qint64>(range.top(), first);
        const qint64 bottom = std::min<qint64>(range.bottom(), last);
        if (top > bottom) {
            continue;
        }
        region += QRect(0, static_cast<int>((top - first) * rowHeight_), viewport()->width(),
                        static_cast<int>((bottom - top + 1) * rowHeight_));
    }
    return region;
}

void ResultListView::updateGeometries() {
    if (layingOut_) {
        return;
    }
    layingOut_ = true;
    // The header comes first: its height sets the viewport's margin, and the page size for the
    // scroll bars is computed from the viewport height that remains.
    LayoutHeader();
    UpdateScrollBars();
    layingOut_ = false;
    QAbstractItemView::updateGeometries();
}

void ResultListView::LayoutHeader() {
    const int height = header_->isHidden() ? 0 : header_->sizeHint().height();
    setViewportMargins(0, height, 0, 0);
    // Read after the margin is set, so the header lands in the strip just freed above the
    // viewport.
    const QRect area = viewport()->geometry();
    header_->setGeometry(area.left(), area.top() - height, area.width(), height);
}

void ResultListView::UpdateScrollBars() {
    const int page = FullyVisibleRowCount();
    QScrollBar* vertical = verticalScrollBar();
    vertical->setSingleStep(1);
    vertical->setPageStep(page);
    // Counted in rows, and ending where the last page is full: 100 rows with a page of 5 stop at
    // 95, which shows rows 95 to 99.
    vertical->setRange(0, std::max(0, RowCount() - page));

    const int width = viewport()->width();
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setSingleStep(kHorizontalStep);
    horizontal->setPageStep(width);
    // Counted in pixels, unlike the vertical range: sections 187 wide in a viewport of 150 leave
    // 37 to scroll.
    horizontal->setRange(0, std::max(0, header_->length() - width));
}

// The vertical distance is in rows, so it cannot be used to shift pixels; a full repaint places
// the rows anew. The header's offset must follow the scroll bar, because cells and grid lines take
// their x positions from it.
void ResultListView::scrollContentsBy(int dx, int dy) {
    if (dx != 0) {
        header_->setOffset(horizontalScrollBar()->value());
    }
    if (dx != 0 || dy != 0) {
        viewport()->update();
    }
}

void ResultListView::OnSectionResized() {
    updateGeometries();
    viewport()->update();
}

void ResultListView::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    if (parent.isValid()) {
        return;
    }
    UpdateScrollBars();
    // Rows added below the viewport need no repaint. With row 10 on top and a page of 5, an
    // insertion at 15 repaints, since that row may show in part, while one at 16 does not.
    if (qint64{start} <= qint64{FirstVisibleRow()} + FullyVisibleRowCount()) {
        viewport()->update();
    }
    // Joins insertions into one run until they are announced: 3 to 4 followed by 5 to 9 becomes 3
    // to 9. This relies on rows arriving at the bottom, as the first start and the latest end are
    // kept.
    if (appendedFirst_ < 0) {
        appendedFirst_ = start;
    }
    appendedLast_ = end;
    rowAnnouncements_.Changed();
}

void ResultListView::AnnounceAppendedRows() {
    const int first = appendedFirst_;
    const int last = appendedLast_;
    // Cleared before the notification, so rows that arrive from now on begin a new run.
    appendedFirst_ = appendedLast_ = -1;
    // A run that no longer lies within the list is dropped.
    if (first >= 0 && last < RowCount()) {
        ResultListAccessible::NotifyRowsAppended(*this, first, last);
    }
}

void ResultListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    ResultListAccessible::NotifyCurrentChanged(*this, current);
}

void ResultListView::selectionChanged(const QItemSelection& selected,
                                      const QItemSelection& deselected) {
    QAbstractItemView::selectionChanged(selected, deselected);
    ResultListAccessible::NotifySelectionChanged(*this, selected, deselected);
}

void ResultListView::reset() {
    QAbstractItemView::reset();
    // Rows appended before a reset are no longer there to be announced.
    appendedFirst_ = appendedLast_ = -1;
    verticalScrollBar()->setValue(0);
    updateGeometries();
    viewport()->update();
}

void ResultListView::UpdateRowHeight() {
    // A font 14 pixels high gives 18-pixel rows. The padding also keeps the height above zero,
    // which the divisions by it need.
    rowHeight_ = fontMetrics().height() + kRowPadding;
}

void ResultListView::changeEvent(QEvent* event) {
    QAbstractItemView::changeEvent(event);
    // Either change can alter the font's height, and with it the row height, the page size and the
    // scroll range.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        UpdateRowHeight();
        updateGeometries();
        viewport()->update();
    }
}

void ResultListView::focusInEvent(QFocusEvent* event) {
    QAbstractItemView::focusInEvent(event);
    viewport()->update();
    // Qt announces the list itself as focused once this handler returns; the
    // current cell follows it, so a reader lands on the row, not the frame.
    cellAnnouncement_.start();
}

void ResultListView::AnnounceCurrentCell() {
    // The current index is read when the timer fires, so a move made since the focus arrived is
    // taken into account.
    ResultListAccessible::NotifyCurrentChanged(*this, currentIndex());
}

void ResultListView::focusOutEvent(QFocusEvent* event) {
    QAbstractItemView::focusOutEvent(event);
    viewport()->update();
}

// Repaints every row in sight, whatever region the event names, including one cut off at the
// bottom. The order matters: the grid goes over the highlight's fill, and the focus frame over
// both.
void ResultListView::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event)
    QPainter painter(viewport());
    const bool showSelection = hasFocus() && selectionModel() != nullptr;
    const qint64 count = RowCount();
    const int height = viewport()->height();
    for (qint64 row = FirstVisibleRow(), top = 0; row < count && top < height;
         ++row, top += rowHeight_) {
        const bool selected =
            showSelection && selectionModel()->isSelected(RowIndex(static_cast<int>(row), 0));
        PaintRow(painter, static_cast<int>(row), static_cast<int>(top), selected);
    }
    PaintGrid(painter);
    if (hasFocus()) {
        PaintFocusFrame(painter);
    }
}

void ResultListView::PaintRow(QPainter& painter, int row, int top, bool highlighted) const {
    const QPalette& colours = palette();
    if (highlighted) {
        const int left = header_->sectionViewportPosition(0);
        const int right = left + header_->length();
        // The highlight ends with the last section and leaves any empty space to its right alone.
        painter.fillRect(QRect(left, top, right - left, rowHeight_),
                         colours.brush(QPalette::Active, QPalette::Highlight));
    }
    painter.setPen(
        colours.color(QPalette::Active, highlighted ? QPalette::HighlightedText : QPalette::Text));
    for (int column = 0; column < ColumnCount(); ++column) {
        const QModelIndex cell = RowIndex(row, column);
        // The last pixel of each row and column belongs to the grid. In a first column 55 wide,
        // the text starts 4 pixels in and may take 50.
        const QRect area(header_->sectionViewportPosition(column) + kTextIndent, top,
                         header_->sectionSize(column) - kTextIndent - 1, rowHeight_ - 1);
        painter.drawText(
            area,
            static_cast<int>(AlignmentOf(cell.data(Qt::TextAlignmentRole)) | Qt::TextSingleLine),
            cell.data(Qt::DisplayRole).toString());
    }
}

// Grid lines run through the whole viewport, below the last row as well.
void ResultListView::PaintGrid(QPainter& painter) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const auto gridHint = style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this);
    painter.setPen(QColor::fromRgba(static_cast<QRgb>(gridHint)));
    const int width = viewport()->width();
    const int height = viewport()->height();
    // Rows start exactly at the viewport's top, so the lines need no scroll offset: 18-pixel rows
    // put them at 17, 35, 53 and so on, the last pixel of each row.
    for (int y = rowHeight_ - 1; y < height; y += rowHeight_) {
        painter.drawLine(0, y, width - 1, y);
    }
    for (int column = 0; column < ColumnCount(); ++column) {
        const int x = header_->sectionViewportPosition(column) + header_->sectionSize(column) - 1;
        painter.drawLine(x, 0, x, height - 1);
    }
}

void ResultListView::PaintFocusFrame(QPainter& painter) const {
    const int row = CurrentRow();
    // The value -1 sends a missing current row down the same path as one scrolled off the top.
    // Since scrolling goes by whole rows, a negative top means that nothing of the row shows.
    const qint64 top = row < 0 ? -1 : RowTop(row);
    if (top < 0 || top >= viewport()->height()) {
        // No current row in sight (none at all, an empty list, or one
        // scrolled away): a line in the selection colour goes round the rows'
        // whole area, drawn whatever the style, so a keyboard user still sees
        // where the focus is; it does not look like a grid line or text.
        painter.save();
        painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 1));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so
        // without the trim its right and bottom edges would fall outside the viewport.
        painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
        painter.restore();
        return;
    }
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Covers the row's sections but not its bottom pixel, where the grid line runs.
    option.rect = QRect(header_->sectionViewportPosition(0), static_cast<int>(top),
                        header_->length(), rowHeight_ - 1);
    option.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

/*
 * Drives the result list with keys, clicks and the wheel in a real window and checks its layout,
 * scrolling, selection and painting, from an empty list up to INT_MAX rows. Tests add rows through
 * model_ and read the outcome back from the view: cell rectangles, hit tests, the scroll bar and
 * grabbed pixels. The vertical scroll bar counts rows, not pixels, so expected positions are
 * written in rows and in pages of fully visible rows. SetUp shows the window and gives the list
 * the focus before each test; other_ is the widget that takes the focus away.
 */
#include "ui/ResultListView.h"

#include "ShownListView.h"
#include "ui/LayoutFont.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <climits>

namespace {

class ResultListViewTest : public ShownListView {
protected:
    void SetUp() override {
        // A fatal failure inside ShowWindow() only leaves that function; the macro makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(ShowWindow());
        view_->setFocus();
        ASSERT_TRUE(view_->hasFocus());
    }

    QModelIndex Row(int row, int column = 0) const { return model_.index(row, column); }
    int Current() const { return view_->currentIndex().row(); }
    // In viewport coordinates, as the mouse events sent to the viewport need, and dependent on the
    // scroll position. The row must be in sight, as visualRect() is empty for a row far outside
    // the viewport.
    QPoint CellCentre(int row, int column = 0) const {
        return view_->visualRect(Row(row, column)).center();
    }
    // Scrolls to the top first, so the position a test starts from depends on the selected row
    // alone and not on where the case before it left the view.
    void Select(int row) {
        view_->verticalScrollBar()->setValue(0);
        view_->setCurrentIndex(Row(row));
    }
    // selectedRows() lists a row only if all its columns are selected, so a lone selected cell
    // does not count.
    QList<int> SelectedRows() const {
        QList<int> rows;
        for (const QModelIndex& index : view_->selectionModel()->selectedRows()) {
            rows.append(index.row());
        }
        return rows;
    }
    bool FullyVisible(int row) const {
        return view_->viewport()->rect().contains(view_->visualRect(Row(row)));
    }
    // The grab covers the whole view with its frame and header, so the viewport point is mapped
    // into the view before the pixel is read.
    QColor PixelAt(const QPoint& viewportPoint) const {
        const QImage image = view_->grab().toImage();
        return image.pixelColor(view_->viewport()->mapTo(view_, viewportPoint));
    }
};

TEST_F(ResultListViewTest, ShowsTwoFixedOrderLeftAlignedColumnsOverUniformRows) {
    const QHeaderView* header = view_->Header();
    EXPECT_EQ(header->orientation(), Qt::Horizontal);
    ASSERT_EQ(header->count(), 2);
    EXPECT_EQ(header->sectionSize(0), 55);
    EXPECT_EQ(header->sectionSize(1), 132);
    EXPECT_EQ(header->defaultAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_TRUE(header->sectionsClickable());
    EXPECT_FALSE(header->sectionsMovable());
    EXPECT_FALSE(header->isSortIndicatorShown());
    EXPECT_EQ(view_->frameStyle(), QFrame::StyledPanel | QFrame::Sunken);
    EXPECT_EQ(view_->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(view_->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(view_->editTriggers(), QAbstractItemView::NoEditTriggers);

    model_.GrowTo(50);
    const int rowHeight = view_->visualRect(Row(0, 1)).height();
    const int textHeight = view_->fontMetrics().height();
    EXPECT_GT(rowHeight, textHeight) << "room for the text and the grid line";
    EXPECT_LE(rowHeight, textHeight + 6);
    for (const int row : {0, 1, 7}) {
        const QRect cell = view_->visualRect(Row(row, 1));
        // Rows are stacked without gaps from the viewport's top edge, so row 7 starts at 7 *
        // rowHeight while the list is unscrolled.
        EXPECT_EQ(cell.top(), row * rowHeight);
        EXPECT_EQ(cell.height(), rowHeight);
        EXPECT_EQ(cell.left(), 55);
        EXPECT_EQ(cell.width(), 132);
    }
    EXPECT_EQ(view_->horizontalScrollBar()->maximum(), 0) << "187 px of columns fit the list";

    const int gridY = rowHeight - 1;  // the line under row 0
    // Column 0 covers x 0 to 54. x = 45 lies to the right of the short serial number, so text
    // cannot colour the sample, and x = 54 is the column's last pixel, where its grid line runs.
    EXPECT_EQ(PixelAt({45, gridY / 2}), QColor(Qt::white)) << "white cells";
    EXPECT_NE(PixelAt({45, gridY}), QColor(Qt::white)) << "a grid line between rows";
    EXPECT_NE(PixelAt({54, gridY / 2}), QColor(Qt::white)) << "a grid line between columns";
    EXPECT_EQ(view_->palette().color(QPalette::Text), QColor(Qt::black));

    model_.Clear();
    EXPECT_EQ(header->sectionSize(0), 55) << "a cleared list keeps its columns";
    EXPECT_EQ(header->sectionSize(1), 132);
}

TEST_F(ResultListViewTest, HeaderIsAsHighAsQtsOwnHeaderForTheSameCaptions) {
    // Qt's header, which lays out the captions themselves, is the yardstick:
    // in the layout's font, which holds the captions, and in a Latin face,
    // where they need a fallback face.
    for (const QFont& font : {LayoutFont(), QFont(QStringLiteral("DejaVu Sans"), 9)}) {
        ResultListView list;
        list.setFont(font);
        list.setModel(&model_);
        // This header is never shown or laid out, so its sizeHint() is compared, not its height().
        QHeaderView yardstick(Qt::Horizontal);
        yardstick.setFont(font);
        yardstick.setModel(&model_);
        const QHeaderView* header = list.Header();
        EXPECT_GT(header->height(), list.fontMetrics().height()) << font.family().toStdString();
        EXPECT_EQ(header->height(), yardstick.sizeHint().height()) << font.family().toStdString();
        EXPECT_EQ(list.viewport()->y(), header->y() + header->height())
            << "the rows start under the header";
    }
}

TEST_F(ResultListViewTest, HoldsAndScrollsTheLargestList) {
    // Grows in two steps, so that the second one reaches a view that already holds rows.
    model_.GrowTo(100000000);
    model_.GrowTo(INT_MAX);
    const int page = view_->FullyVisibleRowCount();
    // The bar's value is the first visible row. With a page of 10 its maximum is 2147483637, which
    // shows rows 2147483637 to 2147483646 and leaves no blank page at the end.
    EXPECT_EQ(view_->verticalScrollBar()->maximum(), INT_MAX - page);
    EXPECT_EQ(view_->FirstVisibleRow(), 0) << "appending rows does not move the view";

    QTest::keyClick(view_, Qt::Key_End);
    ASSERT_EQ(Current(), INT_MAX - 1);
    EXPECT_EQ(view_->FirstVisibleRow(), INT_MAX - page);
    ASSERT_TRUE(FullyVisible(INT_MAX - 1));
    const QModelIndex atBottom = view_->indexAt(CellCentre(INT_MAX - 1, 1));
    EXPECT_EQ(atBottom, Row(INT_MAX - 1, 1));
    EXPECT_EQ(atBottom.siblingAtColumn(0).data().toString(), QStringLiteral("2147483647"));
    const int rowHeight = view_->visualRect(atBottom).height();
    // One row height below the centre of the last row.
    EXPECT_FALSE(view_->indexAt(CellCentre(INT_MAX - 1) + QPoint(0, rowHeight)).isValid())
        << "nothing below the last row";
    EXPECT_TRUE(view_->visualRect(Row(0)).isEmpty()) << "row 0 lies two billion rows away";
    EXPECT_FALSE(view_->grab().isNull());

    view_->scrollTo(Row(1000000000), QAbstractItemView::PositionAtCenter);
    // Half a page lies above the centred row: with a page of 11, five rows, so the first visible
    // row is 999999995.
    EXPECT_EQ(view_->FirstVisibleRow(), 1000000000 - page / 2);
    // A round trip from row to pixel and back. A row number multiplied by the row height would
    // overflow an int here, even at 3 pixels a row.
    EXPECT_EQ(view_->indexAt(CellCentre(1000000000)), Row(1000000000));
    view_->scrollTo(Row(INT_MAX - 1), QAbstractItemView::PositionAtTop);
    EXPECT_EQ(view_->FirstVisibleRow(), INT_MAX - page) << "never scrolls past the last row";

    QTest::keyClick(view_, Qt::Key_PageUp);
    // scrollTo() left the current row at the end, and a page moves by page - 1 rows: INT_MAX - 1 -
    // (page - 1) is INT_MAX - page.
    EXPECT_EQ(Current(), INT_MAX - page);
    QTest::keyClick(view_, Qt::Key_Home);
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(view_->FirstVisibleRow(), 0);

    // The clear must find the view scrolled far down, so that its old position lies outside the
    // new, empty range.
    view_->scrollTo(Row(INT_MAX - 1));
    model_.Clear();
    EXPECT_EQ(view_->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(view_->FirstVisibleRow(), 0);
    EXPECT_FALSE(view_->currentIndex().isValid());
    // Painting must also cope with no rows at all.
    EXPECT_FALSE(view_->grab().isNull());
}

// A row given as base + pages * (rows that fit the viewport).
struct RowExpr {
    int base;
    int pages;
    // With a page of 10, {-1, 1} is row 9, the bottom of the first page, and {-2, 2} is row 18. A
    // negative pages counts back from base: {1000, -1} is row 990.
    int At(int page) const { return base + pages * page; }
};

// Start and target are given as RowExpr because the page size is known only once the view has been
// laid out.
struct NavigationCase {
    const char* name;
    RowExpr start;
    Qt::Key key;
    RowExpr expected;
};

TEST_F(ResultListViewTest, KeyboardMovesTheCurrentRowAndKeepsItVisible) {
    constexpr int kRows = 1000;
    model_.GrowTo(kRows);
    const NavigationCase cases[] = {
        {"Down", {5, 0}, Qt::Key_Down, {6, 0}},
        {"Up", {5, 0}, Qt::Key_Up, {4, 0}},
        {"Up at the top", {0, 0}, Qt::Key_Up, {0, 0}},
        {"Down at the end", {kRows - 1, 0}, Qt::Key_Down, {kRows - 1, 0}},
        {"Down below the page", {0, 1}, Qt::Key_Down, {1, 1}},
        {"Home", {500, 0}, Qt::Key_Home, {0, 0}},
        {"End", {3, 0}, Qt::Key_End, {kRows - 1, 0}},
        {"PageDown to the page bottom", {0, 0}, Qt::Key_PageDown, {-1, 1}},
        {"PageDown from the page bottom", {-1, 1}, Qt::Key_PageDown, {-2, 2}},
        {"PageDown near the end", {kRows - 2, 0}, Qt::Key_PageDown, {kRows - 1, 0}},
        {"PageUp to the page top", {3, 0}, Qt::Key_PageUp, {0, 0}},
        {"PageUp at the top", {0, 0}, Qt::Key_PageUp, {0, 0}},
        {"PageUp from the end", {kRows - 1, 0}, Qt::Key_PageUp, {kRows, -1}},
    };
    const int page = view_->FullyVisibleRowCount();
    // The cases count on a page of some size: PageUp from row 3 reaches row 0 only if both rows
    // lie on the first page.
    ASSERT_GE(page, 5);
    for (const NavigationCase& test : cases) {
        SCOPED_TRACE(test.name);
        Select(test.start.At(page));
        ASSERT_EQ(Current(), test.start.At(page));
        QTest::keyClick(view_, test.key);
        const int expected = test.expected.At(page);
        EXPECT_EQ(Current(), expected);
        // The selection must follow the current row, leaving no earlier row selected.
        EXPECT_EQ(SelectedRows(), QList<int>{expected});
        EXPECT_TRUE(FullyVisible(expected));
    }
}

TEST_F(ResultListViewTest, TypingDoesNotSearchTheRows) {
    model_.GrowTo(100);
    Select(2);
    // Qt's item views normally take typed characters as a search through the model's match(). The
    // 9 alone would then move the current row to row 8, whose serial number is 9.
    QTest::keyClicks(view_, QStringLiteral("9a15"));
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(SelectedRows(), QList<int>{2});
    EXPECT_EQ(model_.matchCalls, 0);
}

TEST_F(ResultListViewTest, ClickSelectsOneWholeRow) {
    model_.GrowTo(30);
    EXPECT_TRUE(SelectedRows().isEmpty()) << "no row selected at start";
    const struct {
        int row;
        int column;
    } clicks[] = {{4, 0}, {1, 1}, {6, 1}};
    for (const auto& click : clicks) {
        QTest::mouseClick(view_->viewport(), Qt::LeftButton, Qt::NoModifier,
                          CellCentre(click.row, click.column));
        EXPECT_EQ(Current(), click.row);
        EXPECT_EQ(SelectedRows(), QList<int>{click.row});
        // One row of two columns gives two indexes, and the single range on the next line shows
        // that they were selected as one block.
        EXPECT_EQ(view_->selectionModel()->selectedIndexes().size(), 2) << "both cells";
        EXPECT_EQ(view_->selectionModel()->selection().size(), 1);
    }
    // Row 6 is still selected from the last click. Only the number of selected rows is checked
    // here, not which row it is.
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, Qt::ControlModifier, CellCentre(2));
    EXPECT_EQ(SelectedRows().size(), 1) << "Ctrl does not add a second row";
}

TEST_F(ResultListViewTest, HeaderPressesButNeverSortsOrMoves) {
    model_.GrowTo(30);
    QHeaderView* header = view_->Header();
    QSignalSpy clicked(header, &QHeaderView::sectionClicked);
    // Section 1 is clicked twice because a second click is where a sortable header would reverse
    // its order.
    for (const int section : {0, 1, 1}) {
        const QPoint centre(
            header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    EXPECT_EQ(clicked.count(), 3) << "the sections act as buttons";
    EXPECT_EQ(model_.sortCalls, 0);

    // A drag from section 0, x 0 to 54, into section 1, x 55 to 186, which would swap the two if
    // sections could be moved.
    const QPoint from(20, header->height() / 2);
    const QPoint to(150, header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(header->viewport(), to);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_EQ(header->visualIndex(0), 0);
    EXPECT_EQ(header->visualIndex(1), 1);
    // Serial 1 still in the top left cell shows that neither the rows nor the columns changed
    // places.
    EXPECT_EQ(view_->indexAt(CellCentre(0)).data().toString(), QStringLiteral("1"));
}

TEST_F(ResultListViewTest, HighlightShowsOnlyWhileFocused) {
    model_.GrowTo(30);
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1));
    ASSERT_EQ(SelectedRows(), QList<int>{1});
    // Blank space right of the short serial text, inside the selected row.
    const QPoint blank(45, CellCentre(1).y());
    const QPalette& colours = view_->palette();

    ASSERT_TRUE(view_->hasFocus());
    EXPECT_EQ(PixelAt(blank), colours.color(QPalette::Active, QPalette::Highlight));

    other_->setFocus();
    ASSERT_FALSE(view_->hasFocus());
    EXPECT_EQ(PixelAt(blank), colours.color(QPalette::Base));
    EXPECT_EQ(SelectedRows(), QList<int>{1}) << "the row stays selected, only unpainted";

    view_->setFocus();
    EXPECT_EQ(PixelAt(blank), colours.color(QPalette::Active, QPalette::Highlight));
}

TEST_F(ResultListViewTest, AFocusedListShowsAFocusMarkWithOrWithoutACurrentRow) {
    // Grabs the viewport alone, so a change in the frame or the header does not count as a focus
    // mark.
    const auto shown = [this] { return view_->viewport()->grab().toImage(); };
    // An empty list; then rows with no current one; then a current row scrolled
    // out of sight.
    const struct {
        const char* situation;
        int rows;
        int current;  // -1: none
        int scrolledTo;
    } cases[] = {
        {"empty", 0, -1, 0}, {"rows, none current", 6, -1, 0}, {"current out of sight", 60, 0, 40}};
    for (const auto& c : cases) {
        // The model is carried from case to case and only grows, from 0 to 6 to 60 rows, so the
        // empty case has to come first.
        if (c.rows > model_.rowCount()) {
            model_.GrowTo(c.rows);
        }
        view_->setCurrentIndex(c.current < 0 ? QModelIndex() : Row(c.current));
        // Making a row current also selects it. Clearing the selection keeps the current row but
        // removes the highlight, which would otherwise account for the difference between the
        // images.
        view_->selectionModel()->clearSelection();
        // Set after the current index, because changing that index scrolls its row into view.
        view_->verticalScrollBar()->setValue(c.scrolledTo);
        view_->setFocus();
        ASSERT_TRUE(view_->hasFocus());
        const QImage focused = shown();
        other_->setFocus();
        ASSERT_FALSE(view_->hasFocus());
        const QImage unfocused = shown();
        // Between the two grabs only the focus has changed, so any difference in the images is the
        // focus mark.
        EXPECT_NE(focused, unfocused) << c.situation << ": the focus leaves no mark";
    }
}

TEST_F(ResultListViewTest, WheelScrollsByRows) {
    model_.GrowTo(1000);
    // An angle delta of -120 is one notch of a common wheel, turned towards the user, which
    // scrolls down. The pixel delta is left empty, so the distance comes from the angle alone.
    QWheelEvent wheel(QPointF(50, 50), view_->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view_->viewport(), &wheel);
    // One notch moves as many rows as the system's setting has lines: with 3 lines, row 3 comes to
    // the top, aligned exactly with the viewport's edge.
    EXPECT_EQ(view_->FirstVisibleRow(), QApplication::wheelScrollLines());
    EXPECT_EQ(view_->visualRect(Row(QApplication::wheelScrollLines())).top(), 0);
}

}  // namespace

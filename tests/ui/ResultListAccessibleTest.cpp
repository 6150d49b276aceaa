/*
 * Reads the result list through Qt's accessibility interfaces, as a screen reader does, and checks
 * its size limits, the identity of its cells and how long they live. Each test grows the model,
 * then asks the view's interface for its table and the table for cells. SetUp installs
 * ResultListAccessible before the window is shown, so it is in place when the tests first query
 * the view. Cells that may be deleted are followed by id, because a pointer kept across the
 * deletion would dangle.
 */
#include "ui/ResultListAccessible.h"

#include "ShownListView.h"
#include "ui/ResultListView.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>

namespace {

class ResultListAccessibleTest : public ShownListView {
protected:
    void SetUp() override {
        ResultListAccessible::Install();
        ASSERT_NO_FATAL_FAILURE(ShowWindow());
        other_->setFocus();
    }

    // Qt caches one interface per object, so repeated calls give the same pointer and a cell's
    // parent() can be compared with it.
    QAccessibleInterface* List() const { return QAccessible::queryAccessibleInterface(view_); }
    QAccessibleTableInterface* Table() const { return List()->tableInterface(); }
};

TEST_F(ResultListAccessibleTest, ReadsTheLargestListThroughItsTableAndChildren) {
    model_.GrowTo(INT_MAX);
    ASSERT_EQ(List()->role(), QAccessible::Table);
    ASSERT_NE(Table(), nullptr);
    EXPECT_EQ(Table()->rowCount(), INT_MAX);
    EXPECT_EQ(Table()->columnCount(), 2);
    EXPECT_EQ(Table()->columnDescription(0), QStringLiteral("序号"));
    EXPECT_EQ(Table()->columnDescription(1), QStringLiteral("QQ邮箱地址"));

    QAccessibleInterface* last = Table()->cellAt(INT_MAX - 1, 1);
    ASSERT_NE(last, nullptr);
    // The last row's index 2147483646 plus 10000: the account number is larger than an int can
    // hold.
    EXPECT_EQ(last->text(QAccessible::Name), QStringLiteral("2147493646@qq.com"));
    EXPECT_EQ(last->role(), QAccessible::Cell);
    EXPECT_EQ(last->parent(), List());
    EXPECT_EQ(Table()->cellAt(INT_MAX - 1, 1), last) << "one cell, one object";
    EXPECT_EQ(Table()->cellAt(INT_MAX, 0), nullptr);
    EXPECT_EQ(Table()->cellAt(0, 2), nullptr);
    const QList<QAccessibleInterface*> header = last->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(header.size(), 1);
    EXPECT_EQ(header.first()->text(QAccessible::Name), QStringLiteral("QQ邮箱地址"));
    EXPECT_EQ(header.first()->role(), QAccessible::ColumnHeader);

    // Children: the headers, then the cells row by row, as far as an int counts.
    EXPECT_EQ(List()->childCount(), INT_MAX);
    EXPECT_EQ(List()->child(0)->text(QAccessible::Name), QStringLiteral("序号"));
    EXPECT_EQ(List()->child(3), Table()->cellAt(0, 1));
    // Two headers come first, then two cells a row: 2 + 5 * 2 + 0 = 12.
    EXPECT_EQ(List()->indexOfChild(Table()->cellAt(5, 0)), 12);
    // Counted the same way, 2 + 2147483646 * 2 + 1 = 4294967295, which is past INT_MAX.
    EXPECT_EQ(List()->indexOfChild(last), -1) << "its index does not fit an int";
}

TEST_F(ResultListAccessibleTest, KeepsABoundedNumberOfCellsAndForgetsClearedRows) {
    model_.GrowTo(100000);
    view_->setCurrentIndex(model_.index(7, 0));
    const QAccessible::Id current = QAccessible::uniqueId(Table()->cellAt(7, 0));
    const QAccessible::Id early = QAccessible::uniqueId(Table()->cellAt(8, 0));
    // Asks for 9,990 other cells, after which the early one must have been dropped while the
    // current one must not.
    for (int row = 10; row < 10000; ++row) {
        ASSERT_NE(Table()->cellAt(row, 1), nullptr);
    }
    EXPECT_EQ(QAccessible::accessibleInterface(early), nullptr)
        << "a reader walking 10,000 rows leaves 10,000 cells behind";
    EXPECT_EQ(QAccessible::accessibleInterface(current), Table()->cellAt(7, 0))
        << "the current cell is kept";

    // A cell of a cleared row is gone, or at least no longer valid; the
    // cells of the new rows read the new rows.
    model_.Clear();
    const QAccessibleInterface* cleared = QAccessible::accessibleInterface(current);
    EXPECT_TRUE(cleared == nullptr || !cleared->isValid());
    model_.GrowTo(3);
    EXPECT_EQ(Table()->rowCount(), 3);
    EXPECT_EQ(Table()->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("3"));
}

}  // namespace

/*
 * Checks a list of result rows that is kept as spans of consecutive accounts instead of one entry
 * per row. Appending the account after the last one lengthens the last span, and another account
 * opens a new span. A cell's text is worked out from its row: column 0 is the row plus one, column
 * 1 the account with the domain given to the constructor. The tests cover clearing, a completely
 * full list, bulk appends and reading on one thread while another appends.
 */
#include "generation/ResultStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// The five accounts form two runs, 12345 to 12347 and 99999 to 100000, so the second span starts
// at row 3. Rows outside the list, here 5 and -1, give an empty text.
TEST(ResultStore, CellsFollowRunsAndSerialsCountFromOne) {
    ResultStore store(QStringLiteral("qq.com"));
    for (std::int64_t account : {12345, 12346, 12347, 99999, 100000}) {
        store.AppendResultRow(account);
    }
    ASSERT_EQ(store.ResultRowCount(), 5);
    const struct {
        int row;
        const char* serial;
        const char* address;
    } cases[] = {{0, "1", "12345@qq.com"},
                 {2, "3", "12347@qq.com"},
                 {3, "4", "99999@qq.com"},
                 {4, "5", "100000@qq.com"}};
    for (const auto& c : cases) {
        EXPECT_EQ(store.ResultCellText(c.row, 0), QString::fromLatin1(c.serial)) << c.row;
        EXPECT_EQ(store.ResultCellText(c.row, 1), QString::fromLatin1(c.address)) << c.row;
    }
    EXPECT_EQ(store.ResultCellText(5, 1), QString());
    EXPECT_EQ(store.ResultCellText(-1, 0), QString());
    const auto spans = store.Snapshot();
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].count, 3);
    EXPECT_EQ(spans[1].firstRow, 3);
    EXPECT_EQ(spans[1].firstAccount, 99999);
    EXPECT_EQ(spans[1].count, 2);
}

TEST(ResultStore, ClearEmptiesAndSerialsStartAgain) {
    ResultStore store(QStringLiteral("qq.com"));
    store.AppendResultRow(50000);
    store.AppendResultRow(50001);
    store.ClearResultRows();
    EXPECT_EQ(store.ResultRowCount(), 0);
    EXPECT_TRUE(store.Snapshot().empty());
    // 50002 would have continued the cleared span, so finding it at row 0 with serial 1 shows that
    // nothing of the old span is left.
    store.AppendResultRow(50002);
    EXPECT_EQ(store.ResultCellText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(store.ResultCellText(0, 1), QStringLiteral("50002@qq.com"));
}

TEST(ResultStore, LastRowSitsAtTheLargestThirtyTwoBitIndex) {
    ResultStore store(QStringLiteral("qq.com"));
    // A short span first, then one that fills the list, so the last row lies
    // in a span that does not start at row 0.
    store.AppendResultRow(50000);
    store.AppendResultRow(50001);
    ASSERT_EQ(store.AppendConsecutiveRows(10000, ResultStore::kMaxRows - 3),
              ResultStore::kMaxRows - 3);
    EXPECT_EQ(store.RemainingCapacity(), 1);
    // The bulk span starts at row 2 with 10000, so its last row, 2147483645, holds 10000 +
    // 2147483643 = 2147493643. This account is the next one and lengthens that span. The value
    // returned is the new row's index.
    EXPECT_EQ(store.AppendResultRow(2147493644), 2147483646);
    EXPECT_EQ(store.ResultRowCount(), 2147483647);
    EXPECT_EQ(store.RemainingCapacity(), 0);

    const struct {
        int row;
        const char* serial;
        const char* address;
    } cases[] = {{1, "2", "50001@qq.com"},
                 {2, "3", "10000@qq.com"},
                 {2147483645, "2147483646", "2147493643@qq.com"},
                 {2147483646, "2147483647", "2147493644@qq.com"}};
    for (const auto& c : cases) {
        EXPECT_EQ(store.ResultCellText(c.row, 0), QLatin1String(c.serial)) << c.row;
        EXPECT_EQ(store.ResultCellText(c.row, 1), QLatin1String(c.address)) << c.row;
    }

    // A full list takes no more rows.
    EXPECT_EQ(store.AppendResultRow(7777777), -1);
    // A full list is told differently by the two calls: the single append returns -1 in place of a
    // row, the bulk append returns 0 rows added.
    EXPECT_EQ(store.AppendConsecutiveRows(7777777, 5), 0);
    EXPECT_EQ(store.ResultRowCount(), 2147483647);
    EXPECT_EQ(store.AccountAt(2147483646), 2147493644);

    const auto spans = store.Snapshot();
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[1].firstRow, 2);
    EXPECT_EQ(spans[1].count, ResultStore::kMaxRows - 2);

    store.ClearResultRows();
    EXPECT_EQ(store.ResultRowCount(), 0);
    EXPECT_EQ(store.RemainingCapacity(), ResultStore::kMaxRows);
    EXPECT_EQ(store.ResultCellText(2147483646, 1), QString());
}

// How rows were added must not show: 20000 to 20010 is one span of 11 rows whether it came singly
// or as ten in bulk and one more, and 30000 opens the second.
TEST(ResultStore, BulkAppendMatchesSingleAppends) {
    ResultStore single(QStringLiteral("qq.com"));
    ResultStore bulk(QStringLiteral("qq.com"));
    for (std::int64_t account = 20000; account < 20010; ++account) {
        single.AppendResultRow(account);
    }
    single.AppendResultRow(20010);
    single.AppendResultRow(30000);
    bulk.AppendConsecutiveRows(20000, 10);
    bulk.AppendResultRow(20010);  // extends the bulk span
    bulk.AppendConsecutiveRows(30000, 1);
    ASSERT_EQ(bulk.ResultRowCount(), single.ResultRowCount());
    for (int row = 0; row < single.ResultRowCount(); ++row) {
        EXPECT_EQ(bulk.ResultCellText(row, 1), single.ResultCellText(row, 1)) << row;
    }
    ASSERT_EQ(bulk.Snapshot().size(), 2u);
    EXPECT_EQ(bulk.Snapshot()[0].count, 11);
}

TEST(ResultStore, ReadersSeeOnlyCompleteRowsWhileTheWriterAppends) {
    ResultStore store(QStringLiteral("qq.com"));
    // Every 1000th account is skipped, so the writer keeps opening new spans.
    const auto accountOfRow = [](std::int64_t row) { return 10000 + row + row / 999; };
    constexpr std::int64_t kRows = 200000;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (std::int64_t row = 0; row < kRows; ++row) {
            store.AppendResultRow(accountOfRow(row));
        }
        done.store(true);
    });
    int checks = 0;
    bool finished = false;
    while (!finished) {
        // The flag is read before the count, so the pass that sees it set also sees all rows. At
        // least one check therefore runs even if the writer ends before the first pass.
        finished = done.load();
        const int count = store.ResultRowCount();
        if (count > 0) {
            ASSERT_EQ(store.AccountAt(count - 1), accountOfRow(count - 1));
            ASSERT_EQ(store.AccountAt(count / 2), accountOfRow(count / 2));
            ++checks;
        }
    }
    writer.join();
    EXPECT_GT(checks, 0);
    EXPECT_EQ(store.ResultRowCount(), kRows);
    // Rounds up 200000 / 999: 200 full spans cover 199800 rows, and the last 200 rows make the
    // 201st.
    EXPECT_EQ(store.Snapshot().size(), static_cast<std::size_t>((kRows + 998) / 999));
}

}  // namespace

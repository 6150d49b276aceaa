#include "generation/ResultStore.h"

#include <gtest/gtest.h>

namespace {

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
    const auto runs = store.Snapshot();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].count, 3);
    EXPECT_EQ(runs[1].firstRow, 3);
    EXPECT_EQ(runs[1].firstAccount, 99999);
    EXPECT_EQ(runs[1].count, 2);
}

TEST(ResultStore, ClearEmptiesAndSerialsStartAgain) {
    ResultStore store(QStringLiteral("qq.com"));
    store.AppendResultRow(50000);
    store.AppendResultRow(50001);
    store.ClearResultRows();
    EXPECT_EQ(store.ResultRowCount(), 0);
    EXPECT_TRUE(store.Snapshot().empty());
    store.AppendResultRow(50002);
    EXPECT_EQ(store.ResultCellText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(store.ResultCellText(0, 1), QStringLiteral("50002@qq.com"));
}

}  // namespace

/*
 * Checks that the list model follows the result store only when told to, and that it announces
 * each change as Qt's views expect. The tests append to or clear store_ directly, call
 * SyncRowCount() and then compare the model's row count, signals and cell texts with the store.
 * Growth must arrive as one insertion and a clear as a reset. One test runs the checks under Qt's
 * model tester, whose complaints are caught by a message handler; another appends from a second
 * thread while the model syncs.
 */
#include "generation/ResultStore.h"
#include "ui/ResultListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>

namespace {

constexpr std::int64_t kFirstAccount = 10000;

// Collects what QAbstractItemModelTester reports, so a broken model contract
// fails the test instead of aborting the run.
class ModelTesterWarnings {
public:
    // The list outlives each object, so it is emptied before the handler can add to it.
    ModelTesterWarnings() {
        Recorded().clear();
        previous_ = qInstallMessageHandler(&ModelTesterWarnings::Record);
    }
    ~ModelTesterWarnings() { qInstallMessageHandler(previous_); }
    ModelTesterWarnings(const ModelTesterWarnings&) = delete;
    ModelTesterWarnings& operator=(const ModelTesterWarnings&) = delete;

    QStringList Messages() const { return Recorded(); }

private:
    // A message handler is a plain function pointer and carries no object, so the messages live in
    // a static that all instances share; only one instance should be alive at a time.
    static QStringList& Recorded() {
        static QStringList messages;
        return messages;
    }
    // Messages of other categories are swallowed while this handler is installed, as nothing is
    // passed on to previous_. QByteArray turns a null category into an empty one, so the
    // comparison is defined for it too.
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type != QtDebugMsg && QByteArray(context.category) == "qt.modeltest") {
            Recorded().append(text);
        }
    }
    QtMessageHandler previous_ = nullptr;
};

void AppendRows(ResultStore& store, std::int64_t firstAccount, int count) {
    for (int i = 0; i < count; ++i) {
        store.AppendResultRow(firstAccount + i);
    }
}

class ResultListModelTest : public ::testing::Test {
protected:
    ResultStore store_{QStringLiteral("qq.com")};
    // Declared after store_, because members are built in order of declaration and the model is
    // constructed from the store; it is also destroyed first.
    ResultListModel model_{store_};
};

TEST_F(ResultListModelTest, PassesTheModelTesterWhileRowsAreAddedAndCleared) {
    // Must come before the tester, which starts checking in its constructor, and so is also
    // destroyed after it.
    const ModelTesterWarnings warnings;
    QAbstractItemModelTester tester(&model_,
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    AppendRows(store_, kFirstAccount, 5);
    model_.SyncRowCount();
    AppendRows(store_, 5000000, 3);  // a second run: not contiguous with the first
    model_.SyncRowCount();
    EXPECT_EQ(model_.rowCount(), 8);
    store_.ClearResultRows();
    model_.SyncRowCount();
    EXPECT_EQ(model_.rowCount(), 0);
    AppendRows(store_, kFirstAccount, 2);
    model_.SyncRowCount();
    EXPECT_EQ(model_.rowCount(), 2);
    EXPECT_TRUE(warnings.Messages().isEmpty()) << warnings.Messages().join(u'\n').toStdString();
}

TEST_F(ResultListModelTest, RowCountMovesOnlyWhenSynced) {
    QSignalSpy inserted(&model_, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model_, &QAbstractItemModel::modelReset);

    AppendRows(store_, kFirstAccount, 4);
    EXPECT_EQ(model_.rowCount(), 0) << "the store grew, but the model has not been told";
    model_.SyncRowCount();
    ASSERT_EQ(inserted.count(), 1);
    // Arguments 1 and 2 of rowsInserted are the first and last new row, both inclusive: four rows
    // are 0 to 3, and the six that follow are 4 to 9.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 3);

    AppendRows(store_, kFirstAccount + 4, 6);
    model_.SyncRowCount();
    ASSERT_EQ(inserted.count(), 2) << "new rows arrive as one insertion at the bottom";
    EXPECT_EQ(inserted.at(1).at(1).toInt(), 4);
    EXPECT_EQ(inserted.at(1).at(2).toInt(), 9);

    model_.SyncRowCount();
    EXPECT_EQ(inserted.count(), 2) << "nothing new, nothing announced";
    EXPECT_EQ(reset.count(), 0);

    store_.ClearResultRows();
    model_.SyncRowCount();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model_.rowCount(), 0);
}

TEST_F(ResultListModelTest, CellsAreTheStoreTextsLeftAligned) {
    AppendRows(store_, 123456789, 3);
    model_.SyncRowCount();
    ASSERT_EQ(model_.columnCount(), 2);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            const QModelIndex cell = model_.index(row, column);
            EXPECT_EQ(cell.data().toString(), store_.ResultCellText(row, column));
            EXPECT_EQ(cell.data(Qt::TextAlignmentRole).toInt(), Qt::AlignLeft | Qt::AlignVCenter);
            EXPECT_EQ(model_.flags(cell),
                      Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren)
                << "selectable, never editable";
        }
    }
    EXPECT_EQ(model_.index(2, 0).data().toString(), QStringLiteral("3"));
    // Row 2 holds the third account: 123456789 + 2.
    EXPECT_EQ(model_.index(2, 1).data().toString(), QStringLiteral("123456791@qq.com"));
}

TEST_F(ResultListModelTest, HeadersAreTheTwoColumnTitlesLeftAligned) {
    EXPECT_EQ(model_.headerData(0, Qt::Horizontal).toString(), QStringLiteral("序号"));
    EXPECT_EQ(model_.headerData(1, Qt::Horizontal).toString(), QStringLiteral("QQ邮箱地址"));
    EXPECT_FALSE(model_.headerData(2, Qt::Horizontal).isValid());
    for (int section = 0; section < 2; ++section) {
        EXPECT_EQ(model_.headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                  Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// The worker appends while the window's thread syncs and reads: every row the
// model reports must read back complete.
TEST_F(ResultListModelTest, SyncsWhileAWorkerAppends) {
    constexpr int kRows = 200000;
    std::atomic<bool> done{false};
    std::thread worker([this, &done] {
        AppendRows(store_, kFirstAccount, kRows);
        done.store(true);
    });
    int incompleteRows = 0;
    // The worker may finish just after a sync, so done alone could end the loop with rows still
    // unannounced; the row count forces the last sync.
    while (!done.load() || model_.rowCount() < kRows) {
        model_.SyncRowCount();
        const int last = model_.rowCount() - 1;
        // The newest row is the one most likely to be read too early. Misses are counted rather
        // than asserted, since leaving the test with the thread unjoined would terminate the
        // program.
        if (last >= 0 && model_.index(last, 1).data().toString().isEmpty()) {
            ++incompleteRows;
        }
    }
    worker.join();
    EXPECT_EQ(incompleteRows, 0);
    EXPECT_EQ(model_.rowCount(), kRows);
    EXPECT_EQ(model_.index(kRows - 1, 0).data().toString(), QString::number(kRows));
}

}  // namespace

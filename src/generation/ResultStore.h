#pragma once

#include <QString>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

// The store of a run's results. Rows are kept as spans of consecutive account
// numbers (first row, first account number), not as strings: a cell's text is
// computed when it is read, so memory does not grow with the rows.
//
// One writer (the run's worker) appends while any thread reads. A row becomes
// visible to readers only once it is complete: the row count is published with
// release order after the row's span is in place.
class ResultStore {
public:
    // Rows are addressed with a 32-bit index.
    static constexpr std::int64_t kMaxRows = 2147483647;

    struct Span {
        std::int64_t firstRow;      // index of the span's first row
        std::int64_t firstAccount;  // account number of that row
        std::int64_t count;         // rows in the span
    };

    explicit ResultStore(QString domain);

    // Appends the rows for firstAccount, firstAccount + 1, ... below the last
    // one in one step, whatever their number; stops at a full list. Returns
    // the number of rows appended.
    std::int64_t AppendConsecutiveRows(std::int64_t firstAccount, std::int64_t count) {
        const std::int64_t row = count_.load(std::memory_order_relaxed);
        const std::int64_t taken = std::clamp<std::int64_t>(count, 0, kMaxRows - row);
        if (taken == 0) {
            return 0;
        }
        if (firstAccount != nextContiguous_) {
            BeginSpan(row, firstAccount);
        }
        nextContiguous_ = firstAccount + taken;
        count_.store(row + taken, std::memory_order_release);
        return taken;
    }
    // Appends the row for `account` below the last one (a span of one) and
    // returns its index. A full list takes no row and gives -1.
    int AppendResultRow(std::int64_t account) {
        const std::int64_t row = count_.load(std::memory_order_relaxed);
        return AppendConsecutiveRows(account, 1) == 1 ? static_cast<int>(row) : -1;
    }

    int ResultRowCount() const;
    // Column 0: the serial number (row + 1); column 1: the mailbox address.
    // An index outside the list gives an empty text.
    QString ResultCellText(int row, int column) const;
    // The account number of a row; -1 outside the list.
    std::int64_t AccountAt(int row) const;
    // Deletes every row at once. Only while no writer is appending.
    void ClearResultRows();

    std::int64_t RemainingCapacity() const { return kMaxRows - ResultRowCount(); }
    // The rows present at the call, as spans in list order.
    std::vector<Span> Snapshot() const;
    const QString& Domain() const { return domain_; }

private:
    struct SpanStart {
        std::int64_t firstRow;
        std::int64_t firstAccount;
    };
    // Records that a new span of consecutive accounts begins at `row`.
    void BeginSpan(std::int64_t row, std::int64_t account);
    // Index into starts_ of the span holding `row`; starts_ must not be empty.
    std::size_t SpanIndexOf(std::int64_t row) const;

    // No account number is negative, so no first row ever extends this.
    static constexpr std::int64_t kNoContiguousAccount = -2;

    const QString domain_;
    mutable std::mutex mutex_;  // guards starts_ (pushes and reads)
    std::vector<SpanStart> starts_;
    std::atomic<std::int64_t> count_{0};
    // Writer-only: the account that extends the last span.
    std::int64_t nextContiguous_ = kNoContiguousAccount;
};

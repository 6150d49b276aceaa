/*
 * Turns row indexes back into account numbers and cell texts by searching the recorded span
 * starts. The mutex guards the list of starts, while the atomic count decides which rows a reader
 * may see. A start can be in the list before the count covers its rows, so readers check against
 * the count as well. Span lengths are not stored; they follow from the next start or from the
 * count.
 */
#include "generation/ResultStore.h"

#include <algorithm>
#include <utility>

ResultStore::ResultStore(QString domain) : domain_(std::move(domain)) {}

void ResultStore::BeginSpan(std::int64_t row, std::int64_t account) {
    const std::lock_guard lock(mutex_);
    starts_.push_back({row, account});
}

int ResultStore::ResultRowCount() const {
    return static_cast<int>(count_.load(std::memory_order_acquire));
}

// Finds the first start beyond the row and steps back one. With starts at rows 0 and 10, row 9
// gives index 0 and row 10 gives index 1.
std::size_t ResultStore::SpanIndexOf(std::int64_t row) const {
    const auto after =
        std::upper_bound(starts_.begin(), starts_.end(), row,
                         [](std::int64_t r, const SpanStart& start) { return r < start.firstRow; });
    return static_cast<std::size_t>(after - starts_.begin()) - 1;
}

std::int64_t ResultStore::AccountAt(int row) const {
    if (row < 0 || row >= ResultRowCount()) {
        return -1;
    }
    const std::lock_guard lock(mutex_);
    // A clear between the count check and the lock empties the spans.
    if (starts_.empty() || row >= count_.load(std::memory_order_acquire)) {
        return -1;
    }
    const SpanStart& start = starts_[SpanIndexOf(row)];
    return start.firstAccount + (row - start.firstRow);
}

QString ResultStore::ResultCellText(int row, int column) const {
    const std::int64_t account = AccountAt(row);
    if (account < 0) {
        return {};
    }
    if (column == 0) {
        return QString::number(static_cast<std::int64_t>(row) + 1);
    }
    if (column == 1) {
        return QString::number(account) + u'@' + domain_;
    }
    return {};
}

void ResultStore::ClearResultRows() {
    const std::lock_guard lock(mutex_);
    starts_.clear();
    // Without this reset, an append that happened to continue the old numbers would record no
    // span, and its rows would have no start.
    nextContiguous_ = kNoContiguousAccount;
    count_.store(0, std::memory_order_release);
}

std::vector<ResultStore::Span> ResultStore::Snapshot() const {
    const std::int64_t total = count_.load(std::memory_order_acquire);
    const std::lock_guard lock(mutex_);
    std::vector<Span> spans;
    spans.reserve(starts_.size());
    for (std::size_t i = 0; i < starts_.size() && starts_[i].firstRow < total; ++i) {
        // The last span ends at the count read above: starts at rows 0 and 10 with a total of 15
        // give spans of 10 and 5 rows.
        const std::int64_t end =
            i + 1 < starts_.size() ? std::min(starts_[i + 1].firstRow, total) : total;
        spans.push_back({starts_[i].firstRow, starts_[i].firstAccount, end - starts_[i].firstRow});
    }
    return spans;
}

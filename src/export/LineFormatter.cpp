#include "export/LineFormatter.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr std::size_t kMaxDigits = 20;

// Bytes of the lines for the accounts [first, first + count), each line being
// its digits plus `suffixLength` bytes.
std::int64_t RunBytes(std::int64_t first, std::int64_t count, std::int64_t suffixLength) {
    const std::int64_t end = first + count;
    std::int64_t bytes = 0;
    std::int64_t from = first;
    std::int64_t digits = 1;
    std::int64_t limit = 10;  // the first number with one digit more; 0 once past the type
    while (from < end) {
        const std::int64_t to = limit > 0 ? std::min(end, limit) : end;
        if (from < to) {
            bytes += (to - from) * (digits + suffixLength);
            from = to;
        }
        ++digits;
        limit = limit <= INT64_MAX / 10 ? limit * 10 : 0;
    }
    return bytes;
}

}  // namespace

LineFormatter::LineFormatter(std::vector<ResultStore::Run> runs, SaveKind kind,
                             const QByteArray& domain)
    : runs_(std::move(runs)) {
    std::erase_if(runs_, [](const ResultStore::Run& run) { return run.count <= 0; });
    if (kind == SaveKind::MailboxAddresses) {
        suffix_ = QByteArray(1, '@') + domain;
    }
    suffix_ += "\r\n";
    block_.resize(kDecade * MaxLineBytes());
    EnterRun();
}

std::int64_t LineFormatter::TotalBytes() const {
    std::int64_t bytes = 0;
    for (const ResultStore::Run& run : runs_) {
        bytes += RunBytes(run.firstAccount, run.count, suffix_.size());
    }
    return bytes;
}

std::size_t LineFormatter::MaxLineBytes() const {
    return kMaxDigits + static_cast<std::size_t>(suffix_.size());
}

std::size_t LineFormatter::PrefixLength() const {
    return decade_ == 0 ? 0 : decadeText_.Text().size();
}

void LineFormatter::EnterRun() {
    if (AtEnd()) {
        return;
    }
    const auto first = static_cast<std::uint64_t>(runs_[runIndex_].firstAccount);
    doneInRun_ = 0;
    decade_ = first / kDecade;
    lastDigit_ = static_cast<std::int64_t>(first % kDecade);
    decadeText_ = DecimalCounter(decade_);
    BuildDecadeBlock();
}

void LineFormatter::BuildDecadeBlock() {
    const std::size_t prefixLength = PrefixLength();
    lineLength_ = prefixLength + 1 + static_cast<std::size_t>(suffix_.size());
    for (std::int64_t digit = 0; digit < kDecade; ++digit) {
        char* line = block_.data() + digit * lineLength_;
        std::memcpy(line, decadeText_.Text().data(), prefixLength);
        line[prefixLength] = static_cast<char>('0' + digit);
        std::memcpy(line + prefixLength + 1, suffix_.constData(), suffix_.size());
    }
}

void LineFormatter::PatchDecadeDigits(std::size_t changedDigits) {
    const std::size_t prefixLength = PrefixLength();
    const std::string_view text = decadeText_.Text();
    char* line = block_.data();
    if (changedDigits == 1) {
        // Nine decades out of ten: only the tens digit moves.
        const char tens = text[prefixLength - 1];
        for (std::int64_t digit = 0; digit < kDecade; ++digit, line += lineLength_) {
            line[prefixLength - 1] = tens;
        }
        return;
    }
    const char* changed = text.data() + prefixLength - changedDigits;
    for (std::int64_t digit = 0; digit < kDecade; ++digit, line += lineLength_) {
        std::memcpy(line + prefixLength - changedDigits, changed, changedDigits);
    }
}

void LineFormatter::EnterNextDecade() {
    const std::size_t oldLength = PrefixLength();
    const std::size_t changedDigits = decadeText_.Increment();
    ++decade_;
    lastDigit_ = 0;
    if (PrefixLength() != oldLength) {
        BuildDecadeBlock();
    } else {
        PatchDecadeDigits(changedDigits);
    }
}

std::size_t LineFormatter::Fill(std::span<char> out) {
    std::size_t written = 0;
    while (!AtEnd()) {
        const std::int64_t roomLines =
            static_cast<std::int64_t>((out.size() - written) / lineLength_);
        const std::int64_t lines =
            std::min({kDecade - lastDigit_, runs_[runIndex_].count - doneInRun_, roomLines});
        if (lines <= 0) {
            break;
        }
        const auto bytes = static_cast<std::size_t>(lines) * lineLength_;
        std::memcpy(out.data() + written, block_.data() + lastDigit_ * lineLength_, bytes);
        written += bytes;
        doneInRun_ += lines;
        lastDigit_ += lines;
        if (doneInRun_ == runs_[runIndex_].count) {
            ++runIndex_;
            EnterRun();
        } else if (lastDigit_ == kDecade) {
            EnterNextDecade();
        }
    }
    return written;
}

/*
 * Turns spans of consecutive account numbers into lines of text, and works out sizes without
 * writing any. The constructor enters the first span, which readies the block of a hundred lines;
 * Fill copies runs out of it and hands their count to Advance, which moves on within the span, to
 * the next century or to the next span. FillExactly sits on top of Fill and passes lines that may
 * straddle the end of a buffer through carry_. TotalBytes and LinesWithin read only the spans and
 * the suffix, so their answers do not depend on how much has been written.
 */
#include "export/LineFormatter.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace {

constexpr std::size_t kMaxDigits = 20;

// Walks the accounts [first, first + count) in stretches of equal digit count,
// in order: calls `visit(accounts, lineBytes)` for each, where every line is
// the account's digits plus `suffixLength` bytes, until it returns false.
template <typename Visit>
void ForEachWidth(std::int64_t first, std::int64_t count, std::int64_t suffixLength, Visit visit) {
    // With first 8, count 95 and a suffix of 2 the visits are (2, 3), (90, 4) and (3, 5): accounts
    // 8 to 9, 10 to 99 and 100 to 102. The sum first + count must fit the type.
    const std::int64_t end = first + count;
    std::int64_t from = first;
    std::int64_t digits = 1;
    std::int64_t limit = 10;  // the first number with one digit more; 0 once past the type
    while (from < end) {
        const std::int64_t to = limit > 0 ? std::min(end, limit) : end;
        // A span that starts at 500 has nothing below the limits 10 and 100; those rounds only
        // raise the digit count to 3.
        if (from < to) {
            if (!visit(to - from, digits + suffixLength)) {
                return;
            }
            from = to;
        }
        ++digits;
        // The last limit is 10^18, as ten times that would overflow; 0 then lets the 19-digit
        // accounts run to the end in one stretch.
        limit = limit <= INT64_MAX / 10 ? limit * 10 : 0;
    }
}

}  // namespace

LineFormatter::LineFormatter(std::vector<ResultStore::Span> spans, SaveKind kind,
                             const QByteArray& domain, LineEnding ending)
    : spans_(std::move(spans)) {
    // Advance looks for the end of a span only after adding lines, so an empty span would never be
    // seen as done.
    std::erase_if(spans_, [](const ResultStore::Span& span) { return span.count <= 0; });
    if (kind == SaveKind::MailboxAddresses) {
        suffix_ = QByteArray(1, '@') + domain;
    }
    suffix_ += ending == LineEnding::CrLf ? "\r\n" : "\n";
    // Sized once for the longest line, so it needs the finished suffix and must come before
    // EnterSpan, which writes into it.
    block_.resize(kCentury * MaxLineBytes());
    EnterSpan();
}

std::int64_t LineFormatter::TotalBytes() const {
    std::int64_t bytes = 0;
    for (const ResultStore::Span& span : spans_) {
        ForEachWidth(span.firstAccount, span.count, suffix_.size(),
                     [&bytes](std::int64_t accounts, std::int64_t lineBytes) {
                         bytes += accounts * lineBytes;
                         return true;
                     });
    }
    return bytes;
}

std::int64_t LineFormatter::LinesWithin(std::int64_t bytes) const {
    std::int64_t lines = 0;
    bool allFitted = true;
    for (auto span = spans_.begin(); span != spans_.end() && allFitted; ++span) {
        ForEachWidth(span->firstAccount, span->count, suffix_.size(),
                     [&](std::int64_t accounts, std::int64_t lineBytes) {
                         const std::int64_t fitting = std::min(accounts, bytes / lineBytes);
                         lines += fitting;
                         bytes -= fitting * lineBytes;
                         // Ends the outer loop too: the bytes left over could otherwise pass for a
                         // shorter line of a later span.
                         allFitted = fitting == accounts;
                         return allFitted;
                     });
    }
    return lines;
}

std::size_t LineFormatter::MaxLineBytes() const {
    return kMaxDigits + static_cast<std::size_t>(suffix_.size());
}

std::size_t LineFormatter::PrefixLength() const {
    // The counter's text for century 0 is "0", but accounts below 100 show no such digit. Counting
    // it as length 0 also makes the step to century 1 a change of length, so that EnterNextCentury
    // builds the block that was skipped until then.
    return century_ == 0 ? 0 : centuryText_.Text().size();
}

void LineFormatter::EnterSpan() {
    if (!LinesLeft()) {
        return;
    }
    const auto first = static_cast<std::uint64_t>(spans_[spanIndex_].firstAccount);
    doneInSpan_ = 0;
    century_ = first / kCentury;
    lastTwoDigits_ = static_cast<std::int64_t>(first % kCentury);
    centuryText_ = DecimalCounter(century_);
    BuildCenturyBlock();
}

void LineFormatter::BuildCenturyBlock() {
    if (century_ == 0) {
        return;  // accounts below 100 are written one by one
    }
    const std::size_t prefixLength = PrefixLength();
    lineLength_ = prefixLength + 2 + static_cast<std::size_t>(suffix_.size());
    char* line = block_.data();
    for (std::int64_t tail = 0; tail < kCentury; ++tail, line += lineLength_) {
        std::memcpy(line, centuryText_.Text().data(), prefixLength);
        line[prefixLength] = static_cast<char>('0' + tail / 10);
        line[prefixLength + 1] = static_cast<char>('0' + tail % 10);
        std::memcpy(line + prefixLength + 2, suffix_.constData(), suffix_.size());
    }
}

void LineFormatter::PatchCenturyDigits(std::size_t changedDigits) {
    const std::size_t prefixLength = PrefixLength();
    // From century 1299 to 1300 three digits changed, so bytes 1 to 3 of every line are
    // overwritten and the leading 1 stays.
    const char* changed = centuryText_.Text().data() + prefixLength - changedDigits;
    char* line = block_.data() + prefixLength - changedDigits;
    if (changedDigits == 1) {
        // Nine centuries out of ten: only the hundreds digit moves.
        for (std::int64_t tail = 0; tail < kCentury; ++tail, line += lineLength_) {
            *line = *changed;
        }
        return;
    }
    for (std::int64_t tail = 0; tail < kCentury; ++tail, line += lineLength_) {
        std::memcpy(line, changed, changedDigits);
    }
}

void LineFormatter::EnterNextCentury() {
    const std::size_t oldLength = PrefixLength();
    const std::size_t changedDigits = centuryText_.Increment();
    ++century_;
    lastTwoDigits_ = 0;
    // A longer prefix shifts everything behind it, so patching works only while the length stays
    // the same.
    if (PrefixLength() != oldLength) {
        BuildCenturyBlock();
    } else {
        PatchCenturyDigits(changedDigits);
    }
}

bool LineFormatter::WriteSmallAccountLine(std::span<char> out, std::size_t& written) {
    char digits[2];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, lastTwoDigits_);
    static_cast<void>(error);  // two digits always hold a number below 100
    const auto digitCount = static_cast<std::size_t>(end - digits);
    const std::size_t bytes = digitCount + static_cast<std::size_t>(suffix_.size());
    // Nothing has been written or counted yet, so the next Fill starts with this same line.
    if (out.size() - written < bytes) {
        return false;
    }
    std::memcpy(out.data() + written, digits, digitCount);
    std::memcpy(out.data() + written + digitCount, suffix_.constData(), suffix_.size());
    written += bytes;
    return true;
}

void LineFormatter::Advance(std::int64_t lines) {
    doneInSpan_ += lines;
    lastTwoDigits_ += lines;
    // Tested before the century, since a span may end on account 99 of its century and EnterSpan
    // then sets the position afresh. Equality is enough because Fill never passes more lines than
    // the span or the century has left.
    if (doneInSpan_ == spans_[spanIndex_].count) {
        ++spanIndex_;
        EnterSpan();
    } else if (lastTwoDigits_ == kCentury) {
        EnterNextCentury();
    }
}

std::size_t LineFormatter::Fill(std::span<char> out) {
    std::size_t written = 0;
    while (LinesLeft()) {
        if (century_ == 0) {
            if (!WriteSmallAccountLine(out, written)) {
                break;
            }
            Advance(1);
            continue;
        }
        const std::int64_t roomLines =
            static_cast<std::int64_t>((out.size() - written) / lineLength_);
        // At last two digits 45, with 60 lines left in the span and ample room, 55 lines go out
        // now and 5 after the next century is entered.
        const std::int64_t lines = std::min(
            {kCentury - lastTwoDigits_, spans_[spanIndex_].count - doneInSpan_, roomLines});
        if (lines <= 0) {
            break;
        }
        const auto bytes = static_cast<std::size_t>(lines) * lineLength_;
        std::memcpy(out.data() + written, block_.data() + lastTwoDigits_ * lineLength_, bytes);
        written += bytes;
        Advance(lines);
    }
    return written;
}

std::size_t LineFormatter::FillExactly(std::span<char> out) {
    std::size_t written = 0;
    while (written < out.size()) {
        // The carry holds text that comes before whatever Fill writes next, so it has to be
        // emptied first.
        if (!carry_.empty()) {
            const std::size_t bytes = std::min(carry_.size(), out.size() - written);
            std::memcpy(out.data() + written, carry_.data(), bytes);
            carry_.erase(carry_.begin(), carry_.begin() + static_cast<std::ptrdiff_t>(bytes));
            written += bytes;
        } else if (!LinesLeft()) {
            break;
        } else if (out.size() - written >= MaxLineBytes()) {
            written += Fill(out.subspan(written));
        } else {
            // Too little room for any line: the next lines go through the carry.
            carry_.resize(MaxLineBytes());
            // At least one line fits, so the loop moves on, and the carry shrinks to what was
            // written. With 10 bytes of room, a 22-byte carry and 5-byte lines, four lines go in:
            // 10 bytes leave now and 10 open the next call.
            carry_.resize(Fill(carry_));
        }
    }
    return written;
}

#pragma once

#include "export/DecimalCounter.h"
#include "export/LineEnding.h"
#include "export/SaveKind.h"
#include "generation/ResultStore.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Writes the lines of a save (one per row, each ended by CR LF or LF) straight
// into caller buffers, from the rows' spans of consecutive account numbers.
//
// The lines of the hundred accounts that share all digits but the last two (a
// century) are kept ready in one block; a span's lines are copied out of it in
// large pieces, and moving to the next century only rewrites the digits that
// the carry changed. So no row is converted from binary and nothing builds the
// whole text in memory. Accounts below 100, which have no shared digits, are
// written one by one.
class LineFormatter {
public:
    // `domain` follows the at-sign for mailbox addresses; account numbers must
    // not be negative.
    LineFormatter(std::vector<ResultStore::Span> spans, SaveKind kind, const QByteArray& domain,
                  LineEnding ending = LineEnding::CrLf);

    // Bytes of the whole text.
    std::int64_t TotalBytes() const;
    // How many whole lines the first `bytes` bytes of the text hold (0 <= bytes).
    std::int64_t LinesWithin(std::int64_t bytes) const;
    // The longest line; a buffer given to Fill holds at least this many bytes.
    std::size_t MaxLineBytes() const;
    // Writes as many whole lines as fit into `out`, carrying on where the last
    // call stopped; returns the bytes written, 0 once every line is out.
    std::size_t Fill(std::span<char> out);
    // Fills the whole of `out` unless the text ends first, splitting a line
    // across calls where it must; returns the bytes written. Blocks of a fixed
    // size suit writes that bypass the system's cache. Not to be mixed with Fill.
    std::size_t FillExactly(std::span<char> out);

private:
    static constexpr std::int64_t kCentury = 100;

    void EnterSpan();
    void EnterNextCentury();
    void BuildCenturyBlock();
    void PatchCenturyDigits(std::size_t changedDigits);
    std::size_t PrefixLength() const;
    // Writes the next line of an account below 100; false when it does not fit.
    bool WriteSmallAccountLine(std::span<char> out, std::size_t& written);
    void Advance(std::int64_t lines);
    bool LinesLeft() const { return spanIndex_ < spans_.size(); }

    std::vector<ResultStore::Span> spans_;
    QByteArray suffix_;  // what follows the digits: ["@" domain] and the line ending
    std::size_t spanIndex_ = 0;
    std::int64_t doneInSpan_ = 0;
    std::int64_t lastTwoDigits_ = 0;  // of the next account to write
    std::uint64_t century_ = 0;       // the next account divided by a hundred
    DecimalCounter centuryText_{0};
    std::size_t lineLength_ = 0;  // of every line in the block
    std::vector<char> block_;     // a hundred lines, last two digits 00 to 99
    std::vector<char> carry_;     // FillExactly: the rest of a line that did not fit
};

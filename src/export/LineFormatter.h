#pragma once

#include "export/DecimalCounter.h"
#include "export/SaveKind.h"
#include "generation/ResultStore.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Writes the lines of a save (one per row, each ended by CR LF) straight into
// caller buffers, from the rows' runs of consecutive account numbers.
//
// The lines of the ten accounts that share all digits but the last (a decade)
// are kept ready in one block; a run's lines are copied out of it, and moving
// to the next decade only rewrites the digits that the carry changed. So no
// row is converted from binary and nothing builds the whole text in memory.
class LineFormatter {
public:
    // `domain` follows the at-sign for mailbox addresses; account numbers must
    // not be negative.
    LineFormatter(std::vector<ResultStore::Run> runs, SaveKind kind, const QByteArray& domain);

    // Bytes of the whole text.
    std::int64_t TotalBytes() const;
    // The longest line; a buffer given to Fill holds at least this many bytes.
    std::size_t MaxLineBytes() const;
    // Writes as many whole lines as fit into `out`, carrying on where the last
    // call stopped; returns the bytes written, 0 once every line is out.
    std::size_t Fill(std::span<char> out);
    bool AtEnd() const { return runIndex_ >= runs_.size(); }

private:
    static constexpr std::int64_t kDecade = 10;

    void EnterRun();
    void EnterNextDecade();
    void BuildDecadeBlock();
    void PatchDecadeDigits(std::size_t changedDigits);
    std::size_t PrefixLength() const;

    std::vector<ResultStore::Run> runs_;
    QByteArray suffix_;  // what follows the digits: ["@" domain] "\r\n"
    std::size_t runIndex_ = 0;
    std::int64_t doneInRun_ = 0;
    std::int64_t lastDigit_ = 0;  // of the next account to write
    std::uint64_t decade_ = 0;    // the next account divided by ten
    DecimalCounter decadeText_{0};
    std::size_t lineLength_ = 0;
    std::vector<char> block_;  // ten lines, last digits 0 to 9
};

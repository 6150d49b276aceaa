#pragma once

#include "export/SaveOutcome.h"

#include <cstddef>
#include <memory>
#include <span>

class SaveTarget;

// The new file of a save. It is written under no name of its own where the
// system allows it (else under a temporary one beside the target), and takes
// the target's place only in Commit, once every byte is on the disk; destroyed
// uncommitted, it leaves the target as it was and no file behind. A replaced
// file's mode, owner and group carry over where the system allows it.
//
// One case is written in place instead: an existing file that may be written
// in a folder that may not (no file can be made beside it); such a save
// empties the file first, so it is not atomic.
class ReplacementFile {
public:
    struct Opened {
        SaveOutcome outcome;  // Saved when `file` is open
        std::unique_ptr<ReplacementFile> file;
    };

    // `bypassCache` asks to write around the system's file cache where the file
    // system allows it: a long save then streams at the disk's own speed.
    static Opened Open(const SaveTarget& target, bool bypassCache);

    virtual ~ReplacementFile() = default;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Appends every byte of `bytes`. Bypassing the cache needs a start and a
    // size that are multiples of AlignedBuffer::kAlignment; any other piece
    // (the last one, most often) goes through the cache, as do the rest.
    virtual SaveOutcome Write(std::span<const char> bytes) = 0;
    // Puts the file on the disk, then in the target's place.
    virtual SaveOutcome Commit() = 0;

protected:
    ReplacementFile() = default;
};

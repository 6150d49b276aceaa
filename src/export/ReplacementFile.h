#pragma once

#include "export/SaveOutcome.h"

#include <QString>

#include <cstddef>
#include <functional>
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
// in a folder where it may not be replaced (no file can be made beside it, or
// a sticky folder keeps another user's file from being renamed over); such a
// save empties the file first, so it is not atomic. It holds the file
// exclusively while it writes (a second such save is refused with
// FileInUse), and keeps the earlier text where it can, to put it back after a
// cancel or a failure (Abandon).
//
// The target is checked through a handle where the system allows it: the file
// that is replaced, or written in place, is the very regular file that was
// checked, or the save is refused with TargetChanged.
class ReplacementFile {
public:
    struct Opened {
        SaveOutcome outcome;  // Saved when `file` is open
        std::unique_ptr<ReplacementFile> file;
    };

    // `bypassCache` asks to write around the system's file cache where the file
    // system allows it: a long save then streams at the disk's own speed.
    // `checked`, where given, is called once the target has been checked and
    // before it is opened or anything is made beside it.
    static Opened Open(const SaveTarget& target, bool bypassCache,
                       const std::function<void()>& checked = {});

    virtual ~ReplacementFile() = default;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Appends every byte of `bytes`. Bypassing the cache needs a start and a
    // size that are multiples of AlignedBuffer::kAlignment; the pages after
    // the last whole one (the last block's end, most often) go through the
    // cache, as do any later pieces.
    virtual SaveOutcome Write(std::span<const char> bytes) = 0;
    // Puts every byte on the disk; the target is still as it was.
    virtual SaveOutcome Sync() = 0;
    // Puts the synced file in the target's place. Once this returns Saved the
    // save has happened, whatever is asked afterwards. NotDurable: the file
    // took the target's place, but an error came after that (syncing the
    // folder, removing the earlier text), so the replacement may not last.
    virtual SaveOutcome Commit() = 0;
    // Called instead of Commit where the save stops (a cancel, a failure):
    // puts the target back as it was where the save changed it (a file
    // written in place). Saved where the target is as it was, else
    // PartlyWritten: the target holds part of the new text.
    virtual SaveOutcome Abandon() { return SaveOutcome::Saved; }
    // After a NotDurable commit, the hidden name in the target's folder under
    // which the earlier text stayed behind; empty where none did.
    virtual QString LeftBehind() const { return {}; }

protected:
    ReplacementFile() = default;
};

#pragma once

#include "export/ReplacementFile.h"
#include "platform/linux/UniqueHandle.h"

#include <QByteArray>

#include <optional>

#include <sys/stat.h>

// The Linux replacement file: an unnamed file (O_TMPFILE) in the target's
// folder, given the target's name only once it is complete and synced. A free
// name is linked directly; an existing file is swapped out through a hidden
// name (HiddenSaveNames) and removed. Where the file system has no unnamed
// files it falls back to a named hidden file, removed again unless committed.
// A process killed between those steps leaves one hidden file, which the next
// save into that folder removes.
//
// The target is found through handles, not names: the chosen name is opened
// once (the kernel follows a link, with its own protections for links in
// shared folders), its folder is opened beside it, and every later step works
// on those handles. A replacement swaps the new file with the name and keeps
// the swap only if what it took out is the file that was checked; a write in
// place opens the name without following links or waiting (a pipe never
// blocks) and writes only if the handle is that file.
class LinuxReplacementFile final : public ReplacementFile {
public:
    static Opened Open(const SaveTarget& target, bool bypassCache,
                       const std::function<void()>& checked);
    ~LinuxReplacementFile() override;

    SaveOutcome Write(std::span<const char> bytes) override;
    SaveOutcome Sync() override;
    SaveOutcome Commit() override;
    QString LeftBehind() const override;
    SaveOutcome Abandon() override;

    // Where the target is: its folder, opened, and its name in it; for an
    // existing target also the file that was checked, held open so that its
    // inode number cannot pass to another file while the save runs.
    struct Location {
        UniqueHandle folder;
        QByteArray folderPath;  // by which it was opened
        QByteArray name;
        bool exists = false;
        UniqueHandle fileHandle;
        struct stat file {};
        struct stat folderInfo {};
    };

private:
    enum class Kind { Unnamed, Named, InPlace };

    LinuxReplacementFile(UniqueHandle handle, Kind kind, Location location, QByteArray tempName);
    void StopBypassingCache();
    bool WriteAll(const char* bytes, std::size_t size);
    SaveOutcome LinkUnnamed();
    // Puts the file named `tempName` in the folder in the target's place.
    SaveOutcome Replace(const QByteArray& tempName);
    // The earlier text, opened and locked while it may have a hidden name;
    // not open where it may not be read.
    UniqueHandle HoldEarlierText() const;
    // After the exchange: keeps it if it took out the file that was checked.
    SaveOutcome KeepExchange(const QByteArray& tempName);
    SaveOutcome PlainRename(const QByteArray& tempName) const;
    // Whether the folder's name, as the user chose it, still leads to the
    // folder that was opened (it was not renamed or replaced meanwhile).
    bool FolderStillNamed() const;
    // Removes the earlier text, swapped out to `tempName`; where it cannot
    // be, the name is kept for the user.
    void RemoveEarlierText(const QByteArray& tempName);
    // False where the system reported that the folder could not be synced.
    bool SyncFolder() const;
    void RemoveOwnName(const QByteArray& tempName) const;

    UniqueHandle handle_;
    Kind kind_;
    Location location_;
    QByteArray tempName_;  // Named only
    bool committed_ = false;
    QByteArray leftBehind_;  // the earlier text's name, where it could not be removed
    // InPlace only: the file's text before it was emptied, where it was kept.
    std::optional<QByteArray> earlier_;
};

#pragma once

#include "export/ReplacementFile.h"

#include <QByteArray>

// The Linux replacement file: an unnamed file (O_TMPFILE) in the target's
// folder, linked to a temporary name and renamed over the target only once it
// is complete and synced, so that even a killed process leaves no file
// behind. Where the file system has no unnamed files it falls back to a named
// temporary file, removed again unless committed.
class LinuxReplacementFile final : public ReplacementFile {
public:
    static Opened Open(const SaveTarget& target, bool bypassCache);
    ~LinuxReplacementFile() override;

    SaveOutcome Write(std::span<const char> bytes) override;
    SaveOutcome Commit() override;

private:
    enum class Kind { Unnamed, Named, InPlace };

    LinuxReplacementFile(int handle, Kind kind, QByteArray targetPath, QByteArray tempPath,
                         bool targetExists);
    void StopBypassingCache();
    bool WriteAll(const char* bytes, std::size_t size);
    // Gives the unnamed file the target's name; errno on failure.
    int LinkUnnamed() const;

    int handle_;
    Kind kind_;
    QByteArray targetPath_;  // encoded for the system
    QByteArray tempPath_;    // Named only
    bool targetExists_;
    bool committed_ = false;
};

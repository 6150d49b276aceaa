#pragma once

#include "export/ReplacementFile.h"

#include <string>

// The Windows replacement file: a hidden temporary file in the target's
// folder, written and flushed to the disk, then put in the target's place by
// ReplaceFileW (which keeps the replaced file's attributes and security) or,
// for a new name or where that fails, MoveFileExW with
// MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH. Destroyed uncommitted it
// deletes the temporary file. An existing file that may be written in a
// folder where no file can be made is written in place.
class WindowsReplacementFile final : public ReplacementFile {
public:
    static Opened Open(const SaveTarget& target, bool bypassCache);
    ~WindowsReplacementFile() override;

    SaveOutcome Write(std::span<const char> bytes) override;
    SaveOutcome Sync() override;
    SaveOutcome Commit() override;
    SaveOutcome Abandon() override;

private:
    enum class Kind { Temporary, InPlace };

    WindowsReplacementFile(void* handle, Kind kind, std::wstring targetPath, std::wstring tempPath,
                           bool targetExists);
    // Puts the closed temporary file in the target's place; the system's
    // error code, 0 on success.
    unsigned long MoveIntoPlace() const;
    void CloseHandle();

    void* handle_;
    Kind kind_;
    std::wstring targetPath_;
    std::wstring tempPath_;  // Temporary only
    bool targetExists_;
    bool committed_ = false;
};

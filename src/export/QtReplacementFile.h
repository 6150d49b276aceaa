#pragma once

#include "export/ReplacementFile.h"

#include <QSaveFile>

// The portable replacement file, on Qt's QSaveFile: a named temporary file
// beside the target, renamed over it on commit. Used where the system has no
// unnamed files (Windows among others).
class QtReplacementFile final : public ReplacementFile {
public:
    static Opened Open(const SaveTarget& target, bool bypassCache);
    ~QtReplacementFile() override = default;

    SaveOutcome Write(std::span<const char> bytes) override;
    SaveOutcome Sync() override;
    SaveOutcome Commit() override;

private:
    explicit QtReplacementFile(const QString& path);

    QSaveFile file_;
};

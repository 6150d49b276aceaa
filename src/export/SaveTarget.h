#pragma once

#include "export/SaveOutcome.h"

#include <QString>

// What a chosen save path names, looked at before anything is written. A name
// that is a link to an existing regular file stands for that file: the file
// is replaced and the link stays, as editors do. Any other existing name that
// is not a regular file (a folder, a device, a pipe, a link to nothing) is
// refused, so that a save never puts a regular file in its place.
class SaveTarget {
public:
    static SaveTarget Inspect(const QString& chosenPath);

    // Saved when the target may be written, else why not.
    SaveOutcome Refusal() const { return refusal_; }
    // Absolute path of the file to create or replace, links followed.
    const QString& FilePath() const { return filePath_; }
    bool Exists() const { return exists_; }

private:
    SaveTarget(SaveOutcome refusal, QString filePath, bool exists);

    SaveOutcome refusal_;
    QString filePath_;
    bool exists_;
};

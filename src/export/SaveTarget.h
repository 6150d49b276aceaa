#pragma once

#include "export/SaveOutcome.h"
#include "export/SavePath.h"

#include <QString>

// What a chosen save path names, looked at before anything is written. A name
// that is a link to an existing regular file stands for that file: the file
// is replaced and the link stays, as editors do. Any other existing name that
// is not a regular file (a folder, a device, a pipe, a link to nothing) is
// refused, so that a save never puts a regular file in its place.
//
// This look is by name and only picks the message; the replacement file checks
// the file again through a handle before it writes (see ReplacementFile).
class SaveTarget {
public:
    static SaveTarget Inspect(const SavePath& chosenPath);
    // A name from the window; refused with NameNotUsable where its text
    // stands for no one name of the system.
    static SaveTarget Inspect(const QString& chosenPath);

    // Saved when the target may be written, else why not.
    SaveOutcome Refusal() const { return refusal_; }
    // The chosen name made absolute; links are not followed here.
    const SavePath& Path() const { return path_; }
    // The same as text, for Qt's file classes.
    const QString& FilePath() const { return path_.Text(); }
    bool Exists() const { return exists_; }

private:
    SaveTarget(SaveOutcome refusal, SavePath path, bool exists);

    SaveOutcome refusal_;
    SavePath path_;
    bool exists_;
};

#pragma once

#include <QString>

// How a save to a file ended.
enum class SaveOutcome {
    Saved,            // the file holds the new text
    Cancelled,        // stopped on request; every file is as it was
    DiskFull,         // no room left on the disk
    NoPermission,     // the folder or the file may not be written
    IsFolder,         // the chosen name is an existing folder
    NoFolder,         // the chosen folder does not exist
    NoWorkingFolder,  // a relative name, and the working folder was deleted
    NotRegularFile,   // the chosen name is a device, a pipe, a link to nothing, ...
    NameNotUsable,    // the name's text stands for no one name of the system
    TargetChanged,    // the file was swapped for another between its check and its use
    FileInUse,        // another program (or save) holds the file locked
    FileTooLarge,     // the file would grow past the size the system allows this process
    OutOfMemory,      // not even the smallest blocks of the text could be had
    CannotWrite,      // any other failure to write or to replace the file
    // The new text has taken the file's place, but the system reported an
    // error after that (syncing the folder, removing the old text): the
    // replacement may not outlast a power cut.
    NotDurable,
    // A save written in place stopped, and the earlier text could not be put
    // back: the file holds part of the new text.
    PartlyWritten,
};

// The message for a failed save, kSaveFailedMessage and the reason (for
// NotDurable, a message of its own); empty for Saved and Cancelled, which are
// not failures.
QString SaveFailureMessage(SaveOutcome outcome);

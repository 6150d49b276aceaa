#pragma once

#include "export/SaveOutcome.h"
#include "export/SavePath.h"

#include <QString>

#include <optional>

// What the system's names need of the save; each platform folder defines it.

// Whether a name from the window, as text, may stand for a file whose name's
// bytes are not text (shown with U+FFFD in their place). Never on Windows,
// whose names are text.
bool MayNameUndecodableFile(const QString& absolutePath);

// `path` made absolute against the working folder, as the system's name;
// nothing for a relative path where the working folder has no name (it was
// deleted), rather than a name in some other folder.
std::optional<SavePath> AbsoluteSavePath(const SavePath& path);

// What the absolute `path` names, by name: Saved for a regular file or for a
// free name in an existing folder (`exists` tells which), else why it may not
// be saved to. A link to a regular file counts as that file.
SaveOutcome LookAtSaveTarget(const SavePath& path, bool& exists);

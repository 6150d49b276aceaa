#pragma once

#include "export/SaveKind.h"

#include <QByteArray>

class ResultStore;

// The whole text that a save of `kind` writes for the rows of `store`: one line
// per row in list order, each ended by CR LF (the last one too), ASCII, with no
// header and no byte-order mark. Meant for short lists; a save to a file goes
// through SaveWriter, which never holds the whole text.
QByteArray SaveText(const ResultStore& store, SaveKind kind);

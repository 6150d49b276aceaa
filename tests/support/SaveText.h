#pragma once

#include "export/SaveKind.h"

#include <QByteArray>

class ResultStore;

// The whole text that a save of `kind` must write for the rows of `store`: one
// line per row in list order, each ended by CR LF (the last one too), built
// row by row from the list's own account numbers, apart from the formatter the
// saves use. Meant for lists of up to a few million rows.
QByteArray SaveText(const ResultStore& store, SaveKind kind);

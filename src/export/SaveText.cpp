/*
 * Formats all rows into one buffer sized up front from the formatter's own byte count.
 */
#include "export/SaveText.h"

#include "export/LineFormatter.h"
#include "generation/ResultStore.h"

QByteArray SaveText(const ResultStore& store, SaveKind kind) {
    LineFormatter formatter(store.Snapshot(), kind, store.Domain().toLatin1());
    QByteArray text(static_cast<qsizetype>(formatter.TotalBytes()), Qt::Uninitialized);
    // The buffer starts uninitialized, so it is cut to the bytes Fill reports.
    const std::size_t written =
        formatter.Fill({text.data(), static_cast<std::size_t>(text.size())});
    text.truncate(static_cast<qsizetype>(written));
    return text;
}

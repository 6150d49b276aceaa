/*
 * Turns a chosen name into an absolute path with a verdict, stopping at the first check that
 * fails; the text overload converts the name and then joins the SavePath one.
 */
#include "export/SaveTarget.h"

#include "export/SystemNames.h"
#include "export/SystemPaths.h"

#include <utility>

SaveTarget::SaveTarget(SaveOutcome refusal, SavePath path, bool exists)
    : refusal_(refusal), path_(std::move(path)), exists_(exists) {}

SaveTarget SaveTarget::Inspect(const SavePath& chosenPath) {
    std::optional<SavePath> path = AbsoluteSavePath(chosenPath);
    if (!path) {
        return {SaveOutcome::NoWorkingFolder, chosenPath, false};
    }
    // Tested on the name as chosen and before the disk is looked at; a device counts as existing.
    if (NamesSystemDevice(chosenPath.Text())) {
        return {SaveOutcome::NotRegularFile, std::move(*path), true};
    }
    bool exists = false;
    // Kept apart from the return, because the call fills `exists`, which the return then copies.
    const SaveOutcome refusal = LookAtSaveTarget(*path, exists);
    return {refusal, std::move(*path), exists};
}

SaveTarget SaveTarget::Inspect(const QString& chosenPath) {
    const std::optional<SavePath> path = SavePath::FromText(chosenPath);
    if (!path) {
        return {SaveOutcome::NameNotUsable, SavePath::FromNative({}), false};
    }
    return Inspect(*path);
}

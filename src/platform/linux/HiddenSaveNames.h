#pragma once

#include <QByteArray>

// The hidden names that a save uses in the target's folder: the new file's
// before it takes the target's place, and the earlier text's once it is
// swapped out. A save holds a lock (flock) on the file behind such a name for
// as long as the name exists; a name whose file no save holds was left by a
// save that was killed or lost its power, and the next save into that folder
// removes it.
namespace HiddenSaveNames {

// ".vq" and twelve random letters and digits: hidden, and as long whatever the
// target's name is, so that a target whose name is as long as the system
// allows still has room beside it.
QByteArray Make();

// Whether `name` has the form that Make() gives.
bool IsOne(const char* name);

// Removes from `folder` each regular file of ours under such a name that no
// save holds. Anything else, and anything that cannot be checked, stays.
void RemoveLeftovers(int folder);

}  // namespace HiddenSaveNames

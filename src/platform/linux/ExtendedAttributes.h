#pragma once

#include <QByteArray>

// The extended attributes that say who may do what with a file: its access
// ACL (system.posix_acl_access) and the user's own attributes (user.*).
namespace ExtendedAttributes {

// Gives the file behind `to` the ACL and user attributes of the file at
// `from` (an O_PATH handle's /proc/self/fd link serves), and takes from it an
// ACL that `from` lacks (one that the folder's default ACL gave it); false where any
// of them could not be carried over, so that the new file would be open to
// others where the old one was not, or lose what the user had set.
bool CarryOver(const QByteArray& from, int to);

}  // namespace ExtendedAttributes

/*
 * Copies a file's access ACL and user attributes, read by path, onto an open file. The names are
 * listed first, then each carried one is read and set in turn, and last an ACL that the source
 * lacks is taken off the destination. The first failure ends the copy and leaves in place what was
 * already set.
 */
#include "platform/linux/ExtendedAttributes.h"

#include <QByteArray>
#include <QList>

#include <cerrno>
#include <optional>

#include <sys/xattr.h>

namespace {

constexpr char kAccessAcl[] = "system.posix_acl_access";

// Reads a list or a value whose size the system tells first; nothing on an
// error, an empty array where there is none.
template <typename Read>
std::optional<QByteArray> ReadSized(Read read) {
    for (int tries = 0; tries < 3; ++tries) {
        // With no room given, the call only reports the size it needs.
        const ssize_t size = read(nullptr, 0);
        if (size < 0) {
            return errno == ENOTSUP || errno == ENODATA ? std::optional<QByteArray>(QByteArray())
                                                        : std::nullopt;
        }
        QByteArray bytes(size, Qt::Uninitialized);
        const ssize_t got = read(bytes.data(), static_cast<std::size_t>(bytes.size()));
        if (got >= 0) {
            // The data may have shrunk since its size was asked.
            bytes.truncate(got);
            return bytes;
        }
        if (errno != ERANGE) {  // ERANGE: it grew in between
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool Carried(const QByteArray& name) {
    return name.startsWith("user.") || name == kAccessAcl;
}

}  // namespace

bool ExtendedAttributes::CarryOver(const QByteArray& path, int to) {
    const std::optional<QByteArray> list = ReadSized(
        [&](char* out, std::size_t size) { return ::listxattr(path.constData(), out, size); });
    if (!list) {
        return false;
    }
    bool hasAcl = false;
    // Each name ends in a zero byte, so "user.a\0user.b\0" splits into two names and an empty
    // piece, which Carried refuses.
    for (const QByteArray& name : list->split('\0')) {
        if (!Carried(name)) {
            continue;
        }
        hasAcl = hasAcl || name == kAccessAcl;
        const std::optional<QByteArray> value = ReadSized([&](char* out, std::size_t size) {
            return ::getxattr(path.constData(), name.constData(), out, size);
        });
        if (!value || ::fsetxattr(to, name.constData(), value->constData(),
                                  static_cast<std::size_t>(value->size()), 0) != 0) {
            return false;
        }
    }
    // With no ACL carried, one on the new file must go. ENODATA means it had none, ENOTSUP that
    // its file system keeps none; either is success.
    return hasAcl || ::fremovexattr(to, kAccessAcl) == 0 || errno == ENODATA || errno == ENOTSUP;
}

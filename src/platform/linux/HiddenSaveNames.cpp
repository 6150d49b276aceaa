/*
 * Makes the hidden names of saves, recognizes them by form and clears a folder of those no save
 * holds. A name is removed only after passing each test in turn: its form, a regular file of this
 * user's behind it, a lock that can be had, and a last look that the name still leads to that
 * file. Names are looked up through the caller's folder handle, so renaming the folder meanwhile
 * does no harm.
 */
#include "platform/linux/HiddenSaveNames.h"

#include "platform/linux/UniqueHandle.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kPrefix[] = ".vq";
constexpr std::size_t kPrefixLength = sizeof kPrefix - 1;
constexpr int kLetters = 12;
constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Must accept exactly the characters of kAlphabet, or IsOne would miss names that Make gives.
bool IsAlphabetLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
           (letter >= '0' && letter <= '9');
}

struct FolderCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

// The file under `name`, opened without following a link or waiting, if it
// is a regular file of this user's.
UniqueHandle OpenOwnFile(int folder, const char* name) {
    // The checks below go through the open handle, so they hold for this file even if the name is
    // given to another.
    UniqueHandle file(::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid()) {
        return {};
    }
    return file;
}

// Removes `name` if it is still the file that `file` holds.
void RemoveIfStillNamed(int folder, const char* name, int file) {
    // While `file` is open its inode number cannot be reused, so equal device and inode numbers
    // mean the same file.
    struct stat held {};
    struct stat named {};
    if (::fstat(file, &held) == 0 && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
        ::unlinkat(folder, name, 0);
    }
}

}  // namespace

QByteArray HiddenSaveNames::Make() {
    QByteArray name(kPrefix);
    for (int i = 0; i < kLetters; ++i) {
        // sizeof counts the closing zero: 63 less 1 gives indexes 0 to 61.
        name += kAlphabet[QRandomGenerator::global()->bounded(int{sizeof kAlphabet} - 1)];
    }
    return name;
}

bool HiddenSaveNames::IsOne(const char* name) {
    if (std::strncmp(name, kPrefix, kPrefixLength) != 0 ||
        std::strlen(name) != kPrefixLength + kLetters) {
        return false;
    }
    for (const char* letter = name + kPrefixLength; *letter != '\0'; ++letter) {
        if (!IsAlphabetLetter(*letter)) {
            return false;
        }
    }
    return true;
}

void HiddenSaveNames::RemoveLeftovers(int folder) {
    // A separate handle, because closedir closes the one it was given and the caller still needs
    // `folder`.
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) {
        return;
    }
    // fdopendir takes over `listing` only when it succeeds; on failure it must be closed by hand.
    const std::unique_ptr<DIR, FolderCloser> entries(::fdopendir(listing));
    if (!entries) {
        ::close(listing);
        return;
    }
    while (const dirent* entry = ::readdir(entries.get())) {
        if (!IsOne(entry->d_name)) {
            continue;
        }
        const UniqueHandle file = OpenOwnFile(folder, entry->d_name);
        // A save that is alive holds its lock on the file: one taken here
        // means that none does.
        if (file.IsOpen() && ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0) {
            // The lock is still held during the removal and is released when `file` closes at the
            // end of this turn.
            RemoveIfStillNamed(folder, entry->d_name, file.Get());
        }
    }
}

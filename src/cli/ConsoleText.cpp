#include "cli/ConsoleText.h"

#include <cerrno>

#include <unistd.h>

bool WriteAll(int fileHandle, QByteArrayView bytes) {
    const char* data = bytes.data();
    auto left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fileHandle, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

void PrintLine(int fileHandle, const QString& text) {
    WriteAll(fileHandle, QByteArray(text.toUtf8() + '\n'));
}

#include "cli/StandardStreams.h"

#include <cerrno>

#include <sys/ioctl.h>
#include <unistd.h>

void PrepareStandardStreams() {}

StreamWrite WriteToStream(int stream, const char* bytes, std::size_t size) {
    const ssize_t written = ::write(stream, bytes, size);
    if (written > 0) {
        return {StreamWrite::Status::Written, static_cast<std::size_t>(written), 0};
    }
    if (written < 0 && errno == EINTR) {
        return {StreamWrite::Status::Interrupted, 0, EINTR};
    }
    const int error = written < 0 ? errno : EIO;
    return {error == EPIPE ? StreamWrite::Status::Closed : StreamWrite::Status::Failed, 0, error};
}

bool IsTerminal(int stream) {
    return ::isatty(stream) == 1;
}

int TerminalColumns(int stream) {
    winsize size{};
    return ::ioctl(stream, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

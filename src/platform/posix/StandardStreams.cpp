#include "cli/StandardStreams.h"

#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include <iconv.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

struct IconvCloser {
    void operator()(void* converter) const { iconv_close(static_cast<iconv_t>(converter)); }
};
using Converter = std::unique_ptr<void, IconvCloser>;

// Whether text in the locale's character set is written as UTF-8: a UTF-8
// locale, or a plain ASCII one (C, POSIX), which cannot hold Chinese at all.
bool WritesUtf8(const char* codeset) {
    return std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "ANSI_X3.4-1968") == 0 ||
           std::strcmp(codeset, "ASCII") == 0;
}

// `utf8` in `codeset`, characters it lacks approximated (//TRANSLIT); the
// UTF-8 bytes where the system cannot convert.
QByteArray Converted(const QByteArray& utf8, const char* codeset) {
    const iconv_t opened = iconv_open((std::string(codeset) + "//TRANSLIT").c_str(), "UTF-8");
    if (reinterpret_cast<std::intptr_t>(opened) == -1) {
        return utf8;
    }
    const Converter converter(opened);
    // A character takes at most twice its UTF-8 bytes in any character set
    // (GB18030: four for UTF-8's two).
    QByteArray source = utf8;
    QByteArray out(utf8.size() * 2 + 16, Qt::Uninitialized);
    char* in = source.data();
    auto inLeft = static_cast<std::size_t>(source.size());
    char* at = out.data();
    auto outLeft = static_cast<std::size_t>(out.size());
    if (iconv(converter.get(), &in, &inLeft, &at, &outLeft) == static_cast<std::size_t>(-1)) {
        return utf8;
    }
    out.truncate(at - out.data());
    return out;
}

}  // namespace

void PrepareStandardStreams() {
    // The locale's character set, for StreamText; nothing else of the locale.
    std::setlocale(LC_CTYPE, "");
}

QByteArray StreamText(int /*stream*/, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const char* codeset = nl_langinfo(CODESET);
    return WritesUtf8(codeset) ? utf8 : Converted(utf8, codeset);
}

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

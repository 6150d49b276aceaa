#include "cli/StandardStreams.h"

#include "platform/windows/WindowsErrorCodes.h"

#include <QString>

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>

namespace {

// Pieces small enough for every console host.
constexpr qsizetype kConsoleChars = 8192;
constexpr DWORD kPipeBytes = DWORD{1} << 30;

HANDLE HandleOf(int stream) {
    return GetStdHandle(stream == kStandardError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
}

bool IsConsole(HANDLE handle, DWORD& mode) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

// A console is written in wide text, so that Chinese reads right whatever its
// code page; the bytes are UTF-8.
StreamWrite WriteToConsole(HANDLE console, const char* bytes, std::size_t size) {
    const QString text = QString::fromUtf8(bytes, static_cast<qsizetype>(size));
    for (qsizetype at = 0; at < text.size(); at += kConsoleChars) {
        const auto chars = static_cast<DWORD>(std::min(kConsoleChars, text.size() - at));
        DWORD written = 0;
        if (!WriteConsoleW(console, text.utf16() + at, chars, &written, nullptr)) {
            return {StreamWrite::Status::Failed, 0, static_cast<int>(GetLastError())};
        }
    }
    return {StreamWrite::Status::Written, size, 0};
}

// The code page that a program reading a redirected stream expects: the
// console's (chcp), or the ANSI code page where the program has no console.
UINT RedirectedCodePage() {
    const UINT console = GetConsoleOutputCP();
    return console != 0 ? console : GetACP();
}

QByteArray InCodePage(const QString& text, UINT codePage) {
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const auto length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(codePage, 0, wide, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return text.toUtf8();
    }
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(codePage, 0, wide, length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

}  // namespace

QByteArray StreamText(int stream, const QString& text) {
    DWORD mode = 0;
    if (IsConsole(HandleOf(stream), mode)) {
        return text.toUtf8();
    }
    const UINT codePage = RedirectedCodePage();
    return codePage == CP_UTF8 ? text.toUtf8() : InCodePage(text, codePage);
}

void PrepareStandardStreams() {
    // Nothing of the C library may turn a line feed into CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // The progress line is redrawn with the terminal's escape sequences.
    for (const int stream : {kStandardOutput, kStandardError}) {
        const HANDLE handle = HandleOf(stream);
        DWORD mode = 0;
        if (IsConsole(handle, mode)) {
            SetConsoleMode(handle,
                           mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
        }
    }
}

StreamWrite WriteToStream(int stream, const char* bytes, std::size_t size) {
    const HANDLE handle = HandleOf(stream);
    DWORD mode = 0;
    if (IsConsole(handle, mode)) {
        return WriteToConsole(handle, bytes, size);
    }
    DWORD written = 0;
    const auto piece = static_cast<DWORD>(std::min<std::size_t>(size, kPipeBytes));
    if (!WriteFile(handle, bytes, piece, &written, nullptr)) {
        const DWORD error = GetLastError();
        return {
            IsClosedPipeError(error) ? StreamWrite::Status::Closed : StreamWrite::Status::Failed, 0,
            static_cast<int>(error)};
    }
    if (written == 0) {
        return {StreamWrite::Status::Failed, 0, static_cast<int>(ERROR_WRITE_FAULT)};
    }
    return {StreamWrite::Status::Written, written, 0};
}

bool IsTerminal(int stream) {
    DWORD mode = 0;
    // Only a console that takes escape sequences can redraw the line in place.
    return IsConsole(HandleOf(stream), mode) && (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

int TerminalColumns(int stream) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(HandleOf(stream), &info)) {
        return 0;
    }
    return info.srWindow.Right - info.srWindow.Left + 1;
}

#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

// The program's standard streams as the system gives them. Each platform
// writes them in its own way; the rest of the tool sees only these calls.
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// What one write to a stream did.
struct StreamWrite {
    enum class Status {
        Written,      // `bytes` bytes were taken, at least one
        Interrupted,  // a signal came before anything was taken; try again
        Closed,       // the reader went away (a closed pipe)
        Failed,       // any other error; see `error`
    };
    Status status = Status::Written;
    std::size_t bytes = 0;
    int error = 0;  // the system's error code when Failed or Closed
};

// Sets the streams up before anything is written: on Windows binary mode, so
// that a line feed is written as it is; elsewhere the locale's character set.
void PrepareStandardStreams();
// The bytes of a message, the help or the progress line for the stream, in
// the character set its reader expects: on Windows UTF-8 for a console
// (written as wide text), else the console's output code page, or the ANSI
// code page where there is no console (936 on a Chinese system); elsewhere
// the locale's character set, UTF-8 where it is plain ASCII (C).
QByteArray StreamText(int stream, const QString& text);
// Writes some of `size` bytes (all of them to a console) to the stream.
StreamWrite WriteToStream(int stream, const char* bytes, std::size_t size);
// Whether the stream is a terminal (a console on Windows) that can show a
// progress line redrawn in place.
bool IsTerminal(int stream);
// The width in columns of the terminal that the stream is on, as it is now
// (it follows a resize); 0 when the system does not tell.
int TerminalColumns(int stream);

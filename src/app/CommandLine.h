#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for when it does not open the window: a text for
// standard output or standard error, and the exit code.
struct CommandLineReply {
    QString text;
    bool toStandardError = false;
    int exitCode = 0;

    bool operator==(const CommandLineReply&) const = default;
};

// The window program's command line: --help and --version answer without a
// display; Qt's own options (-platform, -style, …) pass on to the application
// object; anything else is refused with the usage. Read before any
// application object exists.
class CommandLine {
public:
    // Exit code of a refused command line (unknown option or stray argument).
    static constexpr int kUsageError = 2;

    // `arguments` as main() receives them, the program's own name first.
    // Returns nothing when the window is to open.
    static std::optional<CommandLineReply> Read(const QStringList& arguments);

    static QStringList ArgumentsOf(int argc, const char* const* argv);
    static QString Usage();
    static QString VersionText();
};

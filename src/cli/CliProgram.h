#pragma once

#include "cli/CliOptions.h"
#include "export/LineFormatter.h"
#include "export/SavePath.h"
#include "generation/ResultStore.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <functional>
#include <memory>

class TerminalProgress;

// The command-line program: checks the arguments and the range as the window
// does, then streams the lines to standard output or saves them to a file.
class CliProgram {
public:
    // Exit statuses.
    static constexpr int kDone = 0;
    static constexpr int kWriteFailed = 1;
    static constexpr int kBadUsage = 2;
    static constexpr int kInterrupted = 130;  // 128 + SIGINT, as shells report it

    // `arguments` without the program name; returns the exit status.
    static int Main(const QList<SavePath>& arguments);

private:
    CliProgram(CliOptions options, std::int64_t start, std::int64_t rows);

    int WriteToStandardOutput() const;
    int WriteToFile() const;
    std::vector<ResultStore::Span> Spans() const;
    LineFormatter Formatter() const;
    // Null when no progress is to be shown.
    std::unique_ptr<TerminalProgress> MakeProgress() const;
    // Shows the rows that the first `bytes` bytes of output hold.
    std::function<void(std::int64_t)> ProgressByBytes(TerminalProgress* progress) const;

    const CliOptions options_;
    const std::int64_t start_;
    const std::int64_t rows_;
    const QByteArray domain_;
};

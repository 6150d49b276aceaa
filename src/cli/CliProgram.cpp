#include "cli/CliProgram.h"

#include "MailDomain.h"
#include "cli/CliTexts.h"
#include "cli/ConsoleText.h"
#include "cli/InterruptSignals.h"
#include "cli/StandardStreams.h"
#include "cli/StreamOutput.h"
#include "cli/TerminalProgress.h"
#include "export/ErrorOutcome.h"
#include "export/FileSizeLimit.h"
#include "export/LineFormatter.h"
#include "export/SaveOutcome.h"
#include "export/SavePath.h"
#include "export/SaveWriter.h"
#include "generation/RunRequest.h"
#include "program/ProgramIdentity.h"

#include <cstddef>
#include <utility>

namespace {

// Blocks to standard output: large enough that a write costs little, small
// enough that a slow reader still sees the progress line move.
constexpr std::size_t kStreamBlockBytes = std::size_t{1} << 20;

// Returns the status together with the message, so that a caller can end with one return
// statement.
int Failure(const QString& message) {
    PrintLine(kStandardError, message);
    return CliProgram::kWriteFailed;
}

}  // namespace

int CliProgram::Main(const QList<SavePath>& arguments) {
    // The order matters: the streams are prepared before the first message, and the signals are
    // installed before a writing loop starts to read their flag.
    PrepareStandardStreams();
    InterruptSignals::Install();
    FileSizeLimit::FailWritesInsteadOfEnding();
    const CliOptions options = CliOptions::Parse(arguments);
    // Tested before the requested action, so a usage error wins even over a request for help.
    if (!options.UsageError().isEmpty()) {
        PrintLine(kStandardError, options.UsageError());
        PrintLine(kStandardError, CliTexts::UsageLine(ProgramIdentity::CliExecutable()));
        return kBadUsage;
    }
    switch (options.Requested()) {
        case CliOptions::Action::Help:
            PrintLine(kStandardOutput, CliTexts::HelpText(ProgramIdentity::CliExecutable(),
                                                          QString::fromLatin1(kMailDomain)));
            return kDone;
        case CliOptions::Action::Version:
            PrintLine(kStandardOutput,
                      ProgramIdentity::CliExecutable() + u' ' + ProgramIdentity::Version());
            return kDone;
        case CliOptions::Action::Generate:
            break;
    }
    // Only a generating run gets this far, so help and version need no numbers.
    const RunRequest range = RunRequest::CheckRange(options.StartText(), options.EndText());
    if (!range.Passed()) {
        PrintLine(kStandardError, range.Message());
        return kBadUsage;
    }
    const CliProgram program(options, range.Start(), range.RowCount());
    return !options.OutputPath() ? program.WriteToStandardOutput() : program.WriteToFile();
}

CliProgram::CliProgram(CliOptions options, std::int64_t start, std::int64_t rows)
    : options_(std::move(options)), start_(start), rows_(rows), domain_(kMailDomain) {}

std::vector<ResultStore::Span> CliProgram::Spans() const {
    return {ResultStore::Span{0, start_, rows_}};
}

// Built anew from the same options at each call, so the formatter that counts progress lays out
// lines like the one that writes them, yet is a separate object.
LineFormatter CliProgram::Formatter() const {
    return LineFormatter(Spans(), options_.Kind(), domain_, options_.Ending());
}

int CliProgram::WriteToStandardOutput() const {
    StreamOutput output(kStandardOutput, Formatter(), kStreamBlockBytes);
    const std::unique_ptr<TerminalProgress> progress = MakeProgress();
    output.SetProgress(ProgressByBytes(progress.get()));
    const StreamOutput::End end = output.Write(InterruptSignals::Flag());
    // The destructor would also erase the line, but only after Failure had printed its message
    // next to it.
    if (progress) {
        progress->Clear();
    }
    switch (end) {
        case StreamOutput::End::Done:
        case StreamOutput::End::Closed:  // the reader has all it wanted
            return kDone;
        case StreamOutput::End::Interrupted:
            return kInterrupted;
        case StreamOutput::End::Failed:
            break;
    }
    // A lack of memory arrives here too, as ENOMEM, and gets its message in the same way as a
    // failed write.
    return Failure(SaveFailureMessage(OutcomeOfSystemError(output.Error())));
}

int CliProgram::WriteToFile() const {
    SaveWriter writer(Spans(), options_.Kind(), domain_, options_.Ending());
    const std::unique_ptr<TerminalProgress> progress = MakeProgress();
    const auto showBytes = ProgressByBytes(progress.get());
    // Without a progress line the function is empty, and the writer is then given no callback at
    // all.
    if (showBytes) {
        // The lambda refers to showBytes, which must therefore live until Write returns.
        writer.SetProgress([&showBytes](std::int64_t done, std::int64_t) { showBytes(done); });
    }
    // The name's bytes as given: a name that is not UTF-8 is neither changed
    // nor taken for another.
    const SaveResult result = writer.Write(*options_.OutputPath(), InterruptSignals::Flag());
    if (progress) {
        progress->Clear();
    }
    switch (result.Outcome()) {
        case SaveOutcome::Saved:
            return kDone;
        case SaveOutcome::Cancelled:
            return kInterrupted;
        default:
            return Failure(result.Message());
    }
}

std::unique_ptr<TerminalProgress> CliProgram::MakeProgress() const {
    // On the terminal that shows the lines themselves, a progress line would
    // land between them.
    const bool linesOnTerminal = !options_.OutputPath() && IsTerminal(kStandardOutput);
    // The progress line goes to standard error, so with the output sent to a file or pipe it can
    // still show on the terminal.
    if (options_.Quiet() || !IsTerminal(kStandardError) || linesOnTerminal) {
        return nullptr;
    }
    return std::make_unique<TerminalProgress>(kStandardError, rows_);
}

std::function<void(std::int64_t)> CliProgram::ProgressByBytes(TerminalProgress* progress) const {
    if (progress == nullptr) {
        return {};
    }
    // The lambda keeps a plain pointer: the TerminalProgress stays with the caller and must
    // outlive the writing. The formatter is a copy of its own.
    return [progress, text = Formatter()](std::int64_t bytes) {
        progress->Show(text.LinesWithin(bytes));
    };
}

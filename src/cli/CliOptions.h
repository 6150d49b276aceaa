#pragma once

#include "export/LineEnding.h"
#include "export/SaveKind.h"
#include "export/SavePath.h"
#include "program/CommandLineParser.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a command line asks for, or why it is refused. Only its form is
// checked here; the numbers go through the same checks as the window's.
class CliOptions {
public:
    enum class Action { Generate, Help, Version };

    // `arguments` without the program name, as the system gave them: the file
    // name after -o is kept byte for byte, the rest is read as text.
    static CliOptions Parse(const QList<SavePath>& arguments);

    // Empty when the command line is well formed.
    const QString& UsageError() const { return usageError_; }
    Action Requested() const { return action_; }
    const QString& StartText() const { return startText_; }
    const QString& EndText() const { return endText_; }
    SaveKind Kind() const { return kind_; }
    // Empty for standard output; the argument as the system gave it.
    const std::optional<SavePath>& OutputPath() const { return outputPath_; }
    LineEnding Ending() const { return ending_; }
    bool Quiet() const { return quiet_; }

private:
    // The options velquin-cli knows; the parser hands back which one it found.
    enum class Option { Help, Version, Numbers, Addresses, Lf, Quiet, Output };

    static CommandLineParser Parser();
    // Takes an option that the parser found in `arguments`; false when it
    // ends the reading (a refusal, --help, --version).
    bool TakeOption(const CommandLineParser::Item& option, const QList<SavePath>& arguments);
    // The file name after -o, as the system gave it.
    bool TakeOutput(const SavePath& name);
    bool TakeKind(SaveKind kind);
    void TakeNumbers(const QStringList& positional);
    bool Refuse(QString message);

    QString usageError_;
    Action action_ = Action::Generate;
    QString startText_;
    QString endText_;
    SaveKind kind_ = SaveKind::MailboxAddresses;
    bool kindGiven_ = false;
    std::optional<SavePath> outputPath_;
    bool outputGiven_ = false;
    LineEnding ending_ = LineEnding::CrLf;
    bool quiet_ = false;
};

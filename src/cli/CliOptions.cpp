#include "cli/CliOptions.h"

#include "cli/CliTexts.h"

#include <utility>

namespace {

bool IsOption(const QString& argument) {
    return argument.size() > 1 && argument.front() == u'-';
}

}  // namespace

CliOptions CliOptions::Parse(const QList<SavePath>& arguments) {
    CliOptions options;
    QStringList positional;
    bool optionsEnded = false;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString argument = arguments[index].Text();
        if (optionsEnded || !IsOption(argument)) {
            positional.append(argument);
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (!options.TakeOption(arguments, index)) {
            return options;
        }
    }
    options.TakeNumbers(positional);
    return options;
}

bool CliOptions::TakeOption(const QList<SavePath>& arguments, qsizetype& index) {
    const QString option = arguments[index].Text();
    if (option == u"--help" || option == u"-h") {
        action_ = Action::Help;
        return false;
    }
    if (option == u"--version" || option == u"-v") {
        action_ = Action::Version;
        return false;
    }
    if (option == u"--numbers") {
        return TakeKind(SaveKind::AccountNumbers);
    }
    if (option == u"--addresses") {
        return TakeKind(SaveKind::MailboxAddresses);
    }
    if (option == u"-o") {
        return TakeOutput(arguments, index);
    }
    if (option == u"--lf") {
        ending_ = LineEnding::Lf;
        return true;
    }
    if (option == u"--quiet") {
        quiet_ = true;
        return true;
    }
    return Refuse(CliTexts::UnknownOption(option));
}

bool CliOptions::TakeOutput(const QList<SavePath>& arguments, qsizetype& index) {
    if (outputGiven_) {
        return Refuse(CliTexts::kOutputTwice.toString());
    }
    if (index + 1 >= arguments.size() || arguments[index + 1].Native().isEmpty()) {
        return Refuse(CliTexts::kOutputWithoutName.toString());
    }
    outputGiven_ = true;
    ++index;
    // "-" is standard output, as with most tools.
    if (arguments[index].Native() != "-") {
        outputPath_ = arguments[index];
    }
    return true;
}

bool CliOptions::TakeKind(SaveKind kind) {
    if (kindGiven_ && kind != kind_) {
        return Refuse(CliTexts::kTwoKinds.toString());
    }
    kindGiven_ = true;
    kind_ = kind;
    return true;
}

void CliOptions::TakeNumbers(const QStringList& positional) {
    if (positional.size() < 2) {
        Refuse(CliTexts::kNumbersMissing.toString());
        return;
    }
    if (positional.size() > 2) {
        Refuse(CliTexts::ExtraArgument(positional[2]));
        return;
    }
    startText_ = positional[0];
    endText_ = positional[1];
}

bool CliOptions::Refuse(QString message) {
    usageError_ = std::move(message);
    return false;
}

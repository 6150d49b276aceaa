#include "cli/CliOptions.h"

#include "cli/CliTexts.h"
#include "program/CommandLineParser.h"
#include "program/CoreMessages.h"

#include <QStringList>

#include <utility>

namespace {

using Item = CommandLineParser::Item;

// Keeps one text per argument in the same order, so that an item's valueIndex also fits the
// original arguments.
QStringList TextsOf(const QList<SavePath>& arguments) {
    QStringList texts;
    texts.reserve(arguments.size());
    for (const SavePath& argument : arguments) {
        texts.append(argument.Text());
    }
    return texts;
}

}  // namespace

CommandLineParser CliOptions::Parser() {
    using Value = CommandLineParser::Value;
    using Known = CommandLineParser::Option;
    // -o takes the next argument only: its bytes go on as the system gave them.
    return CommandLineParser({
        Known::Of(Option::Help, {QStringLiteral("help"), QStringLiteral("h")}),
        Known::Of(Option::Version, {QStringLiteral("version"), QStringLiteral("v")}),
        Known::Of(Option::Numbers, {QStringLiteral("numbers")}),
        Known::Of(Option::Addresses, {QStringLiteral("addresses")}),
        Known::Of(Option::Lf, {QStringLiteral("lf")}),
        Known::Of(Option::Quiet, {QStringLiteral("quiet")}),
        Known::Of(Option::Output, {QStringLiteral("o")}, Value::Next),
    });
}

CliOptions CliOptions::Parse(const QList<SavePath>& arguments) {
    CliOptions options;
    QStringList positional;
    // The first refusal in the order of the arguments is the one given.
    for (const Item& item : Parser().Parse(TextsOf(arguments))) {
        switch (item.kind) {
            case Item::Kind::Positional:
                positional.append(item.written);
                break;
            case Item::Kind::UnknownOption:
                options.Refuse(UnknownOptionMessage(item.written));
                return options;
            case Item::Kind::MissingValue:  // only -o takes one
                // With "-o a -o" the second -o is refused as a repeat, not for its missing name.
                options.Refuse(options.outputGiven_ ? CliTexts::kOutputTwice.toString()
                                                    : CliTexts::kOutputWithoutName.toString());
                return options;
            case Item::Kind::Option:
                if (!options.TakeOption(item, arguments)) {
                    return options;
                }
                break;
        }
    }
    // Not reached after --help or --version, which therefore need no numbers.
    options.TakeNumbers(positional);
    return options;
}

bool CliOptions::TakeOption(const CommandLineParser::Item& option,
                            const QList<SavePath>& arguments) {
    switch (option.OptionId<Option>()) {
        case Option::Help:
            action_ = Action::Help;
            return false;
        case Option::Version:
            action_ = Action::Version;
            return false;
        case Option::Numbers:
            return TakeKind(SaveKind::AccountNumbers);
        case Option::Addresses:
            return TakeKind(SaveKind::MailboxAddresses);
        case Option::Output:
            return TakeOutput(arguments[option.valueIndex]);
        case Option::Lf:
            ending_ = LineEnding::Lf;
            return true;
        case Option::Quiet:
            quiet_ = true;
            return true;
    }
    return Refuse(UnknownOptionMessage(option.written));
}

// outputGiven_ is kept apart from outputPath_ because "-" leaves the path empty; "-o - -o a" is
// still refused as a second output.
bool CliOptions::TakeOutput(const SavePath& name) {
    if (outputGiven_) {
        return Refuse(CliTexts::kOutputTwice.toString());
    }
    if (name.Native().isEmpty()) {
        return Refuse(CliTexts::kOutputWithoutName.toString());
    }
    outputGiven_ = true;
    // "-" is standard output, as with most tools.
    if (name.Native() != "-") {
        outputPath_ = name;
    }
    return true;
}

// Repeating the same kind is fine. kindGiven_ is needed because kind_ starts as MailboxAddresses:
// without it a lone --numbers would be refused.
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
        // Names the first argument too many: for "1 5 9" that is "9".
        Refuse(ExtraArgumentMessage(positional[2]));
        return;
    }
    startText_ = positional[0];
    endText_ = positional[1];
}

// Returns false so that callers can refuse and stop in one statement. The message must not be
// empty, since an empty one counts as well formed.
bool CliOptions::Refuse(QString message) {
    usageError_ = std::move(message);
    return false;
}

#include "cli/CliOptions.h"

#include "cli/CliTexts.h"
#include "program/CommandLineParser.h"
#include "program/CoreMessages.h"

#include <QStringList>

#include <utility>

namespace {

using Item = CommandLineParser::Item;

CommandLineParser Parser() {
    const auto flag = [](const char* name, const char* shortName = nullptr) {
        CommandLineParser::Option option{.names = {QString::fromLatin1(name)}};
        if (shortName != nullptr) {
            option.names.append(QString::fromLatin1(shortName));
        }
        return option;
    };
    // -o takes the next argument only: its bytes go on as the system gave them.
    return CommandLineParser(
        {flag("help", "h"),
         flag("version", "v"),
         flag("numbers"),
         flag("addresses"),
         flag("lf"),
         flag("quiet"),
         {.names = {QStringLiteral("o")}, .value = CommandLineParser::Value::Next}});
}

QStringList TextsOf(const QList<SavePath>& arguments) {
    QStringList texts;
    texts.reserve(arguments.size());
    for (const SavePath& argument : arguments) {
        texts.append(argument.Text());
    }
    return texts;
}

}  // namespace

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
    options.TakeNumbers(positional);
    return options;
}

bool CliOptions::TakeOption(const CommandLineParser::Item& option,
                            const QList<SavePath>& arguments) {
    if (option.name == u"help") {
        action_ = Action::Help;
        return false;
    }
    if (option.name == u"version") {
        action_ = Action::Version;
        return false;
    }
    if (option.name == u"numbers") {
        return TakeKind(SaveKind::AccountNumbers);
    }
    if (option.name == u"addresses") {
        return TakeKind(SaveKind::MailboxAddresses);
    }
    if (option.name == u"o") {
        return TakeOutput(arguments[option.valueIndex]);
    }
    if (option.name == u"lf") {
        ending_ = LineEnding::Lf;
    } else if (option.name == u"quiet") {
        quiet_ = true;
    }
    return true;
}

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
        Refuse(ExtraArgumentMessage(positional[2]));
        return;
    }
    startText_ = positional[0];
    endText_ = positional[1];
}

bool CliOptions::Refuse(QString message) {
    usageError_ = std::move(message);
    return false;
}

#include "program/CommandLineParser.h"

#include <utility>

namespace {

bool IsOptionWord(const QString& argument) {
    return argument.size() > 1 && argument.front() == u'-';
}

// "--help" and "-help" -> "help".
QString WithoutDashes(const QString& argument) {
    return argument.mid(argument.startsWith(u"--") ? 2 : 1);
}

}  // namespace

CommandLineParser::CommandLineParser(QList<Option> options) : options_(std::move(options)) {}

QList<CommandLineParser::Item> CommandLineParser::Parse(const QStringList& arguments) const {
    QList<Item> items;
    bool optionsEnded = false;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        if (optionsEnded || !IsOptionWord(argument)) {
            items.append({.kind = Item::Kind::Positional, .written = argument});
        } else if (argument == u"--") {
            optionsEnded = true;
        } else {
            items.append(ReadOption(arguments, index));
        }
    }
    return items;
}

CommandLineParser::Item CommandLineParser::ReadOption(const QStringList& arguments,
                                                      qsizetype& index) const {
    const QString& written = arguments[index];
    const QString word = WithoutDashes(written);
    if (const Option* option = Find(word)) {
        Item item{.kind = Item::Kind::Option, .id = option->id, .written = written};
        if (option->value == Value::None) {
            return item;
        }
        if (index + 1 >= arguments.size()) {
            item.kind = Item::Kind::MissingValue;
            return item;
        }
        item.valueIndex = ++index;
        item.value = arguments[index];
        return item;
    }
    const qsizetype equals = word.indexOf(u'=');
    const Option* joined = equals > 0 ? Find(word.left(equals)) : nullptr;
    if (joined != nullptr && joined->value == Value::NextOrJoined) {
        return {.kind = Item::Kind::Option,
                .id = joined->id,
                .written = written,
                .value = word.mid(equals + 1)};
    }
    return {.kind = Item::Kind::UnknownOption, .written = written};
}

const CommandLineParser::Option* CommandLineParser::Find(const QString& name) const {
    for (const Option& option : options_) {
        if (option.names.contains(name)) {
            return &option;
        }
    }
    return nullptr;
}

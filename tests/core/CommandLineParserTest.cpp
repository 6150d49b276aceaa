#include "program/CommandLineParser.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using Item = CommandLineParser::Item;
using Value = CommandLineParser::Value;
using Known = CommandLineParser::Option;

enum class Option { Help, Platform, Output };

QString NameOf(const Item& item) {
    switch (item.OptionId<Option>()) {
        case Option::Help:
            return QStringLiteral("help");
        case Option::Platform:
            return QStringLiteral("platform");
        case Option::Output:
            return QStringLiteral("o");
    }
    return QStringLiteral("?");
}

// One line per finding: "option NAME", "option NAME=VALUE" with "@INDEX" when
// the value is the next argument, "positional TEXT", "unknown TEXT",
// "missing NAME after TEXT".
QString Describe(const Item& item) {
    switch (item.kind) {
        case Item::Kind::Option:
            if (item.value.isNull() && item.valueIndex < 0) {
                return QStringLiteral("option %1").arg(NameOf(item));
            }
            return QStringLiteral("option %1=%2%3")
                .arg(NameOf(item), item.value,
                     item.valueIndex >= 0 ? QStringLiteral("@%1").arg(item.valueIndex) : QString());
        case Item::Kind::Positional:
            return QStringLiteral("positional %1").arg(item.written);
        case Item::Kind::UnknownOption:
            return QStringLiteral("unknown %1").arg(item.written);
        case Item::Kind::MissingValue:
            return QStringLiteral("missing %1 after %2").arg(NameOf(item), item.written);
    }
    return {};
}

TEST(CommandLineParser, FindsOptionsValuesAndPositionalArgumentsInOrder) {
    const CommandLineParser parser({
        Known::Of(Option::Help, {QStringLiteral("help"), QStringLiteral("h")}),
        Known::Of(Option::Platform, {QStringLiteral("platform")}, Value::NextOrJoined),
        Known::Of(Option::Output, {QStringLiteral("o")}, Value::Next),
    });
    const struct {
        std::initializer_list<const char*> arguments;
        std::initializer_list<const char*> found;
    } cases[] = {
        {{"--help", "-help", "-h", "--h"},
         {"option help", "option help", "option help", "option help"}},
        {{"-platform", "xcb", "--platform=offscreen", "-platform=a=b"},
         {"option platform=xcb@1", "option platform=offscreen", "option platform=a=b"}},
        // The next argument is the value, whatever it looks like.
        {{"-o", "--help", "-o", ""}, {"option o=--help@1", "option o=@3"}},
        // Joined only where the option allows it; a flag takes no value.
        {{"-o=name", "--help=1"}, {"unknown -o=name", "unknown --help=1"}},
        {{"12345", "-o"}, {"positional 12345", "missing o after -o"}},
        {{"-platform"}, {"missing platform after -platform"}},
        {{"-12345", "--bogus=1", "---help", "-="},
         {"unknown -12345", "unknown --bogus=1", "unknown ---help", "unknown -="}},
        // "-" and the empty argument are positional; "--" ends the options.
        {{"-", "", "--", "--help", "--"},
         {"positional -", "positional ", "positional --help", "positional --"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        QStringList arguments;
        for (const char* argument : c.arguments) {
            arguments.append(QString::fromUtf8(argument));
        }
        QStringList expected;
        for (const char* finding : c.found) {
            expected.append(QString::fromUtf8(finding));
        }
        QStringList found;
        for (const Item& item : parser.Parse(arguments)) {
            found.append(Describe(item));
        }
        EXPECT_EQ(found, expected) << arguments.join(u' ').toStdString();
    }
}

}  // namespace

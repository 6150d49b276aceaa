#include "app/CommandLine.h"

#include "program/CommandLineParser.h"
#include "program/CoreMessages.h"
#include "program/ProgramIdentity.h"
#include "ui/WindowTexts.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

using Item = CommandLineParser::Item;

// Options that QGuiApplication and QApplication take out of the arguments
// themselves; they are accepted so that they reach Qt unrefused, with their
// value after them or joined by "=" (-platform xcb, --platform=offscreen).
constexpr std::array kQtOptionsWithValue = {"platform",
                                            "platformpluginpath",
                                            "platformtheme",
                                            "plugin",
                                            "qwindowgeometry",
                                            "geometry",
                                            "qwindowtitle",
                                            "title",
                                            "qwindowicon",
                                            "icon",
                                            "session",
                                            "display",
                                            "name",
                                            "style",
                                            "stylesheet"};
// Qt options that stand alone. Listed here and not above, they do not take the word after them as
// a value.
constexpr std::array kQtFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The window program's own options; Qt's are let through as they are.
enum class Option { Help, Version, ForQt };

CommandLineParser Parser() {
    using Known = CommandLineParser::Option;
    QList<Known> options = {
        Known::Of(Option::Help, {QStringLiteral("help"), QStringLiteral("h")}),
        Known::Of(Option::Version, {QStringLiteral("version"), QStringLiteral("v")}),
    };
    for (const char* name : kQtOptionsWithValue) {
        options.append(Known::Of(Option::ForQt, {QString::fromLatin1(name)},
                                 CommandLineParser::Value::NextOrJoined));
    }
    for (const char* name : kQtFlags) {
        options.append(Known::Of(Option::ForQt, {QString::fromLatin1(name)}));
    }
    return CommandLineParser(std::move(options));
}

// The usage follows on the line below the message. The flag is true for a refusal; the help and
// version replies carry false there, with EXIT_SUCCESS.
CommandLineReply Refusal(const QString& message) {
    return {message + QLatin1Char('\n') + CommandLine::Usage(), true, CommandLine::kUsageError};
}

// The result points into items, so it holds only while that list lives unchanged; null means that
// no item is of this kind.
const Item* FirstOf(const QList<Item>& items, Item::Kind kind) {
    const auto found = std::ranges::find(items, kind, &Item::kind);
    return found != items.end() ? &*found : nullptr;
}

bool HasOption(const QList<Item>& items, Option option) {
    return std::ranges::any_of(items, [option](const Item& item) {
        return item.kind == Item::Kind::Option && item.OptionId<Option>() == option;
    });
}

}  // namespace

std::optional<CommandLineReply> CommandLine::Read(const QStringList& arguments) {
    const QList<Item> items = Parser().Parse(arguments.sliced(1));
    // Refusals first, wherever they stand; then --help before --version.
    if (const Item* unknown = FirstOf(items, Item::Kind::UnknownOption)) {
        return Refusal(UnknownOptionMessage(unknown->written));
    }
    if (const Item* missing = FirstOf(items, Item::Kind::MissingValue)) {
        return Refusal(MissingValueMessage(missing->written));
    }
    if (HasOption(items, Option::Help)) {
        return CommandLineReply{Usage(), false, EXIT_SUCCESS};
    }
    if (HasOption(items, Option::Version)) {
        return CommandLineReply{VersionText(), false, EXIT_SUCCESS};
    }
    if (const Item* extra = FirstOf(items, Item::Kind::Positional)) {
        return Refusal(ExtraArgumentMessage(extra->written));
    }
    return std::nullopt;
}

QStringList CommandLine::ArgumentsOf(int argc, const char* const* argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) {
        // argv holds bytes in the system's own encoding, which Latin-1 would misread beyond ASCII.
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

QString CommandLine::Usage() {
    return WindowTexts::CommandLineUsage(ProgramIdentity::Executable());
}

QString CommandLine::VersionText() {
    return ProgramIdentity::Name() + QLatin1Char(' ') + ProgramIdentity::Version() +
           QLatin1Char('\n');
}

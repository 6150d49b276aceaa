#include "app/CommandLine.h"

#include "app/ProgramIdentity.h"
#include "ui/WindowTexts.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>
#include <cstdlib>

namespace {

// Options that QGuiApplication and QApplication take out of the arguments
// themselves; the parser accepts them so that they reach Qt unrefused.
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
constexpr std::array kQtFlags = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QCommandLineOption HiddenOption(const char* name, bool takesValue) {
    QCommandLineOption option(QString::fromLatin1(name));
    if (takesValue) {
        option.setValueName(QStringLiteral("value"));
    }
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

CommandLineReply Refusal(const QString& reason) {
    return {WindowTexts::CommandLineRefusal(reason) + QLatin1Char('\n') + CommandLine::Usage(),
            true, CommandLine::kUsageError};
}

// The argument as the user wrote it that names `option` (without its dashes).
QString AsWritten(const QStringList& arguments, const QString& option) {
    for (const QString& argument : arguments.sliced(1)) {
        QString name = argument.section(QLatin1Char('='), 0, 0);
        while (name.startsWith(QLatin1Char('-'))) {
            name.remove(0, 1);
        }
        if (argument.startsWith(QLatin1Char('-')) && name == option) {
            return argument;
        }
    }
    return option;
}

// The reason that the parser refused the arguments, in the program's own
// words: Qt's texts follow whatever translation happens to be installed.
QString RefusalReason(const QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.unknownOptionNames().isEmpty()) {
        return WindowTexts::UnknownOptionReason(
            AsWritten(arguments, parser.unknownOptionNames().constFirst()));
    }
    // Every other parse error is a value option given last, without its value.
    return WindowTexts::MissingValueReason(arguments.constLast());
}

}  // namespace

std::optional<CommandLineReply> CommandLine::Read(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are written with one dash (-platform xcb); --help and
    // --version work with either one or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : kQtOptionsWithValue) {
        parser.addOption(HiddenOption(name, true));
    }
    for (const char* name : kQtFlags) {
        parser.addOption(HiddenOption(name, false));
    }
    if (!parser.parse(arguments)) {
        return Refusal(RefusalReason(parser, arguments));
    }
    if (parser.isSet(help)) {
        return CommandLineReply{Usage(), false, EXIT_SUCCESS};
    }
    if (parser.isSet(version)) {
        return CommandLineReply{VersionText(), false, EXIT_SUCCESS};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Refusal(WindowTexts::ExtraArgumentReason(parser.positionalArguments().constFirst()));
    }
    return std::nullopt;
}

QStringList CommandLine::ArgumentsOf(int argc, const char* const* argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) {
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

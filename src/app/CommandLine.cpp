#include "app/CommandLine.h"

#include "app/ProgramIdentity.h"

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
    return {ProgramIdentity::Executable() + QStringLiteral(": ") + reason + QLatin1Char('\n') +
                CommandLine::Usage(),
            true, CommandLine::kUsageError};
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
        return Refusal(parser.errorText());
    }
    if (parser.isSet(help)) {
        return CommandLineReply{Usage(), false, EXIT_SUCCESS};
    }
    if (parser.isSet(version)) {
        return CommandLineReply{VersionText(), false, EXIT_SUCCESS};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Refusal(QStringLiteral("Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst()));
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
    return QStringLiteral(
               "Usage: %1 [options]\n"
               "Makes lists of QQ Mail addresses for a range of account numbers.\n"
               "\n"
               "Options:\n"
               "  -h, --help     Show this help and exit.\n"
               "  -v, --version  Show the version and exit.\n"
               "\n"
               "Without options the window opens. Qt's own options, such as\n"
               "-platform, -style and -reverse, are passed on to Qt.\n")
        .arg(ProgramIdentity::Executable());
}

QString CommandLine::VersionText() {
    return ProgramIdentity::Name() + QLatin1Char(' ') + ProgramIdentity::Version() +
           QLatin1Char('\n');
}

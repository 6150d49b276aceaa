#include "ProgramFacts.h"
#include "app/ApplicationIdentity.h"
#include "app/CommandLine.h"
#include "program/ProgramIdentity.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Puts a program name first, as in a real argument list, so the options under test begin at index
// 1.
QStringList Arguments(std::initializer_list<const char*> options) {
    QStringList arguments{QStringLiteral("velquin")};
    for (const char* option : options) {
        arguments.append(QString::fromUtf8(option));
    }
    return arguments;
}

// An initializer_list only points at its elements, so a copy of this struct must not outlive the
// table it came from.
struct AnsweredCase {
    std::initializer_list<const char*> options;
    bool help;  // the usage, else the version
};

TEST(CommandLineTest, HelpAndVersionAnswerOnStandardOutputWithSuccess) {
    // Help wins when both options are given, and the value after -platform is consumed with it
    // instead of counting as a stray argument.
    const AnsweredCase cases[] = {
        {{"--help"}, true},
        {{"-h"}, true},
        {{"-help"}, true},
        {{"--version"}, false},
        {{"-v"}, false},
        {{"--help", "--version"}, true},
        {{"-platform", "offscreen", "--version"}, false},
    };
    for (const AnsweredCase& c : cases) {
        const QStringList arguments = Arguments(c.options);
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const std::optional<CommandLineReply> reply = CommandLine::Read(arguments);
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->exitCode, 0);
        EXPECT_FALSE(reply->toStandardError);
        EXPECT_EQ(reply->text, c.help ? CommandLine::Usage() : CommandLine::VersionText());
    }
}

TEST(CommandLineTest, UsageNamesTheProgramAndBothOptions) {
    const QString usage = CommandLine::Usage();
    EXPECT_TRUE(usage.startsWith(QStringLiteral("用法：velquin [选项]\n")));
    EXPECT_TRUE(usage.contains(QStringLiteral("-h, --help")));
    EXPECT_TRUE(usage.contains(QStringLiteral("-v, --version")));
    // The text carries its own line end, so it can be written out unchanged.
    EXPECT_EQ(CommandLine::VersionText(),
              QStringLiteral("Velquin ") + ProgramIdentity::Version() + QLatin1Char('\n'));
}

TEST(CommandLineTest, UnknownOptionsAndStrayArgumentsAreRefusedWithTheUsage) {
    // Pins the number itself, since the loop below compares only with the constant and would
    // follow any change to it.
    ASSERT_EQ(CommandLine::kUsageError, 2);
    // A bad option outranks --help, and after a bare -- even --help is a plain argument. In the
    // last case -reverse needs no value, while -platform ends the list without one.
    const struct {
        std::initializer_list<const char*> options;
        const char* reason;
    } cases[] = {
        {{"--bogus"}, "未知的选项：--bogus"},
        {{"-x"}, "未知的选项：-x"},
        {{"--help", "--bogus=1"}, "未知的选项：--bogus=1"},
        {{"addresses.txt"}, "多余的参数：addresses.txt"},
        {{"--", "--help"}, "多余的参数：--help"},
        {{"-reverse", "-platform"}, "选项 -platform 后面缺少值"},
    };
    for (const auto& c : cases) {
        const QStringList arguments = Arguments(c.options);
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const std::optional<CommandLineReply> reply = CommandLine::Read(arguments);
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->exitCode, CommandLine::kUsageError);
        EXPECT_TRUE(reply->toStandardError);
        // The reply is one apology line naming the offending argument as typed, followed by the
        // full usage.
        EXPECT_EQ(reply->text, QStringLiteral("对不起，") + QString::fromUtf8(c.reason) +
                                   QLatin1Char('\n') + CommandLine::Usage());
    }
}

TEST(CommandLineTest, NoOptionsOrOnlyQtOptionsOpenTheWindow) {
    // Covers no options at all, values given separately or after an equals sign, and a flag
    // without a value.
    const std::initializer_list<const char*> cases[] = {
        {},
        {"-platform", "xcb"},
        {"--platform=offscreen"},
        {"-style", "fusion", "-reverse"},
        {"-qwindowgeometry", "480x440+0+0", "-stylesheet", "app.qss"},
    };
    for (const auto& options : cases) {
        const QStringList arguments = Arguments(options);
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        // An empty optional is the signal to carry on; a reply, even an empty one, would not
        // compare equal.
        EXPECT_EQ(CommandLine::Read(arguments), std::nullopt);
    }
}

TEST(ApplicationIdentityTest, ApplyGivesTheApplicationItsNameVersionAndDesktopFileName) {
    // Sets process-wide application properties, which stay in place for tests that run later in
    // the same process.
    ApplicationIdentity::Apply();
    EXPECT_EQ(QGuiApplication::applicationName(), QStringLiteral("Velquin"));
    EXPECT_EQ(QGuiApplication::applicationVersion(), ProgramIdentity::Version());
    EXPECT_EQ(QGuiApplication::desktopFileName(), ProgramIdentity::ApplicationId());
    // A reverse-DNS id: at least three dot-separated parts, no spaces.
    EXPECT_GE(ProgramIdentity::ApplicationId().split(QLatin1Char('.')).size(), 3);
    EXPECT_FALSE(ProgramIdentity::ApplicationId().contains(QLatin1Char(' ')));
    EXPECT_EQ(ProgramIdentity::WindowTitle(), QString::fromUtf8(ProgramFacts::kWindowTitle));
}

}  // namespace

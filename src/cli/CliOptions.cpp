#include "cli/CliOptions.h"

#include <utility>

namespace {

bool IsOption(const QString& argument) {
    return argument.size() > 1 && argument.front() == u'-';
}

}  // namespace

CliOptions CliOptions::Parse(const QStringList& arguments) {
    CliOptions options;
    QStringList positional;
    bool optionsEnded = false;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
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

bool CliOptions::TakeOption(const QStringList& arguments, qsizetype& index) {
    const QString& option = arguments[index];
    if (option == u"--help" || option == u"-h") {
        action_ = Action::Help;
        return false;
    }
    if (option == u"--version") {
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
    return Refuse(u"对不起，未知的选项：" + option);
}

bool CliOptions::TakeOutput(const QStringList& arguments, qsizetype& index) {
    if (outputGiven_) {
        return Refuse(QStringLiteral("对不起，选项 -o 只能给一次！"));
    }
    if (index + 1 >= arguments.size() || arguments[index + 1].isEmpty()) {
        return Refuse(QStringLiteral("对不起，选项 -o 后面缺少文件名！"));
    }
    outputGiven_ = true;
    ++index;
    // "-" is standard output, as with most tools.
    if (arguments[index] != u"-") {
        outputPath_ = arguments[index];
    }
    return true;
}

bool CliOptions::TakeKind(SaveKind kind) {
    if (kindGiven_ && kind != kind_) {
        return Refuse(QStringLiteral("对不起，--numbers 和 --addresses 只能选一个！"));
    }
    kindGiven_ = true;
    kind_ = kind;
    return true;
}

void CliOptions::TakeNumbers(const QStringList& positional) {
    if (positional.size() < 2) {
        Refuse(QStringLiteral("对不起，请给出起始号码和结束号码！"));
        return;
    }
    if (positional.size() > 2) {
        Refuse(u"对不起，多余的参数：" + positional[2]);
        return;
    }
    startText_ = positional[0];
    endText_ = positional[1];
}

bool CliOptions::Refuse(QString message) {
    usageError_ = std::move(message);
    return false;
}

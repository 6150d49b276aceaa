#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reads a command line the way both programs take theirs. An option is a word
// after one dash or two (-platform, --help); "--" ends the options; an
// option's value is the argument after it or, where the option allows it,
// joined to it by "=" (--platform=offscreen). Every other argument, "-" and
// the empty one among them, is positional. Nothing is refused here: what was
// found comes back in order, and each program answers it in its own way.
class CommandLineParser {
public:
    enum class Value {
        None,          // a flag
        Next,          // the next argument, whatever it holds
        NextOrJoined,  // the next argument, or after "=" in the same one
    };
    struct Option {
        QStringList names{};  // without dashes; the first one names the option
        Value value = Value::None;
    };
    // One finding, in the order of the arguments.
    struct Item {
        enum class Kind {
            Option,         // a known option, with its value if it takes one
            Positional,     // `written` is the argument
            UnknownOption,  // `written` is the argument
            MissingValue,   // an option that takes a value came last
        };
        Kind kind = Kind::Positional;
        QString name{};     // the option's first name (Option, MissingValue)
        QString written{};  // the argument as the user wrote it
        QString value{};
        // The argument that holds the value when it is the next one, so that
        // a caller can take it as the system gave it; -1 otherwise.
        qsizetype valueIndex = -1;
    };

    explicit CommandLineParser(QList<Option> options);

    // `arguments` without the program's name.
    QList<Item> Parse(const QStringList& arguments) const;

private:
    const Option* Find(const QString& name) const;
    // The option named in `argument`, which begins with a dash; `index` moves
    // past a value taken from the next argument.
    Item ReadOption(const QStringList& arguments, qsizetype& index) const;

    QList<Option> options_;
};

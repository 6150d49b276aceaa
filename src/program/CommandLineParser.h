#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <type_traits>
#include <utility>

// Reads a command line the way both programs take theirs. An option is a word
// after one dash or two (-platform, --help); "--" ends the options; an
// option's value is the argument after it or, where the option allows it,
// joined to it by "=" (--platform=offscreen). Every other argument, "-" and
// the empty one among them, is positional. Nothing is refused here: what was
// found comes back in order, and each program answers it in its own way.
//
// Each program names its options by the values of an enum of its own; a
// finding carries that value back, so that the program answers its options in
// a switch over the enum, where the compiler sees any option left unanswered.
class CommandLineParser {
public:
    enum class Value {
        None,          // a flag
        Next,          // the next argument, whatever it holds
        NextOrJoined,  // the next argument, or after "=" in the same one
    };
    struct Option {
        int id = 0;           // the program's enum value, see Of
        QStringList names{};  // without dashes
        Value value = Value::None;

        template <typename Id>
        static Option Of(Id id, QStringList names, Value value = Value::None) {
            static_assert(std::is_enum_v<Id>);
            return {.id = static_cast<int>(id), .names = std::move(names), .value = value};
        }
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
        int id = -1;        // the option's id (Option, MissingValue)
        QString written{};  // the argument as the user wrote it
        QString value{};
        // The argument that holds the value when it is the next one, so that
        // a caller can take it as the system gave it; -1 otherwise.
        qsizetype valueIndex = -1;

        // The option's id as the enum its Option was made with.
        template <typename Id>
        Id OptionId() const {
            static_assert(std::is_enum_v<Id>);
            return static_cast<Id>(id);
        }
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

/*
 * Hands on each argument as its raw bytes, in order, leaving out argv[0].
 */
#include "cli/ProgramArguments.h"

#include <QByteArray>

QList<SavePath> ProgramArguments(int argc, char* argv[]) {
    QList<SavePath> arguments;
    for (int index = 1; index < argc; ++index) {
        arguments.append(SavePath::FromNative(QByteArray(argv[index])));
    }
    return arguments;
}

/*
 * Takes the arguments from the process's wide command line, so that names outside the code page
 * survive, and falls back to argv where that line cannot be split.
 */
#include "cli/ProgramArguments.h"

#include <windows.h>

#include <shellapi.h>

#include <QByteArray>
#include <QString>

#include <memory>

QList<SavePath> ProgramArguments(int argc, char* argv[]) {
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(
        CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    QList<SavePath> arguments;
    if (!wide) {
        for (int index = 1; index < argc; ++index) {
            arguments.append(SavePath::FromNative(QByteArray(argv[index])));
        }
        return arguments;
    }
    // Index 0 is the program itself, as in argv.
    for (int index = 1; index < count; ++index) {
        arguments.append(SavePath::FromSystemText(QString::fromWCharArray(wide.get()[index])));
    }
    return arguments;
}

#include "cli/ProgramArguments.h"

#include <windows.h>

#include <shellapi.h>

#include <memory>

QStringList ProgramArguments(int argc, char* argv[]) {
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(
        CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    QStringList arguments;
    if (!wide) {
        for (int index = 1; index < argc; ++index) {
            arguments.append(QString::fromLocal8Bit(argv[index]));
        }
        return arguments;
    }
    for (int index = 1; index < count; ++index) {
        arguments.append(QString::fromWCharArray(wide.get()[index]));
    }
    return arguments;
}

#include "app/SystemRunningMark.h"

#include "program/ProgramIdentity.h"

#include <QString>

#include <string>

#include <windows.h>

namespace {

std::wstring MarkName() {
    const QString name =
        QStringLiteral("Global\\") + ProgramIdentity::ApplicationId() + QStringLiteral(".running");
    return name.toStdWString();
}

}  // namespace

namespace SystemRunningMark {

// A second copy of the program opens the same mutex; the mark stands as long
// as any copy holds it.
void* Hold() {
    return CreateMutexW(nullptr, FALSE, MarkName().c_str());
}

void Release(void* mark) {
    if (mark != nullptr) {
        CloseHandle(mark);
    }
}

}  // namespace SystemRunningMark

#include "program/ProgramIdentity.h"

#include "ProgramIdentityValues.h"

QString ProgramIdentity::Name() {
    return QString::fromUtf8(ProgramIdentityValues::kName);
}

QString ProgramIdentity::Executable() {
    return QString::fromUtf8(ProgramIdentityValues::kExecutable);
}

QString ProgramIdentity::CliExecutable() {
    return QString::fromUtf8(ProgramIdentityValues::kCliExecutable);
}

QString ProgramIdentity::Version() {
    return QString::fromUtf8(ProgramIdentityValues::kVersion);
}

QString ProgramIdentity::WindowTitle() {
    return QString::fromUtf8(ProgramIdentityValues::kWindowTitle);
}

QString ProgramIdentity::ApplicationId() {
    return QString::fromUtf8(ProgramIdentityValues::kApplicationId);
}

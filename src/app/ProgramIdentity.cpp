/*
 * Converts the build's UTF-8 constants to QString anew on each call, and hands some of them to Qt.
 */
#include "app/ProgramIdentity.h"

#include "ProgramIdentityValues.h"

#include <QGuiApplication>

QString ProgramIdentity::Name() {
    return QString::fromUtf8(ProgramIdentityValues::kName);
}

QString ProgramIdentity::Executable() {
    return QString::fromUtf8(ProgramIdentityValues::kExecutable);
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

// These Qt setters are static and apply to the whole application; executable name and window title
// are not among them, so code needing those asks here.
void ProgramIdentity::Apply() {
    QGuiApplication::setApplicationName(Name());
    QGuiApplication::setApplicationVersion(Version());
    QGuiApplication::setDesktopFileName(ApplicationId());
}

#include "app/ApplicationIdentity.h"

#include "program/ProgramIdentity.h"

#include <QGuiApplication>

void ApplicationIdentity::Apply() {
    QGuiApplication::setApplicationName(ProgramIdentity::Name());
    QGuiApplication::setApplicationVersion(ProgramIdentity::Version());
    QGuiApplication::setDesktopFileName(ProgramIdentity::ApplicationId());
}

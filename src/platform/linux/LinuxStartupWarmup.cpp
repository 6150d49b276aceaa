#include "ui/StartupWarmup.h"

#include <fontconfig/fontconfig.h>
#include <QByteArray>
#include <QDBusConnection>

namespace {

// Whether the session bus is named outright. An address that leaves the bus
// to be found by autolaunch would have libdbus start one in a child process,
// and a fork while the main thread is busy in Qt is not safe: then the
// bridge opens the bus itself, later, on the main thread.
bool SessionBusIsNamed() {
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    return !address.isEmpty() && !address.contains("autolaunch:");
}

void OpenAhead() {
    // Loading the configuration and the font caches is most of what Qt's
    // first text measurement costs. Qt calls FcInit() itself later and finds
    // it done.
    FcInit();
    // Qt keeps one session bus connection for the process; the bridge finds
    // this one open instead of connecting while the window is being made.
    if (SessionBusIsNamed()) {
        static_cast<void>(QDBusConnection::sessionBus());
    }
}

}  // namespace

StartupWarmup::StartupWarmup() : thread_(OpenAhead) {}

StartupWarmup::~StartupWarmup() {
    thread_.join();
}

#pragma once

#include <QApplication>
#include <QtGlobal>

#include <memory>

// Makes the application object, which opens the display. Where Qt cannot open
// one (no display, an unknown platform, a compositor out of reach) it would
// print its own English messages and abort; the program says so instead in one
// line of its own on standard error and exits with status 1, as its usage
// promises. Qt's other messages while the display opens are not shown: the
// program logs nothing.
class DisplayOpening {
public:
    static std::unique_ptr<QApplication> Open(int& argc, char** argv);

private:
    static void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);
};

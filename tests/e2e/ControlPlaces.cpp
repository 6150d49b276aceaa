// Writes where each named control of the main window lies, in the window's
// client coordinates, as the Python module control_places.py that the
// end-to-end cases find controls by. The places are read from the window the
// program builds, on the offscreen platform, so that a case clicks a control
// by its name wherever the layout puts it.
#include "FakePrompts.h"
#include "RecordingSoundOutput.h"
#include "TopLevelWindows.h"
#include "app/AppAssembly.h"
#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/ModuleState.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QList>
#include <QRect>
#include <QSaveFile>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

// One line of the module per named control, sorted by name.
QByteArray ControlLines(const QWidget& window) {
    QList<QByteArray> lines;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_")) {
            continue;
        }
        const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
        lines << QStringLiteral("    \"%1\": (%2, %3, %4, %5),\n")
                     .arg(control->objectName())
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height())
                     .toUtf8();
    }
    std::sort(lines.begin(), lines.end());
    return lines.join();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: control_places OUTPUT.py\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication app(argc, argv);
    ModuleState module;
    FakePrompts prompts;  // no message box or dialog is shown
    RecordingSoundOutput sound;
    AppAssembly assembly(AppServices{prompts, sound}, AppOptions{.showLoadingSplash = false},
                         module);
    assembly.Load();
    const MainWindow* window = FindTopLevel<MainWindow>();
    if (window == nullptr) {
        std::fputs("control_places: no main window\n", stderr);
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    const QByteArray text =
        "\"\"\"Made by the control_places program: where each named control of the main\n"
        "window lies, (x, y, width, height) in the window's client coordinates.\"\"\"\n\n"
        "CONTROLS = {\n" +
        ControlLines(*window) + "}\n";
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        std::fputs("control_places: cannot write the module\n", stderr);
        return 1;
    }
    return 0;
}

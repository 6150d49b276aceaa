// The yardstick of the start-up benchmarks: a bare Qt Widgets window of the
// main window's client size and title, and nothing else.
// Links: Qt6::Widgets.

#include <QApplication>
#include <QString>
#include <QWidget>

int main(int argc, char* argv[]) {
    const QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral(VELQUIN_BARE_TITLE));
    window.resize(VELQUIN_BARE_WIDTH, VELQUIN_BARE_HEIGHT);
    window.show();
    return QApplication::exec();
}

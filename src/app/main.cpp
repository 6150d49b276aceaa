#include "app/Application.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const QApplication app(argc, argv);
    return Application::Run();
}

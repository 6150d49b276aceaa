#include "app/Application.h"
#include "app/QtTranslation.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const QApplication app(argc, argv);
    const QtTranslation chineseQtTexts;
    return Application::Run();
}

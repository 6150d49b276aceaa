#include "app/QtTranslation.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt's own texts as the program shows them.
    const QtTranslation chineseQtTexts;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

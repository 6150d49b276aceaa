#include <QCoreApplication>

#include <gtest/gtest.h>

// The run controller reports a worker's end through the Qt event queue, so the
// core tests run with an application object that the tests pump.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

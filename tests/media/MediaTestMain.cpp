#include <gtest/gtest.h>

#include <QApplication>

// The media tests decode pictures and drive timers, so they run inside a
// QApplication (offscreen platform, set by the test registration).
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

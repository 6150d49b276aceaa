/*
 * Compares the self-drawn progress bar with a plain QProgressBar drawn by a style sheet, pixel for
 * pixel at several sizes and values, and then checks the fill rectangle's numbers directly.
 */
#include "ui/FlatProgressBar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProgressBar>
#include <QString>

namespace {

// The face the bar had while a style sheet drew it; the bar now draws the
// same pixels itself.
constexpr const char* kStyleSheetFace =
    "QProgressBar { border: 1px solid #7a7a7a; background: #3b4150; }"
    "QProgressBar::chunk { background: #2a62c0; }";

constexpr int kMaximum = 1000;

// Gives either bar the same range, size and value and renders it without showing it. The text is
// switched off so that font drawing cannot affect the comparison, and the fixed format keeps the
// images comparable.
QImage Face(QProgressBar& bar, QSize size, int value) {
    bar.setRange(0, kMaximum);
    bar.setTextVisible(false);
    bar.resize(size);
    bar.setValue(value);
    return bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct FaceCase {
    QSize size;
    int value;
};

class FlatProgressBarFace : public testing::TestWithParam<FaceCase> {};

TEST_P(FlatProgressBarFace, MatchesTheStyleSheetPixelForPixel) {
    const FaceCase face = GetParam();
    QProgressBar styled;
    styled.setStyleSheet(QString::fromLatin1(kStyleSheetFace));
    FlatProgressBar flat;
    EXPECT_EQ(Face(flat, face.size, face.value), Face(styled, face.size, face.value));
}

// The dashboard's bar (191 x 20), and a width that does not divide the range.
INSTANTIATE_TEST_SUITE_P(Values, FlatProgressBarFace,
                         testing::Values(FaceCase{{191, 20}, 0}, FaceCase{{191, 20}, 1},
                                         FaceCase{{191, 20}, 6}, FaceCase{{191, 20}, 333},
                                         FaceCase{{191, 20}, 500}, FaceCase{{191, 20}, 999},
                                         FaceCase{{191, 20}, kMaximum}, FaceCase{{97, 9}, 517},
                                         FaceCase{{97, 9}, kMaximum}));

TEST(FlatProgressBar, FillGrowsFromTheLeftAndReachesTheEdgeOnlyAtTheMaximum) {
    FlatProgressBar bar;
    bar.setRange(0, kMaximum);
    bar.resize(191, 20);
    bar.setValue(999);
    // The one-pixel border leaves 189 x 18 of the 191 x 20 bar. At 999 of 1000 the fill is 189 *
    // 999 / 1000 = 188.8, cut down to 188, so one column stays empty until the maximum.
    EXPECT_EQ(bar.FillRect(), QRect(1, 1, 188, 18));
    bar.setValue(kMaximum);
    EXPECT_EQ(bar.FillRect(), QRect(1, 1, 189, 18));
    bar.setValue(0);
    EXPECT_TRUE(bar.FillRect().isEmpty());
}

}  // namespace

/*
 * Checks what a user would read off the dashboard after one reading is shown and after a reset.
 * The fixture builds a real main window and points a DashboardDisplay at its controls; the tests
 * then read the same controls back. Digit cells hold pictures, so they are turned into numbers by
 * comparing them with the stored digit images.
 */
#include "MailDomain.h"
#include "dashboard/DashboardValues.h"
#include "generation/ResultStore.h"
#include "media/MediaAssets.h"
#include "ui/DashboardDisplay.h"
#include "ui/FlatProgressBar.h"
#include "ui/MainWindow.h"
#include "ui/PictureBox.h"
#include "ui/TransparentLabel.h"

#include <QImage>
#include <QProgressBar>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>

namespace {

// The displays of a main window as the user reads them.
class DashboardDisplayTest : public ::testing::Test {
protected:
    // The digit whose picture each cell shows; -1 for a cell showing none of them.
    std::array<int, kDigitCells> ShownDigits() const {
        std::array<int, kDigitCells> shown{};
        for (std::size_t cell = 0; cell < shown.size(); ++cell) {
            // QImage equality takes the pixel format into account, so both sides are brought to
            // the same format before comparing.
            const QImage frame =
                ui_.digitCells.at(cell)->CurrentFrame().convertToFormat(QImage::Format_RGB32);
            shown.at(cell) = -1;
            for (int digit = 0; digit <= 9; ++digit) {
                const QImage picture = QImage::fromData(MediaAssets::DigitPicture(digit));
                if (frame == picture.convertToFormat(QImage::Format_RGB32)) {
                    shown.at(cell) = digit;
                }
            }
        }
        return shown;
    }

    ResultStore store_{QString::fromLatin1(kMailDomain)};
    std::unique_ptr<MainWindow> window_ = std::make_unique<MainWindow>(store_);
    // Members are initialised in declaration order: window_ must exist before this reference is
    // taken, and the reference before display_ uses it.
    const MainWindowControls& ui_ = window_->Controls();
    DashboardDisplay display_{ui_};
};

TEST_F(DashboardDisplayTest, ShowSetsEveryDisplayFromOneReading) {
    display_.Show(
        {.lastAccount = 12347, .totalRows = 53, .rowsMade = 3, .runSize = 3, .elapsedMs = 60001});
    EXPECT_EQ(ShownDigits(), (std::array<int, kDigitCells>{0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 7}));
    EXPECT_EQ(ui_.total->Text(), QStringLiteral("000000000053"));
    EXPECT_EQ(ui_.elapsed->Text(), QStringLiteral("0:01:00.001"));
    EXPECT_EQ(ui_.progressBar->value(), 1000);
    EXPECT_EQ(ui_.progressPercent->Text(), QStringLiteral("100%"));
}

TEST_F(DashboardDisplayTest, ResetShowsZerosEverywhere) {
    display_.Show(
        {.lastAccount = 999, .totalRows = 7, .rowsMade = 1, .runSize = 2, .elapsedMs = 5});
    display_.ResetDashboard();
    // A value-initialised array holds zeros, so each cell must show the picture of 0; a blank cell
    // would read -1 and fail.
    EXPECT_EQ(ShownDigits(), (std::array<int, kDigitCells>{}));
    EXPECT_EQ(ui_.total->Text(), QStringLiteral("000000000000"));
    EXPECT_EQ(ui_.elapsed->Text(), QStringLiteral("0:00:00.000"));
    EXPECT_EQ(ui_.progressBar->value(), 0);
    EXPECT_EQ(ui_.progressPercent->Text(), QStringLiteral("0%"));
}

}  // namespace

/*
 * Writes a run's figures into the main window's dashboard controls. Show hands one set of values
 * to the methods for the single figures, and ResetDashboard is Show with default values. The
 * controls are held as plain pointers copied at construction, so they must be made before this
 * object and outlive its use.
 */
#include "ui/DashboardDisplay.h"

#include "dashboard/DashboardFormats.h"
#include "media/MediaAssets.h"
#include "ui/DigitRowReadout.h"
#include "ui/FlatProgressBar.h"
#include "ui/PictureBox.h"
#include "ui/TransparentLabel.h"

#include <algorithm>

DashboardDisplay::DashboardDisplay(const MainWindowControls& ui)
    : digitRow_(ui.digitRow),
      bar_(ui.progressBar),
      percent_(ui.progressPercent),
      total_(ui.total),
      elapsed_(ui.elapsed) {
    std::ranges::copy(ui.digitCells, cells_.begin());
    // No digit equals -1, so the first call sets a picture in every cell, zeros included.
    shownDigits_.fill(-1);
}

void DashboardDisplay::ShowDigitIndices(const std::array<int, kDigitCells>& digits) {
    QString number;
    number.reserve(kDigitCells);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Needs digits from 0 to 9: 7 gives the character '7'.
        const QChar digit(u'0' + digits[i]);
        number.append(digit);
        // Decoding a picture costs more than comparing: a cell whose digit
        // has not changed keeps the picture it shows.
        if (shownDigits_[i] != digits[i]) {
            cells_[i]->SetPicture(MediaAssets::DigitPicture(digits[i]));
            shownDigits_[i] = digits[i];
        }
    }
    // Written with the pictures, so what a screen reader reads is what the row shows.
    digitRow_->SetNumberText(number);
}

void DashboardDisplay::ShowDigits(std::int64_t value) {
    ShowDigitIndices(DigitIndices(value));
}

// Bar and label are computed from the same pair of numbers, so they cannot drift apart.
void DashboardDisplay::ShowProgress(std::int64_t done, std::int64_t size) {
    const QString percent = PercentText(done, size);
    bar_->SetPosition(ProgressPosition(done, size));
    percent_->SetText(percent);
}

void DashboardDisplay::ShowTotal(std::int64_t total) {
    total_->SetText(TwelveDigitText(total));
}

void DashboardDisplay::ShowElapsed(std::uint64_t milliseconds) {
    elapsed_->SetText(ElapsedText(milliseconds));
}

void DashboardDisplay::ResetDashboard() {
    Show(DashboardValues{});
}

void DashboardDisplay::Show(const DashboardValues& values) {
    ShowDigits(values.lastAccount);
    ShowProgress(values.rowsMade, values.runSize);
    ShowTotal(values.totalRows);
    ShowElapsed(values.elapsedMs);
}

// The cells have no pace of their own, as the readout speaks for the whole row.
void DashboardDisplay::PaceAnnouncements(std::chrono::milliseconds interval) {
    digitRow_->PaceAnnouncements(interval);
    bar_->PaceAnnouncements(interval);
    percent_->PaceAnnouncements(interval);
    total_->PaceAnnouncements(interval);
    elapsed_->PaceAnnouncements(interval);
}

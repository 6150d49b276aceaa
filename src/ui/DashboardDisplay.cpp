#include "ui/DashboardDisplay.h"

#include "dashboard/DashboardFormats.h"
#include "media/MediaAssets.h"
#include "ui/PictureBox.h"
#include "ui/TransparentLabel.h"

#include <QProgressBar>

DashboardDisplay::DashboardDisplay(const MainWindowControls& ui)
    : cells_(ui.digitCells),
      bar_(ui.progressBar),
      percent_(ui.progressPercent),
      total_(ui.total),
      elapsed_(ui.elapsed) {
    shownDigits_.fill(-1);
}

void DashboardDisplay::ShowDigitIndices(const std::array<int, kDigitCells>& digits) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Decoding a picture costs more than comparing: a cell whose digit
        // has not changed keeps the picture it shows.
        if (shownDigits_[i] != digits[i]) {
            cells_[i]->SetPicture(MediaAssets::DigitPicture(digits[i]));
            shownDigits_[i] = digits[i];
        }
    }
}

void DashboardDisplay::ShowDigits(std::int64_t value) {
    ShowDigitIndices(DigitIndices(value));
}

void DashboardDisplay::ShowProgress(std::int64_t done, std::int64_t size) {
    bar_->setValue(ProgressPosition(done, size));
    percent_->setText(PercentText(done, size));
}

void DashboardDisplay::ShowTotal(std::int64_t total) {
    total_->setText(TwelveDigitText(total));
}

void DashboardDisplay::ShowElapsed(std::uint64_t milliseconds) {
    elapsed_->setText(ElapsedText(milliseconds));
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

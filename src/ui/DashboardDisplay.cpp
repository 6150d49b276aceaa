#include "ui/DashboardDisplay.h"

#include "dashboard/DashboardFormats.h"
#include "media/MediaAssets.h"
#include "ui/ControlLookup.h"
#include "ui/PictureBox.h"
#include "ui/TransparentLabel.h"

#include <QProgressBar>
#include <QString>

DashboardDisplay::DashboardDisplay(QWidget& window)
    : bar_(FindControl<QProgressBar>(window, QStringLiteral("进度条1"))),
      percent_(FindControl<TransparentLabel>(window, QStringLiteral("透明标签_进度"))),
      total_(FindControl<TransparentLabel>(window, QStringLiteral("透明标签4"))),
      elapsed_(FindControl<TransparentLabel>(window, QStringLiteral("透明标签6"))) {
    for (int i = 0; i < kDigitCells; ++i) {
        cells_[static_cast<std::size_t>(i)] =
            FindControl<PictureBox>(window, QStringLiteral("图片框") + QString::number(i));
    }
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
    Show(ResetDashboardTexts());
}

void DashboardDisplay::Show(const DashboardTexts& texts) {
    ShowDigitIndices(texts.digits);
    bar_->setValue(texts.progressPosition);
    percent_->setText(texts.percent);
    total_->setText(texts.total);
    elapsed_->setText(texts.elapsed);
}

// Fills the result store to 10^8 and then 2,147,483,647 rows and brings the
// result list up to date with one SyncRowCount each, as the window's timer
// does during a run. Prints how long each sync and the jump to the last row
// take and the resident memory after each step: the list view must not grow
// with the rows (a table view needs 8 bytes per row and fails at 2^31-1).
// Runs on the offscreen platform unless another one is chosen.
// Links: velquin_ui (Qt6::Widgets) and Qt6::Test.

#include "generation/ResultStore.h"
#include "ui/ResultListModel.h"
#include "ui/ResultListView.h"

#include <QApplication>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <cstdio>

#include "MailDomain.h"
#include "ResidentMemory.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int64_t kFirstAccount = 10000;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void FillTo(ResultStore& store, int rows) {
    for (std::int64_t row = store.ResultRowCount(); row < rows; ++row) {
        store.AppendResultRow(kFirstAccount + row);
    }
}

void SyncAndReport(ResultStore& store, ResultListModel& model, int rows) {
    FillTo(store, rows);
    const auto start = Clock::now();
    model.SyncRowCount();
    QApplication::processEvents();
    std::printf("rows %11d: sync %8.3f ms, resident %7.1f MB\n", model.rowCount(),
                MillisecondsSince(start), ResidentMb());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ResultStore store{QString::fromUtf8(kMailDomain)};
    ResultListModel model(store);
    ResultListView view;
    view.resize(208, 256);
    view.setModel(&model);
    view.show();
    QApplication::processEvents();
    std::printf("empty list: resident %7.1f MB\n", ResidentMb());

    SyncAndReport(store, model, 100000000);
    SyncAndReport(store, model, static_cast<int>(ResultStore::kMaxRows));

    const auto start = Clock::now();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_End);
    const QPixmap shown = view.grab();
    std::printf("End and paint: %8.3f ms, current row %d, resident %7.1f MB\n",
                MillisecondsSince(start), view.currentIndex().row(), ResidentMb());
    return shown.isNull() ? 1 : 0;
}

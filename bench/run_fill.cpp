// Fills an empty result list with one run, 10000 to 2147493646
// (2,147,483,647 rows), through the run controller and its worker, the way
// the window drives it: the main thread only polls the run's counters.
// Prints rows per second, the resident memory at 10^6, 10^8 and
// 2,147,483,647 rows, and how long a pause takes to hold the worker.
// Goals: the fill takes under 10 s; resident memory stays under 150 MB.

#include "generation/NumberRules.h"
#include "generation/ResultStore.h"
#include "generation/RunController.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "MailDomain.h"
#include "ResidentMemory.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int64_t kFirstAccount = 10000;
constexpr double kGoalSeconds = 10.0;
constexpr double kGoalResidentMb = 150.0;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Sample {
    std::int64_t threshold;
    std::int64_t rowsSeen = -1;  // rows at the first poll at or past the threshold
    double residentMb = 0.0;
};

struct FillResult {
    double seconds = 0.0;
    std::int64_t rows = 0;
    double peakResidentMb = 0.0;
};

// Runs the fill, polling every 100 us and sampling memory as thresholds pass.
FillResult Fill(RunController& run, std::vector<Sample>& samples) {
    bool ended = false;
    std::int64_t endedRows = 0;
    QObject::connect(&run, &RunController::runEnded, &run, [&](RunOutcome outcome) {
        ended = true;
        endedRows = outcome.rowsMade;
    });
    FillResult result;
    const auto start = Clock::now();
    if (run.StartRun(kFirstAccount, LastAccountOf(kFirstAccount, ResultStore::kMaxRows)) !=
        RunController::StartResult::Started) {
        std::fprintf(stderr, "the run did not start\n");
        return result;
    }
    while (!ended) {
        QCoreApplication::processEvents();
        const std::int64_t rows = run.CurrentDashboardValues().rowsMade;
        const double resident = ResidentMb();
        result.peakResidentMb = std::max(result.peakResidentMb, resident);
        for (Sample& sample : samples) {
            if (sample.rowsSeen < 0 && rows >= sample.threshold) {
                sample.rowsSeen = rows;
                sample.residentMb = resident;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    result.seconds = SecondsSince(start);
    result.rows = endedRows;
    return result;
}

// Starts a fresh run, pauses it after 50 ms and measures until the rows stop.
double PauseLatencyMs(ResultStore& store, RunController& run) {
    store.ClearResultRows();
    run.StartRun(kFirstAccount, LastAccountOf(kFirstAccount, ResultStore::kMaxRows));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto click = Clock::now();
    run.PauseOrContinueRun();
    // A running worker adds many rows while this thread yields once.
    for (int rows = -1; rows != store.ResultRowCount();) {
        rows = store.ResultRowCount();
        std::this_thread::yield();
    }
    const double ms = SecondsSince(click) * 1000.0;
    run.StopRun();
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ResultStore store(QString::fromLatin1(kMailDomain));
    RunController run(store);
    std::vector<Sample> samples{{1'000'000}, {100'000'000}, {ResultStore::kMaxRows}};

    std::printf("resident before the run: %.1f MB\n", ResidentMb());
    const FillResult fill = Fill(run, samples);
    std::printf("rows: %lld in %.3f s = %.0f rows/s\n", static_cast<long long>(fill.rows),
                fill.seconds, static_cast<double>(fill.rows) / fill.seconds);
    for (const Sample& sample : samples) {
        std::printf("resident at %lld rows (first poll at %lld): %.1f MB\n",
                    static_cast<long long>(sample.threshold),
                    static_cast<long long>(sample.rowsSeen), sample.residentMb);
    }
    std::printf("peak resident during the run: %.1f MB\n", fill.peakResidentMb);
    std::printf("last row: %s | %s\n",
                store.ResultCellText(store.ResultRowCount() - 1, 0).toStdString().c_str(),
                store.ResultCellText(store.ResultRowCount() - 1, 1).toStdString().c_str());
    std::printf("pause took effect after %.3f ms\n", PauseLatencyMs(store, run));

    const bool met = fill.rows == ResultStore::kMaxRows && fill.seconds < kGoalSeconds &&
                     fill.peakResidentMb < kGoalResidentMb;
    std::printf("goal (all rows, < %.0f s, < %.0f MB): %s\n", kGoalSeconds, kGoalResidentMb,
                met ? "met" : "NOT met");
    return met ? 0 : 1;
}

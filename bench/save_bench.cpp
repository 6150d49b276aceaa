// Saves the mailbox addresses of ROWS accounts from 100000000 on (10,000,000
// unless given) into FOLDER/save.txt the way the window saves a long list: a
// background save on Qt's thread pool, through SaveWriter, waited for. Prints
// the seconds the save took and the file's size. save_bench.sh times the whole
// process, start-up included, against dd.
#include "export/BackgroundSave.h"
#include "export/SavePath.h"
#include "export/SaveWriter.h"

#include "MailDomain.h"

#include <QByteArray>
#include <QFileInfo>
#include <QFuture>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: save_bench <folder> [rows]\n");
        return 2;
    }
    constexpr std::int64_t kFirst = 100000000;
    const std::int64_t rows = argc == 3 ? std::strtoll(argv[2], nullptr, 10) : 10000000;
    if (rows <= 0 || rows > 900000000) {
        std::fprintf(stderr, "rows: 1 to 900000000\n");
        return 2;
    }
    const SavePath path = SavePath::FromNative(QByteArray(argv[1]) + "/save.txt");
    SaveWriter writer({{0, kFirst, rows}}, SaveKind::MailboxAddresses, QByteArray(kMailDomain));

    const auto start = std::chrono::steady_clock::now();
    QFuture<SaveResult> save =
        StartBackgroundSave(std::move(writer), path, std::make_shared<std::atomic<bool>>(false));
    save.waitForFinished();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

    const SaveResult result = BackgroundSaveResult(save);
    if (result.Outcome() != SaveOutcome::Saved) {
        std::fprintf(stderr, "save failed: %s\n", qPrintable(result.Message()));
        return 1;
    }
    std::printf("%.3f %lld\n", seconds.count(),
                static_cast<long long>(QFileInfo(path.Text()).size()));
    return 0;
}

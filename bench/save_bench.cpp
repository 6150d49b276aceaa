// Saves the mailbox addresses of ROWS accounts from 100000000 on (10,000,000
// unless given) through SaveWriter into the given folder and prints the
// seconds the save took and the file's size. save_bench.sh times dd and a
// seq/sed pipeline beside it.
#include "export/SaveWriter.h"
#include "generation/ResultStore.h"

#include "MailDomain.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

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
    const QString path = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("save.txt"));
    const SaveWriter writer({{0, kFirst, rows}}, SaveKind::MailboxAddresses,
                            QByteArray(kMailDomain));
    const std::atomic<bool> cancel{false};

    const auto start = std::chrono::steady_clock::now();
    const SaveOutcome outcome = writer.Write(path, cancel);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

    if (outcome != SaveOutcome::Saved) {
        std::fprintf(stderr, "save failed: %s\n", qPrintable(SaveFailureMessage(outcome)));
        return 1;
    }
    std::printf("%.3f %lld\n", seconds.count(), static_cast<long long>(QFileInfo(path).size()));
    return 0;
}

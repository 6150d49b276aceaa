// Saves the 10,000,000 mailbox addresses of the accounts 100000000 to
// 109999999 through SaveWriter into the given folder and prints the seconds the
// save took and the file's size. save_bench.sh times dd and a seq/sed pipeline
// beside it.
#include "export/SaveWriter.h"
#include "generation/ResultStore.h"

#include "MailDomain.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_bench <folder>\n");
        return 2;
    }
    constexpr std::int64_t kFirst = 100000000;
    constexpr std::int64_t kRows = 10000000;
    ResultStore store(QString::fromLatin1(kMailDomain));
    store.AppendConsecutiveRows(kFirst, kRows);
    const QString path = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("save.txt"));
    const SaveWriter writer = SaveWriter::FromStore(store, SaveKind::MailboxAddresses);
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

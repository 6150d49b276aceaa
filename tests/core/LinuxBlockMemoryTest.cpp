// A save's large blocks on huge pages: a write around the file cache pins
// every page of its block, and thousands of small pages made such writes
// several times slower than the disk.
#include "export/AlignedBuffer.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// The kernel's setting for transparent huge pages: "always", "madvise" or
// "never" (the word in brackets).
QByteArray HugePageSetting() {
    QFile setting(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (!setting.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray text = setting.readAll();
    const qsizetype open = text.indexOf('[');
    const qsizetype close = text.indexOf(']', open);
    return open < 0 || close < 0 ? QByteArray() : text.mid(open + 1, close - open - 1);
}

// The kilobytes of huge pages under the mapping that holds `address`.
qint64 HugePageKilobytesAt(const void* address) {
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // A mapping's first line starts with its range, "start-end", in hex;
        // its fields follow as "Name:   value kB".
        const QByteArray first = line.left(line.indexOf(' '));
        const QList<QByteArray> range = first.split('-');
        if (range.size() == 2 && !first.endsWith(':')) {
            bool startRead = false;
            bool endRead = false;
            const auto start = range[0].toULongLong(&startRead, 16);
            const auto end = range[1].toULongLong(&endRead, 16);
            inside = startRead && endRead && start <= wanted && wanted < end;
        } else if (inside && line.startsWith("AnonHugePages:")) {
            return line.mid(14).trimmed().split(' ').first().toLongLong();
        }
    }
    return -1;
}

// How often the kernel, asked for a huge page at a fault, had none to give.
qint64 HugePageFallbacks() {
    QFile counters(QStringLiteral("/proc/vmstat"));
    if (!counters.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : counters.readAll().split('\n')) {
        if (line.startsWith("thp_fault_fallback ")) {
            return line.mid(19).trimmed().toLongLong();
        }
    }
    return -1;
}

}  // namespace

TEST(LinuxBlockMemory, LargeBlockStartsOnAHugePageBoundary) {
    const AlignedBuffer block(std::size_t{8} << 20);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.Bytes().data()) % kHugePage, 0U);
}

TEST(LinuxBlockMemory, LargeBlockIsBackedByHugePages) {
    const QByteArray setting = HugePageSetting();
    if (setting.isEmpty() || setting == "never") {
        GTEST_SKIP() << "transparent huge pages are off on this machine";
    }
    const qint64 fallbacksBefore = HugePageFallbacks();
    const AlignedBuffer block(std::size_t{8} << 20);
    std::memset(block.Bytes().data(), '7', block.Bytes().size());
    const qint64 hugeKilobytes = HugePageKilobytesAt(block.Bytes().data());
    if (hugeKilobytes == 0 && HugePageFallbacks() > fallbacksBefore) {
        GTEST_SKIP() << "the kernel asked for huge pages but had none free";
    }
    EXPECT_GT(hugeKilobytes, 0);
}

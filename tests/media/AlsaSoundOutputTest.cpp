#include "media/MediaAssets.h"
#include "platform/linux/AlsaSoundOutput.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtGlobal>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Collects the log lines of the process while it lives.
class LogCapture {
public:
    LogCapture() {
        Lines().clear();
        previous_ = qInstallMessageHandler(&LogCapture::Record);
    }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    static std::size_t Count() {
        const std::lock_guard lock(Mutex());
        return Lines().size();
    }

private:
    static void Record(QtMsgType /*type*/, const QMessageLogContext& /*context*/,
                       const QString& message) {
        const std::lock_guard lock(Mutex());
        Lines().push_back(message);
    }
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::vector<QString>& Lines() {
        static std::vector<QString> lines;
        return lines;
    }

    QtMessageHandler previous_ = nullptr;
};

template <typename Condition>
bool WaitFor(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A short stereo 16-bit clip of the given length, its samples a pattern that
// shows where each byte went.
QByteArray PatternClip(int frames) {
    const auto dataBytes = static_cast<std::uint32_t>(frames * 4);
    QByteArray bytes(44 + static_cast<qsizetype>(dataBytes), '\0');
    char* p = bytes.data();
    auto put32 = [&](int at, std::uint32_t v) { qToLittleEndian<std::uint32_t>(v, p + at); };
    auto put16 = [&](int at, std::uint16_t v) { qToLittleEndian<std::uint16_t>(v, p + at); };
    bytes.replace(0, 4, "RIFF");
    put32(4, 36 + dataBytes);
    bytes.replace(8, 8, "WAVEfmt ");
    put32(16, 16);
    put16(20, 1);
    put16(22, 2);
    put32(24, 44'100);
    put32(28, 176'400);
    put16(32, 4);
    put16(34, 16);
    bytes.replace(36, 4, "data");
    put32(40, dataBytes);
    for (qsizetype i = 44; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i % 251);
    }
    return bytes;
}

// ALSA's "file" device: what it is given goes into the named file (truncated
// on each opening), the samples themselves are dropped.
std::string FileDevice(const QString& path) {
    return "file:FILE=" + path.toStdString();
}

// Without a device nothing plays, the caller goes on at once, and nothing is
// said: no log line of the program's, no complaint of ALSA's on stderr.
TEST(AlsaSoundOutput, MissingDeviceIsSilentAndNeverHoldsTheCaller) {
    const LogCapture log;
    testing::internal::CaptureStderr();
    {
        AlsaSoundOutput output("velquin_no_such_device");
        for (int i = 0; i < 4; ++i) {
            output.Play(MediaAssets::VoicePrompt1());
        }
    }  // joins the last player: a hanging one would hang the test
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(LogCapture::Count(), 0u);
}

TEST(AlsaSoundOutput, RefusesBytesThatAreNotAWaveSilently) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString played = folder.filePath(QStringLiteral("played.raw"));
    const LogCapture log;
    {
        AlsaSoundOutput output(FileDevice(played));
        output.Play(QByteArray("not a wave at all"));
    }
    EXPECT_FALSE(QFileInfo::exists(played)) << "the device was opened";
    EXPECT_EQ(LogCapture::Count(), 0u);
}

// ALSA's "null" device takes the samples and discards them. A clip replaced
// by another and an output destroyed in the middle of a clip both stop the
// player thread; a clip left alone plays to its end, every sample of it,
// while the output still lives.
TEST(AlsaSoundOutput, ClipsStopWhenReplacedOrDestroyedAndEndOnTheirOwn) {
    {
        AlsaSoundOutput output("null");
        output.Play(MediaAssets::VoicePrompt1());
        output.Play(MediaAssets::VoicePrompt2());
    }  // destroyed while the second clip may still play
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString played = folder.filePath(QStringLiteral("played.raw"));
    const QByteArray clip = PatternClip(4'410);  // 0.1 s
    AlsaSoundOutput output(FileDevice(played));
    output.Play(clip);
    EXPECT_TRUE(WaitFor([&] { return QFileInfo(played).size() == clip.size() - 44; }))
        << QFileInfo(played).size();
    QFile file(played);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), clip.mid(44));
}

}  // namespace

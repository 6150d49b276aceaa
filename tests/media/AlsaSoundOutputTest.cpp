#include "media/MediaAssets.h"
#include "platform/linux/AlsaSoundOutput.h"

#include <gtest/gtest.h>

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

// A short stereo 16-bit clip of the given length.
QByteArray SilentClip(int frames) {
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
    return bytes;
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
            EXPECT_TRUE(WaitFor([&] { return !output.IsPlaying(); }));
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(LogCapture::Count(), 0u);
}

TEST(AlsaSoundOutput, RefusesBytesThatAreNotAWaveSilently) {
    const LogCapture log;
    AlsaSoundOutput output("null");
    output.Play(QByteArray("not a wave at all"));
    EXPECT_FALSE(output.IsPlaying());
    EXPECT_EQ(LogCapture::Count(), 0u);
}

// ALSA's "null" device takes the samples and discards them. A clip replaced
// by another and an output destroyed in the middle of a clip both stop the
// player thread; a clip left alone plays to its end.
TEST(AlsaSoundOutput, ClipsStopWhenReplacedOrDestroyedAndEndOnTheirOwn) {
    {
        AlsaSoundOutput output("null");
        output.Play(MediaAssets::VoicePrompt1());
        output.Play(MediaAssets::VoicePrompt2());
    }  // destroyed while the second clip may still play
    AlsaSoundOutput output("null");
    output.Play(SilentClip(4'410));  // 0.1 s
    EXPECT_TRUE(WaitFor([&] { return !output.IsPlaying(); }));
}

}  // namespace

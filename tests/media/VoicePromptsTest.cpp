#include "media/MediaAssets.h"
#include "media/WaveImage.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A stretch of a clip in seconds from its start, with the end exclusive.
struct Window {
    double from;
    double to;
};

struct PromptCase {
    std::string name;
    QByteArray (*clip)();
    // Size of the data chunk alone. At 176,400 bytes a second, 917,280 bytes last 5.2 s and
    // 723,240 last 4.1 s, which is where the final quiet windows end.
    std::uint32_t dataBytes;
    std::vector<Window> quiet;   // near silence throughout
    std::vector<Window> spoken;  // speech somewhere inside
};

const std::vector<PromptCase>& Prompts() {
    static const std::vector<PromptCase> prompts = {
        {"Prompt1",
         &MediaAssets::VoicePrompt1,
         917'280,
         {{0.0, 0.70}, {4.95, 5.2}},
         {{0.75, 1.5}, {2.0, 3.0}, {4.0, 4.9}}},
        {"Prompt2",
         &MediaAssets::VoicePrompt2,
         723'240,
         {{0.0, 0.55}, {1.55, 2.05}, {3.45, 4.1}},
         {{0.6, 1.5}, {2.1, 3.4}}},
    };
    return prompts;
}

constexpr int kRate = 44'100;
constexpr qsizetype kDataOffset = 44;
constexpr int kQuietLevel = 300;     // about -41 dBFS
constexpr int kSpeechLevel = 3'000;  // about -21 dBFS

std::uint32_t U32At(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + offset);
}

std::uint16_t U16At(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + offset);
}

std::int16_t SampleAt(const QByteArray& bytes, qsizetype frame, int channel) {
    return qFromLittleEndian<std::int16_t>(bytes.constData() + kDataOffset + frame * 4 +
                                           qsizetype{channel} * 2);
}

// Reads without a bounds check, so the window must lie inside the clip. From 0.75 s to 1.5 s it
// covers frame 33,075 up to, but not including, 66,150. An empty window gives 0.
int PeakOf(const QByteArray& bytes, int channel, double from, double to) {
    int peak = 0;
    const auto first = static_cast<qsizetype>(from * kRate);
    const auto last = static_cast<qsizetype>(to * kRate);
    for (qsizetype frame = first; frame < last; ++frame) {
        peak = std::max(peak, std::abs(static_cast<int>(SampleAt(bytes, frame, channel))));
    }
    return peak;
}

class VoicePromptTest : public testing::TestWithParam<PromptCase> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so an initialiser may
    // already use it.
    QByteArray bytes_ = GetParam().clip();
};

TEST_P(VoicePromptTest, ChunksAreFmtDataAndListInfo) {
    const std::uint32_t dataBytes = GetParam().dataBytes;
    // The reads below do not check bounds; this guarantees room for the LIST tag, its size and the
    // INFO tag.
    ASSERT_GT(bytes_.size(), kDataOffset + static_cast<qsizetype>(dataBytes) + 12);
    EXPECT_EQ(bytes_.left(4), "RIFF");
    // A RIFF size leaves out the eight bytes taken by the tag and the size itself.
    EXPECT_EQ(U32At(bytes_, 4), static_cast<std::uint32_t>(bytes_.size() - 8));
    EXPECT_EQ(bytes_.mid(8, 4), "WAVE");
    EXPECT_EQ(bytes_.mid(12, 4), "fmt ");
    EXPECT_EQ(U32At(bytes_, 16), 16u);
    EXPECT_EQ(U16At(bytes_, 20), 1);  // PCM
    EXPECT_EQ(U16At(bytes_, 22), 2);  // channels
    EXPECT_EQ(U32At(bytes_, 24), 44'100u);
    EXPECT_EQ(U32At(bytes_, 28), 176'400u);
    EXPECT_EQ(U16At(bytes_, 32), 4);   // block align
    EXPECT_EQ(U16At(bytes_, 34), 16);  // bits per sample
    EXPECT_EQ(bytes_.mid(36, 4), "data");
    EXPECT_EQ(U32At(bytes_, 40), dataBytes);

    const qsizetype list = kDataOffset + dataBytes;
    EXPECT_EQ(bytes_.mid(list, 4), "LIST");
    // Holds only if the LIST chunk runs exactly to the end of the file.
    EXPECT_EQ(U32At(bytes_, list + 4), static_cast<std::uint32_t>(bytes_.size() - list - 8));
    EXPECT_EQ(bytes_.mid(list + 8, 4), "INFO");
    const QByteArray info = bytes_.mid(list + 12);
    EXPECT_TRUE(info.contains("ISFT"));
    EXPECT_TRUE(info.contains("ICRD"));
}

TEST_P(VoicePromptTest, OurOwnParserAgreesWithTheLayout) {
    const std::optional<WaveImage> wave = WaveImage::Parse(bytes_);
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->Channels(), 2);
    EXPECT_EQ(wave->SampleRate(), 44'100);
    EXPECT_EQ(wave->BitsPerSample(), 16);
    EXPECT_EQ(wave->FrameCount(), GetParam().dataBytes / 4);
    // Compares addresses, not contents: the samples must point into bytes_ rather than into a
    // copy.
    EXPECT_EQ(wave->Samples(), bytes_.constData() + kDataOffset);
}

// Peaks near -9.5 dBFS, the right channel about 3 % below the left.
TEST_P(VoicePromptTest, LevelsFollowTheRecordingLevels) {
    const double seconds = GetParam().dataBytes / 176'400.0;
    const int left = PeakOf(bytes_, 0, 0, seconds);
    const int right = PeakOf(bytes_, 1, 0, seconds);
    // A left peak of about 10,976 gives -9.5 dB; the tolerance admits roughly 10,360 to 11,630.
    EXPECT_NEAR(20 * std::log10(left / 32'768.0), -9.5, 0.5);
    EXPECT_NEAR(static_cast<double>(right) / left, 0.97, 0.01);
}

TEST_P(VoicePromptTest, SpeechFallsIntoItsTimeSlots) {
    for (const Window& window : GetParam().quiet) {
        EXPECT_LT(PeakOf(bytes_, 0, window.from, window.to), kQuietLevel)
            << window.from << " s to " << window.to << " s";
    }
    for (const Window& window : GetParam().spoken) {
        // One loud sample is enough here, whereas a quiet window fails on a single sample at or
        // above its limit.
        EXPECT_GT(PeakOf(bytes_, 0, window.from, window.to), kSpeechLevel)
            << window.from << " s to " << window.to << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrompts, VoicePromptTest, testing::ValuesIn(Prompts()),
                         [](const testing::TestParamInfo<PromptCase>& info) {
                             return info.param.name;
                         });

TEST(WaveImageParse, RefusesWhatIsNotPlayablePcm) {
    const QByteArray good = MediaAssets::VoicePrompt2();
    QByteArray notRiff = good;
    notRiff[0] = 'X';
    QByteArray compressed = good;
    compressed[20] = 3;                    // IEEE float format tag
    // Keeps 16 bytes of samples, four frames, while the header still announces 723,240 bytes.
    QByteArray truncated = good.left(60);  // data chunk longer than the file
    for (const QByteArray& bytes : {QByteArray(), notRiff, compressed, truncated}) {
        EXPECT_FALSE(WaveImage::Parse(bytes).has_value());
    }
}

}  // namespace

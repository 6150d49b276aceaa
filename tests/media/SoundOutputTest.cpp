#include "RecordingSoundOutput.h"
#include "media/MediaAssets.h"
#include "media/SoundOutput.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(SystemSoundOutput, PlayReturnsWhetherOrNotThereIsADevice) {
    const std::unique_ptr<SoundOutput> output = SoundOutput::CreateSystemOutput();
    ASSERT_NE(output, nullptr);
    output->Play(MediaAssets::VoicePrompt2());
    output->Play(MediaAssets::VoicePrompt1());
}

TEST(RecordingSoundOutput, RemembersEveryClipInOrder) {
    RecordingSoundOutput output;
    output.Play(MediaAssets::VoicePrompt1());
    output.Play(MediaAssets::VoicePrompt2());
    ASSERT_EQ(output.PlayCount(), 2);
    EXPECT_EQ(output.PlayedClips()[0], MediaAssets::VoicePrompt1());
    EXPECT_EQ(output.PlayedClips()[1], MediaAssets::VoicePrompt2());
    output.Forget();
    EXPECT_EQ(output.PlayCount(), 0);
}

}  // namespace

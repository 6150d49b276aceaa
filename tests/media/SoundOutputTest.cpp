/*
 * Checks only that a system output can be created and that two Play calls in a row return to the
 * caller.
 */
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

}  // namespace

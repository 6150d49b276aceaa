#include "export/AlignedBuffer.h"
#include "export/BlockPipeline.h"
#include "export/LineFormatter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <thread>
#include <vector>

// The pipeline hands blocks from its formatting thread to the caller; these
// cases also run under ThreadSanitizer, which sees any access to a buffer or a
// counter that the two threads do not order.

namespace {

const QByteArray kDomain("qq.com");

// The text of the spans written line by line, independently of the formatter.
QByteArray ExpectedText(const std::vector<ResultStore::Span>& spans, SaveKind kind,
                        LineEnding ending) {
    QByteArray text;
    for (const ResultStore::Span& span : spans) {
        for (std::int64_t account = span.firstAccount; account < span.firstAccount + span.count;
             ++account) {
            text += QByteArray::number(static_cast<qlonglong>(account));
            if (kind == SaveKind::MailboxAddresses) {
                text += '@' + kDomain;
            }
            text += ending == LineEnding::CrLf ? "\r\n" : "\n";
        }
    }
    return text;
}

bool IsAligned(const char* address) {
    return reinterpret_cast<std::uintptr_t>(address) % AlignedBuffer::kAlignment == 0;
}

struct Blocks {
    QByteArray text;
    std::vector<std::size_t> sizes;
    bool allAligned = true;
};

// Takes every block; `pause` holds each one a while before copying it, so that
// the formatting thread fills every other buffer meanwhile and would overwrite
// the held one if it did not wait for it.
Blocks TakeAll(BlockPipeline& pipeline, std::chrono::microseconds pause = {}) {
    Blocks blocks;
    for (std::span<const char> block = pipeline.NextBlock(); !block.empty();
         block = pipeline.NextBlock()) {
        if (pause.count() > 0) {
            std::this_thread::sleep_for(pause);
        }
        blocks.text.append(block.data(), static_cast<qsizetype>(block.size()));
        blocks.sizes.push_back(block.size());
        blocks.allAligned = blocks.allAligned && IsAligned(block.data());
    }
    return blocks;
}

struct PipelineCase {
    const char* name;
    std::vector<ResultStore::Span> spans;
    SaveKind kind;
    LineEnding ending;
    std::size_t blockBytes;
};

void PrintTo(const PipelineCase& pipelineCase, std::ostream* out) {
    *out << pipelineCase.name;
}

class BlockPipelineTest : public testing::TestWithParam<PipelineCase> {};

TEST_P(BlockPipelineTest, BlocksJoinToTheWholeTextInFullAlignedBlocks) {
    const PipelineCase& param = GetParam();
    BlockPipeline pipeline(LineFormatter(param.spans, param.kind, kDomain, param.ending),
                           param.blockBytes, SystemBlockAllocator());

    const Blocks blocks = TakeAll(pipeline);

    EXPECT_EQ(blocks.text, ExpectedText(param.spans, param.kind, param.ending));
    EXPECT_TRUE(blocks.allAligned);
    ASSERT_FALSE(blocks.sizes.empty());
    for (std::size_t index = 0; index + 1 < blocks.sizes.size(); ++index) {
        EXPECT_EQ(blocks.sizes[index], param.blockBytes) << "block " << index;
    }
    EXPECT_LE(blocks.sizes.back(), param.blockBytes);
    EXPECT_TRUE(pipeline.NextBlock().empty()) << "the end stays the end";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BlockPipelineTest,
    testing::Values(
        // Blocks shorter than one line: every line is split across blocks.
        PipelineCase{
            "OneByteBlocks", {{0, 10000, 30}}, SaveKind::MailboxAddresses, LineEnding::CrLf, 1},
        PipelineCase{"BlocksShorterThanALine",
                     {{0, 99990, 40}},
                     SaveKind::AccountNumbers,
                     LineEnding::Lf,
                     7},
        // Many blocks through three buffers, crossing a change of digit count.
        PipelineCase{"ManyBlocksAcrossADigitCount",
                     {{0, 99990, 20000}},
                     SaveKind::MailboxAddresses,
                     LineEnding::CrLf,
                     4096},
        PipelineCase{"UnalignedBlockSize",
                     {{0, 123456789, 5000}},
                     SaveKind::AccountNumbers,
                     LineEnding::CrLf,
                     1000},
        PipelineCase{"RunsWithGaps",
                     {{0, 10000, 150}, {150, 20000, 1}, {151, 999999999999, 1}},
                     SaveKind::MailboxAddresses,
                     LineEnding::Lf,
                     64},
        // The whole text in one block that is not full.
        PipelineCase{"TextShorterThanABlock",
                     {{0, 12345, 3}},
                     SaveKind::MailboxAddresses,
                     LineEnding::CrLf,
                     1 << 16}),
    [](const testing::TestParamInfo<PipelineCase>& info) { return std::string(info.param.name); });

TEST(BlockPipelineHandOver, HeldBlockIsNotOverwrittenWhileTheCallerReadsIt) {
    const std::vector<ResultStore::Span> spans{{0, 100000, 3000}};
    BlockPipeline pipeline(LineFormatter(spans, SaveKind::MailboxAddresses, kDomain), 512,
                           SystemBlockAllocator());

    const Blocks blocks = TakeAll(pipeline, std::chrono::microseconds(200));

    EXPECT_EQ(blocks.text, ExpectedText(spans, SaveKind::MailboxAddresses, LineEnding::CrLf));
}

TEST(BlockPipelineHandOver, EmptyTextGivesNoBlock) {
    BlockPipeline pipeline(LineFormatter({}, SaveKind::AccountNumbers, kDomain), 4096,
                           SystemBlockAllocator());

    EXPECT_TRUE(pipeline.NextBlock().empty());
    EXPECT_TRUE(pipeline.NextBlock().empty());
}

// A caller that stops early (a failed write, an interrupt) destroys the
// pipeline while its thread waits for a free buffer or is still formatting.
TEST(BlockPipelineHandOver, StopsWhereverTheCallerLeaves) {
    const std::vector<ResultStore::Span> spans{{0, 100000000, 1000000000}};
    for (int blocksTaken = 0; blocksTaken <= 4; ++blocksTaken) {
        auto pipeline = std::make_unique<BlockPipeline>(
            LineFormatter(spans, SaveKind::MailboxAddresses, kDomain), 4096,
            SystemBlockAllocator());
        for (int taken = 0; taken < blocksTaken; ++taken) {
            ASSERT_EQ(pipeline->NextBlock().size(), 4096U);
        }
        pipeline.reset();  // must return: the thread ends without the rest of the text
    }
}

}  // namespace

// The heap backed by huge pages, in a process of its own built without a sanitizer (whose
// allocator would replace the one that is tuned). Each test runs BackHeapWithHugePages first, as
// main does; only the first call in the process changes anything.
#include "app/HugePageHeap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

// What /proc/self/smaps says of the mapping that holds an address.
struct CMappingFacts
{
    bool found = false;
    std::string name;    // the last field of the mapping's line: "[heap]", a path or empty
    std::string vmFlags; // the two-letter flags, space-separated
};

CMappingFacts FindMapping(const void* address)
{
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    CMappingFacts facts;
    bool inWanted = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::istringstream fields(line);
        if (fields >> std::hex >> start >> dash >> end && dash == '-') {
            inWanted = start <= wanted && wanted < end;
            if (inWanted) {
                facts.found = true;
                std::string field;
                while (fields >> field) {
                    facts.name = field;
                }
                if (facts.name.find('/') == std::string::npos && facts.name.front() != '[') {
                    facts.name.clear();
                }
            }
        } else if (inWanted && line.rfind("VmFlags:", 0) == 0) {
            facts.vmFlags = line.substr(8);
            return facts;
        }
    }
    return facts;
}

bool IsAdvisedForHugePages(const CMappingFacts& facts)
{
    return (" " + facts.vmFlags + " ").find(" hg ") != std::string::npos;
}

struct CBlockDeleter
{
    void operator()(void* block) const { std::free(block); }
};
using CBlock = std::unique_ptr<void, CBlockDeleter>;

CBlock AllocateTouched(std::size_t size)
{
    CBlock block(std::malloc(size));
    if (block) {
        std::memset(block.get(), 0x5A, size);
    }
    return block;
}

class CHugePageHeapTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(BackHeapWithHugePages()); }
};

// Blocks too large for the space freed earlier are carved from the heap's free end. (Smaller ones
// may reuse freed space below the spans, whose pages are in memory already.)
TEST_F(CHugePageHeapTest, NewBlocksUpToTheLimitComeFromAdvisedHeapSpans)
{
    const std::size_t sizes[] = {64 * 1024, 300 * 1024, 1 << 20, kHeapBlocksUpTo - 4096};
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        const CBlock block = AllocateTouched(size);
        ASSERT_NE(block, nullptr);
        const CMappingFacts facts = FindMapping(block.get());
        ASSERT_TRUE(facts.found);
        EXPECT_EQ(facts.name, "[heap]");
        EXPECT_TRUE(IsAdvisedForHugePages(facts)) << "VmFlags:" << facts.vmFlags;
        // The block's last byte lies in the same advised span.
        const CMappingFacts end = FindMapping(static_cast<const char*>(block.get()) + size - 1);
        EXPECT_TRUE(IsAdvisedForHugePages(end)) << "VmFlags:" << end.vmFlags;
    }
}

TEST_F(CHugePageHeapTest, FreedBlocksKeepTheHeapAtItsPadAndTheNextBlocksStillAdvised)
{
    const auto breakBefore = reinterpret_cast<std::uintptr_t>(sbrk(0));
    {
        CBlock blocks[3] = {AllocateTouched(3 << 20), AllocateTouched(3 << 20), AllocateTouched(3 << 20)};
        for (const CBlock& block : blocks) {
            ASSERT_NE(block, nullptr);
        }
    }
    const auto breakAfter = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Giving the blocks back does not hand the heap's pad back to the system.
    EXPECT_GE(breakAfter, breakBefore);
    const CBlock next = AllocateTouched(256 * 1024);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(IsAdvisedForHugePages(FindMapping(next.get())));
}

TEST_F(CHugePageHeapTest, CallingAgainChangesNothing)
{
    const auto breakBefore = reinterpret_cast<std::uintptr_t>(sbrk(0));
    EXPECT_TRUE(BackHeapWithHugePages());
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(sbrk(0)), breakBefore);
}

} // namespace

// Replays the inputs kept under corpus/: inputs that found faults while fuzzing and inputs at the
// parser's limits. Every one must end with a result code and callbacks within their buffers
// (CXmlTraceParser checks those on every call).
#include "service/xml/XmlParser.h"

#include "service/xml/XmlTraceParser.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(XmlParserCorpus, EveryKeptInputEndsCleanly)
{
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ORIVO_XML_CORPUS)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::string input = ReadFile(entry.path());
        ASSERT_FALSE(input.empty());
        CXmlTraceParser parser;
        int result = parser.Run(input);
        EXPECT_TRUE(result == XML_PARSE_FINISHED || result == XML_PARSE_UNCLOSED_TAG ||
                    result == XML_PARSE_EXTRA_END_TAG)
            << result;
        EXPECT_EQ(0u, parser.trace.rfind("B", 0));
        EXPECT_EQ(result == XML_PARSE_FINISHED, EndsWith(parser.trace, " D"));
        ++replayed;
    }
    EXPECT_GE(replayed, 1);
}

} // namespace

/*
 * Checks how ParseProgramOptions divides an argument array into option fields and the remaining
 * command line. The tests go through Parse, which adds the program name, and then read the
 * CProgramOptions or the error text it filled in. Options are read from the front until a "--" or
 * the first word that is no option; everything from there on is joined into one UTF-16 string.
 */
#include "app/ProgramOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes the vector by value, so inserting the name leaves the caller's list as it was.
bool Parse(std::vector<const char*> arguments, CProgramOptions& options, std::string& error)
{
    // Element 0 is the program's name, as in main's argv. The parser must pass over it, or the
    // test without arguments would not find an empty command line.
    arguments.insert(arguments.begin(), "MobileOrivo");
    return ParseProgramOptions(static_cast<int>(arguments.size()), arguments.data(), options, error);
}

TEST(ProgramOptions, NoArgumentsMeanTheDesktopWindowAndNoCommandLine)
{
    CProgramOptions options;
    std::string error;
    ASSERT_TRUE(Parse({}, options, error));
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.debugToStandardError);
    EXPECT_TRUE(options.deviceRoot.empty());
    EXPECT_TRUE(options.scriptPath.empty());
    EXPECT_TRUE(options.commandLine.empty());
}

TEST(ProgramOptions, OptionsThenTheCommandLineJoinedBySpaces)
{
    CProgramOptions options;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--device-root", "/tmp/d", "--script", "s.txt", "--debug-stderr",
                       "~~OVLINK|HY|홍길동", "x"},
                      options, error))
        << error;
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.debugToStandardError);
    EXPECT_EQ(options.deviceRoot, "/tmp/d");
    EXPECT_EQ(options.scriptPath, "s.txt");
    EXPECT_EQ(options.commandLine, u"~~OVLINK|HY|홍길동 x");
}

TEST(ProgramOptions, TwoDashesEndTheOptions)
{
    CProgramOptions options;
    std::string error;
    // The "--" itself is dropped. The "--script" behind it is plain text, so scriptPath stays
    // empty.
    ASSERT_TRUE(Parse({"--headless", "--", "--script", "x"}, options, error)) << error;
    EXPECT_TRUE(options.scriptPath.empty());
    EXPECT_EQ(options.commandLine, u"--script x");
}

TEST(ProgramOptions, TheFirstWordOfTheCommandLineEndsTheOptions)
{
    CProgramOptions options;
    std::string error;
    // An option after the first plain word is no longer an option: "--headless" ends up in the
    // text and the flag stays false.
    ASSERT_TRUE(Parse({"0123456789ABCDEFHY|V|1|a|b", "--headless"}, options, error)) << error;
    EXPECT_FALSE(options.headless);
    EXPECT_EQ(options.commandLine, u"0123456789ABCDEFHY|V|1|a|b --headless");
}

TEST(ProgramOptions, RefusesUnknownOptionsAndMissingValues)
{
    // The third row shows that a valid option in front does not rescue a later one whose value is
    // missing.
    const std::vector<std::vector<const char*>> refused = {
        {"--fast"}, {"--device-root"}, {"--headless", "--script"}};
    for (const auto& arguments : refused) {
        // Fresh objects for each row, so an error left by the previous row cannot satisfy the
        // check below.
        CProgramOptions options;
        std::string error;
        EXPECT_FALSE(Parse(arguments, options, error)) << arguments.back();
        EXPECT_FALSE(error.empty());
    }
}

} // namespace

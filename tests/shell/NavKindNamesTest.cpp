// The names of navigation kinds: in the program-wide list every number has one name, and each
// screen's own enum of kinds names a number once. Read from the headers themselves, so that a
// name added later is checked too.
#include "screens/common/ScreenFactory.h"
#include "shell/NavKinds.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SKindEnum
{
    std::string name;
    std::map<long, std::vector<std::string>> namesByNumber;
    std::vector<std::string> unreadValues; // enumerators whose value is not a plain number
};

std::string ReadSource(const std::string& relativePath)
{
    std::ifstream file(std::string(kOrivoSourceDir) + "/" + relativePath);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\n");
    const auto last = text.find_last_not_of(" \t\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

bool IsNumber(const std::string& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The text without its line comments.
std::string WithoutComments(const std::string& text)
{
    std::istringstream lines(text);
    std::string result;
    for (std::string line; std::getline(lines, line);) {
        result += line.substr(0, line.find("//")) + "\n";
    }
    return result;
}

// Every enum of the text declared "enum [class] NAME : int { ... };" with its enumerators; an
// enumerator without "=" is left out, as the kinds always give their numbers.
std::vector<SKindEnum> ReadEnums(const std::string& source)
{
    const std::string text = WithoutComments(source);
    std::vector<SKindEnum> enums;
    for (auto at = text.find("enum "); at != std::string::npos; at = text.find("enum ", at + 1)) {
        const auto colon = text.find(':', at);
        const auto open = text.find('{', at);
        const auto close = text.find('}', at);
        if (colon == std::string::npos || open == std::string::npos || close == std::string::npos ||
            colon > open) {
            continue;
        }
        std::string head = Trimmed(text.substr(at + 5, colon - at - 5));
        if (head.starts_with("class ")) {
            head = Trimmed(head.substr(6));
        }
        SKindEnum kinds{.name = head, .namesByNumber = {}, .unreadValues = {}};
        std::istringstream items(text.substr(open + 1, close - open - 1));
        for (std::string item; std::getline(items, item, ',');) {
            const auto equals = item.find('=');
            if (equals == std::string::npos) {
                continue;
            }
            const std::string name = Trimmed(item.substr(0, equals));
            const std::string value = Trimmed(item.substr(equals + 1));
            if (IsNumber(value)) {
                kinds.namesByNumber[std::stol(value)].push_back(name);
            } else {
                kinds.unreadValues.push_back(name);
            }
        }
        enums.push_back(std::move(kinds));
    }
    return enums;
}

void ExpectOneNamePerNumber(const SKindEnum& kinds)
{
    EXPECT_TRUE(kinds.unreadValues.empty())
        << kinds.name << " gives " << kinds.unreadValues.front() << " a value other than a number";
    for (const auto& [number, names] : kinds.namesByNumber) {
        EXPECT_EQ(names.size(), 1U) << kinds.name << ": " << number << " is named " << names.front()
                                    << " and " << names.back();
    }
}

TEST(NavKindNames, TheProgramWideListNamesEachNumberOnce)
{
    const std::vector<SKindEnum> enums = ReadEnums(ReadSource("shell/NavKinds.h"));
    ASSERT_EQ(enums.size(), 1U);
    EXPECT_EQ(enums.front().name, "ENavKind");
    // The list as the compiler sees it: a few of its numbers, so that a misread file fails.
    EXPECT_EQ(enums.front().namesByNumber.at(NAVKIND_BY_ID).front(), "NAVKIND_BY_ID");
    EXPECT_EQ(enums.front().namesByNumber.at(NAVKIND_BLOG).front(), "NAVKIND_BLOG");
    EXPECT_GT(enums.front().namesByNumber.size(), 40U);
    ExpectOneNamePerNumber(enums.front());
}

TEST(NavKindNames, EachScreensKindsNameEachNumberOnce)
{
    const std::vector<SKindEnum> enums = ReadEnums(ReadSource("screens/common/ScreenFactory.h"));
    ASSERT_GT(enums.size(), 10U);
    for (const SKindEnum& kinds : enums) {
        ExpectOneNamePerNumber(kinds);
    }
}

TEST(NavKindNames, DuplicatesAreFound)
{
    const std::vector<SKindEnum> enums =
        ReadEnums("enum ETwice : int\n{\n    A = 4, // four\n    B = 4,\n    C = A,\n};\n");
    ASSERT_EQ(enums.size(), 1U);
    EXPECT_EQ(enums.front().namesByNumber.at(4).size(), 2U);
    EXPECT_EQ(enums.front().unreadValues, std::vector<std::string>{"C"});
}

} // namespace

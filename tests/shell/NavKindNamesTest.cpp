// The names of navigation kinds: the program-wide list holds the shell's own kinds, each number
// with one name; each screen's own enum of kinds names a number once; the screens name the kinds
// they send and read by those enums, never by the program-wide list. Read from the sources
// themselves, so that a name added later is checked too.
#include "shell/NavKinds.h"

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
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
        // A declaration without its enumerators ("enum class EKind : int;") is no list.
        const auto semicolon = text.find(';', at);
        if (colon == std::string::npos || open == std::string::npos || close == std::string::npos ||
            colon > open || semicolon < open) {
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

// The sources below the folder whose names end with one of the endings, relative to the source
// tree, in a stable order.
std::vector<std::string> SourcesBelow(const std::string& folder, std::initializer_list<const char*> endings)
{
    const std::filesystem::path root(kOrivoSourceDir);
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && std::any_of(endings.begin(), endings.end(), [&](const char* ending) {
                return name.ends_with(ending);
            })) {
            paths.push_back(std::filesystem::relative(entry.path(), root).string());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The program-wide names the text uses, each once, NAVKIND_NONE left out.
std::vector<std::string> ProgramWideNamesIn(const std::string& text)
{
    std::vector<std::string> names;
    for (auto at = text.find("NAVKIND_"); at != std::string::npos; at = text.find("NAVKIND_", at + 1)) {
        auto end = at;
        while (end < text.size() &&
               (std::isupper(static_cast<unsigned char>(text[end])) != 0 || text[end] == '_')) {
            ++end;
        }
        const std::string name = text.substr(at, end - at);
        if (name != "NAVKIND_NONE" && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    return names;
}

TEST(NavKindNames, TheProgramWideListNamesEachNumberOnce)
{
    const std::vector<SKindEnum> enums = ReadEnums(ReadSource("shell/NavKinds.h"));
    ASSERT_EQ(enums.size(), 1U);
    EXPECT_EQ(enums.front().name, "ENavKind");
    // The list as the compiler sees it: a few of its numbers, so that a misread file fails.
    EXPECT_EQ(enums.front().namesByNumber.at(NAVKIND_BY_ID).front(), "NAVKIND_BY_ID");
    EXPECT_EQ(enums.front().namesByNumber.at(NAVKIND_BLOG).front(), "NAVKIND_BLOG");
    ExpectOneNamePerNumber(enums.front());
}

// Every program-wide kind but "none" is one the shell gives an argument it makes.
TEST(NavKindNames, TheProgramWideListHoldsTheShellsOwnKinds)
{
    const std::vector<SKindEnum> enums = ReadEnums(ReadSource("shell/NavKinds.h"));
    ASSERT_EQ(enums.size(), 1U);
    std::string shellCode;
    for (const std::string& path : SourcesBelow("shell", {".cpp"})) {
        shellCode += WithoutComments(ReadSource(path));
    }
    const std::vector<std::string> used = ProgramWideNamesIn(shellCode);
    for (const auto& [number, names] : enums.front().namesByNumber) {
        if (number != NAVKIND_NONE) {
            EXPECT_NE(std::find(used.begin(), used.end(), names.front()), used.end())
                << names.front() << " is given by no argument the shell makes";
        }
    }
}

TEST(NavKindNames, EachScreensKindsNameEachNumberOnce)
{
    std::size_t kindEnums = 0;
    for (const std::string& path : SourcesBelow("screens", {".h"})) {
        for (const SKindEnum& kinds : ReadEnums(ReadSource(path))) {
            if (kinds.name.ends_with("Kind")) {
                SCOPED_TRACE(path);
                ExpectOneNamePerNumber(kinds);
                ++kindEnums;
            }
        }
    }
    // Every screen opened for a reason names its kinds: far more than a few are found, or the
    // headers were misread.
    EXPECT_GE(kindEnums, 20U);
}

// A screen names the kinds it sends and reads by the receiver's enum: no screen source uses a
// program-wide name but "none".
TEST(NavKindNames, TheScreensNameTheirKindsByTheirOwnEnums)
{
    const std::vector<std::string> paths = SourcesBelow("screens", {".h", ".cpp"});
    ASSERT_GT(paths.size(), 100U);
    for (const std::string& path : paths) {
        EXPECT_EQ(ProgramWideNamesIn(WithoutComments(ReadSource(path))), std::vector<std::string>{}) << path;
    }
}

TEST(NavKindNames, ProgramWideNamesAreFound)
{
    EXPECT_EQ(
        ProgramWideNamesIn("a = NAVKIND_BY_ID; b = NAVKIND_NONE; c = NAVKIND_BY_ID + NAVKIND_BLOG_POST;"),
        (std::vector<std::string>{"NAVKIND_BY_ID", "NAVKIND_BLOG_POST"}));
}

TEST(NavKindNames, DuplicatesAreFound)
{
    const std::vector<SKindEnum> enums =
        ReadEnums("enum class EDeclared : int;\nenum ETwice : int\n{\n    A = 4, // "
                  "four\n    B = 4,\n    C = A,\n};\n");
    ASSERT_EQ(enums.size(), 1U);
    EXPECT_EQ(enums.front().namesByNumber.at(4).size(), 2U);
    EXPECT_EQ(enums.front().unreadValues, std::vector<std::string>{"C"});
}

} // namespace

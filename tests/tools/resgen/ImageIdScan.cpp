/*
 * Finds image ids by pattern matching rather than parsing. ScanImageIdUses walks the folders and
 * hands each file's text to FindImageIdUses, which first blanks comments and literals and then
 * runs two regular expressions over the result. Blanking keeps the length and the line breaks, so
 * a match position in the blanked copy gives the right line of the source.
 */
#include "ImageIdScan.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace {

// The source with comments and the contents of string and character literals replaced by
// spaces, line breaks kept, so that line numbers and positions stay.
std::string BlankCommentsAndStrings(std::string_view source)
{
    std::string out(source);
    enum class EState
    {
        Code,
        LineComment,
        BlockComment,
        String,
        Character,
    } state = EState::Code;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = source[i];
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        switch (state) {
        case EState::Code:
            if (c == '/' && next == '/') {
                state = EState::LineComment;
                out[i] = ' ';
            } else if (c == '/' && next == '*') {
                state = EState::BlockComment;
                out[i] = ' ';
                out[++i] = ' ';
            } else if (c == '"') {
                state = EState::String;
            } else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(source[i - 1])))) {
                state = EState::Character; // a quote after a digit separates digits (1'000)
            }
            break;
        case EState::LineComment:
            if (c == '\n') {
                state = EState::Code;
            } else {
                out[i] = ' ';
            }
            break;
        case EState::BlockComment:
            if (c == '*' && next == '/') {
                out[i] = ' ';
                out[++i] = ' ';
                state = EState::Code;
            } else if (c != '\n') {
                out[i] = ' ';
            }
            break;
        case EState::String:
        case EState::Character:
            if (c == '\\') {
                out[i] = ' ';
                // The escaped character goes with its backslash, so in '\'' the middle quote does
                // not end the literal. An escaped line break stays, or later line numbers would be
                // too low.
                if (i + 1 < out.size() && out[i + 1] != '\n') {
                    out[++i] = ' ';
                }
            } else if ((state == EState::String && c == '"') || (state == EState::Character && c == '\'')) {
                state = EState::Code;
            } else if (c != '\n') {
                out[i] = ' ';
            }
            break;
        }
    }
    return out;
}

// std::stol stops at the first character it cannot read, so 1'000 would give 1 if the separators
// stayed. The prefix picks the base: 0x2B gives 43.
long ParseNumber(const std::string& text)
{
    std::string digits;
    for (const char c : text) {
        if (c != '\'') {
            digits.push_back(c);
        }
    }
    return std::stol(digits, nullptr, digits.starts_with("0x") || digits.starts_with("0X") ? 16 : 10);
}

int LineOf(const std::string& text, std::size_t position)
{
    return 1 + static_cast<int>(
                   std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(position), '\n'));
}

} // namespace

std::vector<SImageIdUse> FindImageIdUses(std::string_view source, const std::string& file)
{
    // The capture leaves out the suffix: 181u is captured as 181. Both patterns demand a delimiter
    // after it, so GetImage(2 + n) is not taken for id 2.
    static const std::string number = R"((0[xX][0-9a-fA-F']+|[0-9][0-9']*)[uUlL]*)";
    static const std::regex call(R"(\bGetImage\s*\(\s*)" + number + R"(\s*[,)])");
    // The name takes group 1 here, which moves the number to group 2.
    static const std::regex named(R"(\b((?:IMG_[A-Z0-9_]+)|(?:kImage[A-Za-z0-9_]*))\s*(?:=|\{|\()\s*)" +
                                  number + R"(\s*[,;})])");
    const std::string code = BlankCommentsAndStrings(source);
    std::vector<SImageIdUse> uses;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), call); it != std::sregex_iterator(); ++it) {
        uses.push_back(
            {file, LineOf(code, static_cast<std::size_t>(it->position())), ParseNumber((*it)[1]), it->str()});
    }
    // Named ids are appended after all the calls, so the combined result is not in source order.
    for (auto it = std::sregex_iterator(code.begin(), code.end(), named); it != std::sregex_iterator();
         ++it) {
        uses.push_back(
            {file, LineOf(code, static_cast<std::size_t>(it->position())), ParseNumber((*it)[2]), it->str()});
    }
    return uses;
}

std::vector<SImageIdUse> ScanImageIdUses(const std::vector<std::filesystem::path>& folders, int* filesScanned)
{
    std::vector<SImageIdUse> uses;
    int files = 0;
    for (const auto& folder : folders) {
        std::error_code failure;
        if (!std::filesystem::is_directory(folder, failure)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, failure)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
                continue;
            }
            std::ifstream stream(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << stream.rdbuf();
            // Counted even when the file yields no id, so a caller can tell an empty result from a
            // scan that read nothing.
            ++files;
            // The text passed in is a temporary that need not outlive this call, because each use
            // owns its strings.
            for (auto& use : FindImageIdUses(text.str(), entry.path().string())) {
                uses.push_back(std::move(use));
            }
        }
    }
    if (filesScanned != nullptr) {
        *filesScanned = files;
    }
    return uses;
}

/*
 * Turns script text into checked command lines before any of them is run. A line that is neither
 * blank nor a "#" comment is split into a name and a rest; the name picks a table row, whose
 * argument shape decides how the rest is read, and expect lines go on to a second table. The
 * helpers explain a failure in reason, which the top function turns into an error with the line
 * number. The first bad line ends the parse, and the lines before it stay in the output vector.
 */
#include "app/ScriptParser.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace {

enum class EArguments
{
    None,
    Numbers, // count numbers
    Text,    // the rest of the line, not empty
    Word,    // one of the allowed words
    Ids,     // a control's id, or the ids from an ancestor down to it: "11/2"
    Expect,
};

// The argument shape decides which of the last two fields is read; rows of other shapes hold 0 and
// null there.
struct CCommandForm
{
    const char* name;
    EScriptCommand command;
    EArguments arguments;
    int count;           // for Numbers
    const char* allowed; // for Word: the words, separated by spaces
};

constexpr CCommandForm kCommands[] = {
    {"press", EScriptCommand::Press, EArguments::Numbers, 2, nullptr},
    {"move", EScriptCommand::Move, EArguments::Numbers, 2, nullptr},
    {"release", EScriptCommand::Release, EArguments::Numbers, 2, nullptr},
    {"tap", EScriptCommand::Tap, EArguments::Numbers, 2, nullptr},
    {"type", EScriptCommand::Type, EArguments::Text, 0, nullptr},
    {"advance", EScriptCommand::Advance, EArguments::Numbers, 1, nullptr},
    {"wait", EScriptCommand::Wait, EArguments::Numbers, 1, nullptr},
    {"screenshot", EScriptCommand::Screenshot, EArguments::Text, 0, nullptr},
    {"done", EScriptCommand::Done, EArguments::None, 0, nullptr},
    {"close", EScriptCommand::Close, EArguments::None, 0, nullptr},
    {"answer", EScriptCommand::Answer, EArguments::Word, 0, "1 2 cancel timeout"},
    {"background", EScriptCommand::Background, EArguments::None, 0, nullptr},
    {"busy", EScriptCommand::Busy, EArguments::Word, 0, "start stop"},
    {"touch", EScriptCommand::Touch, EArguments::Text, 0, nullptr},
    {"wait-file", EScriptCommand::WaitFile, EArguments::Text, 0, nullptr},
    {"expect", EScriptCommand::Expect, EArguments::Expect, 0, nullptr},
    {"continue", EScriptCommand::Continue, EArguments::Numbers, 1, nullptr},
    {"settle", EScriptCommand::Settle, EArguments::None, 0, nullptr},
    {"tap-text", EScriptCommand::TapText, EArguments::Text, 0, nullptr},
    {"tap-id", EScriptCommand::TapId, EArguments::Ids, 0, nullptr},
    {"dump", EScriptCommand::Dump, EArguments::Text, 0, nullptr},
};

// What an expect line checks: how many numbers follow, or whether free words follow.
struct CExpectForm
{
    const char* what;
    int numbers;    // leading numbers required
    int minWords;   // words required after what (numbers count as words)
    bool textAfter; // the rest of the line after the numbers is a text (may be empty)
};

// The number count may be lower than the word count: "pixel" needs three words but only two
// numbers, as its third word is a hexadecimal colour that ParseExpect reads itself.
constexpr CExpectForm kExpectations[] = {
    {"window", 4, 4, false},      {"setting", 0, 1, true}, {"foreground", 0, 0, false},
    {"overlay", 0, 1, false},     {"busy", 1, 1, false},   {"command-line", 0, 0, true},
    {"pixel", 2, 3, false},       {"box", 0, 1, true},     {"history", 1, 1, false},
    {"start-screen", 0, 0, true}, {"screen", 0, 1, false}, {"notice", 0, 1, true},
};

std::string Trim(const std::string& text)
{
    // The carriage return counts as blank because the script is read in binary mode: a line ending
    // in CR LF still has its CR here, and it would otherwise become part of the last word.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream stream(text);
    std::string word;
    while (stream >> word) {
        words.push_back(word);
    }
    return words;
}

bool ReadNumber(const std::string& word, int& value)
{
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // The whole word must be used up: "12" and "-5" pass, "12x" stops early and fails, "+5" fails
    // because from_chars takes no plus sign, and a value too large for int comes back as an error.
    return result.ec == std::errc() && result.ptr == end;
}

bool ReadNumbers(const std::vector<std::string>& words, int count, std::vector<int>& numbers)
{
    // Only a shortage fails here, since expect lines may carry further words after their numbers;
    // a command that needs an exact count compares it before calling.
    if (static_cast<int>(words.size()) < count) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        int value = 0;
        if (!ReadNumber(words[i], value)) {
            return false;
        }
        numbers.push_back(value);
    }
    return true;
}

// "11/2": the ids from the first to the last.
bool ReadIdPath(const std::string& word, std::vector<int>& ids)
{
    std::istringstream stream(word);
    std::string part;
    while (std::getline(stream, part, '/')) {
        int id = 0;
        if (!ReadNumber(part, id)) {
            return false;
        }
        ids.push_back(id);
    }
    // getline gives no empty part after a final slash, so "11/" would pass as 11 without this
    // test. An empty part elsewhere, as in "/2" or "11//2", has already failed in ReadNumber.
    return !ids.empty() && word.back() != '/';
}

bool IsAllowedWord(const char* allowed, const std::string& word)
{
    const std::vector<std::string> words = SplitWords(allowed);
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The text after the first count words of rest, trimmed.
std::string TextAfterWords(const std::string& rest, int count)
{
    std::string text = Trim(rest);
    for (int i = 0; i < count; ++i) {
        const auto space = text.find_first_of(" \t");
        // Each round drops one word and the blanks behind it and leaves the spacing further on
        // alone: "setting Key a  b" with a count of 2 gives "a  b". When the words run out the
        // result is empty.
        text = space == std::string::npos ? std::string() : Trim(text.substr(space));
    }
    return text;
}

bool ParseExpect(const std::string& rest, CScriptLine& line, std::string& reason)
{
    const std::vector<std::string> words = SplitWords(rest);
    if (words.empty()) {
        reason = "expect needs what to check";
        return false;
    }
    const auto form = std::find_if(std::begin(kExpectations), std::end(kExpectations),
                                   [&](const CExpectForm& candidate) { return words[0] == candidate.what; });
    if (form == std::end(kExpectations)) {
        reason = "unknown expectation " + words[0];
        return false;
    }
    line.what = words[0];
    // The numbers stay in words too, so "window 0 0 240 320" fills both words and numbers with
    // four entries.
    line.words.assign(words.begin() + 1, words.end());
    if (static_cast<int>(line.words.size()) < form->minWords) {
        reason = "expect " + line.what + " needs more words";
        return false;
    }
    if (!ReadNumbers(line.words, form->numbers, line.numbers)) {
        reason = "expect " + line.what + " needs numbers";
        return false;
    }
    if (form->textAfter) {
        // The words a text expectation names first (a key) stay words; the text is the rest.
        line.text = TextAfterWords(rest, 1 + (line.what == "setting" ? 1 : 0));
    }
    if (line.what == "overlay" && line.words[0] != "yes" && line.words[0] != "no") {
        reason = "expect overlay takes yes or no";
        return false;
    }
    if (line.what == "pixel") {
        unsigned colour = 0;
        // Index 2 exists because the table asks for at least three words after "pixel".
        const std::string& hex = line.words[2];
        const auto result = std::from_chars(hex.data(), hex.data() + hex.size(), colour, 16);
        // The length test refuses short forms such as "FFF", which would parse as a number.
        // "FF8000" passes and is stored as 16744448, the third number after the two coordinates.
        if (hex.size() != 6 || result.ec != std::errc() || result.ptr != hex.data() + hex.size()) {
            reason = "expect pixel needs a colour RRGGBB";
            return false;
        }
        line.numbers.push_back(static_cast<int>(colour));
    }
    return true;
}

bool ParseArguments(const CCommandForm& form, const std::string& rest, CScriptLine& line, std::string& reason)
{
    const std::vector<std::string> words = SplitWords(rest);
    switch (form.arguments) {
    case EArguments::None:
        if (!words.empty()) {
            reason = std::string(form.name) + " takes nothing";
            return false;
        }
        return true;
    case EArguments::Numbers:
        if (static_cast<int>(words.size()) != form.count || !ReadNumbers(words, form.count, line.numbers)) {
            reason = std::string(form.name) + " needs " + std::to_string(form.count) + " numbers";
            return false;
        }
        // The commands with one number are advance, wait and continue, so a negative value is
        // refused for these, while the pen commands with two numbers may take negative
        // coordinates.
        if (form.count == 1 && line.numbers[0] < 0) {
            reason = std::string(form.name) + " needs a time of 0 or more";
            return false;
        }
        return true;
    case EArguments::Text:
        line.text = Trim(rest);
        if (line.text.empty()) {
            reason = std::string(form.name) + " needs a text";
            return false;
        }
        return true;
    case EArguments::Word:
        if (words.size() != 1 || !IsAllowedWord(form.allowed, words[0])) {
            reason = std::string(form.name) + " takes one of: " + form.allowed;
            return false;
        }
        line.text = words[0];
        return true;
    case EArguments::Ids:
        if (words.size() != 1 || !ReadIdPath(words[0], line.numbers)) {
            reason = std::string(form.name) + " needs an id, or ids joined by \"/\"";
            return false;
        }
        // The path is kept as written beside its parsed ids, so "11/2" gives the text "11/2" and
        // the numbers 11 and 2.
        line.text = words[0];
        return true;
    case EArguments::Expect:
        return ParseExpect(rest, line, reason);
    }
    return false;
}

} // namespace

bool ParseScript(const std::string& text, std::vector<CScriptLine>& lines, std::string& error)
{
    std::istringstream stream(text);
    std::string raw;
    int number = 0;
    while (std::getline(stream, raw)) {
        // Blank and comment lines are counted as well, so the number matches the line in the
        // script file.
        ++number;
        const std::string trimmed = Trim(raw);
        if (trimmed.empty() || trimmed[0] == '#') {
            continue;
        }
        const auto space = trimmed.find_first_of(" \t");
        // Without a blank in the line, space is npos and substr takes the whole line as the name.
        const std::string name = trimmed.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : trimmed.substr(space + 1);
        const auto form = std::find_if(std::begin(kCommands), std::end(kCommands),
                                       [&](const CCommandForm& candidate) { return name == candidate.name; });
        std::string reason;
        CScriptLine line;
        line.number = number;
        line.source = trimmed;
        if (form == std::end(kCommands)) {
            reason = "unknown command " + name;
        } else {
            line.command = form->command;
            // The result can be ignored because each failing case also fills reason, which is
            // tested below for unknown commands too. A new failing case must do the same, or its
            // line would be accepted.
            ParseArguments(*form, rest, line, reason);
        }
        if (!reason.empty()) {
            error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
        if (line.command == EScriptCommand::Type) {
            // Typed text may be a password: a report of the line never shows it.
            line.source = "type (" + std::to_string(line.text.size()) + " bytes)";
        }
        lines.push_back(std::move(line));
    }
    return true;
}

// Texts of request lines and admin forms: percent-decoding, "name=value&..." forms, and the
// phone's Korean code page (CP949), in which some clients encode query values.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace devservice {

// "%XX" decoded (a "%" not followed by two hex digits stays); with plusIsSpace, "+" is a blank.
std::string DecodePercent(std::string_view text, bool plusIsSpace);
// "a=1&b=2" into names and decoded values ("+" a blank); a name given twice keeps the last.
std::map<std::string, std::string> ParseForm(std::string_view text);
// The "/"-separated segments of a path (no leading "/"), each percent-decoded.
std::vector<std::string> SplitPath(std::string_view path);

bool IsValidUtf8(std::string_view text);
// CP949 text as UTF-8; empty when it does not convert.
std::string Cp949ToUtf8(std::string_view text);
// UTF-8 text as CP949; characters CP949 lacks become "?".
std::string Utf8ToCp949(std::string_view text);
// A query value as text: decoded, then read as UTF-8 or, when it is not UTF-8, as CP949.
std::string DecodeQueryText(std::string_view value);

} // namespace devservice

// Text written into the JSON files the script runner makes (the screen dumps).
#pragma once

#include <string>
#include <string_view>

// Appends the text as a JSON string, quotes included: UTF-8 (an unpaired surrogate becomes
// U+FFFD), with the quote, the backslash and every control character below U+0020 escaped.
void AppendJsonString(std::string& out, std::u16string_view text);

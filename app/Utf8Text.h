// UTF-8 texts of the desktop side (command-line arguments, script lines, messages on the
// standard error) to and from the program's UTF-16 texts.
#pragma once

#include <string>

std::u16string WidenUtf8(const std::string& text);
std::string NarrowUtf8(const std::u16string& text);

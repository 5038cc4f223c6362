#include "service/http/DebugOutput.h"

#include <cstdio>

// Until the platform's debugger output is in place the lines go to standard error as UTF-8.
void WriteServiceDebugLine(const std::u16string& line)
{
    std::string out;
    for (char16_t unit : line) {
        if (unit < 0x80) {
            out.push_back(static_cast<char>(unit));
        } else if (unit < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (unit >> 6)));
            out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (unit >> 12)));
            out.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        }
    }
    std::fputs(out.c_str(), stderr);
}

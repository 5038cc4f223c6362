/*
 * Converts UTF-16 text to UTF-8 and appends it as a quoted JSON string, escaping it byte by byte.
 */
#include "app/JsonText.h"

#include "platform/Utf8.h"

#include <cstdio>

void AppendJsonString(std::string& out, std::u16string_view text)
{
    out += '"';
    // Bytes of a multi-byte UTF-8 character are all 0x80 or above, so none can be mistaken for a
    // quote, backslash or control character.
    for (const char character : platform::utf8::FromWideLossy(text)) {
        switch (character) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Without the cast, a signed char would make those bytes negative and send them into
            // this branch.
            if (static_cast<unsigned char>(character) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(character));
                out += escaped;
            } else {
                out += character;
            }
        }
    }
    out += '"';
}

// How test failures show the platform's values: wide text as UTF-8.
#pragma once

#include "platform/CString.h"
#include "platform/Utf8.h"

#include <ostream>
#include <string>

inline std::string ToUtf8(const std::u16string& text)
{
    return platform::utf8::FromWideLossy(text);
}

inline void PrintTo(const CString& text, std::ostream* out)
{
    *out << '"' << ToUtf8(text.Str()) << '"';
}

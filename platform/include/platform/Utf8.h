// The one pair of conversions between the platform's wide text (UTF-16) and UTF-8: the host's
// file names, the desktop's command lines, script lines and messages, and the tests' texts.
#pragma once

#include "platform/Types.h"

#include <string>
#include <string_view>

namespace platform::utf8 {

// Strict conversions: false on an unpaired surrogate or a malformed byte sequence.
bool FromWide(std::u16string_view text, std::string& out);
bool ToWide(std::string_view text, std::u16string& out);
// Lossy: malformed parts become U+FFFD.
std::string FromWideLossy(std::u16string_view text);
std::u16string ToWideLossy(std::string_view text);

} // namespace platform::utf8

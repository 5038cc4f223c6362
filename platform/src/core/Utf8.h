// Conversions between the platform's wide text and the host's UTF-8 names.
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

} // namespace platform::utf8

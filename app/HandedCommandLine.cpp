/*
 * Sorts a block received from another program into a deep link or a notification line and extracts
 * its text. The first UTF-16 unit decides: a tilde makes it a deep link, and everything else is
 * converted from the ANSI code page. Both ways end in the same cut at the first zero.
 */
#include "app/HandedCommandLine.h"

#include "platform/CodePage.h"

#include <cstring>
#include <memory>

namespace {

// The UTF-16 units in the block, without assuming that the block is aligned for them.
std::u16string ReadWideUnits(const COPYDATASTRUCT& copy)
{
    // The division drops an odd last byte: 7 bytes give 3 units.
    std::u16string units(copy.cbData / sizeof(char16_t), u'\0');
    std::memcpy(units.data(), copy.lpData, units.size() * sizeof(char16_t));
    return units;
}

CString UpToFirstZero(const std::u16string& text)
{
    const std::size_t end = text.find(u'\0');
    return CString(end == std::u16string::npos ? text : text.substr(0, end));
}

CString ConvertAnsiBlock(const COPYDATASTRUCT& copy)
{
    const int byteCount = static_cast<int>(copy.cbData);
    std::u16string wide(static_cast<std::size_t>(byteCount) + 1, u'\0');
    const int converted = MultiByteToWideChar(CP_ACP, 0, static_cast<const char*>(copy.lpData), byteCount,
                                              wide.data(), byteCount + 1);
    // A failed conversion returns 0 and so ends as an empty text.
    wide.resize(converted > 0 ? static_cast<std::size_t>(converted) : 0);
    return UpToFirstZero(wide);
}

} // namespace

CHandedCommandLine ReadHandedCommandLine(const COPYDATASTRUCT* copy)
{
    CHandedCommandLine handed;
    if (!copy || !copy->lpData || copy->cbData == 0) {
        return handed;
    }
    const std::u16string units = ReadWideUnits(*copy);
    // The tilde must fill a whole 16-bit unit, so ANSI text starting with "~a" does not count as a
    // deep link. A one-byte block has no unit at all and is read as a notification.
    if (!units.empty() && units[0] == u'~') {
        handed.kind = EHandedLineKind::DeepLink;
        handed.line = UpToFirstZero(units);
        return handed;
    }
    handed.kind = EHandedLineKind::Notification;
    const CString converted = ConvertAnsiBlock(*copy);
    // The prefix is counted in converted characters, not bytes. A text of 16 or fewer keeps the
    // Notification kind with an empty line; one of 20 leaves 4.
    if (converted.GetLength() > kNotificationPrefixLength) {
        handed.line = converted.Mid(kNotificationPrefixLength);
    }
    return handed;
}

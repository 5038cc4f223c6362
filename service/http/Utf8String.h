// CUtf8String: a UTF-8 text with a wide copy made on first request (request bodies, SQL text).
#pragma once

#include "platform/Types.h"

#include <optional>
#include <string>

class CUtf8String
{
public:
    CUtf8String() = default;
    virtual ~CUtf8String() = default;

    // Null changes nothing; otherwise both texts are replaced by the UTF-8 form.
    void SetWide(const WCHAR* text);
    // Null changes nothing; an empty text leaves no text.
    void SetUtf8(const char* text);
    // The wide form, made on first use; null without a text.
    const WCHAR* GetWide();
    // The UTF-8 bytes with their terminating zero, or null.
    const char* GetUtf8() const { return m_utf8 ? m_utf8->c_str() : nullptr; }
    int GetUtf8Length() const { return m_utf8 ? static_cast<int>(m_utf8->size()) : 0; }
    void Free();

private:
    std::optional<std::string> m_utf8;
    std::optional<std::u16string> m_wide;
};

/*
 * Keeps the UTF-8 text as the source and derives the wide one from it on demand. Both setters drop
 * the cached wide copy through Free, or GetWide would go on returning the previous text.
 */
#include "service/http/Utf8String.h"

#include "platform/Utf8.h"

void CUtf8String::SetWide(const WCHAR* text)
{
    if (text == nullptr) {
        return;
    }
    Free();
    m_utf8 = platform::utf8::FromWideLossy(text);
}

void CUtf8String::SetUtf8(const char* text)
{
    if (text == nullptr) {
        return;
    }
    Free();
    if (*text != '\0') {
        m_utf8 = std::string(text);
    }
}

const WCHAR* CUtf8String::GetWide()
{
    if (!m_utf8) {
        return nullptr;
    }
    if (!m_wide) {
        m_wide = platform::utf8::ToWideLossy(*m_utf8);
    }
    return m_wide->c_str();
}

void CUtf8String::Free()
{
    m_utf8.reset();
    m_wide.reset();
}

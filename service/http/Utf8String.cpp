#include "service/http/Utf8String.h"

#include "platform/CodePage.h"
#include "platform/DebugOutput.h"
#include "platform/Error.h"
#include "platform/WideFormat.h"

#include <cstring>

void CUtf8String::SetWide(const WCHAR* text)
{
    if (text == nullptr) {
        return;
    }
    Free();
    int needed = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes;
    if (needed > 0) {
        bytes.assign(static_cast<std::size_t>(needed), '\0');
        needed = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), needed, nullptr, nullptr);
    }
    if (needed <= 0) {
        OutputDebugStringW(
            FormatWide(u"WideCharToMultiByte Error(%d): %d\n", 28, static_cast<int>(GetLastError())).c_str());
        return;
    }
    bytes.resize(std::strlen(bytes.c_str()));
    m_utf8 = std::move(bytes);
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
        int needed = MultiByteToWideChar(CP_UTF8, 0, m_utf8->c_str(), -1, nullptr, 0);
        std::u16string wide(needed > 0 ? static_cast<std::size_t>(needed) : 1, u'\0');
        if (needed > 0) {
            MultiByteToWideChar(CP_UTF8, 0, m_utf8->c_str(), -1, wide.data(), needed);
        }
        wide.resize(std::char_traits<char16_t>::length(wide.c_str()));
        m_wide = std::move(wide);
    }
    return m_wide->c_str();
}

void CUtf8String::Free()
{
    m_utf8.reset();
    m_wide.reset();
}

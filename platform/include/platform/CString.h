// CString: the program's wide string value, UTF-16 text with the interface of the ATL/WTL
// string class. Indices and lengths count UTF-16 units. Construction from 8-bit text converts
// from the ANSI code page. Format and AppendFormat follow the platform's format rules
// (WideFormat.h): %s is a wide string, %S a narrow one.
#pragma once

#include "platform/Types.h"

#include <compare>
#include <cstdarg>
#include <string>

class CString
{
public:
    CString() = default;
    CString(const WCHAR* text);
    CString(const WCHAR* text, int length);
    CString(WCHAR character, int repeat = 1);
    CString(const char* ansiText);
    CString(const std::u16string& text) : m_text(text) {}
    CString(std::u16string&& text) : m_text(std::move(text)) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    const WCHAR* GetString() const { return m_text.c_str(); }
    operator const WCHAR*() const { return m_text.c_str(); }
    const std::u16string& Str() const { return m_text; }

    WCHAR GetAt(int index) const;
    void SetAt(int index, WCHAR character);
    WCHAR operator[](int index) const { return GetAt(index); }

    CString& operator=(const WCHAR* text);
    CString& operator=(WCHAR character);
    CString& operator=(const char* ansiText);
    CString& operator+=(const CString& text);
    CString& operator+=(const WCHAR* text);
    CString& operator+=(WCHAR character);
    CString& Append(const WCHAR* text, int length);
    CString& AppendChar(WCHAR character) { return *this += character; }

    int Compare(const WCHAR* text) const;
    int CompareNoCase(const WCHAR* text) const;

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const WCHAR* characters) const;
    CString SpanExcluding(const WCHAR* characters) const;
    CString Tokenize(const WCHAR* delimiters, int& start) const;

    int Find(WCHAR character, int start = 0) const;
    int Find(const WCHAR* part, int start = 0) const;
    int ReverseFind(WCHAR character) const;
    int FindOneOf(const WCHAR* characters) const;

    int Replace(WCHAR from, WCHAR to);
    int Replace(const WCHAR* from, const WCHAR* to);
    int Remove(WCHAR character);
    int Insert(int index, WCHAR character);
    int Insert(int index, const WCHAR* text);
    int Delete(int index, int count = 1);
    void Truncate(int length);

    CString& Trim();
    CString& Trim(WCHAR character);
    CString& Trim(const WCHAR* characters);
    CString& TrimLeft();
    CString& TrimLeft(WCHAR character);
    CString& TrimLeft(const WCHAR* characters);
    CString& TrimRight();
    CString& TrimRight(WCHAR character);
    CString& TrimRight(const WCHAR* characters);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    void Format(const WCHAR* format, ...);
    void FormatV(const WCHAR* format, va_list args);
    void AppendFormat(const WCHAR* format, ...);
    void AppendFormatV(const WCHAR* format, va_list args);

    // Direct access to the characters: GetBuffer gives room for at least minLength characters
    // and a terminating zero; ReleaseBuffer ends the text at newLength, or at the first zero
    // when newLength is -1.
    WCHAR* GetBuffer(int minLength = 0);
    WCHAR* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    void ReleaseBufferSetLength(int newLength) { ReleaseBuffer(newLength); }

    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const WCHAR* b);
    friend CString operator+(const WCHAR* a, const CString& b);
    friend CString operator+(const CString& a, WCHAR b);
    friend CString operator+(WCHAR a, const CString& b);

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const WCHAR* b) { return b != nullptr && a.m_text == b; }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b)
    {
        return a.m_text <=> b.m_text;
    }
    friend std::strong_ordering operator<=>(const CString& a, const WCHAR* b)
    {
        return a.m_text <=> std::u16string_view(b != nullptr ? b : u"");
    }

private:
    std::u16string m_text;
};

// Hash and comparison for CString keys of the ATL maps.
struct CStringElementTraits
{
    static std::size_t Hash(const CString& key);
    static bool CompareElements(const CString& a, const CString& b) { return a == b; }
};

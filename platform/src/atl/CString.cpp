/*
 * Implements a UTF-16 string class whose whole state is one standard string, m_text, with lengths
 * and positions given as int. Narrow text is converted on the way in, and formatted text comes
 * from FormatWideV. Null pointers mostly count as empty text, and positions outside the string are
 * clamped or answered with an empty result, 0 or -1. The extracting methods build on Mid, and the
 * character-set methods share Contains. Code that writes into the string directly must call
 * GetBuffer or GetBufferSetLength first and ReleaseBuffer afterwards, so that the length matches
 * what was written.
 */
#include "platform/CString.h"

#include "platform/CodePage.h"
#include "platform/WideFormat.h"
#include "platform/WideString.h"

#include <algorithm>
#include <cstring>

namespace {

// Converts in two passes: the first call, without a buffer, asks for the size and the second fills
// a string of that size. Null, empty or unconvertible text gives an empty string.
std::u16string FromAnsi(const char* text)
{
    if (text == nullptr || *text == 0) {
        return {};
    }
    const int length = static_cast<int>(std::strlen(text));
    // The length is passed without the terminating zero, so none is counted or stored as a
    // character of the result.
    const int needed = MultiByteToWideChar(CP_ACP, 0, text, length, nullptr, 0);
    std::u16string wide(static_cast<std::size_t>(std::max(needed, 0)), u'\0');
    if (needed > 0) {
        MultiByteToWideChar(CP_ACP, 0, text, length, wide.data(), needed);
    }
    return wide;
}

// Whether the character is in the set; a null set holds nothing. Zero is ruled out first because
// wcschr would find the set's own terminator and so report a zero inside the text as a member.
bool Contains(const WCHAR* characters, WCHAR character)
{
    return characters != nullptr && character != 0 && wcschr(characters, character) != nullptr;
}

} // namespace

CString::CString(const WCHAR* text)
{
    if (text != nullptr) {
        m_text = text;
    }
}

// Copies exactly length characters, zeros included, so the caller must have that many readable; no
// terminator is looked for.
CString::CString(const WCHAR* text, int length)
{
    if (text != nullptr && length > 0) {
        m_text.assign(text, static_cast<std::size_t>(length));
    }
}

CString::CString(WCHAR character, int repeat)
{
    if (repeat > 0) {
        m_text.assign(static_cast<std::size_t>(repeat), character);
    }
}

CString::CString(const char* ansiText) : m_text(FromAnsi(ansiText))
{
}

// An index out of range gives 0, which a caller cannot tell from a zero stored in the text.
WCHAR CString::GetAt(int index) const
{
    return index >= 0 && index < GetLength() ? m_text[static_cast<std::size_t>(index)] : WCHAR(0);
}

void CString::SetAt(int index, WCHAR character)
{
    if (index >= 0 && index < GetLength()) {
        m_text[static_cast<std::size_t>(index)] = character;
    }
}

CString& CString::operator=(const WCHAR* text)
{
    if (text == nullptr) {
        m_text.clear();
    } else {
        m_text = text;
    }
    return *this;
}

CString& CString::operator=(WCHAR character)
{
    m_text.assign(1, character);
    return *this;
}

CString& CString::operator=(const char* ansiText)
{
    m_text = FromAnsi(ansiText);
    return *this;
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(const WCHAR* text)
{
    if (text != nullptr) {
        m_text += text;
    }
    return *this;
}

CString& CString::operator+=(WCHAR character)
{
    m_text.push_back(character);
    return *this;
}

CString& CString::Append(const WCHAR* text, int length)
{
    if (text != nullptr && length > 0) {
        m_text.append(text, static_cast<std::size_t>(length));
    }
    return *this;
}

// Compares as zero-terminated text, so anything after a zero inside the string is not looked at.
// Null compares as the empty string.
int CString::Compare(const WCHAR* text) const
{
    return wcscmp(m_text.c_str(), text != nullptr ? text : u"");
}

int CString::CompareNoCase(const WCHAR* text) const
{
    return _wcsicmp(m_text.c_str(), text != nullptr ? text : u"");
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

// A negative first becomes 0 without shortening count: on "ABCDE", Mid(-2, 3) gives "ABC" and
// Mid(3, 9) gives "DE".
CString CString::Mid(int first, int count) const
{
    first = std::max(first, 0);
    count = std::max(count, 0);
    if (first >= GetLength()) {
        return CString();
    }
    // Limiting count by subtraction avoids first + count, which could overflow when the caller
    // passes a very large count.
    count = std::min(count, GetLength() - first);
    return CString(m_text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    // Clamping at both ends keeps the start position between 0 and the length. For "ABCDE" and a
    // count of 9 it starts at 0 and takes the whole text.
    count = std::clamp(count, 0, GetLength());
    return Mid(GetLength() - count, count);
}

// The longest leading part made up of characters from the set; empty when the first character is
// not in it or the set is null.
CString CString::SpanIncluding(const WCHAR* characters) const
{
    int length = 0;
    while (length < GetLength() && Contains(characters, m_text[static_cast<std::size_t>(length)])) {
        ++length;
    }
    return Left(length);
}

CString CString::SpanExcluding(const WCHAR* characters) const
{
    int length = 0;
    while (length < GetLength() && !Contains(characters, m_text[static_cast<std::size_t>(length)])) {
        ++length;
    }
    return Left(length);
}

// Returns the next token and moves start past it, so the caller passes the same variable again
// until it turns -1. Runs of delimiters give no empty tokens: on ",a,,b" from 0 the calls give "a"
// (start 3), "b" (start 6), then an empty string with start -1.
CString CString::Tokenize(const WCHAR* delimiters, int& start) const
{
    if (start < 0) {
        return CString();
    }
    int first = start;
    while (first < GetLength() && Contains(delimiters, m_text[static_cast<std::size_t>(first)])) {
        ++first;
    }
    if (first >= GetLength()) {
        start = -1;
        return CString();
    }
    int last = first;
    while (last < GetLength() && !Contains(delimiters, m_text[static_cast<std::size_t>(last)])) {
        ++last;
    }
    // Steps over the delimiter that ended the token. After a token at the end of the text, start
    // is one past the length, and the next call's bounds check turns that into -1.
    start = last + 1;
    return Mid(first, last - first);
}

int CString::Find(WCHAR character, int start) const
{
    if (start < 0 || start >= GetLength()) {
        return -1;
    }
    std::size_t found = m_text.find(character, static_cast<std::size_t>(start));
    return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

int CString::Find(const WCHAR* part, int start) const
{
    // Unlike the single-character search, a start equal to the length is accepted, so an empty
    // part is found at the very end.
    if (part == nullptr || start < 0 || start > GetLength()) {
        return -1;
    }
    std::size_t found = m_text.find(part, static_cast<std::size_t>(start));
    return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

int CString::ReverseFind(WCHAR character) const
{
    std::size_t found = m_text.rfind(character);
    return found == std::u16string::npos ? -1 : static_cast<int>(found);
}

int CString::FindOneOf(const WCHAR* characters) const
{
    for (int i = 0; i < GetLength(); ++i) {
        if (Contains(characters, m_text[static_cast<std::size_t>(i)])) {
            return i;
        }
    }
    return -1;
}

int CString::Replace(WCHAR from, WCHAR to)
{
    int count = 0;
    for (auto& character : m_text) {
        if (character == from) {
            character = to;
            ++count;
        }
    }
    return count;
}

// Builds the new text aside in one pass from left to right and returns the number of replacements.
// Inserted text is not searched again, so replacing "a" with "aa" ends; matches do not overlap, so
// "aa" to "b" turns "aaa" into "ba". A null replacement deletes the matches.
int CString::Replace(const WCHAR* from, const WCHAR* to)
{
    // An empty pattern would match at every position without moving forward, and the loop below
    // would not end.
    if (from == nullptr || *from == 0) {
        return 0;
    }
    const std::u16string_view pattern(from);
    const std::u16string_view replacement(to != nullptr ? to : u"");
    std::u16string result;
    int count = 0;
    std::size_t position = 0;
    for (;;) {
        std::size_t found = m_text.find(pattern, position);
        if (found == std::u16string::npos) {
            break;
        }
        result.append(m_text, position, found - position);
        result += replacement;
        position = found + pattern.size();
        ++count;
    }
    // m_text stays untouched until this swap, so both arguments may point into this string's own
    // text. Without a match nothing is copied.
    if (count > 0) {
        result.append(m_text, position, std::u16string::npos);
        m_text.swap(result);
    }
    return count;
}

int CString::Remove(WCHAR character)
{
    const std::size_t before = m_text.size();
    std::erase(m_text, character);
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, WCHAR character)
{
    // An index outside the text is moved to the nearest end, so a negative one inserts at the
    // front and a large one appends.
    index = std::clamp(index, 0, GetLength());
    m_text.insert(static_cast<std::size_t>(index), 1, character);
    return GetLength();
}

int CString::Insert(int index, const WCHAR* text)
{
    index = std::clamp(index, 0, GetLength());
    if (text != nullptr) {
        m_text.insert(static_cast<std::size_t>(index), text);
    }
    return GetLength();
}

// Returns the new length. A count reaching past the end removes just what is there, and a negative
// index becomes 0 without reducing count.
int CString::Delete(int index, int count)
{
    index = std::max(index, 0);
    if (count > 0 && index < GetLength()) {
        m_text.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    }
    return GetLength();
}

void CString::Truncate(int length)
{
    if (length >= 0 && length < GetLength()) {
        m_text.resize(static_cast<std::size_t>(length));
    }
}

CString& CString::Trim()
{
    // The right end goes first, so the erase at the front has fewer characters left to move.
    return TrimRight().TrimLeft();
}

CString& CString::Trim(WCHAR character)
{
    return TrimRight(character).TrimLeft(character);
}

CString& CString::Trim(const WCHAR* characters)
{
    return TrimRight(characters).TrimLeft(characters);
}

CString& CString::TrimLeft()
{
    // Finds the end of the run first and erases once, which moves the remaining text a single
    // time.
    std::size_t first = 0;
    while (first < m_text.size() && iswspace16(m_text[first])) {
        ++first;
    }
    m_text.erase(0, first);
    return *this;
}

CString& CString::TrimLeft(WCHAR character)
{
    std::size_t first = 0;
    while (first < m_text.size() && m_text[first] == character) {
        ++first;
    }
    m_text.erase(0, first);
    return *this;
}

CString& CString::TrimLeft(const WCHAR* characters)
{
    std::size_t first = 0;
    while (first < m_text.size() && Contains(characters, m_text[first])) {
        ++first;
    }
    m_text.erase(0, first);
    return *this;
}

CString& CString::TrimRight()
{
    while (!m_text.empty() && iswspace16(m_text.back())) {
        m_text.pop_back();
    }
    return *this;
}

CString& CString::TrimRight(WCHAR character)
{
    while (!m_text.empty() && m_text.back() == character) {
        m_text.pop_back();
    }
    return *this;
}

CString& CString::TrimRight(const WCHAR* characters)
{
    while (!m_text.empty() && Contains(characters, m_text.back())) {
        m_text.pop_back();
    }
    return *this;
}

CString& CString::MakeUpper()
{
    for (auto& character : m_text) {
        character = towupper16(character);
    }
    return *this;
}

CString& CString::MakeLower()
{
    for (auto& character : m_text) {
        character = towlower16(character);
    }
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

void CString::Format(const WCHAR* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const WCHAR* format, va_list args)
{
    // The result is complete before it is assigned, so an argument may be this string's own text,
    // as in appending to itself with "%s!".
    m_text = FormatWideV(format, args);
}

void CString::AppendFormat(const WCHAR* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

void CString::AppendFormatV(const WCHAR* format, va_list args)
{
    m_text += FormatWideV(format, args);
}

// Makes room for at least minLength characters and does not shrink the text. The added zeros count
// towards the length until ReleaseBuffer cuts them: "AB" with GetBuffer(5) has length 5, and after
// "XYZ" and a zero are written, ReleaseBuffer(-1) makes it 3. The pointer holds only until the
// string is next resized or reassigned.
WCHAR* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength()) {
        m_text.resize(static_cast<std::size_t>(minLength), u'\0');
    }
    return m_text.data();
}

// Sets the length to exactly this value, cutting longer text or padding with zeros; a negative
// length counts as 0.
WCHAR* CString::GetBufferSetLength(int length)
{
    m_text.resize(static_cast<std::size_t>(std::max(length, 0)), u'\0');
    return m_text.data();
}

// A negative newLength means the text ends at its first zero; if the buffer was filled without
// one, the length stays. A newLength beyond the current size is ignored, since nothing was
// reserved there.
void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0) {
        std::size_t end = m_text.find(u'\0');
        if (end != std::u16string::npos) {
            m_text.resize(end);
        }
    } else if (static_cast<std::size_t>(newLength) <= m_text.size()) {
        m_text.resize(static_cast<std::size_t>(newLength));
    }
}

CString operator+(const CString& a, const CString& b)
{
    return CString(a.m_text + b.m_text);
}

// Appends through +=, so a null b leaves a copy of a.
CString operator+(const CString& a, const WCHAR* b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const WCHAR* a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, WCHAR b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(WCHAR a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

std::size_t CStringElementTraits::Hash(const CString& key)
{
    // Hashes the whole text, zeros inside it included, and depends on case: keys differing only in
    // case count as different here.
    return std::hash<std::u16string>()(key.Str());
}

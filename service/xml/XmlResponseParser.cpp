/*
 * Fills a result record from the parser's callbacks, steered by a table of element names. AddRow
 * and its wrappers give a name a row saying where its text goes, and AddCommit gives it actions to
 * run at its end tag. During Parse a start tag pushes its row id on m_stack, character data goes
 * to the row on top, and an end tag runs the commits and then pops. The table and the result have
 * to be set before Parse: without a result, text is dropped and no commit runs.
 */
#include "service/xml/XmlResponseParser.h"

#include "platform/CodePage.h"
#include "platform/WideString.h"
#include "service/xml/AnsiText.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The second byte of a two-byte character can lie between A and Z, so the callers use the outcome
// only for texts that are ASCII throughout.
char LowerAscii(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

bool IsAscii(const char* text, int length)
{
    return CountAsciiPrefix(text, length) == length;
}

// FNV-1a over the lower-cased bytes; false for a text with a byte outside ASCII.
bool HashLower(const char* text, int length, std::uint32_t& hash)
{
    hash = 2166136261u;
    unsigned char seen = 0;
    for (int i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        seen |= byte;
        hash = (hash ^ static_cast<unsigned char>(LowerAscii(text[i]))) * 16777619u;
    }
    // Every byte was ORed into seen, so its top bit tells after the loop whether one of them was
    // 0x80 or above.
    return seen < 0x80;
}

// The wide form of an element name, lower-cased, as a key for comparing names; names are at
// most XML_TEXT_SIZE - 1 bytes, so the key fits.
int ToNameKey(LPCSTR name, int length, WCHAR (&key)[XML_TEXT_SIZE])
{
    if (length <= 0) {
        return 0;
    }
    const int units = MultiByteToWideChar(CP_ACP, 0, name, length, key, XML_TEXT_SIZE);
    for (int i = 0; i < units; ++i) {
        key[i] = towlower16(key[i]);
    }
    return units;
}

} // namespace

CString AnsiToString(const char* text, int length)
{
    CString wide;
    AssignAnsiText(wide, text, length);
    return wide;
}

// Case does not matter: "Photo" gives 2. Null and any other word give 0.
int ToBoardKind(const WCHAR* text)
{
    if (text == nullptr) {
        return 0;
    }
    if (_wcsicmp(text, u"diary") == 0) {
        return 1;
    }
    if (_wcsicmp(text, u"photo") == 0) {
        return 2;
    }
    return 0;
}

// Null is refused and leaves the earlier result in place. Only the pointer is kept, so the record
// must outlive the parse.
bool CXmlResponseParser::SetResult(CApiRecord* result)
{
    if (result == nullptr) {
        return false;
    }
    m_result = result;
    return true;
}

// Resets what the last run left behind, since a stopped or cut text ends with ids still on the
// stack. Parse returns before this call when it has no input or refuses a control character; the
// result then keeps its old contents.
void CXmlResponseParser::OnBeginDocument()
{
    m_records = 0;
    m_overRecordLimit = false;
    m_stack.RemoveAll();
    m_unknownNames.clear();
    m_unknownStarts.clear();
    if (m_result != nullptr) {
        m_result->Clear();
    }
}

void CXmlResponseParser::OnStartElement(LPCSTR name, const XmlAttribute* attributes, int count)
{
    const int id = FindId(name);
    if (id >= 0) {
        PushId(id);
    } else if (m_unknownId >= 0) {
        // The names of open unknown elements stand end to end in one string, with the start of
        // each in m_unknownStarts. "foo" holding "ba" gives "fooba" with starts 0 and 3. An XML
        // declaration also comes as a start tag and never ends, so its entry stays at the bottom.
        PushId(m_unknownId);
        m_unknownStarts.push_back(static_cast<int>(m_unknownNames.size()));
        m_unknownNames.append(name != nullptr ? name : "");
    }
}

void CXmlResponseParser::OnCharacters(LPCSTR text, int length)
{
    const int top = TopId();
    if (top < 0 || m_result == nullptr) {
        return;
    }
    const Row& row = m_rows[static_cast<std::size_t>(top)];
    if (row.text) {
        // A text field takes the text straight into its own room.
        AssignAnsiText(row.text(), text, length);
    } else if (row.write) {
        AssignAnsiText(m_text, text, length);
        row.write(m_text);
    }
}

void CXmlResponseParser::OnEndElement(LPCSTR name)
{
    const int place = FindName(name);
    const int id = place >= 0 ? m_names[static_cast<std::size_t>(place)].rowId : -1;
    // Commits run before the pop, so IsOpen still finds the ending element in them. They also run
    // for an empty-element tag, which reports no start.
    if (place >= 0 && m_result != nullptr) {
        for (const std::function<void()>& commit : m_names[static_cast<std::size_t>(place)].commits) {
            commit();
        }
    }
    // An empty-element tag pushed nothing: at the end of "title" in "<item><title/>" the top is
    // still the id of "item", and it has to stay.
    if (id >= 0 && TopId() == id) {
        PopId();
    } else if (id < 0 && m_unknownId >= 0 && TopId() == m_unknownId && !m_unknownStarts.empty()) {
        const int start = m_unknownStarts.back();
        const int length = static_cast<int>(m_unknownNames.size()) - start;
        const int nameLength = name != nullptr ? static_cast<int>(std::strlen(name)) : 0;
        // All unknown elements share one id, so only the name tells whether this end belongs to
        // the innermost one. With "fooba", an end of "ba" cuts the string back to 3 bytes.
        if (IsSameName(m_unknownNames.data() + start, length, name, nameLength)) {
            PopId();
            m_unknownStarts.pop_back();
            m_unknownNames.resize(static_cast<std::size_t>(start));
        }
    }
}

// Counts one record against the limit; a limit of 0 or less means none. With a limit of 2 the
// third call returns false and stops the parse, but only once the running callback returns, so
// later commits of the same end tag still run.
bool CXmlResponseParser::TakeRecord()
{
    if (m_recordLimit > 0 && m_records >= m_recordLimit) {
        m_overRecordLimit = true;
        StopParse();
        return false;
    }
    ++m_records;
    return true;
}

void CXmlResponseParser::PopId()
{
    if (!m_stack.IsEmpty()) {
        m_stack.RemoveAt(m_stack.GetCount() - 1);
    }
}

bool CXmlResponseParser::IsOpen(int id) const
{
    for (std::size_t i = 0; i < m_stack.GetCount(); ++i) {
        if (m_stack[i] == id) {
            return true;
        }
    }
    return false;
}

int CXmlResponseParser::FindId(LPCSTR name) const
{
    const int place = FindName(name);
    return place >= 0 ? m_names[static_cast<std::size_t>(place)].rowId : -1;
}

int CXmlResponseParser::FindName(LPCSTR name) const
{
    if (name == nullptr || m_nameIndex.empty()) {
        return -1;
    }
    const int length = GetNameLength(name);
    // An element's end tag, and the next element of a list, mostly repeat the name just found.
    if (m_haveLast && m_lastName.size() == static_cast<std::size_t>(length) &&
        std::memcmp(m_lastName.data(), name, static_cast<std::size_t>(length)) == 0) {
        return m_lastPlace;
    }
    // A failed search is remembered too, as -1. The comparison above is exact, so "Item" after
    // "item" is looked up anew.
    m_lastName.assign(name, static_cast<std::size_t>(length));
    m_lastPlace = LookUpName(name, length);
    m_haveLast = true;
    return m_lastPlace;
}

int CXmlResponseParser::LookUpName(LPCSTR name, int length) const
{
    std::uint32_t hash = 0;
    if (!HashLower(name, length, hash)) {
        return -1;
    }
    const std::size_t mask = m_nameIndex.size() - 1;
    // The walk ends because AddName keeps at least half of the slots empty.
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const int place = m_nameIndex[slot];
        if (place < 0) {
            return -1;
        }
        const std::string& text = m_names[static_cast<std::size_t>(place)].text;
        if (static_cast<int>(text.size()) == length) {
            int i = 0;
            while (i < length && LowerAscii(name[i]) == text[static_cast<std::size_t>(i)]) {
                ++i;
            }
            if (i == length) {
                return place;
            }
        }
    }
}

int CXmlResponseParser::AddName(const char* text)
{
    const std::string name(text != nullptr ? text : "");
    // The names of a table are lower-case ASCII without "?", the only names that an element
    // name outside ASCII can never match.
    assert(IsAscii(name.data(), static_cast<int>(name.size())) && name.find('?') == std::string::npos);
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (m_names[i].text == name) {
            return static_cast<int>(i);
        }
    }
    m_names.push_back(Name{name, -1, {}});
    // The remembered answer may be a -1 for the very name just added.
    m_haveLast = false;
    // The size is a power of two, so that hash & mask picks a slot, and at least twice the number
    // of names. Three names need 6 and get 8 slots; the fifth needs 10 and moves the index to 16,
    // where all names are placed again because the mask has changed.
    const std::size_t wanted = std::bit_ceil(m_names.size() * 2);
    if (m_nameIndex.size() < wanted) {
        m_nameIndex.assign(wanted, -1);
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            IndexName(static_cast<int>(i));
        }
    } else {
        IndexName(static_cast<int>(m_names.size()) - 1);
    }
    return static_cast<int>(m_names.size()) - 1;
}

void CXmlResponseParser::IndexName(int place)
{
    const std::string& text = m_names[static_cast<std::size_t>(place)].text;
    const std::size_t mask = m_nameIndex.size() - 1;
    std::uint32_t hash = 0;
    HashLower(text.data(), static_cast<int>(text.size()), hash);
    std::size_t slot = hash & mask;
    while (m_nameIndex[slot] >= 0) {
        slot = (slot + 1) & mask;
    }
    m_nameIndex[slot] = place;
}

bool CXmlResponseParser::IsSameName(LPCSTR a, int aLength, LPCSTR b, int bLength)
{
    if (IsAscii(a, aLength) && IsAscii(b, bLength)) {
        if (aLength != bLength) {
            return false;
        }
        for (int i = 0; i < aLength; ++i) {
            if (LowerAscii(a[i]) != LowerAscii(b[i])) {
                return false;
            }
        }
        return true;
    }
    // Lower-casing single bytes could alter half of a two-byte character, so such names are
    // compared as UTF-16 units.
    WCHAR aKey[XML_TEXT_SIZE];
    WCHAR bKey[XML_TEXT_SIZE];
    const int aUnits = ToNameKey(a, aLength, aKey);
    const int bUnits = ToNameKey(b, bLength, bKey);
    return aUnits == bUnits && std::memcmp(aKey, bKey, static_cast<std::size_t>(aUnits) * sizeof(WCHAR)) == 0;
}

// Slot numbers start at 1: the first entry gets 1, and GetSlot reads it from m_entries[0]. GetSlot
// checks no range, so it may be given only kResult or a number returned here.
int CXmlResponseParser::AddEntry(CApiRecord* entry)
{
    m_entries.push_back(entry);
    return static_cast<int>(m_entries.size());
}

CApiRecord* CXmlResponseParser::GetSlot(int slot) const
{
    return slot == kResult ? m_result : m_entries[static_cast<std::size_t>(slot - 1)];
}

int CXmlResponseParser::AddContainer(const char* name)
{
    return AddRow(name, nullptr);
}

int CXmlResponseParser::AddRow(const char* name, std::function<void(const CString&)> write)
{
    return AddRow(name, Row{std::move(write), nullptr});
}

int CXmlResponseParser::AddTextRow(const char* name, std::function<CString&()> field)
{
    return AddRow(name, Row{nullptr, std::move(field)});
}

int CXmlResponseParser::AddRow(const char* name, Row row)
{
    m_rows.push_back(std::move(row));
    const int id = static_cast<int>(m_rows.size()) - 1;
    Name& entry = m_names[static_cast<std::size_t>(AddName(name))];
    // The first row of a name keeps it. A later row under the same name gets an id of its own, but
    // FindId goes on returning the first.
    if (entry.rowId < 0) {
        entry.rowId = id;
    }
    return id;
}

// Until this is called, an unknown element pushes nothing and its text goes to the row of the
// element around it. The empty row added here takes that text and drops it; a second call changes
// nothing.
void CXmlResponseParser::DropUnknownText()
{
    if (m_unknownId < 0) {
        // A row that no element finds by name.
        m_rows.push_back(Row{});
        m_unknownId = static_cast<int>(m_rows.size()) - 1;
    }
}

void CXmlResponseParser::AddCommit(const char* name, std::function<void()> action)
{
    m_names[static_cast<std::size_t>(AddName(name))].commits.push_back(std::move(action));
}

int CXmlResponseParser::ReadNumber(const CString& text)
{
    return _wtol(text.GetString());
}

// Only name is lower-cased, so tableName must be lower-case already: "ITEM" matches "item", but
// nothing matches "Item".
bool CXmlResponseParser::IsName(LPCSTR name, const char* tableName)
{
    if (name == nullptr || tableName == nullptr) {
        return false;
    }
    const int length = static_cast<int>(std::strlen(name));
    return IsAscii(name, length) && static_cast<int>(std::strlen(tableName)) == length &&
           std::equal(name, name + length, tableName, [](char a, char b) { return LowerAscii(a) == b; });
}

#include "service/xml/XmlResponseParser.h"

#include "platform/CodePage.h"
#include "platform/WideString.h"

#include <string>

CString AnsiToString(const char* text, int length)
{
    if (text == nullptr || length <= 0) {
        return CString();
    }
    const int needed = MultiByteToWideChar(CP_ACP, 0, text, length, nullptr, 0);
    if (needed <= 0) {
        return CString();
    }
    std::u16string wide(static_cast<std::size_t>(needed), u'\0');
    if (MultiByteToWideChar(CP_ACP, 0, text, length, wide.data(), needed) <= 0) {
        return CString();
    }
    return CString(std::move(wide));
}

int ToBoardKind(const WCHAR* text)
{
    CString lower(text != nullptr ? text : u"");
    lower.MakeLower();
    if (lower == u"diary") {
        return 1;
    }
    if (lower == u"photo") {
        return 2;
    }
    return 0;
}

bool CXmlResponseParser::SetResult(CApiRecord* result)
{
    if (result == nullptr) {
        return false;
    }
    m_result = result;
    return true;
}

void CXmlResponseParser::OnBeginDocument()
{
    m_stack.RemoveAll();
    m_unknownNames.clear();
    if (m_result != nullptr) {
        m_result->Clear();
    }
}

void CXmlResponseParser::OnStartElement(LPCSTR name, const XmlAttribute* attributes, int count)
{
    const CString lower = ToLowerName(name);
    const int id = FindId(lower);
    if (id >= 0) {
        PushId(id);
    } else if (m_unknownId >= 0) {
        PushId(m_unknownId);
        m_unknownNames.push_back(lower);
    }
}

void CXmlResponseParser::OnCharacters(LPCSTR text, int length)
{
    const CString value = AnsiToString(text, length);
    const int top = TopId();
    if (top < 0) {
        return;
    }
    const Row& row = m_rows[static_cast<std::size_t>(top)];
    if (row.write && m_result != nullptr) {
        row.write(value);
    }
}

void CXmlResponseParser::OnEndElement(LPCSTR name)
{
    const CString lower = ToLowerName(name);
    for (const Commit& commit : m_commits) {
        if (commit.name == lower && m_result != nullptr) {
            commit.action();
        }
    }
    const int id = FindId(lower);
    if (id >= 0 && TopId() == id) {
        PopId();
    } else if (id < 0 && m_unknownId >= 0 && TopId() == m_unknownId && !m_unknownNames.empty() &&
               m_unknownNames.back() == lower) {
        PopId();
        m_unknownNames.pop_back();
    }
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

int CXmlResponseParser::FindId(const CString& lowerName) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].name == lowerName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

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
    m_rows.push_back(Row{CString(name), std::move(write)});
    return static_cast<int>(m_rows.size()) - 1;
}

void CXmlResponseParser::DropUnknownText()
{
    if (m_unknownId < 0) {
        // No element name holds "<", so no element finds this row by name.
        m_unknownId = AddContainer("<unknown>");
    }
}

void CXmlResponseParser::AddCommit(const char* name, std::function<void()> action)
{
    m_commits.push_back(Commit{CString(name), std::move(action)});
}

int CXmlResponseParser::ReadNumber(const CString& text)
{
    return _wtol(text.GetString());
}

CString CXmlResponseParser::ToLowerName(LPCSTR name)
{
    CString lower =
        AnsiToString(name, name != nullptr ? static_cast<int>(std::char_traits<char>::length(name)) : 0);
    lower.MakeLower();
    return lower;
}

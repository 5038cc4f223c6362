// CXmlResponseParser: the pattern every response parser of the service follows.
//
// A derived parser describes its answer format as a table, built in its constructor, of
// element names (lower-case) and where each element's text goes: a text, number or flag field
// of the result record or of one of the parser's temporary list entries, or nowhere (a
// container). Some end tags commit: they append a copy of a temporary entry to a list and
// clear the entry. The element ids of the pattern are the rows' places in the table.
//
// How an answer is read:
// 1. Document start: the id stack is emptied and the result record cleared.
// 2. Element start: the name is looked up without regard to letter case, the first row of that
//    name winning; a match pushes its id; attributes are not read; unknown names push nothing.
// 3. Character data goes to the target of the id on top of the stack (nothing with an empty
//    stack): a text replaces the field, so of several pieces the last one stays; a number is
//    the decimal value (0 without digits); a flag is 1 for a non-zero number.
// 4. Element end: the commits of that name run, then the top id is removed when it is the
//    ended element's own id; the end of an unknown element, or of an empty-element tag (which
//    reports only its end), leaves the stack alone.
// So the text of an unknown element lands in the field of the known element around it. A format
// that asks for it (DropUnknownText) drops that text instead: an unknown element then stands on
// the stack as a container until its own end tag.
#pragma once

#include "platform/AtlArray.h"
#include "platform/CString.h"
#include "platform/WideString.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/XmlParser.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The 8-bit text in the ANSI code page as a wide text; empty for length 0 or a failed
// conversion.
CString AnsiToString(const char* text, int length);
// "diary" (any letter case) gives 1, "photo" 2, anything else 0.
int ToBoardKind(const WCHAR* text);

class CXmlResponseParser : public CXmlParser
{
public:
    // Where a field lives: the result record or one of the parser's temporary entries.
    static constexpr int kResult = 0;

    // An answer with a control character XML does not allow is no answer (XML_PARSE_FORBIDDEN_CHARACTER).
    CXmlResponseParser() { SetRefusingControlCharacters(true); }

    // False for null; the record is not owned.
    bool SetResult(CApiRecord* result);
    CApiRecord* GetResult() const { return m_result; }
    // The most records (list entries of every list together) an answer may hold; 0 for no bound.
    // The record past the bound is not stored and stops the parse (XML_PARSE_STOPPED), so an
    // answer of any length costs the time and memory of at most that many records.
    void SetRecordLimit(int limit) { m_recordLimit = limit; }
    // Whether the last answer held more records than the bound.
    bool IsOverRecordLimit() const { return m_overRecordLimit; }

protected:
    void OnBeginDocument() override;
    void OnStartElement(LPCSTR name, const XmlAttribute* attributes, int count) override;
    void OnCharacters(LPCSTR text, int length) override;
    void OnEndElement(LPCSTR name) override;
    void OnEndDocument() override {}

    void PushId(int id) { m_stack.Add(id); }
    // The innermost open known element, or -1.
    int TopId() const { return m_stack.IsEmpty() ? -1 : m_stack[m_stack.GetCount() - 1]; }
    void PopId();
    // Whether the element of this id is open anywhere on the stack.
    bool IsOpen(int id) const;
    // The id of an element name of the answer (any letter case), or -1.
    int FindId(LPCSTR name) const;

    // Registers a temporary entry (owned by the derived parser); returns its slot for the rows.
    int AddEntry(CApiRecord* entry);
    CApiRecord* GetSlot(int slot) const;

    // Table rows, in table order; each returns the row's id.
    int AddContainer(const char* name);
    template <typename Record>
    int AddText(const char* name, CString Record::*field, int slot = kResult)
    {
        return AddTextRow(name, [this, field, slot]() -> CString& { return Slot<Record>(slot).*field; });
    }
    template <typename Record>
    int AddNumber(const char* name, int Record::*field, int slot = kResult)
    {
        return AddRow(
            name, [this, field, slot](const CString& text) { Slot<Record>(slot).*field = ReadNumber(text); });
    }
    template <typename Record>
    int AddFlag(const char* name, int Record::*field, int slot = kResult)
    {
        return AddRow(name, [this, field, slot](const CString& text) {
            Slot<Record>(slot).*field = ReadNumber(text) != 0;
        });
    }
    // 1 when the text is exactly "y" or "Y", else 0.
    template <typename Record>
    int AddYesFlag(const char* name, int Record::*field, int slot = kResult)
    {
        return AddRow(name, [this, field, slot](const CString& text) {
            Slot<Record>(slot).*field = _wcsicmp(text.GetString(), u"y") == 0 ? 1 : 0;
        });
    }
    template <typename Record>
    int AddBoardKind(const char* name, int Record::*field, int slot = kResult)
    {
        return AddRow(name, [this, field, slot](const CString& text) {
            Slot<Record>(slot).*field = ToBoardKind(text);
        });
    }
    int AddRow(const char* name, std::function<void(const CString&)> write);
    // A row whose text replaces the field given by place.
    int AddTextRow(const char* name, std::function<CString&()> place);

    // From now on the text of an element outside the table is dropped.
    void DropUnknownText();

    // At the end tag of the name (lower-case), the action runs.
    void AddCommit(const char* name, std::function<void()> action);
    // The usual commit: the entry moved to the end of a list, then cleared (Clear empties
    // every field the answer writes, so nothing of a moved entry stays behind).
    template <typename Entry, typename List>
    void AddAppendCommit(const char* name, int entrySlot, List& list)
    {
        AddCommit(name, [this, entrySlot, &list] { AppendEntry<Entry>(entrySlot, list); });
    }
    template <typename Entry, typename List>
    void AppendEntry(int entrySlot, List& list)
    {
        Entry& entry = Slot<Entry>(entrySlot);
        if (TakeRecord()) {
            list.Add(std::move(entry));
        }
        entry.Clear();
    }
    // Counts one more record of the answer; false (and the parse stopped) past the bound.
    bool TakeRecord();

    template <typename Record>
    Record& Slot(int slot) const
    {
        return *static_cast<Record*>(GetSlot(slot));
    }

    static int ReadNumber(const CString& text);
    // Whether an element name of the answer is the table name (lower-case ASCII) in any letter
    // case.
    static bool IsName(LPCSTR name, const char* tableName);

private:
    // A container has neither function.
    struct Row
    {
        std::function<void(const CString&)> write;
        std::function<CString&()> text; // the field a text row writes
    };
    // A name of the table: the first row of that name and the commits of its end tag.
    struct Name
    {
        std::string text;
        int rowId = -1;
        std::vector<std::function<void()>> commits;
    };

    // The place of the name in m_names, or -1; a name with a byte outside ASCII is never in the
    // table (its wide form holds a letter outside ASCII or a "?").
    int FindName(LPCSTR name) const;
    int LookUpName(LPCSTR name, int length) const;
    int AddRow(const char* name, Row row);
    // The place of the table name, added when new.
    int AddName(const char* text);
    void IndexName(int place);
    // Whether two element names are the same once converted and lower-cased.
    static bool IsSameName(LPCSTR a, int aLength, LPCSTR b, int bLength);

    CAtlArray<int> m_stack;
    CApiRecord* m_result = nullptr; // not owned
    int m_recordLimit = 0;
    int m_records = 0; // of the answer at hand
    bool m_overRecordLimit = false;
    // The container row that stands for an open unknown element, -1 while unknown elements
    // push nothing; with the names of the open unknown elements, innermost last, one after the
    // other in m_unknownNames, each starting at its offset.
    int m_unknownId = -1;
    std::string m_unknownNames;
    std::vector<int> m_unknownStarts;
    std::vector<CApiRecord*> m_entries; // owned by the derived parser
    std::vector<Row> m_rows;
    std::vector<Name> m_names;
    // Open addressing over m_names by a hash of the lower-case name: places, -1 for free.
    std::vector<int> m_nameIndex;
    CString m_text; // the wide form of the text at hand, its room kept from text to text
    // The element name found last, as it stood in the answer, and its place (while m_haveLast).
    mutable bool m_haveLast = false;
    mutable std::string m_lastName;
    mutable int m_lastPlace = -1;
};

// CFieldDump: collects the fields of a record as name-to-value texts, so a test can compare a
// whole record with one map. Empty texts and zero numbers are left out; a list gives its size
// under "name#" and each entry's fields under "name[i].field". The records' own DumpFields
// overloads name their fields.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "support/Printers.h"

#include <map>
#include <string>

class CFieldDump
{
public:
    using FieldMap = std::map<std::string, std::string>;

    void Field(const char* name, const CString& value)
    {
        ++m_visited;
        if (!value.IsEmpty()) {
            m_fields[m_prefix + name] = ToUtf8(value.Str());
        }
    }

    void Field(const char* name, int value)
    {
        ++m_visited;
        if (value != 0) {
            m_fields[m_prefix + name] = std::to_string(value);
        }
    }

    template <typename Item>
    void Field(const char* name, const CSimpleArray<Item>& list)
    {
        ++m_visited;
        if (list.GetSize() == 0) {
            return;
        }
        const std::string outer = m_prefix;
        m_fields[outer + name + "#"] = std::to_string(list.GetSize());
        for (int i = 0; i < list.GetSize(); ++i) {
            m_prefix = outer + name + "[" + std::to_string(i) + "].";
            DumpFields(list[i], *this);
        }
        m_prefix = outer;
    }

    const FieldMap& GetFields() const { return m_fields; }
    // How many fields were looked at, entries' fields included.
    int GetVisited() const { return m_visited; }

private:
    FieldMap m_fields;
    std::string m_prefix;
    int m_visited = 0;
};

template <typename Record>
CFieldDump DumpRecord(const Record& record)
{
    CFieldDump dump;
    DumpFields(record, dump);
    return dump;
}

// Records written out as one line of "name=value" pairs, lists in brackets, so a table of answers
// can say in one text what a parse must leave in a record. Empty texts, zero numbers and empty
// lists are left out: a cleared record writes nothing.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "support/Printers.h"

#include <string>

class CDump
{
public:
    CDump& Text(const char* name, const CString& value)
    {
        if (value.IsEmpty()) {
            return *this;
        }
        Add(name, ToUtf8(std::u16string(value.GetString())));
        return *this;
    }
    CDump& Number(const char* name, int value)
    {
        if (value == 0) {
            return *this;
        }
        Add(name, std::to_string(value));
        return *this;
    }
    template <typename Entry, typename DumpEntry>
    CDump& List(const char* name, const CSimpleArray<Entry>& list, DumpEntry dumpEntry)
    {
        if (list.GetSize() == 0) {
            return *this;
        }
        std::string items;
        for (int i = 0; i < list.GetSize(); ++i) {
            items += (i > 0 ? " | " : "") + dumpEntry(list[i]);
        }
        Add(name, "[" + items + "]");
        return *this;
    }
    std::string Get() const { return m_text; }

private:
    void Add(const char* name, const std::string& value)
    {
        if (!m_text.empty()) {
            m_text += ' ';
        }
        m_text += std::string(name) + "=" + value;
    }

    std::string m_text;
};

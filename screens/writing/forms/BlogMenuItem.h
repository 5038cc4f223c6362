// CBlogMenuItem: a menu row of a blog's menu list: the name, without a scope.
#pragma once

#include "screens/writing/forms/BlogMenuEntry.h"
#include "screens/writing/forms/FolderRow.h"

// Adapts a blog menu record to the common folder row: it keeps its own copy of the entry and
// answers the base class's questions about name, scope and margin from it.
class CBlogMenuItem : public CFolderRow
{
public:
    static constexpr int kNameMargin = 26;

    explicit CBlogMenuItem(const CBlogMenuEntry& entry) : m_entry(entry) {}
    ~CBlogMenuItem() override = default;

    const CFolderEntry* GetEntry() const override { return &m_entry; }

protected:
    // The counter is a static of this class, so menu rows are counted together across lists and
    // apart from other kinds of row.
    int TakeButtonId() override { return NextId(s_buttonCounter); }
    CString GetName() const override { return m_entry.m_name; }
    CString GetScopeText() const override { return CString(); }
    // Decided by the entry's total-view value, not by its number as in blog folder rows.
    bool IsShowAll() const override { return m_entry.m_totalView != 0; }
    int GetNameMargin() const override { return kNameMargin; }

private:
    CBlogMenuEntry m_entry;
    inline static int s_buttonCounter = 0;
};

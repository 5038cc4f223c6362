// CBlogFolderItem: a folder row of a blog menu's folder list: the name whole and who may read
// the folder.
#pragma once

#include "screens/writing/forms/BlogFolderEntry.h"
#include "screens/writing/forms/FolderRow.h"

class CBlogFolderItem : public CFolderRow
{
public:
    explicit CBlogFolderItem(const CBlogFolderEntry& entry) : m_entry(entry) {}
    ~CBlogFolderItem() override = default;

    const CFolderEntry* GetEntry() const override { return &m_entry; }

protected:
    int TakeButtonId() override { return NextId(s_buttonCounter); }
    CString GetName() const override { return m_entry.m_name; }
    CString GetScopeText() const override;
    bool IsShowAll() const override { return m_entry.m_number == 0; }
    int GetNameMargin() const override { return -1; }

private:
    CBlogFolderEntry m_entry;
    inline static int s_buttonCounter = 0;
};

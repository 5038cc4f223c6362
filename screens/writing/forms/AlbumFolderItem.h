// CAlbumFolderItem: a photo album folder row of a folder list. On the member's own album it
// shows the photo count and who may see the folder ("(12)-전체공개"). A group entry is a 39-pixel
// grey header with its name in white that takes no tap.
#pragma once

#include "screens/writing/forms/AlbumFolderEntry.h"
#include "screens/writing/forms/FolderRow.h"

class CAlbumFolderItem : public CFolderRow
{
public:
    static constexpr int kNameMargin = 26;
    static constexpr int kGroupHeight = 39;
    static constexpr COLORREF kGroupColor = 0xB4B2AF;

    CAlbumFolderItem(const CAlbumFolderEntry& entry, int mode) : m_entry(entry), m_mode(mode) {}
    ~CAlbumFolderItem() override = default;

    bool OnCreate() override;
    const CFolderEntry* GetEntry() const override { return &m_entry; }

    bool IsGroup() const { return m_entry.m_isGroup == 1; }
    int GetMode() const { return m_mode; }

protected:
    int TakeButtonId() override { return NextId(s_buttonCounter); }
    CString GetName() const override { return m_entry.m_name; }
    CString GetScopeText() const override;
    bool IsShowAll() const override { return m_entry.m_boardNo.IsEmpty(); }
    int GetNameMargin() const override { return kNameMargin; }

private:
    CAlbumFolderEntry m_entry;
    int m_mode = 0; // handed down by the list; changes nothing here
    inline static int s_buttonCounter = 0;
};

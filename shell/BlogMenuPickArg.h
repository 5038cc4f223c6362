// CBlogMenuPickArg: the menu the blog menu picker hands back in its hand-back mode
// (EBlogThumbnailKind::MenuPicked): the blog and, as the list's only record, the chosen menu. Clear
// empties it and takes the filled mark off; the kind stays.
#pragma once

#include "ui/NavArg.h"

#include "service/xml/BlogMenuRecord.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

class CBlogMenuPickArg : public CNavArg
{
public:
    CBlogMenuPickArg() { CBlogMenuPickArg::Clear(); }
    ~CBlogMenuPickArg() override = default;

    void Clear() override
    {
        m_filled = 0;
        m_ownerId.Empty();
        m_menus.RemoveAll();
    }

    int m_filled = 0; // 1 once the picker filled it
    CString m_ownerId;
    CSimpleArray<CBlogMenuRecord> m_menus;
};

// CBlogMenuPickArg: the blog menu picker's answer when it was opened to hand its choice back
// (kind NAVKIND_BLOG_MENU_PICKED): the blog and the menu the member touched as the only menu,
// the filled flag 1. Left with the back button, it comes back empty (flag 0, no menu): nothing
// was chosen.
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

    int m_filled = 0; // 1 when the picker filled the argument with a menu
    CString m_ownerId;
    CSimpleArray<CBlogMenuRecord> m_menus;
};

// CBlogMenuPickerResult: what the blog menu picker hands back to the write screen: whether a menu
// was chosen, and which. The picker keeps it; the screen below copies it in its OnArgs.
#pragma once

#include "ui/NavArg.h"

#include "service/xml/BlogMenuRecord.h"

class CBlogMenuPickerResult : public CNavArg
{
public:
    static constexpr int kChosen = 0;
    static constexpr int kBack = 1; // nothing chosen

    void Clear() override
    {
        m_code = kChosen;
        m_menu.Clear();
    }

    int m_code = kChosen;
    CBlogMenuRecord m_menu;
};

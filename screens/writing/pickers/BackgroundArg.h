// CBackgroundArg: what the background picker hands back to the screen that opened it: a page
// background (type BACKGROUND_CHOICE_PAGE with its number, 1 to 31; ui/ComposerImages.h gives
// its pictures) or the wish for a photo as the background (type BACKGROUND_CHOICE_PHOTO, number
// 0). The picker keeps one record and refills it for every choice. The kind is not used.
#pragma once

#include "ui/NavArg.h"

enum EBackgroundChoice
{
    BACKGROUND_CHOICE_PHOTO = 4,
    BACKGROUND_CHOICE_PAGE = 5,
};

class CBackgroundArg : public CNavArg
{
public:
    CBackgroundArg() = default;
    ~CBackgroundArg() override = default;

    void Clear() override
    {
        m_number = 0;
        m_type = 0;
    }

    int m_number = 0;
    int m_type = 0; // EBackgroundChoice, 0 when cleared
};

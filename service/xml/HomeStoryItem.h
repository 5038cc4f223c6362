// CHomeStoryItem: One photo story of a home page.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CHomeStoryItem : public CApiRecord
{
public:
    void Clear() override
    {
        photo_story_img.Empty();
        photo_story_board_type.Empty();
        photo_story_seq.Empty();
    }

    CString photo_story_img;
    CString photo_story_board_type;
    CString photo_story_seq;
};

// What the diary list hands back to the friends' updates it was opened from for one entry: the
// friend (the diary's owner) and the page, whose update the friends' updates select again.
#pragma once

#include "platform/CString.h"

struct SDiaryHandedBack
{
    CString ownerId;
    int page = 1; // 1-based
};

// What the friends' updates screen is opened with (SIeumUpdatesOpening): mode 1 a friend picked in
// the grid, 2 another page of friends, 3 another page of the friend's updates. For modes 1 and 3 it
// carries the friend page the opener shows, as a shared copy, so that the next screen shows the
// same friends without asking for them again.
//
// In the kit because the home area (the friends' updates) and the album (the diary list, the photo
// item) both open it.
#pragma once

#include "platform/CString.h"

#include <memory>

class CIeumUpdateListResult;

enum class EIeumUpdatesMode : int
{
    None = -1,
    Friend = 1,
    FriendPage = 2,
    DetailPage = 3,
};

struct SIeumUpdatesOpening
{
    EIeumUpdatesMode mode = EIeumUpdatesMode::None;
    CString ieumId{};
    int listPage = -1;   // 0-based
    int detailPage = -1; // 0-based
    int selectedIndex = 0;
    std::shared_ptr<const CIeumUpdateListResult> friends{}; // the opener's friend page, or null
};

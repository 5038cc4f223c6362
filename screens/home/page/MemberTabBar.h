// The four tabs at the foot of the member screens: the news, the member's own home, the friend
// list and a fourth tab (the upload tool on the home page, the screen menu elsewhere). The own-home
// tab shows the blog's pictures when the member's main home is the blog ("TidBlogMe" set).
#pragma once

#include "platform/CString.h"

class CTabBar;

enum EMemberTabs
{
    MEMBER_TABS_HOME_PAGE, // the fourth tab starts the upload tool
    MEMBER_TABS_MENU,      // the fourth tab opens the screen menu; on the own page the own-home
                           // tab shows pressed in both states
};

// Whether the id is the member's own main home: "TidBlogMe" when set, else "TidOrivoMe".
bool IsMembersMainHome(const CString& id);
// Sets the count and adds the four tabs (undecoded pictures) to a bar that is placed already.
void AddMemberTabs(CTabBar& bar, EMemberTabs tabs, bool ownPage);

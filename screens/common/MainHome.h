// Opening a member's main home: the blog home for a blog id (one that begins with "a"), else the
// home page.
#pragma once

#include "screens/common/KitOpenings.h"

#include "platform/CString.h"

enum class EScreenPlace
{
    OnTop, // over the current screen, which stays in the history
    Alone, // as the only screen: the history is cleared
};

// The member's own main home: the blog of "TidBlogMe" when it is set (opened with the blog kind),
// else the home page of "TidOrivoMe" (with the home kind).
void OpenOwnMainHome(EHomeKind homeKind, EBlogHomeKind blogKind, EScreenPlace place, int backValue = 0);
// The member's own home page (never the blog), of "TidOrivoMe".
void OpenOwnHomePage(EHomeKind kind, EScreenPlace place);
// The main home of the id a main-id answer named, on top.
void OpenMainHomeOf(const CString& mainId, EHomeKind homeKind, EBlogHomeKind blogKind);
// The home page of the member id (never the blog), on top.
void OpenHomePageOf(const CString& memberId, EHomeKind kind);
// Whether the id is the member's own main home: "TidBlogMe" when set, else "TidOrivoMe".
bool IsMembersMainHome(const CString& id);

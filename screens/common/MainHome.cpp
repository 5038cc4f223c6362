/*
 * Turns a request for a member's home into a blog home or home page opening and hands the new
 * screen to the screen manager. The public functions differ in how they choose the page: by the
 * stored settings, by the form of the id, or fixed to the home page. The settings are read anew at
 * each call, so a changed id counts from the next opening on.
 */
#include "screens/common/MainHome.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "shell/Application.h"
#include "shell/BlogId.h"
#include "shell/ScreenManager.h"

namespace {

void Open(CPage* screen, EScreenPlace place)
{
    if (place == EScreenPlace::Alone) {
        GetScreenManager()->OpenScreenClearHistory(screen, nullptr);
    } else {
        GetScreenManager()->OpenScreen(screen, nullptr);
    }
}

void OpenBlogHome(const CString& blogId, EBlogHomeKind kind, EScreenPlace place, int backValue)
{
    Open(NewScreen(SBlogHomeOpening{.kind = kind, .ownerId = blogId, .backValue = backValue}), place);
}

void OpenHomePage(const CString& memberId, EHomeKind kind, EScreenPlace place)
{
    Open(NewScreen(SHomeOpening{.kind = kind, .ownerId = memberId}), place);
}

} // namespace

void OpenOwnMainHome(EHomeKind homeKind, EBlogHomeKind blogKind, EScreenPlace place, int backValue)
{
    const CString blogId = ReadSettingValue(kSettingMyBlogId);
    if (!blogId.IsEmpty()) {
        // The back value travels only with a blog home; the home page opening below has no place
        // for it, so it is dropped there.
        OpenBlogHome(blogId, blogKind, place, backValue);
    } else {
        OpenHomePage(ReadSettingValue(kSettingMyId), homeKind, place);
    }
}

void OpenOwnHomePage(EHomeKind kind, EScreenPlace place)
{
    OpenHomePage(ReadSettingValue(kSettingMyId), kind, place);
}

void OpenMainHomeOf(const CString& mainId, EHomeKind homeKind, EBlogHomeKind blogKind)
{
    // Here the id itself decides, not the settings: it may belong to another member.
    if (IsBlogId(mainId)) {
        OpenBlogHome(mainId, blogKind, EScreenPlace::OnTop, 0);
    } else {
        OpenHomePage(mainId, homeKind, EScreenPlace::OnTop);
    }
}

void OpenHomePageOf(const CString& memberId, EHomeKind kind)
{
    OpenHomePage(memberId, kind, EScreenPlace::OnTop);
}

bool IsMembersMainHome(const CString& id)
{
    const CString blogHome = ReadSettingValue(kSettingMyBlogId);
    // Only one id counts at a time. With blog id "a12" and member id "77" stored, "a12" matches
    // and "77" does not; without the blog id, "77" matches. With both settings empty an empty id
    // matches too, so callers test for that first.
    return id == (blogHome.IsEmpty() ? ReadSettingValue(kSettingMyId) : blogHome);
}

/*
 * Fills the foot bar of a member screen with four tabs and tells whether an id is the member's
 * main home. AddMemberTabs sets the count, then adds pairs of picture numbers in order, with
 * ChooseHomeTab supplying the second pair. That function and IsMembersMainHome both read
 * "TidBlogMe" again on each call, so a bar filled earlier keeps the pictures chosen at that time.
 */
#include "screens/home/page/MemberTabBar.h"

#include "screens/common/SettingValue.h"
#include "ui/ImageSource.h"
#include "ui/TabBar.h"

namespace {

struct STabImages
{
    int normal;
    int pressed;
};

constexpr STabImages kNewsTab{122, 123};
constexpr STabImages kBlogHomeTab{119, 120};
constexpr STabImages kOwnBlogHomeTab{120, 120};
constexpr STabImages kHomeTab{125, 126};
constexpr STabImages kOwnHomeTab{126, 126};
constexpr STabImages kFriendsTab{128, 129};
constexpr STabImages kUploadTab{116, 117};
constexpr STabImages kMenuTab{109, 110};

void AddTab(CTabBar& bar, STabImages images)
{
    bar.AddTab(GetSourceImage(images.normal, kUndecodedColor),
               GetSourceImage(images.pressed, kUndecodedColor), nullptr, nullptr);
}

STabImages ChooseHomeTab(EMemberTabs tabs, bool ownPage)
{
    const bool blog = !ReadSettingValue(u"TidBlogMe").IsEmpty();
    // Both conditions are needed: with MEMBER_TABS_HOME_PAGE the normal pair is used even when
    // ownPage is true.
    if (tabs == MEMBER_TABS_MENU && ownPage) {
        return blog ? kOwnBlogHomeTab : kOwnHomeTab;
    }
    return blog ? kBlogHomeTab : kHomeTab;
}

} // namespace

bool IsMembersMainHome(const CString& id)
{
    const CString blogHome = ReadSettingValue(u"TidBlogMe");
    return id == (blogHome.IsEmpty() ? ReadSettingValue(u"TidOrivoMe") : blogHome);
}

void AddMemberTabs(CTabBar& bar, EMemberTabs tabs, bool ownPage)
{
    bar.SetTabCount(4);
    AddTab(bar, kNewsTab);
    AddTab(bar, ChooseHomeTab(tabs, ownPage));
    AddTab(bar, kFriendsTab);
    AddTab(bar, tabs == MEMBER_TABS_HOME_PAGE ? kUploadTab : kMenuTab);
}

// What the content screens' frame is checked for on each screen: the logout its options menu asks
// (the words, the title, the notice after it or none), the tab shown selected once the page is
// built, the menu's tab while the menu is open and the page's own again once it closed, and where
// each tab leads (the screen, whether it opens on top or alone, the kind of its argument).
#pragma once

#include "screens/ScreenTest.h"
#include "screens/blog/BlogHomeScreen.h"
#include "screens/common/KitOpenings.h"
#include "screens/home/page/HomeScreen.h"
#include "shell/SettingsStore.h"
#include "ui/PopupMenu.h"
#include "ui/TabBar.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>

struct SLogoutWords
{
    const char16_t* question;
    const char16_t* title;
    bool noticeAfter; // "로그아웃이 되었습니다." before the start screen
};

inline constexpr const char16_t* kLogoutAutoLoginWords =
    u"로그아웃하시겠습니까? 로그아웃하시면 자동로그인도 해제됩니다.";
inline constexpr const char16_t* kAutoLoginOffWords =
    u"자동 로그인을 해제하시겠습니까? 자동 로그인을 해제하시면, VI-VUZI 에서 제공되는 다른 APP도 자동 "
    u"로그인이 해제됩니다.";

// Where a tab leads.
struct STabWay
{
    const char* name;
    int tab;
    const char16_t* screen; // the class of the screen it opens
    bool alone;             // the history cleared
    // The kind the home page, or the blog home, opens with; none: not looked at.
    std::optional<EHomeKind> homeKind{};
    std::optional<EBlogHomeKind> blogKind{};
    bool blogMember = false; // the member has a blog of their own, their main home
};

// The tabs of the member screens: the news (alone or over the screen), the member's own home page
// or blog over the screen with the kinds given, the friend list alone.
constexpr std::array<STabWay, 4> MainHomeTabWays(bool newsAlone, EHomeKind homeKind, EBlogHomeKind blogKind)
{
    return {{{"news", 0, u"CNotificationScreen", newsAlone},
             {"own-home", 1, u"CHomeScreen", false, homeKind},
             {"own-blog", 1, u"CBlogHomeScreen", false, std::nullopt, blogKind, true},
             {"friends", 2, u"CIeumListScreen", true}}};
}

template <class TBase>
class CContentFrameChecks : public TBase
{
protected:
    CTabBar* FrameTabs(int tabBarId) { return dynamic_cast<CTabBar*>(this->FindById(tabBarId)); }

    // The entry of the options menu of the bar's fourth tab chosen.
    void ChooseFrameEntry(int tabBarId, const std::u16string& text)
    {
        CTabBar* tabs = FrameTabs(tabBarId);
        ASSERT_NE(tabs, nullptr);
        this->Tap(tabs->GetTab(3));
        ASSERT_NE(dynamic_cast<CPopupMenu*>(this->TopPage()), nullptr);
        CControl* entry = this->FindWithin(
            this->TopPage(), [&text](CControl* control) { return TBase::GetControlText(control) == text; });
        ASSERT_NE(entry, nullptr);
        this->Tap(entry);
        this->Pump();
    }

    // The logout from the menu of the screen: No changes nothing; Yes forgets the automatic login
    // at once (in the file), shows the notice when the screen has one, and starts over at the
    // login with the screen gone from the history.
    void ExpectLogout(CPage* screen, int tabBarId, const SLogoutWords& words)
    {
        CSettingsStore::GetInstance()->SetValue(u"AutoLoginOrivo", u"True", 1);
        CSettingsStore::GetInstance()->SetLoggedIn(1);
        ChooseFrameEntry(tabBarId, u"  로그아웃");
        ASSERT_NE(this->Box(), nullptr);
        EXPECT_EQ(this->BoxText(), words.question);
        EXPECT_EQ(this->Box()->GetTitle(), CString(words.title));
        this->Tap(this->FindByText(u"아니오"));
        EXPECT_EQ(this->TopPage(), screen);
        EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"AutoLoginOrivo"), CString(u"True"));

        ChooseFrameEntry(tabBarId, u"  로그아웃");
        ASSERT_NE(this->Box(), nullptr);
        this->Tap(this->FindByText(u"예"));
        this->Pump();
        CSettingsStore::DeleteInstance();
        EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"AutoLoginOrivo"), CString(u"False"));
        if (words.noticeAfter) {
            ASSERT_NE(this->Box(), nullptr);
            EXPECT_EQ(this->BoxText(), u"로그아웃이 되었습니다.");
            EXPECT_EQ(this->Box()->GetTitle(), CString(u"로그아웃"));
            this->Tap(this->FindByText(u"확인"));
        } else {
            EXPECT_NE(this->BoxText(), u"로그아웃이 되었습니다.");
        }
        EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"IsOrivo_Login"), CString(u"False"));
        EXPECT_TRUE(this->WaitFor([this] {
            return TBase::IsScreenOfClass(this->Manager().GetShownAt(0), u"CStartScreen") ||
                   TBase::IsScreenOfClass(this->TopPage(), u"CLoginScreen");
        }));
        for (int i = 0; i < this->Manager().GetHistoryCount(); ++i) {
            EXPECT_NE(this->Manager().GetHistoryAt(i), screen);
        }
    }

    // The page's tab selected; the menu's while the menu is open; the page's again once it closed.
    void ExpectSelectedTabs(CPage* screen, int tabBarId, int selected)
    {
        CTabBar* tabs = FrameTabs(tabBarId);
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->GetSelectedTab(), selected);
        this->Tap(tabs->GetTab(3));
        ASSERT_NE(dynamic_cast<CPopupMenu*>(this->TopPage()), nullptr);
        EXPECT_EQ(tabs->GetSelectedTab(), 3);
        this->TapAt(40, 300); // beside the menu: closed
        this->Pump();
        ASSERT_EQ(this->TopPage(), screen);
        tabs = FrameTabs(tabBarId);
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->GetSelectedTab(), selected);
    }

    // Each tab, from the screen the opening makes anew for the way's member: the screen it leads
    // to, on top of the screen or alone, and the kind the member's main home was opened with.
    void ExpectTabWays(const std::function<CPage*(const STabWay&)>& open, int tabBarId,
                       std::span<const STabWay> ways)
    {
        for (const STabWay& way : ways) {
            SCOPED_TRACE(way.name);
            CPage* screen = open(way);
            ASSERT_NE(screen, nullptr);
            CTabBar* tabs = FrameTabs(tabBarId);
            ASSERT_NE(tabs, nullptr);
            this->Tap(tabs->GetTab(way.tab));
            ASSERT_TRUE(this->WaitForRequests());
            ASSERT_TRUE(this->WaitForScreen(way.screen));
            if (way.alone) {
                EXPECT_EQ(this->Manager().GetHistoryCount(), 0);
            } else {
                ASSERT_GE(this->Manager().GetHistoryCount(), 1);
                EXPECT_EQ(this->Manager().GetHistoryAt(this->Manager().GetHistoryCount() - 1), screen);
            }
            if (!way.homeKind.has_value() && !way.blogKind.has_value()) {
                continue;
            }
            if (const auto* home = dynamic_cast<CHomeScreen*>(this->TopPage())) {
                EXPECT_EQ(home->GetKind(), way.homeKind);
                EXPECT_EQ(home->GetOwnerId(), CSettingsStore::GetInstance()->GetValue(u"TidOrivoMe"));
            } else if (const auto* blog = dynamic_cast<CBlogHomeScreen*>(this->TopPage())) {
                EXPECT_EQ(blog->GetKind(), way.blogKind);
                EXPECT_EQ(blog->GetOwnerId(), CSettingsStore::GetInstance()->GetValue(u"TidBlogMe"));
            } else {
                ADD_FAILURE() << "no member's home opened";
            }
        }
    }
};

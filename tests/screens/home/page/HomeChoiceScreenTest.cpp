// The home-choice screen: its title and text for the person and the board, its tabs for the
// member's main home, the routes of the own-home tab to the home page or the blog, and an
// opening without a person ending at once.
#include "HomeFixture.h"
#include "screens/blog/BlogHomeScreen.h"
#include "screens/home/ieum/IeumListScreen.h"

#include "screens/home/news/NotificationScreen.h"
#include "screens/home/page/HomeChoiceScreen.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"

#include "platform/Utf8.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HomeChoice : public CHomeFixture
{
protected:
    void OpenChoice(const char16_t* personId, const char16_t* name, const char16_t* board, EMainHome mainHome)
    {
        Manager().OpenScreen(
            new CHomeChoiceScreen(
                {.personId = personId, .personName = name, .boardLabel = board, .mainHome = mainHome}),
            nullptr);
        Pump();
    }
    CHomeChoiceScreen* Choice() { return dynamic_cast<CHomeChoiceScreen*>(TopPage()); }
    CTabBar* Tabs() { return dynamic_cast<CTabBar*>(FindById(CHomeChoiceScreen::kTabBarId)); }
};

struct SChoiceCase
{
    const SMember* member;
    const char16_t* personId;
    const char16_t* name;
    const char16_t* board;
    EMainHome mainHome;
    const char* title;
    const char* text;
    int selectedTab;
    int homeTabImage;
};

const SChoiceCase kChoices[] = {
    {&kMinji, u"junho", u"이준호", u"방명록", EMainHome::Blog, "이준호님의 방명록",
     "기본홈이 블로그로 설정되어 있습니다.", 2, 125},
    {&kMinji, u"seoyeon", u"", u"", EMainHome::HomePage, "방명록", "기본홈이 홈뜰로 설정되어 있습니다.", 2,
     125},
    {&kMinji, u"seoyeon", u"", u"사진첩", EMainHome::HomePage, "사진첩", "기본홈이 홈뜰로 설정되어 있습니다.",
     2, 125},
    // The member's own: the board label alone, and the home tab pressed in both its pictures.
    {&kMinji, u"minji", u"김민지", u"다이어리", EMainHome::HomePage, "다이어리",
     "기본홈이 홈뜰로 설정되어 있습니다.", 1, 126},
    {&kJunho, u"ajunho", u"이준호", u"", EMainHome::Blog, "", "기본홈이 블로그로 설정되어 있습니다.", 1, 120},
    // Own by member id, but the main home is the blog: the tab shows the blog's pictures.
    {&kJunho, u"junho", u"이준호", u"방명록", EMainHome::Blog, "방명록",
     "기본홈이 블로그로 설정되어 있습니다.", 1, 119},
};

TEST_F(HomeChoice, TitleTextAndTabsFollowThePersonAndTheMember)
{
    for (const SChoiceCase& choice : kChoices) {
        SCOPED_TRACE(ToUtf8(std::u16string(choice.personId)) + " " + choice.title);
        LogInAs(*choice.member);
        OpenChoice(choice.personId, choice.name, choice.board, choice.mainHome);
        ASSERT_NE(Choice(), nullptr);
        EXPECT_TRUE(Manager().IsIdle());
        const std::vector<SControlRow> rows = DumpChildren(Choice());
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(FormatRow(rows[0], 0), "CTitleBar 1 (0,0,480,72) \"\" #0");
        EXPECT_EQ(GetControlText(FindById(CTitleBar::kTitleId)), platform::utf8::ToWideLossy(choice.title));
        EXPECT_EQ(FormatRow(rows[1], 0), std::string("CLabel 3 (0,187,480,428) \"") + choice.text + "\" #0");
        EXPECT_EQ(FormatRow(rows[2], 0), "CTabBar 2 (0,667,480,748) \"\" #0");
        EXPECT_EQ(Tabs()->GetSelectedTab(), choice.selectedTab);
        const std::vector<SControlRow> tabs = DumpChildren(Tabs());
        ASSERT_EQ(tabs.size(), 4u);
        EXPECT_EQ(tabs[0].imageId, 122);
        EXPECT_EQ(tabs[1].imageId, choice.homeTabImage);
        EXPECT_EQ(tabs[2].imageId, 128);
        EXPECT_EQ(tabs[3].imageId, 109);
    }
    Screenshot("home-choice-own-blog");
}

TEST_F(HomeChoice, WithoutAPersonTheOpeningEnds)
{
    LogInAs(kMinji);
    CResultReceiverPage* below = OpenReceiver();
    OpenChoice(u"", u"이준호", u"방명록", EMainHome::Blog);
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(TopPage(), below);
    // An opening that gives nothing names nobody either.
    Manager().OpenScreen(new CHomeChoiceScreen({}), nullptr);
    Pump();
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(TopPage(), below);
}

// The own-home tab: the home page when the member's main home is the home page, else the blog
// home, either as the only screen.
TEST_F(HomeChoice, TheOwnHomeTabRoutesToTheHomePageOrTheBlog)
{
    LogInAs(kMinji);
    OpenReceiver();
    OpenChoice(u"junho", u"이준호", u"방명록", EMainHome::Blog);
    Screenshot("home-choice-other");
    Tap(FindById(2, Tabs()));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_NE(Home(), nullptr);
    EXPECT_EQ(Home()->GetOwnerId(), CString(u"minji"));
    EXPECT_EQ(ServiceCalls().back(), "GET /hmyd.svc/minji/main");
    EXPECT_EQ(Manager().GetHistoryCount(), 0);

    LogInAs(kJunho);
    OpenChoice(u"seoyeon", u"박서연", u"방명록", EMainHome::HomePage);
    Tap(FindById(2, Tabs()));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CBlogHomeScreen"));
    auto* blog = dynamic_cast<CBlogHomeScreen*>(TopPage());
    ASSERT_NE(blog, nullptr);
    EXPECT_EQ(blog->GetOwnerId(), CString(u"ajunho"));
    EXPECT_EQ(Manager().GetHistoryCount(), 0);
}

TEST_F(HomeChoice, TheOtherTabsAndTheBackButton)
{
    LogInAs(kMinji);
    CResultReceiverPage* below = OpenReceiver();
    OpenChoice(u"junho", u"이준호", u"방명록", EMainHome::Blog);
    Tap(FindById(4, Tabs()));
    EXPECT_EQ(BoxText(), u"기본홈이 블로그로 설정되어 있습니다.");
    Tap(FindByText(u"확인"));
    ASSERT_NE(Choice(), nullptr);
    Tap(FindById(CTitleBar::kLeftButtonId, FindById(CHomeChoiceScreen::kTitleBarId)));
    ASSERT_TRUE(WaitFor([&] { return TopPage() == below; }));

    OpenChoice(u"junho", u"이준호", u"방명록", EMainHome::Blog);
    Tap(FindById(3, Tabs()));
    ASSERT_TRUE(WaitFor([&] { return dynamic_cast<CIeumListScreen*>(TopPage()) != nullptr; }));
    ASSERT_TRUE(WaitForRequests());
    OpenChoice(u"junho", u"이준호", u"방명록", EMainHome::Blog);
    Tap(FindById(1, Tabs()));
    // The news screen, as the only screen once its summary has come.
    ASSERT_TRUE(WaitFor(
        [&] { return Manager().IsIdle() && dynamic_cast<CNotificationScreen*>(TopPage()) != nullptr; }));
    EXPECT_EQ(Manager().GetHistoryCount(), 0);
}

} // namespace

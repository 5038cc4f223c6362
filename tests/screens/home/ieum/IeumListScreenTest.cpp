// The friend list against the local service: all friends and each group, page after page, a
// search by a Korean name and leaving it, a row's actions, where the page navigator and the
// back-to-list button land, and the service's faults leaving the screen usable.
#include "IeumFixture.h"
#include "platform/Rect.h"
#include "platform/Utf8.h"
#include "screens/home/friends/SaveContactScreen.h"
#include "screens/home/page/HomeScreen.h"

#include "screens/home/ieum/IeumListScreen.h"
#include "shell/IeumListRow.h"
#include "ui/EditField.h"
#include "ui/GroupTabStrip.h"
#include "ui/ImageButton.h"
#include "ui/PageNavigator.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TextButton.h"
#include "ui/VerticalPanel.h"

#include "service/api/IeumListRequest.h"
#include "service/api/MemberMainIdRequest.h"

#include "FormText.h"

namespace {

class IeumListScreen : public CIeumFixture
{
protected:
    void Open(const char16_t* member, CIeumListArg* argument = nullptr)
    {
        SignIn(member);
        Manager().OpenScreenClearHistory(new CIeumListScreen, argument);
        ASSERT_TRUE(WaitUntilSettled());
    }
    CIeumListScreen* List() { return dynamic_cast<CIeumListScreen*>(TopPage()); }
    // Waits until a list screen other than the one given is on top and has shown its answer.
    CIeumListScreen* WaitForNewList(CIeumListScreen* old)
    {
        EXPECT_TRUE(WaitFor([&] { return List() != nullptr && List() != old && Manager().IsIdle(); }));
        EXPECT_TRUE(WaitUntilSettled());
        return List();
    }
    std::vector<std::u16string> RowNames()
    {
        std::vector<std::u16string> names;
        for (int i = 0; i < List()->GetRowCount(); ++i) {
            names.push_back(List()->GetRow(i)->m_item.onedegree_nm.Str());
        }
        return names;
    }
    std::string LastTarget()
    {
        const std::vector<std::string> calls = ReceivedTargets();
        return calls.empty() ? std::string() : calls.back();
    }
    // The list call as the request class sends it.
    static std::string ListTarget(const char16_t* group, int page, const char16_t* keyword = nullptr)
    {
        CIeumListRequest request;
        request.SetParam1(group);
        request.SetPage(page);
        if (keyword != nullptr) {
            request.SetKeyword(keyword);
        }
        return "GET " + BuiltTarget(request);
    }
    void TapPage(int page)
    {
        CPageNavigator* navigator = List()->GetPageNavigator();
        ASSERT_NE(navigator, nullptr);
        ScrollToEnd();
        const std::u16string number(1, static_cast<char16_t>(u'0' + page));
        CControl* button = FindByText(number, navigator);
        Tap(button != nullptr ? button : FindByText(u"[" + number + u"]", navigator));
    }
    // The list area shows the foot of its panel.
    void ScrollToEnd()
    {
        if (auto* area = dynamic_cast<CScrollView*>(FindById(CIeumListScreen::ID_LIST_AREA))) {
            area->m_offset = area->GetLastPosition();
            area->Invalidate();
            Pump();
        }
    }
    void Search(const std::u16string& text)
    {
        Tap(FindById(CIeumListScreen::ID_SEARCH_BAR));
        ASSERT_EQ(List()->GetMode(), CIeumListScreen::MODE_SEARCH);
        Tap(List()->GetSearchField());
        Type(text);
        Tap(FindById(CIeumListScreen::ID_SEARCH_BUTTON));
        ASSERT_TRUE(WaitUntilSettled());
    }
    // Where a control lies on the screen.
    static RECT ScreenRect(CControl* control)
    {
        RECT rect{};
        control->GetScreenRect(&rect);
        return rect;
    }
};

TEST_F(IeumListScreen, OpensAllFriendsOnTheFirstPageWithTheGroupStrip)
{
    Open(u"minji");
    EXPECT_EQ(ReceivedTargets(), (std::vector<std::string>{ListTarget(u"0", 1)}));
    EXPECT_EQ(LastTarget(), "GET /vidiziv.azi/ieum/group/0?page=1");
    EXPECT_EQ(RowNames(), (std::vector<std::u16string>{u"박서연", u"이준호", u"정지우", u"최현우"}));
    auto* strip = dynamic_cast<CGroupTabStrip*>(FindById(CIeumListScreen::ID_GROUP_STRIP));
    ASSERT_NE(strip, nullptr);
    EXPECT_NE(FindByText(u"전체", strip), nullptr);
    EXPECT_NE(FindByText(u"친구", strip), nullptr);
    EXPECT_NE(FindByText(u"가족", strip), nullptr);
    auto* tabs = dynamic_cast<CTabBar*>(FindById(CIeumListScreen::ID_TAB_BAR));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetSelectedTab(), 2);
    EXPECT_EQ(tabs->GetTabCount(), 4);
    // Four rows reach down past the navigator's place on the screen: it follows them instead.
    CPageNavigator* navigator = List()->GetPageNavigator();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->m_parent, List()->GetListPanel());
    EXPECT_EQ(navigator->m_rect.top, List()->GetRow(3)->m_rect.bottom + 1);
    EXPECT_EQ(navigator->GetPageCount(), 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(List()->GetRow(i)->m_id, CIeumListScreen::ID_FIRST_ROW + i);
        EXPECT_EQ(List()->GetRow(i)->m_parent, List()->GetListPanel());
    }
    Screenshot("ieum-list-all");
}

// Wherever the list stands, the navigator covers no row's buttons.
TEST_F(IeumListScreen, TheNavigatorNeverCoversARowsButtons)
{
    for (const char16_t* member : {u"minji", u"jiwoo"}) {
        SCOPED_TRACE(platform::utf8::FromWideLossy(member));
        Open(member);
        for (const bool scrolled : {false, true}) {
            if (scrolled) {
                ScrollToEnd();
            }
            RECT navigator{};
            ASSERT_NE(List()->GetPageNavigator(), nullptr);
            List()->GetPageNavigator()->GetScreenRect(&navigator);
            for (int i = 0; i < List()->GetRowCount(); ++i) {
                CIeumListRow* row = List()->GetRow(i);
                for (CControl* button : std::initializer_list<CControl*>{
                         &row->m_homeButton, &row->m_messageButton, &row->m_callButton, &row->m_saveButton}) {
                    RECT place{};
                    RECT overlap{};
                    button->GetScreenRect(&place);
                    EXPECT_FALSE(::IntersectRect(&overlap, &place, &navigator)) << "row " << i;
                }
            }
        }
    }
}

// The last of four rows takes taps on the lowest pixel row of its buttons (its number is private:
// the home and save buttons are the ones that act).
TEST_F(IeumListScreen, TheLastRowsButtonsTakeTapsAtTheirFoot)
{
    for (const bool home : {true, false}) {
        SCOPED_TRACE(home ? "home" : "save");
        Open(u"minji");
        ASSERT_EQ(List()->GetRowCount(), 4);
        CIeumListRow* last = List()->GetRow(3);
        ASSERT_EQ(last->m_item.onedegree_id, CString(u"hyunwoo"));
        RECT place{};
        (home ? last->m_homeButton : last->m_saveButton).GetScreenRect(&place);
        TapAt((place.left + place.right) / 2, place.bottom - 1);
        ASSERT_TRUE(WaitUntilSettled());
        if (home) {
            CMemberMainIdRequest mainId;
            mainId.SetParam3(u"hyunwoo");
            EXPECT_EQ(LastTarget(), "GET " + BuiltTarget(mainId));
            EXPECT_NE(dynamic_cast<CHomeScreen*>(TopPage()), nullptr);
        } else {
            ASSERT_TRUE(WaitFor(
                [this] { return Manager().IsIdle() && dynamic_cast<CSaveContactScreen*>(TopPage()); }));
            ASSERT_TRUE(WaitForRequests());
            EXPECT_NE(ReceivedCalls().back().find("hyunwoo"), std::string::npos) << ReceivedCalls().back();
        }
    }
}

// Tab k of the strip shows the answer's group k - 1; "more" turns the strip's page.
TEST_F(IeumListScreen, EachGroupTabShowsItsFriends)
{
    Open(u"minji");
    CIeumListScreen* first = List();
    Tap(FindByText(u"가족"));
    CIeumListScreen* family = WaitForNewList(first);
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(LastTarget(), ListTarget(u"2", 1));
    EXPECT_EQ(RowNames(), (std::vector<std::u16string>{u"정지우"}));
    Screenshot("ieum-list-group-family");

    Tap(FindById(CGroupTabStrip::kMoreButtonId, FindById(CIeumListScreen::ID_GROUP_STRIP)));
    CIeumListScreen* work = WaitForNewList(family);
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(LastTarget(), ListTarget(u"3", 1));
    EXPECT_EQ(RowNames(), (std::vector<std::u16string>{u"최현우"}));
    EXPECT_NE(FindByText(u"회사"), nullptr);
    EXPECT_EQ(FindByText(u"가족"), nullptr);
    Screenshot("ieum-list-group-work-second-strip-page");

    Tap(FindById(CGroupTabStrip::kMoreButtonId, FindById(CIeumListScreen::ID_GROUP_STRIP)));
    ASSERT_NE(WaitForNewList(work), nullptr);
    EXPECT_EQ(LastTarget(), ListTarget(u"0", 1));
    EXPECT_EQ(List()->GetRowCount(), 4);
}

// Seven friends: five on the first page reach the list area's height, so the navigator follows
// the rows inside the panel; the second page's two rows leave it on the screen.
TEST_F(IeumListScreen, PagesThroughTheListWithTheNavigatorWhereThePanelEnds)
{
    Open(u"jiwoo");
    ASSERT_EQ(List()->GetRowCount(), 5);
    CPageNavigator* navigator = List()->GetPageNavigator();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->m_parent, List()->GetListPanel());
    EXPECT_EQ(navigator->m_rect.top, List()->GetRow(4)->m_rect.bottom + 1);
    EXPECT_EQ(navigator->GetPageCount(), 2);
    EXPECT_EQ(navigator->GetCurrentPage(), 0);
    EXPECT_GE(List()->GetListPanel()->m_rect.bottom, navigator->m_rect.bottom);
    Screenshot("ieum-list-long-page-1");
    ScrollToEnd();
    Screenshot("ieum-list-long-page-1-scrolled");

    CIeumListScreen* first = List();
    TapPage(2);
    ASSERT_NE(WaitForNewList(first), nullptr);
    EXPECT_EQ(LastTarget(), ListTarget(u"0", 2));
    EXPECT_EQ(List()->GetRowCount(), 2);
    EXPECT_EQ(List()->GetCurrentPage(), 2);
    navigator = List()->GetPageNavigator();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->m_parent, List());
    EXPECT_EQ(navigator->m_rect.top, 581);
    EXPECT_EQ(navigator->GetCurrentPage(), 1);
    Screenshot("ieum-list-short-page-2");
}

TEST_F(IeumListScreen, KoreanSearchShowsMatchesAndLeavingReturnsToTheListPage)
{
    Open(u"jiwoo");
    CIeumListScreen* first = List();
    TapPage(2);
    CIeumListScreen* second = WaitForNewList(first);
    ASSERT_NE(second, nullptr);

    Search(u"서유나");
    EXPECT_EQ(List(), second);
    EXPECT_EQ(LastTarget(), ListTarget(u"0", 1, u"서유나"));
    EXPECT_EQ(RowNames(), (std::vector<std::u16string>{u"서유나"}));
    // One row: the back-to-list button and the navigator lie on the screen.
    CImageButton* back = List()->GetBackToListButton();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_parent, List());
    EXPECT_EQ(back->m_rect.left, 130);
    EXPECT_EQ(back->m_rect.top, 581);
    EXPECT_NE(FindById(CIeumListScreen::ID_TITLE_BAR), nullptr);
    EXPECT_EQ(List()->GetPageNavigator()->m_parent, List()->GetListPanel());
    Screenshot("ieum-search-one-match");

    Tap(back);
    CIeumListScreen* back_list = WaitForNewList(second);
    ASSERT_NE(back_list, nullptr);
    EXPECT_EQ(back_list->GetMode(), CIeumListScreen::MODE_LIST);
    EXPECT_EQ(LastTarget(), ListTarget(u"0", 2));
    EXPECT_EQ(List()->GetRowCount(), 2);
}

// Six matches: five rows reach the list area's height, so the back-to-list button follows them
// in the panel 20 pixels down, then the navigator; the search's second page stays on the screen.
TEST_F(IeumListScreen, LongSearchResultsCarryTheButtonsInThePanelAndPageInPlace)
{
    Open(u"jiwoo");
    Search(u"동아리");
    CIeumListScreen* screen = List();
    ASSERT_EQ(screen->GetRowCount(), 5);
    CImageButton* back = screen->GetBackToListButton();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_parent, screen->GetListPanel());
    ScrollToEnd();
    Screenshot("ieum-search-long-scrolled");
    EXPECT_EQ(back->m_rect.top, screen->GetRow(4)->m_rect.bottom + 20 + 1);
    CPageNavigator* navigator = screen->GetPageNavigator();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->m_parent, screen->GetListPanel());
    EXPECT_GT(navigator->m_rect.top, back->m_rect.bottom);
    Screenshot("ieum-search-long");
    const int controls = screen->GetControlCount();

    TapPage(2);
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(List(), screen);
    EXPECT_EQ(LastTarget(), ListTarget(u"0", 2, u"동아리"));
    EXPECT_EQ(screen->GetRowCount(), 1);
    EXPECT_EQ(screen->GetBackToListButton()->m_parent, screen);
    EXPECT_EQ(screen->GetBackToListButton()->m_rect.top, 581);
    // The button holds the navigator's place on the screen, so the navigator follows the row.
    ASSERT_NE(screen->GetPageNavigator(), nullptr);
    EXPECT_EQ(screen->GetPageNavigator()->m_parent, screen->GetListPanel());
    EXPECT_EQ(screen->GetPageNavigator()->m_rect.top, screen->GetRow(0)->m_rect.bottom + 1);
    EXPECT_EQ(screen->GetSearchField()->GetText(), CString(u"동아리"));
    Screenshot("ieum-search-page-2");
    // Paging back and forth builds each page anew; nothing of the pages before stays behind.
    TapPage(1);
    ASSERT_TRUE(WaitUntilSettled());
    TapPage(2);
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(screen->GetControlCount(), controls);
    EXPECT_EQ(screen->GetRowCount(), 1);
}

TEST_F(IeumListScreen, SearchWithoutMatchShowsTheEmptyLabelAndTheButtonOnTheScreen)
{
    Open(u"minji");
    Search(u"없는이름");
    EXPECT_EQ(List()->GetRowCount(), 0);
    EXPECT_NE(FindByText(u"이음이없습니다."), nullptr);
    CImageButton* back = List()->GetBackToListButton();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_parent, List());
    EXPECT_EQ(back->m_rect.top, 581);
    Screenshot("ieum-search-no-match");
}

TEST_F(IeumListScreen, EmptySearchTextShowsItsNoticeAndSendsNothing)
{
    Open(u"minji");
    const std::size_t calls = ReceivedTargets().size();
    Tap(FindById(CIeumListScreen::ID_SEARCH_BAR));
    Tap(FindById(CIeumListScreen::ID_SEARCH_BUTTON));
    EXPECT_EQ(BoxText(), u"검색할 이름을 입력하십시오");
    EXPECT_EQ(ReceivedTargets().size(), calls);
}

// What the member types reaches the service as typed: the keyword goes out encoded as the
// request class encodes it, and the service reads back the same words.
TEST_F(IeumListScreen, SearchWordsReachTheServiceAsTyped)
{
    Open(u"minji");
    for (const std::u16string words : {u"민지 & 준호", u"a/b 김", u"kim 이준", u"서연"}) {
        Search(words);
        const std::string target = LastTarget();
        EXPECT_EQ(target, ListTarget(u"0", 1, words.c_str()));
        const std::size_t at = target.find("&keyword=");
        ASSERT_NE(at, std::string::npos) << target;
        // UTF-8 only, without the service's fallback to the phone's code page.
        EXPECT_EQ(devservice::DecodePercent(target.substr(at + 9), true),
                  platform::utf8::FromWideLossy(words))
            << target;
        Tap(List()->GetBackToListButton());
        ASSERT_TRUE(
            WaitFor([this] { return List() != nullptr && List()->GetMode() == 1 && Manager().IsIdle(); }));
        ASSERT_TRUE(WaitUntilSettled());
    }
}

TEST_F(IeumListScreen, SearchFieldTakesAtMostTenCharacters)
{
    Open(u"minji");
    Tap(FindById(CIeumListScreen::ID_SEARCH_BAR));
    EXPECT_EQ(List()->GetSearchField()->GetMaxChars(), 10);
}

// A row's home button asks for the friend's main id: a blog id ("a...") opens the blog home,
// another the home page, with the main id as owner.
TEST_F(IeumListScreen, RowHomeOpensTheFriendsMainHome)
{
    Open(u"minji");
    struct
    {
        int row;
        const char16_t* member;
        const char16_t* screenClass;
    } const cases[] = {{1, u"junho", u"CBlogHomeScreen"}, {0, u"seoyeon", u"CHomeScreen"}};
    for (const auto& item : cases) {
        CIeumListScreen* list = List();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetRow(item.row)->m_item.onedegree_id, CString(item.member));
        Tap(&list->GetRow(item.row)->m_homeButton);
        ASSERT_TRUE(WaitUntilSettled());
        CMemberMainIdRequest mainId;
        mainId.SetParam3(item.member);
        EXPECT_EQ(LastTarget(), "GET " + BuiltTarget(mainId));
        if (std::u16string(item.screenClass) == u"CBlogHomeScreen") {
            auto* placeholder = dynamic_cast<CPlaceholderScreen*>(TopPage());
            ASSERT_NE(placeholder, nullptr);
            EXPECT_EQ(placeholder->GetClassName(), CString(item.screenClass));
            EXPECT_EQ(list->GetBlogHomeArg().m_kind, 54);
            EXPECT_EQ(list->GetBlogHomeArg().m_ownerId, CString(u"ajunho"));
        } else {
            EXPECT_NE(dynamic_cast<CHomeScreen*>(TopPage()), nullptr);
            EXPECT_EQ(list->GetHomeArg().m_kind, 12);
            EXPECT_EQ(list->GetHomeArg().m_ownerId, CString(u"seoyeon"));
        }
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitFor([this] { return List() != nullptr && Manager().IsIdle(); }));
        ASSERT_TRUE(WaitUntilSettled());
    }
}

TEST_F(IeumListScreen, RowCallMessageAndSaveReachThePhone)
{
    Open(u"minji");
    CIeumListRow* row = List()->GetRow(0);
    const std::u16string number = row->m_item.onedegree_hcellphone.Str();
    ASSERT_EQ(number, u"010-4567-8901");
    Tap(&row->m_callButton);
    Tap(&row->m_messageButton);
    const std::vector<platform::CProgramLaunch> launches = m_driver.GetLaunches();
    ASSERT_EQ(launches.size(), 2u);

    EXPECT_EQ(launches[0].how, u"tapiRequestMakeCall");
    EXPECT_TRUE(launches[0].program.find(number) != std::u16string::npos ||
                launches[0].parameters.find(number) != std::u16string::npos);
    EXPECT_EQ(launches[1].program, u"\\Windows\\MMSC.exe");
    EXPECT_NE(launches[1].parameters.find(number), std::u16string::npos);

    const CString friendId = List()->GetRow(0)->m_item.onedegree_id;
    Tap(&List()->GetRow(0)->m_saveButton);
    ASSERT_TRUE(
        WaitFor([this] { return Manager().IsIdle() && dynamic_cast<CSaveContactScreen*>(TopPage()); }));
    ASSERT_TRUE(WaitForRequests());
    // The save screen asks for the friend of the row: the last call of the friend service (the
    // rows' pictures may still be fetched beside it).
    EXPECT_NE(LastTarget().find(platform::utf8::FromWideLossy(friendId.GetString())), std::string::npos)
        << LastTarget();
}

struct SFaultRow
{
    const char* name;
    const char* fault;
    const char16_t* text; // the notice, empty for none
    int rows;             // the rows shown when there is no notice
};

class IeumListFaults : public IeumListScreen, public testing::WithParamInterface<SFaultRow>
{};

// A failed first answer cancels the opening and leaves a usable screen with a notice; a 204
// shows the strip with "전체" alone and the empty label; a slow answer is waited for.
TEST_P(IeumListFaults, LeaveTheScreenUsable)
{
    const SFaultRow& row = GetParam();
    AddFault(row.fault);
    SignIn(u"minji");
    Manager().OpenScreenClearHistory(new CIeumListScreen, nullptr);
    // The rows' pictures load under the busy indication, which holds the pen back: the search
    // bar below is tapped only once they are in.
    ASSERT_TRUE(WaitUntilSettled());
    Screenshot(std::string("ieum-list-fault-") + row.name);
    if (row.text[0] != 0) {
        EXPECT_EQ(BoxText(), row.text);
        CloseBox();
        EXPECT_EQ(Box(), nullptr);
    } else {
        ASSERT_NE(List(), nullptr);
        EXPECT_EQ(List()->GetRowCount(), row.rows);
        EXPECT_EQ(FindByText(u"이음이없습니다.") != nullptr, row.rows == 0);
        EXPECT_EQ(List()->GetPageNavigator() != nullptr, row.rows > 0);
        EXPECT_NE(FindByText(u"전체"), nullptr);
        // Still usable: search opens.
        Tap(FindById(CIeumListScreen::ID_SEARCH_BAR));
        EXPECT_EQ(List()->GetMode(), CIeumListScreen::MODE_SEARCH);
    }
    EXPECT_TRUE(Manager().IsIdle());
}

INSTANTIATE_TEST_SUITE_P(
    Service, IeumListFaults,
    testing::Values(SFaultRow{"500", "kind=refuse&path=vidiziv.azi/ieum&status=500&description=점검 중입니다",
                              u"점검 중입니다", 0},
                    SFaultRow{"403",
                              "kind=refuse&path=vidiziv.azi/ieum&status=403&description=권한이 없습니다",
                              u"권한이 없습니다", 0},
                    SFaultRow{"204", "kind=nocontent&path=vidiziv.azi/ieum", u"", 0},
                    SFaultRow{"slow", "kind=late&path=vidiziv.azi/ieum&delay=2000", u"", 4}),
    [](const testing::TestParamInfo<SFaultRow>& row) { return std::string(row.param.name); });

// The service gone: the connection is refused, the notice shows and the screen stays usable.
TEST_F(IeumListScreen, UnreachableServiceShowsTheGenericNotice)
{
    Open(u"minji");
    StopService();
    Tap(FindByText(u"가족"));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    EXPECT_EQ(BoxText(), u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.");
    CloseBox();
    EXPECT_TRUE(Manager().IsIdle());
}

} // namespace

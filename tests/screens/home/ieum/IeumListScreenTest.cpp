// The friend list against the local service: all friends and each group, page after page, a
// search by a Korean name and leaving it, a row's actions, where the page navigator and the
// back-to-list button land, the tabs, clicks that rebuild the page, and the service's faults
// leaving the screen usable.
#include "IeumFixture.h"
#include "platform/Rect.h"
#include "platform/Utf8.h"
#include "screens/blog/BlogHomeScreen.h"
#include "screens/home/friends/SaveContactScreen.h"
#include "screens/home/news/NotificationScreen.h"
#include "screens/home/page/HomeScreen.h"

#include "screens/ResultReceiverPage.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/SnapUploadPrompt.h"
#include "screens/home/ieum/IeumListScreen.h"
#include "shell/IeumListRow.h"
#include "shell/ProgramLaunch.h"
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
    void Open(const SMember& member)
    {
        LogInAs(member);
        Manager().OpenScreenClearHistory(new CIeumListScreen({}), nullptr);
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
        request.SetGroup(group);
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
    Open(kMinji);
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
    for (const SMember* member : {&kMinji, &kJiwoo}) {
        SCOPED_TRACE(platform::utf8::FromWideLossy(member->id));
        Open(*member);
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
        Open(kMinji);
        ASSERT_EQ(List()->GetRowCount(), 4);
        CIeumListRow* last = List()->GetRow(3);
        ASSERT_EQ(last->m_item.onedegree_id, CString(u"hyunwoo"));
        RECT place{};
        (home ? last->m_homeButton : last->m_saveButton).GetScreenRect(&place);
        TapAt((place.left + place.right) / 2, place.bottom - 1);
        ASSERT_TRUE(WaitUntilSettled());
        if (home) {
            CMemberMainIdRequest mainId;
            mainId.SetMemberId(u"hyunwoo");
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
    Open(kMinji);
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
    Open(kJiwoo);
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
    Open(kJiwoo);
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

// The input panel that the search field opened closes when the search runs and when the search
// is left, so that the controls it covered ("목록으로", the bottom tabs) take taps again.
TEST_F(IeumListScreen, TheInputPanelClosesWhenTheSearchRunsOrIsLeft)
{
    Open(kJiwoo);
    // The search bar gives the field the keyboard: the member types at once.
    Tap(FindById(CIeumListScreen::ID_SEARCH_BAR));
    ASSERT_TRUE(m_driver.GetShellState().inputPanelShown);
    Type(u"서유나");
    Screenshot("ieum-search-typing");
    // The field shows a box (white right of the text), a gap between the magnifier and the text,
    // and its caret, which does not blink but stays.
    EXPECT_EQ(GetPixel(330, 108), RGB(255, 255, 255));
    for (int y = 95; y < 121; ++y) {
        EXPECT_EQ(GetPixel(57, y), RGB(255, 255, 255)) << y;
    }
    int caret = 0;
    for (int x = 60; x < 370; ++x) {
        caret += GetPixel(x, 108) == RGB(0xE5, 0xA7, 0x83) ? 1 : 0;
    }
    EXPECT_GT(caret, 0);
    Tap(FindById(CIeumListScreen::ID_SEARCH_BUTTON));
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_FALSE(m_driver.GetShellState().inputPanelShown);
    EXPECT_EQ(RowNames(), (std::vector<std::u16string>{u"서유나"}));
    Screenshot("ieum-search-panel-closed");

    CIeumListScreen* searched = List();
    Tap(List()->GetBackToListButton());
    CIeumListScreen* list = WaitForNewList(searched);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetMode(), CIeumListScreen::MODE_LIST);

    // Leaving the search with the title bar's back button while the field holds the keyboard.
    Tap(FindById(CIeumListScreen::ID_SEARCH_BAR));
    ASSERT_TRUE(m_driver.GetShellState().inputPanelShown);
    Type(u"서");
    TapAt(60, 36);
    list = WaitForNewList(list);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetMode(), CIeumListScreen::MODE_LIST);
    EXPECT_FALSE(m_driver.GetShellState().inputPanelShown);
    CControl* tabs = FindById(CIeumListScreen::ID_TAB_BAR);
    ASSERT_NE(tabs, nullptr);
    RECT tabsRect{};
    tabs->GetScreenRect(&tabsRect);
    TapAt(tabsRect.left + 60, (tabsRect.top + tabsRect.bottom) / 2);
    ASSERT_TRUE(WaitFor([&] { return dynamic_cast<CNotificationScreen*>(TopPage()) != nullptr; }));
}

// Six matches: five rows reach the list area's height, so the back-to-list button follows them
// in the panel 20 pixels down, then the navigator; the search's second page stays on the screen.
TEST_F(IeumListScreen, LongSearchResultsCarryTheButtonsInThePanelAndPageInPlace)
{
    Open(kJiwoo);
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
    Open(kMinji);
    Search(u"없는이름");
    EXPECT_EQ(List()->GetRowCount(), 0);
    EXPECT_NE(FindByText(u"이음이없습니다."), nullptr);
    CImageButton* back = List()->GetBackToListButton();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_parent, List());
    EXPECT_EQ(back->m_rect.top, 581);
    // The list area comes first, empty, and the label over it.
    CControl* area = FindById(CIeumListScreen::ID_LIST_AREA);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->m_parent, List());
    std::vector<int> order;
    for (const SControlRow& row : DumpChildren(List())) {
        order.push_back(row.id);
    }
    const auto areaAt = std::find(order.begin(), order.end(), CIeumListScreen::ID_LIST_AREA);
    EXPECT_LT(areaAt, std::find(order.begin(), order.end(), CIeumListScreen::ID_EMPTY_LABEL));
    Screenshot("ieum-search-no-match");
    // The button takes its tap through the empty area.
    CIeumListScreen* search = List();
    Tap(back);
    CIeumListScreen* list = WaitForNewList(search);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetMode(), CIeumListScreen::MODE_LIST);
    EXPECT_EQ(list->GetRowCount(), 4);
}

TEST_F(IeumListScreen, EmptySearchTextShowsItsNoticeAndSendsNothing)
{
    Open(kMinji);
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
    Open(kMinji);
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
    Open(kMinji);
    Tap(FindById(CIeumListScreen::ID_SEARCH_BAR));
    EXPECT_EQ(List()->GetSearchField()->GetMaxChars(), 10);
}

// A row's home button asks for the friend's main id: a blog id ("a...") opens the blog home,
// another the home page, with the main id as owner.
TEST_F(IeumListScreen, RowHomeOpensTheFriendsMainHome)
{
    Open(kMinji);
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
        mainId.SetMemberId(item.member);
        EXPECT_EQ(LastTarget(), "GET " + BuiltTarget(mainId));
        // The opened screen's argument, as it was handed over.
        if (std::u16string(item.screenClass) == u"CBlogHomeScreen") {
            auto* blog = dynamic_cast<CBlogHomeScreen*>(TopPage());
            ASSERT_NE(blog, nullptr);
            EXPECT_EQ(blog->GetKind(), EBlogHomeKind::Blog);
            EXPECT_EQ(blog->GetOwnerId(), CString(u"ajunho"));
        } else {
            auto* home = dynamic_cast<CHomeScreen*>(TopPage());
            ASSERT_NE(home, nullptr);
            EXPECT_EQ(home->GetKind(), EHomeKind::ById);
            EXPECT_EQ(home->GetOwnerId(), CString(u"seoyeon"));
        }
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitFor([this] { return List() != nullptr && Manager().IsIdle(); }));
        ASSERT_TRUE(WaitUntilSettled());
    }
}

TEST_F(IeumListScreen, RowCallMessageAndSaveReachThePhone)
{
    Open(kMinji);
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
    int rows; // the rows shown
};

class IeumListFaults : public IeumListScreen, public testing::WithParamInterface<SFaultRow>
{};

// A 204 shows the strip with "전체" alone and the empty label; a slow answer is waited for.
TEST_P(IeumListFaults, LeaveTheScreenUsable)
{
    const SFaultRow& row = GetParam();
    AddFault(row.fault);
    LogInAs(kMinji);
    Manager().OpenScreenClearHistory(new CIeumListScreen({}), nullptr);
    // The rows' pictures load under the busy indication, which holds the pen back: the search
    // bar below is tapped only once they are in.
    ASSERT_TRUE(WaitUntilSettled());
    Screenshot(std::string("ieum-list-fault-") + row.name);
    EXPECT_EQ(Box(), nullptr);
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(List()->GetRowCount(), row.rows);
    EXPECT_EQ(FindByText(u"이음이없습니다.") != nullptr, row.rows == 0);
    EXPECT_EQ(List()->GetPageNavigator() != nullptr, row.rows > 0);
    EXPECT_NE(FindByText(u"전체"), nullptr);
    // Still usable: search opens.
    Tap(FindById(CIeumListScreen::ID_SEARCH_BAR));
    EXPECT_EQ(List()->GetMode(), CIeumListScreen::MODE_SEARCH);
    EXPECT_TRUE(Manager().IsIdle());
}

INSTANTIATE_TEST_SUITE_P(Service, IeumListFaults,
                         testing::Values(SFaultRow{"204", "kind=nocontent&path=vidiziv.azi/ieum", 0},
                                         SFaultRow{"slow", "kind=late&path=vidiziv.azi/ieum&delay=2000", 4}),
                         [](const testing::TestParamInfo<SFaultRow>& row) {
                             return std::string(row.param.name);
                         });

// The list's opening: every failure ends it, and the page below stays under the notice: the
// service's description, else the generic text.
const SFailureRow kOpeningFailures[] = {
    {"ieum-list-open-500", "kind=refuse&path=vidiziv.azi/ieum&status=500&description=점검 중입니다&count=1",
     u"점검 중입니다"},
    {"ieum-list-open-403", "kind=refuse&path=vidiziv.azi/ieum&status=403&description=권한이 없습니다&count=1",
     u"권한이 없습니다"},
    {"ieum-list-open-503", "kind=refuse&path=vidiziv.azi/ieum&status=503&count=1",
     kServiceUnavailableSpacedText},
    {"ieum-list-open-malformed", "kind=malformed&path=vidiziv.azi/ieum&count=1", kServiceUnavailableText},
    {"ieum-list-open-cut", "kind=cut&path=vidiziv.azi/ieum&count=1", kServiceUnavailableText},
};

TEST_F(IeumListScreen, AFailedOpeningLeavesThePageBelowUnderItsNotice)
{
    LogInAs(kMinji);
    ASSERT_TRUE(OpenAndSettle(new CResultReceiverPage, nullptr, EOpen::Alone));
    for (const SFailureRow& row : kOpeningFailures) {
        ExpectFailure(row, [this] { Manager().OpenScreen(new CIeumListScreen({}), nullptr); });
    }
}

// A failure whose answer carries no description (the local service always gives one) shows the
// generic text, for the list and for a main id alike.
TEST(IeumListAnswers, AFailureWithoutDescriptionShowsTheGenericText)
{
    for (const int status : {500, 503, 404, -999, -1000}) {
        SCOPED_TRACE(status);
        CIeumListRequest list;
        CMemberMainIdRequest mainId;
        const std::pair<CApiRequest*, AnswerTable> calls[] = {{&list, CIeumListScreen::kListAnswers},
                                                              {&mainId, CIeumListScreen::kMainIdAnswers}};
        for (const auto& [request, table] : calls) {
            request->SetStatus(status);
            const SAnswerRow* row = FindAnswerRow(*request, table);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->step, EAnswerStep::Box);
            EXPECT_EQ(ChooseBoxText(*row, *request), CString(kServiceUnavailableText));
        }
    }
}

// Another group's list: a failure leaves the list shown before under the notice; so does the
// service gone (the connection refused).
const SFailureRow kGroupFailures[] = {
    {"ieum-list-group-500",
     "kind=refuse&path=vidiziv.azi/ieum/group/2&status=500&description=점검 중입니다&count=1",
     u"점검 중입니다"},
    {"ieum-list-group-cut", "kind=cut&path=vidiziv.azi/ieum/group/2&count=1", kServiceUnavailableText},
    {"ieum-list-group-down", kServiceDown, kServiceUnavailableText},
};

TEST_F(IeumListScreen, AFailedGroupLeavesTheListShownUnderItsNotice)
{
    Open(kMinji);
    for (const SFailureRow& row : kGroupFailures) {
        ExpectFailure(row, [this] { Tap(FindByText(u"가족")); });
        ASSERT_NE(List(), nullptr);
        EXPECT_EQ(List()->GetRowCount(), 4);
    }
}

// A search: a failure leaves the search page under the notice.
const SFailureRow kSearchFailures[] = {
    {"ieum-search-500",
     "kind=refuse&path=vidiziv.azi/ieum/group&status=500&description=점검 중입니다&count=1",
     u"점검 중입니다"},
    {"ieum-search-malformed", "kind=malformed&path=vidiziv.azi/ieum/group&count=1", kServiceUnavailableText},
    {"ieum-search-cut", "kind=cut&path=vidiziv.azi/ieum/group&count=1", kServiceUnavailableText},
};

TEST_F(IeumListScreen, AFailedSearchLeavesTheSearchPageUnderItsNotice)
{
    for (const SFailureRow& row : kSearchFailures) {
        Open(kMinji);
        Tap(FindById(CIeumListScreen::ID_SEARCH_BAR));
        Tap(List()->GetSearchField());
        Type(u"이준호");
        ExpectFailure(row, [this] { Tap(FindById(CIeumListScreen::ID_SEARCH_BUTTON)); });
        ASSERT_NE(List(), nullptr);
        EXPECT_EQ(List()->GetMode(), CIeumListScreen::MODE_SEARCH);
        EXPECT_NE(List()->GetSearchField(), nullptr);
    }
}

// A friend's main id: a failure leaves the list under the notice.
const SFailureRow kMainIdFailures[] = {
    {"ieum-mainid-500", "kind=refuse&path=vidiziv.azi/mainid&status=500&description=점검 중입니다&count=1",
     u"점검 중입니다"},
    {"ieum-mainid-malformed", "kind=malformed&path=vidiziv.azi/mainid&count=1", kServiceUnavailableText},
    {"ieum-mainid-cut", "kind=cut&path=vidiziv.azi/mainid&count=1", kServiceUnavailableText},
};

TEST_F(IeumListScreen, AFailedMainIdLeavesTheListUnderItsNotice)
{
    Open(kMinji);
    for (const SFailureRow& row : kMainIdFailures) {
        ExpectFailure(row, [this] { Tap(&List()->GetRow(1)->m_homeButton); });
    }
    // A main id without content opens nothing and leaves the list as it is.
    CIeumListScreen* list = List();
    AddFault("kind=nocontent&path=vidiziv.azi/mainid&count=1");
    Tap(&list->GetRow(1)->m_homeButton);
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(TopPage(), list);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(list->GetRowCount(), 4);
}

// A blocked member: the list's opening is cancelled first, then the service-blocked screen opens
// over the page below; no list is left behind in the history.
TEST_F(IeumListScreen, ABlockedOpeningIsCancelledBeforeTheBlockedScreen)
{
    LogInAs(kMinji);
    ASSERT_TRUE(OpenAndSettle(new CResultReceiverPage, nullptr, EOpen::Alone));
    CPage* below = TopPage();
    ExpectFailure({"ieum-list-blocked", "kind=block&path=vidiziv.azi/ieum", nullptr},
                  [this] { Manager().OpenScreen(new CIeumListScreen({}), nullptr); });
    ASSERT_EQ(Manager().GetHistoryCount(), 1);
    EXPECT_EQ(Manager().GetHistoryAt(0), below);
}

// The tabs: the member's own main home over the list (the blog for a blog member), the list's own
// tab nothing, the upload tool's question when the tool is installed and the notice when it is not,
// and the news as the only screen.
TEST_F(IeumListScreen, TheTabsLeadToTheOwnMainHomeTheUploadToolAndTheNews)
{
    const auto tabs = [this] { return FindById(CIeumListScreen::ID_TAB_BAR); };
    Open(kJunho);
    EXPECT_EQ(DumpChildren(tabs())[1].imageId, 119);
    EXPECT_EQ(DumpChildren(tabs())[3].imageId, 116);
    Tap(FindById(2, tabs()));
    ASSERT_TRUE(WaitForScreen(u"CBlogHomeScreen"));
    const auto* blog = dynamic_cast<CBlogHomeScreen*>(TopPage());
    ASSERT_NE(blog, nullptr);
    EXPECT_EQ(blog->GetKind(), EBlogHomeKind::Blog);
    EXPECT_EQ(blog->GetOwnerId(), CString(u"ajunho"));
    EXPECT_EQ(Manager().GetHistoryCount(), 1);

    Open(kMinji);
    EXPECT_EQ(DumpChildren(tabs())[1].imageId, 125);
    Tap(FindById(2, tabs()));
    ASSERT_TRUE(WaitForScreen(u"CHomeScreen"));
    EXPECT_EQ(dynamic_cast<CHomeScreen*>(TopPage())->GetOwnerId(), CString(u"minji"));
    EXPECT_EQ(dynamic_cast<CHomeScreen*>(TopPage())->GetKind(), EHomeKind::ById);
    EXPECT_EQ(Manager().GetHistoryCount(), 1);
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitForScreen(u"CIeumListScreen"));
    ASSERT_TRUE(WaitUntilSettled());

    CIeumListScreen* list = List();
    const std::size_t calls = ReceivedCalls().size();
    Tap(FindById(3, tabs()));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(TopPage(), list);
    EXPECT_EQ(ReceivedCalls().size(), calls);

    Tap(FindById(4, tabs()));
    EXPECT_EQ(BoxText(), kProgramMissingNotice);
    CloseBox();
    m_root.WriteHostFile("My Storage/Program Files/Quenta/SnapTool.exe", "program");
    Tap(FindById(4, tabs()));
    EXPECT_EQ(BoxText(), kSnapUploadQuestion);
    Screenshot("ieum-list-upload-question");
    CloseBox(u"아니오");
    EXPECT_EQ(TopPage(), list);
    Tap(FindById(4, tabs()));
    // Yes: no upload tool runs, so the update screen checks the tool's version for the member.
    CloseBox(u"예");
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(ReceivedCalls().back(), "POST /update.svc/lastversion");
    ASSERT_TRUE(WaitForScreen(u"CIeumListScreen"));

    Tap(FindById(1, tabs()));
    ASSERT_TRUE(WaitForScreen(u"CNotificationScreen"));
    EXPECT_EQ(Manager().GetHistoryCount(), 0);
}

// A click on the search bar, on the search button or on a page of a search rebuilds the page, the
// control clicked among those that go: the rebuild runs from the loop once the click's handler
// has returned, so the control (and the navigator that passed its page on) is whole until then.
TEST_F(IeumListScreen, AClickThatRebuildsThePageLeavesItsControlWholeUntilItsHandlerReturned)
{
    Open(kJiwoo);
    CIeumListScreen* screen = List();
    // Each click as the main window delivers it: the widget's OnClick, which tells its parent.
    auto* bar = dynamic_cast<CWidget*>(FindById(CIeumListScreen::ID_SEARCH_BAR));
    ASSERT_NE(bar, nullptr);
    bar->OnClick();
    EXPECT_EQ(bar->m_id, CIeumListScreen::ID_SEARCH_BAR);
    EXPECT_EQ(bar->m_parent, screen);
    EXPECT_EQ(screen->GetMode(), CIeumListScreen::MODE_LIST);
    Pump();
    EXPECT_EQ(screen->GetMode(), CIeumListScreen::MODE_SEARCH);
    EXPECT_EQ(FindById(CIeumListScreen::ID_SEARCH_BAR), nullptr);
    ASSERT_NE(screen->GetSearchField(), nullptr);

    Tap(screen->GetSearchField());
    Type(u"동아리");
    auto* button = dynamic_cast<CWidget*>(FindById(CIeumListScreen::ID_SEARCH_BUTTON));
    ASSERT_NE(button, nullptr);
    button->OnClick();
    EXPECT_EQ(button->m_id, CIeumListScreen::ID_SEARCH_BUTTON);
    EXPECT_EQ(button->m_parent, screen);
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(LastTarget(), ListTarget(u"0", 1, u"동아리"));
    ASSERT_EQ(screen->GetRowCount(), 5);

    CPageNavigator* navigator = screen->GetPageNavigator();
    ASSERT_NE(navigator, nullptr);
    auto* second = dynamic_cast<CWidget*>(FindByText(u"2", navigator));
    ASSERT_NE(second, nullptr);
    second->OnClick();
    EXPECT_EQ(second->m_parent, navigator);
    EXPECT_EQ(navigator->m_id, CIeumListScreen::ID_PAGE_NAVIGATOR);
    EXPECT_EQ(navigator->m_parent, screen->GetListPanel());
    ASSERT_TRUE(WaitUntilSettled());
    EXPECT_EQ(List(), screen);
    EXPECT_EQ(LastTarget(), ListTarget(u"0", 2, u"동아리"));
    EXPECT_EQ(screen->GetRowCount(), 1);
}

// The navigator spans the screen's 480 pixels, not the page grown under the search bar: its
// buttons sit in the middle of the screen, at the panel's foot and on the screen alike.
TEST_F(IeumListScreen, TheNavigatorsButtonsSitInTheMiddleOfTheScreen)
{
    const auto expectCentred = [this] {
        CPageNavigator* navigator = List()->GetPageNavigator();
        ASSERT_NE(navigator, nullptr);
        EXPECT_EQ(navigator->GetWidth(), 480);
        const CControlPointerList& buttons = navigator->GetChildren();
        ASSERT_FALSE(buttons.IsEmpty());
        const RECT first = ScreenRect(buttons.GetHead());
        const RECT last = ScreenRect(buttons.GetTail());
        EXPECT_EQ(first.left, 480 - last.right);
    };
    Open(kJiwoo);
    ASSERT_EQ(List()->GetPageNavigator()->m_parent, List()->GetListPanel());
    expectCentred();
    CIeumListScreen* first = List();
    TapPage(2);
    ASSERT_NE(WaitForNewList(first), nullptr);
    ASSERT_EQ(List()->GetPageNavigator()->m_parent, List());
    expectCentred();
    Screenshot("ieum-list-navigator-centred");
}

} // namespace

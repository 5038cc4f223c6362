// The blog owner's profile against the local service and the device: its three calls one after
// the other, its control tree for owners who share or keep private their number and address, a
// blog without a guestbook, the ieum request button; the call, text message and mail the device
// records; the guestbook, the contact form and the ieum request it opens (and the request the
// service receives); its tabs and options menu; every failure of its calls.
#include "BlogProfileFixture.h"

#include "screens/blog/BlogGuestbookScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/home/ieum/IeumRequestSendScreen.h"
#include "shell/SettingsStore.h"
#include "ui/EditField.h"
#include "ui/ImageButton.h"
#include "ui/Label.h"
#include "ui/PopupMenu.h"
#include "ui/TitleBar.h"
#include "ui/Widget.h"

#include "service/api/IeumAcceptRequest.h"
#include "service/api/IeumListRequest.h"
#include "service/api/RequestManager.h"

#include "platform/Utf8.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BlogProfileScreen : public CBlogProfileFixture
{
public:
    CBlogProfileScreen* Junho() { return OpenProfile(u"ajunho", u"junho", u"이준호"); }
    CBlogProfileScreen* Taeyang() { return OpenProfile(u"ataeyang", u"taeyang", u"김태양"); }
    // The icon of the row whose button has the id.
    CControl* Icon(CPage* screen, int buttonId)
    {
        CControl* button = Row(screen, buttonId);
        return FindControl([&](CControl* c) { return c->m_tag == buttonId && c != button; },
                           button->m_parent);
    }
    CPopupMenu* ShowMenu(CPage* screen)
    {
        Tap(Tabs(screen)->GetTab(3));
        Settle();
        return dynamic_cast<CPopupMenu*>(TopPage());
    }
    void BackTo(CPage* page)
    {
        Manager().GoBack(0, nullptr);
        Settle();
        ASSERT_EQ(TopPage(), page) << TopPageName();
    }
};

struct SPageCase
{
    const char16_t* blog;
    const char16_t* owner;
    std::string name;
    std::string relation;
    bool askable;
    std::vector<int> rowImages; // guestbook, e-mail, message, call, save
};

TEST_F(BlogProfileScreen, ShowsTheOwnerAndOneRowPerWayToReachThem)
{
    const SPageCase cases[] = {
        // A friend who keeps the number private.
        {u"ajunho", u"junho", "이준호", "대학 동기", false, {651, 651, 650, 650, 651}},
        // Not yet an ieum: the request button; everything shared.
        {u"ataeyang", u"taeyang", "김태양", "", true, {651, 651, 651, 651, 651}},
        // No guestbook menu; number and address private.
        {u"ahyunwoo", u"hyunwoo", "최현우", "회사 선배", false, {650, 650, 650, 650, 651}},
    };
    const std::vector<std::pair<int, std::string>> rows = {{CONTACT_GUESTBOOK, "방명록쓰기"},
                                                           {CONTACT_EMAIL, "E-mail보내기"},
                                                           {CONTACT_MESSAGE, "SMS 보내기"},
                                                           {CONTACT_CALL, "전화하기"},
                                                           {CONTACT_SAVE, "필로 콘택트에 추가하기"}};
    const int icons[] = {775, 657, 787, 647, 759};
    for (const SPageCase& item : cases) {
        SCOPED_TRACE(ToUtf8(item.blog));
        const std::size_t before = ServiceCalls().size();
        CBlogProfileScreen* screen = OpenProfile(item.blog, item.owner, u"");
        ASSERT_NE(screen, nullptr);
        // The menus, the blog's profile, the friend profile: one after the other.
        const std::vector<std::string> calls = ServiceCalls();
        ASSERT_EQ(calls.size(), before + 3);
        const std::string blog = ToUtf8(item.blog);
        EXPECT_EQ(calls[before], "GET /blog.svc/" + blog + "/board/lmenu/list");
        EXPECT_EQ(calls[before + 1], "GET /blog.svc/" + blog + "/profile");
        EXPECT_EQ(calls[before + 2], "GET /vidiziv.azi/ieum/" + ToUtf8(item.owner));

        std::vector<std::string> page;
        for (const SControlRow& row : DumpChildren(screen)) {
            page.push_back(FormatRow(row, 0));
        }
        std::vector<std::string> expected = {
            "CTitleBar 1 (0,0,480,72) \"\" #0", "CLabel 7 (0,72,480,194) \"\" #704",
            "CWebImageGrid 7 (30,84,137,184) \"\" #0", "CLabel 3 (159,106,314,137) \"" + item.name + "\" #0"};
        if (item.askable) {
            expected.push_back("CImageButton 14 (317,106,447,157) \"\" #660");
        }
        expected.push_back("CLabel 4 (159,147,314,169) \"" + item.relation + "\" #0");
        expected.push_back("CScrollView 5 (0,194,480,714) \"\" #0");
        expected.push_back("CTabBar 2 (0,667,480,748) \"\" #0");
        EXPECT_EQ(page, expected);
        EXPECT_EQ(ToUtf8(Bar(screen)->m_title.m_text.Str()), item.name + "님께 연락하기");

        const std::vector<SControlRow> panelRows = DumpChildren(Panel(screen));
        ASSERT_EQ(panelRows.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].second);
            const int top = 1 + static_cast<int>(i) * 81;
            EXPECT_EQ(FormatRow(panelRows[i], 0), "CContainer 8 (0," + std::to_string(top) + ",480," +
                                                      std::to_string(top + 80) + ") \"\" #0");
            const bool save = rows[i].first == CONTACT_SAVE;
            const std::string iconRect = save ? "(80,33,100,71)" : "(147,33,180,71)";
            const std::string captionRect = save ? "(112,33,412,71)" : "(191,33,413,71)";
            EXPECT_EQ(DumpTree(Row(screen, rows[i].first)->m_parent),
                      (std::vector<std::string>{
                          "CImageButton " + std::to_string(rows[i].first) + " (33,22,450,80) \"\" #" +
                              std::to_string(item.rowImages[i]),
                          "CImageButton auto " + iconRect + " \"\" #" + std::to_string(icons[i]),
                          "CLabel auto " + captionRect + " \"" + rows[i].second + "\" #0"}));
            auto* button = dynamic_cast<CWidget*>(Row(screen, rows[i].first));
            EXPECT_EQ(button->GetState() == WIDGET_DISABLED, item.rowImages[i] == 650);
        }
        // Another member's blog: the friend-list tab is the selected one.
        EXPECT_EQ(Tabs(screen)->GetSelectedTab(), 2);
        Screenshot("blog-profile-" + blog);
        BackTo(m_opener);
    }
}

// The owner's own blog: the own home tab is the selected one, pressed.
TEST_F(BlogProfileScreen, OnTheMembersOwnBlogTheOwnHomeTabIsTheSelectedOne)
{
    LogInAs(kJunho);
    CBlogProfileScreen* screen = Junho();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Tabs(screen)->GetSelectedTab(), 1);
    EXPECT_EQ(DumpChildren(Tabs(screen))[1].imageId, 120);
}

TEST_F(BlogProfileScreen, CallTextAndMailReachTheDeviceWithTheOwnersNumberAndAddress)
{
    const SPhoneActionCase cases[] = {
        {CONTACT_CALL, "tapiRequestMakeCall", "dialler", "010-1111-2001"},
        {CONTACT_MESSAGE, "ShellExecuteEx", "\\Windows\\MMSC.exe", "\"1\"\"010-1111-2001\""},
        {CONTACT_EMAIL, "ShellExecuteEx", "http://mail.orivo.test/rd/pims/write/?to=taeyang%40orivo%2Etest",
         "\\Windows\\OperaL.exe"},
    };
    CBlogProfileScreen* screen = Taeyang();
    ASSERT_NE(screen, nullptr);
    ExpectPhoneActions(screen, cases);
}

TEST_F(BlogProfileScreen, DisabledRowsStartNothingAndOpenNothing)
{
    CBlogProfileScreen* screen = OpenProfile(u"ahyunwoo", u"hyunwoo", u"최현우");
    ASSERT_NE(screen, nullptr);
    for (int id : {CONTACT_GUESTBOOK, CONTACT_EMAIL, CONTACT_MESSAGE, CONTACT_CALL}) {
        Tap(Row(screen, id));
        Tap(ContactIcon(screen, id));
    }
    Settle();
    EXPECT_TRUE(m_driver.GetLaunches().empty());
    EXPECT_EQ(TopPage(), screen);
}

// The guestbook to write in, the contact form and the ieum request, each with the owner.
TEST_F(BlogProfileScreen, TheRowsOpenTheGuestbookAndTheContactFormForTheBlog)
{
    CBlogProfileScreen* screen = Junho();
    ASSERT_NE(screen, nullptr);
    Tap(ContactIcon(screen, CONTACT_GUESTBOOK));
    Settle();
    ASSERT_TRUE(IsScreenOfClass(TopPage(), u"CBlogGuestbookScreen")) << TopPageName();
    const auto* opened = dynamic_cast<CBlogGuestbookScreen*>(TopPage());
    ASSERT_NE(opened, nullptr);
    // Opened for the blog home's opening, which the profile takes back.
    const auto* fromBlog = std::get_if<SBlogGuestbookFromBlogOpening>(&opened->GetOpening());
    ASSERT_NE(fromBlog, nullptr);
    const SBlogGuestbookOpening& guestbook = fromBlog->guestbook;
    EXPECT_EQ(guestbook.kind, EBlogGuestbookKind::FromProfile);
    EXPECT_EQ(guestbook.ownerId, CString(u"ajunho"));
    EXPECT_EQ(guestbook.ownerName, CString(u"이준호"));
    EXPECT_EQ(guestbook.ownerHomeId, CString(u"junho"));
    EXPECT_EQ(opened->GetKind(), EBlogGuestbookKind::FromProfile);
    // Coming back (the guestbook's back button, which names the blog home's opening of this blog)
    // loads the three calls again, the profile as it was.
    const std::size_t before = ServiceCalls().size();
    auto* bar = dynamic_cast<CTitleBar*>(FindById(CBlogGuestbookScreen::ID_TITLE_BAR));
    ASSERT_NE(bar, nullptr);
    Tap(&bar->m_leftButton);
    Settle();
    ASSERT_EQ(TopPage(), screen) << TopPageName();
    EXPECT_EQ(ServiceCalls().size(), before + 3);
    EXPECT_NE(Row(screen, CONTACT_SAVE), nullptr);

    Tap(Row(screen, CONTACT_SAVE));
    Settle();
    auto* form = dynamic_cast<CBlogContactFormScreen*>(TopPage());
    ASSERT_NE(form, nullptr) << TopPageName();
    EXPECT_EQ(form->GetOpening().blogId, CString(u"ajunho"));
    EXPECT_EQ(form->GetOpening().ownerHomeId, CString(u"junho"));
    EXPECT_EQ(ServiceCalls().back(), "GET /blog.svc/ajunho/profile");
    EXPECT_EQ(ToUtf8(form->GetValue(CContactForm::ROW_NAME).Str()), "이준호");
    BackTo(screen);
}

// Not yet an ieum: the button opens the request for the owner as a member, and the request the
// member confirms reaches the service with the names entered, the message's markup kept as text.
TEST_F(BlogProfileScreen, TheIeumRequestGoesToTheOwnerAsAMember)
{
    CSettingsStore::GetInstance()->SetValue(u"UserName", u"김민지");
    CBlogProfileScreen* screen = Taeyang();
    ASSERT_NE(screen, nullptr);
    Tap(FindById(CONTACT_IEUM_REQUEST, screen));
    Settle();
    auto* send = dynamic_cast<CIeumRequestSendScreen*>(TopPage());
    ASSERT_NE(send, nullptr) << TopPageName();
    EXPECT_EQ(send->GetOpening().targetId, CString(u"taeyang"));
    EXPECT_EQ(send->GetOpening().targetName, CString(u"김태양"));
    EXPECT_EQ(send->GetOpening().page, ESendPage::Entry);
    Screenshot("blog-profile-ieum-request");

    const auto fill = [this](int id, const std::u16string& text) {
        auto* shown = dynamic_cast<CIeumRequestSendScreen*>(TopPage());
        ASSERT_NE(shown, nullptr);
        Tap(shown->GetField(id));
        Type(text);
    };
    fill(CIeumRequestSendScreen::ID_RELATION_TO, u"동아리 선배");
    fill(CIeumRequestSendScreen::ID_RELATION_FROM, u"친구");
    fill(CIeumRequestSendScreen::ID_MESSAGE, u"<b>안녕</b> & ]]>");
    TapAt(440, 36);
    Settle();
    ASSERT_NE(dynamic_cast<CIeumRequestSendScreen*>(TopPage()), nullptr);
    TapAt(440, 36);
    Settle();
    EXPECT_EQ(ServiceCalls().back(), "POST /vidiziv.azi/ieum/req/taeyang");
    EXPECT_EQ(BoxText(), u"이음맺기를 수행하였습니다 상대편에서 동의하셔야 이음이 성립됩니다.");
    Tap(FindByText(u"확인"));
    Settle();

    // Taeyang accepts it: minji's list shows him by the name she gave, the message's markup did
    // not change the request.
    CIeumAcceptRequest accept;
    accept.SetAuthToken(KeyOf(kTaeyang).GetString());
    accept.SetOtherMemberId(u"minji");
    ASSERT_TRUE(Exchange(accept));
    EXPECT_EQ(accept.GetStatus(), 200);
    CIeumListRequest list;
    list.SetAuthToken(KeyOf(kMinji).GetString());
    list.SetGroup(u"0");
    list.SetPage(1);
    list.SetKeyword(u"태양");
    ASSERT_TRUE(Exchange(list));
    ASSERT_EQ(list.GetList().friends.GetSize(), 1);
    EXPECT_EQ(list.GetList().friends[0].onedegree_nicknm, CString(u"동아리 선배"));
}

// The menu tab fetches the menus again and opens the blog options menu; the entries are labelled
// with the owner's profile name, the blog home with the name the profile was opened with.
TEST_F(BlogProfileScreen, TheMenuTabFetchesTheMenusAndShowsTheBlogMenu)
{
    CBlogProfileScreen* screen = OpenProfile(u"ajunho", u"junho", u"준호");
    ASSERT_NE(screen, nullptr);
    const std::size_t before = ServiceCalls().size();
    CPopupMenu* menu = ShowMenu(screen);
    ASSERT_NE(menu, nullptr) << TopPageName();
    EXPECT_EQ(ServiceCalls().size(), before + 1);
    EXPECT_EQ(ServiceCalls().back(), "GET /blog.svc/ajunho/board/lmenu/list");
    std::vector<std::u16string> items;
    for (int i = 0; i < menu->m_items.GetSize(); ++i) {
        items.push_back(menu->m_items[i].Str());
    }
    EXPECT_EQ(items, (std::vector<std::u16string>{u"  준호  블로그 홈", u"  이준호  방명록",
                                                  u"  이준호  일상 이야기", u"  이준호  사진 갤러리",
                                                  u"  이준호  여행기", u"  Snap 업로드", u"  알리미 설정",
                                                  u"  버젼정보", u"  로그아웃"}));
    Screenshot("blog-profile-menu");
}

TEST_F(BlogProfileScreen, TabsLeadToTheNewsTheMembersHomeAndTheFriendList)
{
    const struct
    {
        int tab;
        const char16_t* opened;
        bool onlyScreen;
    } cases[] = {
        {1, u"CHomeScreen", false}, {0, u"CNotificationScreen", true}, {2, u"CIeumListScreen", true}};
    for (const auto& item : cases) {
        SCOPED_TRACE(item.tab);
        CBlogProfileScreen* screen = Junho();
        ASSERT_NE(screen, nullptr);
        Tap(Tabs(screen)->GetTab(item.tab));
        Settle();
        EXPECT_TRUE(IsScreenOfClass(TopPage(), item.opened)) << TopPageName();
        EXPECT_EQ(Manager().GetHistoryCount() == 0, item.onlyScreen);
        if (!item.onlyScreen) {
            Manager().GoBack(1, nullptr);
            Settle();
        }
    }
}

// Every call of the opening: any failure but the block notice ends the opening with the notice,
// the opener stays; the block notice opens the blocked screen over the completed opening.
const SFailureRow kOpeningFailures[] = {
    {"500", "kind=refuse&status=500&description=점검 중", kServiceUnavailableText},
    {"403", "kind=refuse&status=403&description=다른 말", kServiceUnavailableText},
    {"204", "kind=nocontent", kServiceUnavailableText},
    {"404-bare", "kind=bare&status=404", kServiceUnavailableText},
    {"malformed", "kind=malformed", kServiceUnavailableText},
    {"cut", "kind=cut", kServiceUnavailableText},
    {"late", "kind=late&delay=12000", kServiceUnavailableText, nullptr, true},
    {"blocked", "kind=block", nullptr},
};

TEST_F(BlogProfileScreen, EveryFailureOfTheOpeningEndsItAndLeavesTheOpenerUsable)
{
    for (const char* path :
         {"blog.svc/ajunho/board/lmenu/list", "blog.svc/ajunho/profile", "vidiziv.azi/ieum/junho"}) {
        SCOPED_TRACE(path);
        for (const SFailureRow& row : WithPath(kOpeningFailures, path)) {
            SCOPED_TRACE(row.name);
            ExpectFailure(row, [this, &row] {
                Manager().OpenScreen(
                    new CBlogProfileScreen(
                        {.blogId = u"ajunho", .ownerName = u"이준호", .ownerHomeId = u"junho"}),
                    nullptr);
                // Through the timers between the calls, and past the time limit of a late answer.
                ASSERT_TRUE(WaitFor([this, &row] {
                    AdvanceClock(row.clockRuns ? 500 : 50);
                    return Manager().IsIdle();
                }));
            });
            if (row.text == nullptr) {
                EXPECT_TRUE(IsScreenOfClass(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1),
                                            u"CBlogProfileScreen"));
                ASSERT_FALSE(AskAdmin("POST", "release", "member=minji").empty());
                Manager().GoBack(0, nullptr);
                Settle();
                ASSERT_TRUE(IsScreenOfClass(TopPage(), u"CBlogProfileScreen"));
                EXPECT_NE(FindById(CONTACT_NAME_LABEL, TopPage()), nullptr);
                BackTo(m_opener);
            }
            EXPECT_EQ(TopPage(), m_opener);
        }
    }
    ExpectFailure({"down", kServiceDown, kServiceUnavailableText}, [this] { Junho(); });
}

// A slow service makes the opening slower, never a failure: the program's time-outs run on the
// test's clock, which stands still while the service works on an answer, here one that takes
// longer in real time than the program would wait for it on the phone.
TEST_F(BlogProfileScreen, AnAnswerSlowerThanTheTimeOutInRealTimeStillOpensTheProfile)
{
    AddFault("kind=late&count=1&path=blog.svc/ajunho/profile&delay=" +
             std::to_string(CRequestManager::kAnswerWaitMilliseconds + 1000));
    const std::size_t before = ServiceCalls().size();
    CBlogProfileScreen* screen = Junho();
    ASSERT_NE(screen, nullptr) << TopPageName() << ": " << platform::utf8::FromWideLossy(BoxText());
    EXPECT_NE(FindById(CONTACT_NAME_LABEL, screen), nullptr);
    const std::vector<std::string> calls = ServiceCalls();
    ASSERT_EQ(calls.size(), before + 3);
    EXPECT_EQ(calls.back(), "GET /vidiziv.azi/ieum/junho") << "the calls after the slow one";
}

// A failed fetch of the menus from the tab shows the notice; no menu opens, the profile stays.
TEST_F(BlogProfileScreen, AFailedMenuFetchOpensNoMenu)
{
    CBlogProfileScreen* screen = Junho();
    ASSERT_NE(screen, nullptr);
    for (const SFailureRow& row : WithPath(kOpeningFailures, "blog.svc/ajunho/board/lmenu/list")) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this, screen] { Tap(Tabs(screen)->GetTab(3)); });
        if (row.text == nullptr) {
            ASSERT_FALSE(AskAdmin("POST", "release", "member=minji").empty());
            Manager().GoBack(0, nullptr);
            Settle();
        }
        EXPECT_EQ(TopPage(), screen);
    }
}

TEST_F(BlogProfileScreen, AnOpeningWithoutABlogEndsWithoutACall)
{
    OpenAndSettle(new CBlogProfileScreen({.blogId = u"", .ownerName = u"이준호", .ownerHomeId = u"junho"}),
                  nullptr);
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(TopPage(), m_opener);
    EXPECT_TRUE(ServiceCalls().empty());
}

} // namespace

// The contact-a-friend screen against the local service and the device: its control tree for a
// friend who shares a number and an address and for one who keeps them private, the call, text
// message and mail the device records, saving the friend through the save-to-contacts screen into
// the phone's contacts, the arguments of the screens it opens, the service's faults, and one
// screen shown for two friends in turn.
#include "screens/home/page/ContactFriendScreen.h"
#include "screens/album/GuestbookScreen.h"

#include "screens/common/AnswerPolicy.h"
#include "screens/home/friends/SaveContactScreen.h"
#include "screens/home/ieum/IeumListScreen.h"
#include "screens/home/ieum/IeumRequestSendScreen.h"
#include "screens/home/news/NotificationScreen.h"
#include "screens/home/page/HomeScreen.h"
#include "screens/writing/forms/InputFormScreen.h"
#include "shell/ImageResourceStore.h"
#include "shell/SettingsStore.h"
#include "ui/ImageButton.h"
#include "ui/ImageCheckBox.h"
#include "ui/Label.h"
#include "ui/MessageBox.h"
#include "ui/PopupMenu.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TextButton.h"
#include "ui/TitleBar.h"
#include "ui/Widget.h"

#include "service/xml/HomeMainResult.h"

#include "support/Printers.h"

#include "screens/common/KitOpenings.h"
#include "screens/home/friends/ContactFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The status message: the status, a space, the first sentence, a tab, the second sentence.
std::u16string ServiceError(int status)
{
    CString text;
    text.Format(u"%d 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.", status);
    return text.Str();
}

class ContactFriendScreen : public CContactFixture
{
public:
    CContactFriendScreen* OpenFor(const char16_t* ownerId, EContactFriendKind kind = EContactFriendKind::ById)
    {
        auto* screen = new CContactFriendScreen({.kind = kind, .ownerId = ownerId, .homeData = m_homeData});
        EXPECT_TRUE(OpenAndSettle(screen, nullptr));
        return TopPage() == screen ? screen : nullptr;
    }
    CControl* Row(CContactFriendScreen* screen, int buttonId) { return ContactRow(screen, buttonId); }
    CControl* Panel(CContactFriendScreen* screen) { return ContactPanel(screen); }
    CControl* Icon(CContactFriendScreen* screen, int buttonId) { return ContactIcon(screen, buttonId); }

    // The calls of the web service, without the pictures.
    std::vector<std::string> ServiceCalls()
    {
        std::vector<std::string> calls;
        for (const std::string& call : ReceivedCalls()) {
            if (call.find("/vidiziv.azi/") != std::string::npos ||
                call.find("/hmyd.svc/") != std::string::npos) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    CContactFriendScreen* Contact() { return dynamic_cast<CContactFriendScreen*>(TopPage()); }
    CTabBar* Tabs(CContactFriendScreen* screen)
    {
        return dynamic_cast<CTabBar*>(FindById(CContactFriendScreen::kTabBarId, screen));
    }
    // The menu over the screen shown, or null.
    CPopupMenu* ShowMenu(CContactFriendScreen* screen)
    {
        CTabBar* tabs = Tabs(screen);
        if (tabs == nullptr) {
            return nullptr;
        }
        Tap(tabs->GetTab(3));
        Settle();
        return dynamic_cast<CPopupMenu*>(TopPage());
    }
    // The screen for the owner with its menu open over it, or null; the screen in screen.
    CPopupMenu* OpenMenu(const char16_t* owner, CContactFriendScreen** opened = nullptr)
    {
        CContactFriendScreen* screen = OpenFor(owner);
        if (opened != nullptr) {
            *opened = screen;
        }
        return screen != nullptr ? ShowMenu(screen) : nullptr;
    }
    // The menu's row of the item, or null when the item has none.
    static CControl* MenuRow(CPopupMenu* menu, int item)
    {
        for (int i = 0; i < menu->m_rows.GetRowCount(); ++i) {
            if (menu->m_rows.GetRow(i)->m_id == kFirstPopupRowId + item) {
                return menu->m_rows.GetRow(i);
            }
        }
        return nullptr;
    }
    // The opening the contact screen gave the guestbook on top (or under its writing form), which
    // took its owner and its home page data; null when no guestbook is there.
    const SGuestbookOpening* GuestbookArgument(CContactFriendScreen* screen)
    {
        auto* guestbook = dynamic_cast<CGuestbookScreen*>(TopPage());
        if (guestbook == nullptr && IsScreenOfClass(TopPage(), u"CTextInputScreen")) {
            guestbook = dynamic_cast<CGuestbookScreen*>(ScreenBelowTop());
        }
        if (guestbook == nullptr || screen == nullptr) {
            return nullptr;
        }
        const SGuestbookOpening& handed = guestbook->GetOpening();
        EXPECT_EQ(guestbook->GetKind(), handed.kind);
        EXPECT_EQ(guestbook->GetOwnerId(), handed.ownerId);
        EXPECT_EQ(guestbook->GetOwnerName(), handed.ownerName);
        EXPECT_EQ(guestbook->GetHomeData(), handed.homeData);
        return &handed;
    }
    CPage* ScreenBelowTop() { return Manager().GetHistoryAt(Manager().GetHistoryCount() - 1); }

    std::shared_ptr<const CHomeMainResult> m_homeData; // what the opener hands over
};

struct SPageCase
{
    const char16_t* owner;
    std::string name;
    std::string relation;
    std::vector<int> rowImages; // the action buttons' pictures: guestbook, e-mail, message, call, save
};

TEST_F(ContactFriendScreen, ShowsTheOwnerAndOneRowPerWayToReachThem)
{
    const SPageCase cases[] = {
        {u"jiwoo", "정지우", "사촌동생", {651, 651, 651, 651, 758}},
        {u"hyunwoo", "최현우", "회사 선배", {651, 650, 650, 650, 758}},
    };
    const std::vector<std::pair<int, std::string>> rows = {{9, "방명록쓰기"},
                                                           {10, "E-mail보내기"},
                                                           {11, "SMS 보내기"},
                                                           {12, "전화하기"},
                                                           {13, "필로 콘택트에 추가하기"}};
    const int icons[] = {775, 657, 787, 647, 759};
    for (const SPageCase& item : cases) {
        SCOPED_TRACE(ToUtf8(item.owner));
        CContactFriendScreen* screen = OpenFor(item.owner);
        ASSERT_NE(screen, nullptr);
        const std::vector<std::string> calls = ServiceCalls();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[calls.size() - 2], "GET /vidiziv.azi/ieum/" + ToUtf8(item.owner));
        EXPECT_EQ(calls.back(), "GET /hmyd.svc/" + ToUtf8(item.owner) + "/main");

        std::vector<std::string> page;
        for (const SControlRow& row : DumpChildren(screen)) {
            page.push_back(FormatRow(row, 0));
        }
        EXPECT_EQ(page, (std::vector<std::string>{
                            "CTitleBar 1 (0,0,480,72) \"\" #0", "CLabel 7 (0,72,480,194) \"\" #704",
                            "CWebImageGrid 7 (30,84,137,184) \"\" #0",
                            "CLabel 3 (159,106,314,137) \"" + item.name + "\" #0",
                            "CLabel 4 (159,147,314,169) \"" + item.relation + "\" #0",
                            "CScrollView 5 (0,194,480,714) \"\" #0", "CTabBar 2 (0,667,480,748) \"\" #0"}));
        auto* bar = dynamic_cast<CTitleBar*>(FindById(CContactFriendScreen::kTitleBarId, screen));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(ToUtf8(bar->m_title.m_text.Str()), item.name + "님께 연락하기");

        CControl* panel = Panel(screen);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->m_id, CContactFriendScreen::kPanelId);
        const std::vector<SControlRow> panelRows = DumpChildren(panel);
        ASSERT_EQ(panelRows.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].second);
            const int top = 1 + static_cast<int>(i) * 81;
            EXPECT_EQ(FormatRow(panelRows[i], 0), "CContainer 8 (0," + std::to_string(top) + ",480," +
                                                      std::to_string(top + 80) + ") \"\" #0");
            const bool save = rows[i].first == CContactFriendScreen::kSaveButtonId;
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
        // Another member's page: the friend-list tab is the selected one.
        CTabBar* tabs = Tabs(screen);
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->GetSelectedTab(), 2);
        Screenshot("contact-friend-" + ToUtf8(item.owner));
        Manager().GoBack(0, nullptr);
        Settle();
        ASSERT_EQ(TopPage(), m_opener);
    }
}

TEST_F(ContactFriendScreen, CallTextAndMailReachTheDeviceWithTheOwnersNumberAndAddress)
{
    const SPhoneActionCase cases[] = {
        {CContactFriendScreen::kCallButtonId, "tapiRequestMakeCall", "dialler", "010-6789-0123"},
        {CContactFriendScreen::kMessageButtonId, "ShellExecuteEx", "\\Windows\\MMSC.exe",
         "\"1\"\"010-6789-0123\""},
        {CContactFriendScreen::kEmailButtonId, "ShellExecuteEx",
         "http://mail.orivo.test/rd/pims/write/?to=jiwoo%40orivo%2Etest", "\\Windows\\OperaL.exe"},
    };
    CContactFriendScreen* screen = OpenFor(u"jiwoo");
    ASSERT_NE(screen, nullptr);
    ExpectPhoneActions(screen, cases);
}

TEST_F(ContactFriendScreen, PrivateNumberAndAddressStartNothing)
{
    CContactFriendScreen* screen = OpenFor(u"hyunwoo");
    ASSERT_NE(screen, nullptr);
    for (int id : {CContactFriendScreen::kEmailButtonId, CContactFriendScreen::kMessageButtonId,
                   CContactFriendScreen::kCallButtonId}) {
        Tap(Row(screen, id));
        Tap(Icon(screen, id));
    }
    EXPECT_TRUE(m_driver.GetLaunches().empty());
    EXPECT_EQ(TopPage(), screen);
}

TEST_F(ContactFriendScreen, SavesTheOwnerThroughTheSaveToContactsScreen)
{
    CContactFriendScreen* screen = OpenFor(u"jiwoo");
    ASSERT_NE(screen, nullptr);
    Tap(Row(screen, CContactFriendScreen::kSaveButtonId));
    Settle();
    auto* save = dynamic_cast<CSaveContactScreen*>(TopPage());
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(ServiceCalls().back(), "GET /vidiziv.azi/ieum/jiwoo");
    Tap(save->GetCheckBox(CSaveContactScreen::ROW_PHONE));
    Tap(save->GetCheckBox(CSaveContactScreen::ROW_EMAIL));
    auto* bar = dynamic_cast<CTitleBar*>(FindById(CSaveContactScreen::kTitleBarId, save));
    ASSERT_NE(bar, nullptr);
    Tap(&bar->m_rightButton);
    Tap(FindByText(u"아니오"));
    Settle();

    // Back on the contact screen, loaded again; the friend is in the phone's contacts as written.
    EXPECT_EQ(TopPage(), screen);
    const std::vector<platform::CContactWrite> writes = Writes();
    ASSERT_EQ(writes.size(), 1u);
    std::vector<std::string> written;
    for (const platform::CContactProperty& property : writes[0].properties) {
        written.push_back(ToUtf8(property.text));
    }
    EXPECT_EQ(written,
              (std::vector<std::string>{"정지우", "", "정지우", "01067890123", "jiwoo@orivo.test", ""}));
    EXPECT_EQ(platform::GetContactIds(), (std::vector<CEOID>{writes[0].oid}));
}

// The ieum request button is there for a member who is not yet an ieum of the member, and opens
// the friend request send screen for that member; an ieum's page has none.
TEST_F(ContactFriendScreen, OnlyAMemberNotYetAnIeumCanBeAskedForOne)
{
    const struct
    {
        const char16_t* owner;
        const char16_t* name;
        bool offered;
    } cases[] = {{u"sora", u"한소라", true}, {u"jiwoo", u"정지우", false}};
    for (const auto& item : cases) {
        SCOPED_TRACE(ToUtf8(item.owner));
        CContactFriendScreen* screen = OpenFor(item.owner);
        ASSERT_NE(screen, nullptr);
        CControl* button = FindById(CContactFriendScreen::kIeumRequestButtonId, screen);
        ASSERT_EQ(button != nullptr, item.offered);
        if (!item.offered) {
            continue;
        }
        EXPECT_EQ(FormatRow(DumpChildren(screen)[4], 0), "CImageButton 14 (317,106,447,157) \"\" #660");
        Screenshot("contact-friend-not-an-ieum");
        Tap(button);
        Settle();
        auto* send = dynamic_cast<CIeumRequestSendScreen*>(TopPage());
        ASSERT_NE(send, nullptr);
        EXPECT_EQ(send->GetOpening().targetId, CString(item.owner));
        EXPECT_EQ(send->GetOpening().targetName, CString(item.name));
        EXPECT_EQ(send->GetOpening().page, ESendPage::Entry);
        Screenshot("contact-friend-ieum-request");
        Manager().GoBack(0, nullptr);
        Settle();
        ASSERT_EQ(TopPage(), screen);
        Manager().GoBack(0, nullptr);
        Settle();
    }
}

// The guestbook, opened from the guestbook-write row with its writing form at once (the argument
// carries the year 2009, which the guestbook does not read), or from the menu with the home page
// data the opener gave (the same copy; none when the opener gave none).
TEST_F(ContactFriendScreen, TheGuestbookOpensWithTheArgumentOfItsEntry)
{
    auto data = std::make_shared<CHomeMainResult>();
    data->ma_name = u"정지우";
    const struct
    {
        const char* what;
        bool fromMenu;
        std::shared_ptr<const CHomeMainResult> given;
        int year;
        int writeAtOnce;
    } cases[] = {
        {"the write row", false, data, 2009, 1},
        {"the menu", true, data, 0, 0},
        {"the menu without data", true, nullptr, 0, 0},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        m_homeData = item.given;
        CContactFriendScreen* screen = OpenFor(u"jiwoo");
        ASSERT_NE(screen, nullptr);
        if (item.fromMenu) {
            CPopupMenu* menu = ShowMenu(screen);
            ASSERT_NE(menu, nullptr);
            Tap(MenuRow(menu, CContactFriendScreen::MENU_GUESTBOOK));
        } else {
            Tap(Row(screen, CContactFriendScreen::kGuestbookButtonId));
        }
        // Asked to write at once, the guestbook opens its writing form over itself.
        ASSERT_TRUE(WaitForScreen(item.writeAtOnce != 0 ? u"CTextInputScreen" : u"CGuestbookScreen"));
        const SGuestbookOpening* guestbook = GuestbookArgument(screen);
        ASSERT_NE(guestbook, nullptr);
        EXPECT_EQ(guestbook->kind, EGuestbookKind::FromContact);
        EXPECT_EQ(guestbook->ownerId, CString(u"jiwoo"));
        EXPECT_EQ(guestbook->ownerName, CString(u"정지우"));
        EXPECT_EQ(guestbook->year, item.year);
        EXPECT_EQ(guestbook->page, 0);
        EXPECT_EQ(guestbook->writeAtOnce, item.writeAtOnce != 0);
        EXPECT_EQ(guestbook->homeData, item.fromMenu ? item.given : nullptr);
        if (item.writeAtOnce != 0) {
            // Leaving the writing form leaves the guestbook too.
            Tap(FindById(CTitleBar::kLeftButtonId, FindById(CInputFormScreen::kTitleBarId)));
            Settle();
            ASSERT_EQ(TopPage(), screen);
            Manager().GoBack(0, nullptr);
        } else {
            Manager().GoBack(1, nullptr);
        }
        Settle();
        ASSERT_EQ(TopPage(), m_opener);
    }
}

// From a home page: the contact button hands the contact screen a copy of the page's data, which
// its menu's guestbook receives in turn.
TEST_F(ContactFriendScreen, TheHomePagesDataReachesTheGuestbookThroughTheContactScreen)
{
    ASSERT_TRUE(OpenAndSettle(new CHomeScreen({.kind = EHomeKind::ById, .ownerId = u"jiwoo"}), nullptr));
    auto* contact = dynamic_cast<CButton*>(FindWithin(
        TopPage(), [](CControl* control) { return control->m_id == CHomeScreen::kContactButtonId; }));
    ASSERT_NE(contact, nullptr);
    const std::u16string title = GetControlText(FindControl([](CControl* control) {
        return control->m_id == CHomeScreen::kTitleLabelId && dynamic_cast<CLabel*>(control) != nullptr;
    }));
    contact->OnClick();
    Settle();
    CContactFriendScreen* screen = Contact();
    ASSERT_NE(screen, nullptr);
    CPopupMenu* menu = ShowMenu(screen);
    ASSERT_NE(menu, nullptr);
    Tap(MenuRow(menu, CContactFriendScreen::MENU_GUESTBOOK));
    ASSERT_TRUE(WaitForScreen(u"CGuestbookScreen"));
    const SGuestbookOpening* guestbook = GuestbookArgument(screen);
    ASSERT_NE(guestbook, nullptr);
    ASSERT_NE(guestbook->homeData, nullptr);
    EXPECT_EQ(guestbook->homeData->ma_name, CString(u"정지우"));
    EXPECT_EQ(guestbook->homeData->hp_title.Str(), title);
}

// Both calls failing end the opening with the status in the message (a body that did not read:
// the generic text); the opener stays, usable.
const SFailureRow kProfileFailures[] = {
    {"profile-500", "kind=refuse&status=500&path=vidiziv.azi/ieum/&count=1", nullptr},
    {"profile-204", "kind=nocontent&path=vidiziv.azi/ieum/&count=1", nullptr},
    {"profile-malformed", "kind=malformed&path=vidiziv.azi/ieum/&count=1", kServiceUnavailableText},
    {"profile-cut", "kind=cut&path=vidiziv.azi/ieum/&count=1", nullptr},
};
const SFailureRow kHomeDataFailures[] = {
    {"home-204", "kind=nocontent&path=hmyd.svc/&count=1", nullptr},
    {"home-500", "kind=refuse&status=500&path=hmyd.svc/&count=1", nullptr},
    {"home-malformed", "kind=malformed&path=hmyd.svc/&count=1", kServiceUnavailableText},
    {"home-cut", "kind=cut&path=hmyd.svc/&count=1", nullptr},
};
// The status each row's message names (its text above is null), in the rows' order.
const int kProfileStatuses[] = {500, 204, 0, -1000};
const int kHomeDataStatuses[] = {204, 500, 0, -1000};

TEST_F(ContactFriendScreen, FailedCallsEndTheOpeningWithTheStatusAndLeaveTheOpenerUsable)
{
    const struct
    {
        const SFailureRow* rows;
        const int* statuses;
    } calls[] = {{kProfileFailures, kProfileStatuses}, {kHomeDataFailures, kHomeDataStatuses}};
    for (const auto& call : calls) {
        for (std::size_t i = 0; i < std::size(kProfileFailures); ++i) {
            SFailureRow row = call.rows[i];
            SCOPED_TRACE(row.name);
            const std::u16string text =
                row.text != nullptr ? std::u16string(row.text) : ServiceError(call.statuses[i]);
            row.text = text.c_str();
            ExpectFailure(row, [this] { OpenFor(u"jiwoo"); });
            EXPECT_EQ(Contact(), nullptr);
        }
    }
    // No service at all (the last row).
    const std::u16string down = ServiceError(-1000);
    ExpectFailure({"down", kServiceDown, down.c_str()}, [this] { OpenFor(u"jiwoo"); });
}

// The status message is a notice titled "알림".
TEST_F(ContactFriendScreen, TheStatusMessageIsANotice)
{
    AddFault("kind=nocontent&path=hmyd.svc/&count=1");
    EXPECT_EQ(OpenFor(u"jiwoo"), nullptr);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxText(), ServiceError(204));
    EXPECT_EQ(Box()->GetTitle(), CString(u"알림"));
    Screenshot("contact-friend-fault");
    Tap(FindByText(u"확인"));
    EXPECT_EQ(TopPage(), m_opener);
}

// A block notice to either call completes the opening: the blocked screen opens over the contact
// screen, which loads again once the member is released and comes back to it.
TEST_F(ContactFriendScreen, ABlockNoticeOpensTheBlockedScreenOverTheCompletedOpening)
{
    for (const char* path : {"vidiziv.azi/ieum/", "hmyd.svc/"}) {
        SCOPED_TRACE(path);
        ExpectFailure({"blocked", (std::string("kind=block&count=1&path=") + path).c_str(), nullptr},
                      [this] { OpenFor(u"jiwoo"); });
        auto* under =
            dynamic_cast<CContactFriendScreen*>(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1));
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(under->GetOwnerId(), CString(u"jiwoo"));
        ASSERT_FALSE(AskAdmin("POST", "release", "member=minji").empty());
        Manager().GoBack(0, nullptr);
        Settle();
        ASSERT_EQ(TopPage(), under);
        EXPECT_NE(FindById(CContactFriendScreen::kNameLabelId, under), nullptr);
        Manager().GoBack(0, nullptr);
        Settle();
        ASSERT_EQ(TopPage(), m_opener);
    }
}

// Back from the save-to-contacts screen the page loads its owner again, each time: the owner's
// page, then the owner's home for the contacts.
TEST_F(ContactFriendScreen, ShownAgainItLoadsItsOwnerAgain)
{
    CContactFriendScreen* screen = OpenFor(u"jiwoo");
    ASSERT_NE(screen, nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Tap(Row(screen, CContactFriendScreen::kSaveButtonId));
        Settle();
        ASSERT_NE(dynamic_cast<CSaveContactScreen*>(TopPage()), nullptr);
        const std::size_t calls = ServiceCalls().size();
        Manager().GoBack(0, nullptr);
        Settle();
        ASSERT_EQ(TopPage(), screen);
        EXPECT_EQ(ToUtf8(screen->GetOwnerId().Str()), "jiwoo");
        EXPECT_EQ(ToUtf8(GetControlText(FindById(CContactFriendScreen::kNameLabelId, screen))), "정지우");
        EXPECT_GT(ServiceCalls().size(), calls);
        EXPECT_EQ(ServiceCalls().back(), "GET /hmyd.svc/jiwoo/main");
    }
}

TEST_F(ContactFriendScreen, AnOpeningWithoutAnOwnerEndsWithoutACall)
{
    // Kind 13 is not one the screen takes.
    for (const EContactFriendKind kind : {EContactFriendKind::ById, static_cast<EContactFriendKind>(13)}) {
        SCOPED_TRACE(NavKind(kind));
        EXPECT_EQ(OpenFor(kind == EContactFriendKind::ById ? u"" : u"jiwoo", kind), nullptr);
        EXPECT_TRUE(Manager().IsIdle());
        EXPECT_EQ(TopPage(), m_opener);
    }
    for (const std::string& call : ReceivedCalls()) {
        EXPECT_EQ(call.find("vidiziv.azi/ieum"), std::string::npos) << call;
    }
}

TEST_F(ContactFriendScreen, OnTheMembersOwnPageTheOwnHomeTabIsTheSelectedOne)
{
    CContactFriendScreen* screen = OpenFor(kMinji.id);
    ASSERT_NE(screen, nullptr);
    CTabBar* tabs = Tabs(screen);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetSelectedTab(), 1);
    auto* home = dynamic_cast<CImageButton*>(tabs->GetTab(1));
    ASSERT_NE(home, nullptr);
    // (126, 126): the own home is shown pressed.
    EXPECT_EQ(CImageResourceStore::GetInstance()->FindImageId(home->m_normalImage), 126);
    EXPECT_EQ(CImageResourceStore::GetInstance()->FindImageId(home->m_pressedImage), 126);
}

TEST_F(ContactFriendScreen, TabsLeadToTheNewsTheMembersHomeAndTheFriendList)
{
    struct STabCase
    {
        int tab;
        bool onlyScreen;
    };
    const STabCase cases[] = {{1, false}, {0, true}, {2, true}};
    for (const STabCase& item : cases) {
        SCOPED_TRACE(item.tab);
        CContactFriendScreen* screen = OpenFor(u"jiwoo");
        ASSERT_NE(screen, nullptr);
        CTabBar* tabs = Tabs(screen);
        ASSERT_NE(tabs, nullptr);
        Tap(tabs->GetTab(item.tab));
        Settle();
        if (item.tab == 1) {
            auto* home = dynamic_cast<CHomeScreen*>(TopPage());
            ASSERT_NE(home, nullptr) << TopPageName();
            EXPECT_EQ(home->GetOwnerId(), CString(u"minji"));
            EXPECT_EQ(home->GetKind(), EHomeKind::ById);
        } else if (item.tab == 2) {
            ASSERT_NE(dynamic_cast<CIeumListScreen*>(TopPage()), nullptr) << TopPageName();
            Settle();
        } else {
            ASSERT_NE(dynamic_cast<CNotificationScreen*>(TopPage()), nullptr) << TopPageName();
            Settle();
        }
        EXPECT_EQ(Manager().GetHistoryCount() == 0, item.onlyScreen);
        if (!item.onlyScreen) {
            Manager().GoBack(1, nullptr);
            Settle();
        }
    }
}

// The menu tab opens the screen menu over the page: the owner's boards by name on another
// member's page, "내" on the member's own; the upload tool's item has no row.
TEST_F(ContactFriendScreen, TheMenuTabShowsTheScreenMenu)
{
    const struct
    {
        const char16_t* owner;
        std::u16string name;
        int rows;
    } cases[] = {{u"jiwoo", u"정지우", 9}, {u"minji", u"내", 8}};
    for (const auto& item : cases) {
        SCOPED_TRACE(ToUtf8(item.owner));
        CPopupMenu* menu = OpenMenu(item.owner);
        ASSERT_NE(menu, nullptr);
        std::vector<std::u16string> items;
        for (int i = 0; i < menu->m_items.GetSize(); ++i) {
            items.push_back(menu->m_items[i].Str());
        }
        EXPECT_EQ(items, (std::vector<std::u16string>{
                             u"  " + item.name + u" 홈뜰 홈", u"  " + item.name + u"  방명록",
                             u"  " + item.name + u"  사진첩", u"  " + item.name + u"  다이어리",
                             u"  Snap 업로드", u"  알리미 설정", u"  버젼정보", u"  로그아웃"}));
        // 16 pixels above the bottom; one row fewer than asked for: the upload tool's item brings
        // the top down by a row.
        const int height = 64 * item.rows;
        const RECT& shown = menu->m_popupRect;
        EXPECT_EQ((std::vector<LONG>{shown.left, shown.top, shown.right, shown.bottom}),
                  (std::vector<LONG>{204, 748 - height - 16 + 64, 476, 748 - 16}));
        EXPECT_EQ(menu->m_rows.GetRowCount(), 7);
        EXPECT_EQ(MenuRow(menu, CContactFriendScreen::MENU_SNAP_UPLOAD), nullptr);
        ASSERT_NE(MenuRow(menu, CContactFriendScreen::MENU_LOGOUT), nullptr);
        EXPECT_EQ(dynamic_cast<CTextButton*>(MenuRow(menu, CContactFriendScreen::MENU_LOGOUT))->m_caption,
                  CString(u"  로그아웃"));
        Screenshot("contact-friend-menu-" + ToUtf8(item.owner));
        // Going back leaves the screen and the menu over it at once.
        Manager().GoBack(0, nullptr);
        Settle();
        ASSERT_EQ(TopPage(), m_opener) << TopPageName();
    }
}

// The menu's items open the owner's home page and boards where they are open to the member (each
// a screen of its own over the contact screen), the upload tool's notice and the program's about
// screen.
TEST_F(ContactFriendScreen, MenuItemsOpenTheOwnersPagesWhereTheyAreOpen)
{
    const struct
    {
        const char16_t* owner;
        int item;
        const char16_t* opened; // the top page's class afterwards; null: the contact screen stays
    } cases[] = {
        {u"jiwoo", CContactFriendScreen::MENU_FRIEND_HOME, u"CHomeScreen"},
        {u"jiwoo", CContactFriendScreen::MENU_GUESTBOOK, u"CGuestbookScreen"},
        {u"jiwoo", CContactFriendScreen::MENU_ALBUM, u"CAlbumListScreen"},
        {u"jiwoo", CContactFriendScreen::MENU_DIARY, u"CDiaryListScreen"},
        {u"seoyeon", CContactFriendScreen::MENU_DIARY, nullptr}, // closed to others
        {u"seoyeon", CContactFriendScreen::MENU_ALBUM, u"CAlbumListScreen"},
        {u"jiwoo", CContactFriendScreen::MENU_ABOUT, u"CAboutScreen"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(ToUtf8(item.owner) + " " + std::to_string(item.item));
        CContactFriendScreen* screen = nullptr;
        CPopupMenu* menu = OpenMenu(item.owner, &screen);
        ASSERT_NE(menu, nullptr);
        Tap(MenuRow(menu, item.item));
        Settle();
        if (item.opened == nullptr) {
            EXPECT_EQ(TopPage(), screen);
            Manager().GoBack(0, nullptr);
        } else {
            ASSERT_NE(TopPage(), screen);
            EXPECT_TRUE(IsScreenOfClass(TopPage(), item.opened));
            if (auto* home = dynamic_cast<CHomeScreen*>(TopPage())) {
                EXPECT_EQ(home->GetOwnerId(), CString(item.owner));
                EXPECT_EQ(home->GetKind(), EHomeKind::FromContact);
            }
            Manager().GoBack(0, nullptr);
            Settle();
            EXPECT_EQ(TopPage(), screen);
            Manager().GoBack(0, nullptr);
        }
        Settle();
        ASSERT_EQ(TopPage(), m_opener);
    }
}

// The notifier settings are the service's guide page, opened in the browser over the contact
// screen.
TEST_F(ContactFriendScreen, TheMenusNotifierSettingsOpenTheGuidePageInTheBrowser)
{
    CContactFriendScreen* screen = nullptr;
    CPopupMenu* menu = OpenMenu(u"jiwoo", &screen);
    ASSERT_NE(menu, nullptr);
    Tap(MenuRow(menu, CContactFriendScreen::MENU_NOTIFIER_SETTINGS));
    Settle();
    const std::vector<platform::CProgramLaunch> launches = m_driver.GetLaunches();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(ToUtf8(launches.back().how), "ShellExecuteEx");
    EXPECT_EQ(ToUtf8(launches.back().program), "http://guide.orivo.test/ovphone/ovphone_guide.asp");
    EXPECT_EQ(ToUtf8(launches.back().parameters), "\\Windows\\OperaL.exe");
    EXPECT_EQ(TopPage(), screen);
}

// The menu's logout asks first: No changes nothing; Yes forgets the automatic login and starts
// over with the login form.
TEST_F(ContactFriendScreen, TheMenusLogoutAsksAndStartsOver)
{
    CSettingsStore::GetInstance()->SetValue(u"AutoLoginOrivo", u"True");
    for (const char16_t* answer : {u"아니오", u"예"}) {
        CPopupMenu* menu = OpenMenu(u"jiwoo");
        ASSERT_NE(menu, nullptr);
        Tap(MenuRow(menu, CContactFriendScreen::MENU_LOGOUT));
        Settle();
        EXPECT_EQ(BoxText(),
                  u"자동 로그인을 해제하시겠습니까? 자동 로그인을 해제하시면, VI-VUZI 에서 제공되는 다른 "
                  u"APP도 자동 로그인이 해제됩니다.");
        EXPECT_EQ(Box()->GetTitle(), CString(u"알림"));
        Tap(FindByText(answer));
        Settle();
        if (std::u16string(answer) == u"아니오") {
            EXPECT_NE(Contact(), nullptr);
            EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"AutoLoginOrivo"), CString(u"True"));
            Manager().GoBack(0, nullptr);
            Settle();
        }
    }
    EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"AutoLoginOrivo"), CString(u"False"));
    EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"IsOrivo_Login"), CString(u"False"));
    EXPECT_TRUE(IsScreenOfClass(TopPage(), u"CLoginScreen"));
    EXPECT_EQ(Manager().GetHistoryCount(), 1); // the start screen, under the login form
}

} // namespace

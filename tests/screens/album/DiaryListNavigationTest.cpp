// Where the diary list leads: back from each way it was opened, the options menu's entries on the
// member's own diary and on a friend's and what each opens, the write button of the own empty
// diary, and each of its calls refused while the request manager is busy.
#include "DiaryListFixture.h"
#include "screens/common/ContentFrameChecks.h"

#include "screens/album/AlbumListScreen.h"
#include "screens/album/AlbumOpenings.h"
#include "screens/album/DiaryWriteScreen.h"
#include "screens/album/GuestbookScreen.h"
#include "screens/album/PhotoViewerScreen.h"
#include "screens/common/IeumUpdatesOpening.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/page/HomeScreen.h"
#include "ui/EditFieldRow.h"
#include "ui/MessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class DiaryListNavigation : public CDiaryListFixture
{
protected:
    // The first entry of 김민지's diary, for the single-entry uses.
    void ReadFirstEntry()
    {
        const CDiaryListItem entry = FirstEntryOfMinji();
        m_folder.Format(u"%d", entry.diary_folder_no);
        m_item = entry.diary_seq;
    }
    // Every entry of the options menu's table, hidden ones included.
    static Lines MenuEntries(CDiaryListScreen& list)
    {
        Lines entries;
        COptionsMenu& menu = list.GetOptionsMenu();
        for (int i = 0; i < menu.GetEntryCount(); ++i) {
            entries.push_back(ToUtf8(menu.GetEntryText(i)));
        }
        return entries;
    }
    void ChooseEntry(CDiaryListScreen& list, const std::string& text)
    {
        const Lines entries = MenuEntries(list);
        const auto found = std::find(entries.begin(), entries.end(), text);
        ASSERT_NE(found, entries.end()) << text;
        list.GetOptionsMenu().Choose(static_cast<int>(found - entries.begin()));
        Pump();
    }
    // The item of the box in item-list layout with the text tapped.
    void TapBoxItem(const std::u16string& text)
    {
        CControl* item = FindByText(text);
        ASSERT_NE(item, nullptr) << ToUtf8(CString(text.c_str()));
        Tap(item);
    }

    CString m_folder;
    CString m_item;
};

// Back from the list, by the kind of argument it was opened with: what the page below receives,
// or the first page of the same list in its place.
TEST_F(DiaryListNavigation, BackGoesWhereTheWayInSays)
{
    LogInAs(kMinji);
    ReadFirstEntry();
    ASSERT_FALSE(HasFailure());
    struct SBackCase
    {
        const char* name;
        EDiaryListKind kind;
        int page;
        bool single;                  // the argument names one entry
        const std::type_info* handed; // what the opener receives; null: nothing
        int handedKind;               // the kind of the opening handed back (0: a result without one)
        bool firstPageInstead;        // a list of the first page replaces the screen
    };
    const SBackCase cases[] = {
        {"home-page", EDiaryListKind::ById, 1, false, &typeid(CResultArg<SHomeOpening>),
         NavKind(EHomeKind::DiaryList), false},
        {"friends-updates", EDiaryListKind::FromIeumUpdates, 1, true, &typeid(CResultArg<SDiaryHandedBack>),
         0, false},
        {"entry-note", EDiaryListKind::EntryNote, 1, true, &typeid(CResultArg<SDiaryItemOpening>), 0, false},
        // A list of any other kind hands its opener nothing: no screen below it takes a list.
        {"notification", EDiaryListKind::Launched, 1, true, nullptr, 0, false},
        {"delete-list", EDiaryListKind::DeleteList, 1, false, &typeid(CResultArg<SDiaryListOpening>),
         NavKind(EDiaryListKind::DeleteList), false},
        {"from-album", EDiaryListKind::FromAlbum, 1, false, nullptr, 0, false},
        {"another-menu", EDiaryListKind::FromContent, 1, false, nullptr, 0, false},
        {"third-page", EDiaryListKind::Page, 3, false, nullptr, 0, true},
        // The folder's list a single entry opened: back skips the single entry below it too.
        {"folder-of-an-entry", EDiaryListKind::FolderChosen, 1, false, nullptr, 0, false},
    };
    for (const SBackCase& item : cases) {
        SCOPED_TRACE(item.name);
        Manager().OpenScreenClearHistory(new CResultReceiverPage, nullptr);
        ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle(); }));
        m_opener = dynamic_cast<CResultReceiverPage*>(TopPage());
        ASSERT_NE(m_opener, nullptr);
        m_opener->Keep<SDiaryListOpening>();
        if (item.handed == &typeid(CResultArg<SHomeOpening>)) {
            m_opener->Keep<SHomeOpening>();
        } else if (item.handed == &typeid(CResultArg<SDiaryItemOpening>)) {
            m_opener->Keep<SDiaryItemOpening>();
        } else if (item.handed == &typeid(CResultArg<SDiaryHandedBack>)) {
            m_opener->Keep<SDiaryHandedBack>();
        }
        CResultReceiverPage* skipped = nullptr;
        if (item.kind == EDiaryListKind::FolderChosen) {
            skipped = new CResultReceiverPage;
            ASSERT_TRUE(OpenAndSettle(skipped, nullptr));
        }
        m_opening = {.kind = item.kind, .ownerId = u"minji", .ownerName = u"김민지", .page = item.page};
        if (item.single || item.kind == EDiaryListKind::FolderChosen) {
            m_opening.folderNo = m_folder;
        }
        if (item.single) {
            m_opening.itemNo = m_item;
        }
        ASSERT_TRUE(OpenAndSettle(NewDiaryList(m_opening), nullptr));
        ASSERT_TRUE(WaitForPictures());
        ASSERT_NE(List(), nullptr);
        EXPECT_EQ(List()->IsSingleEntry(), item.single);
        const std::size_t received = m_opener->GetReceived().size();

        Tap(&TitleBar()->m_leftButton);
        if (item.firstPageInstead) {
            CDiaryListScreen* first = Settled();
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->GetPage(), 1);
            EXPECT_EQ(m_opener->GetReceived().size(), received);
            EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), m_opener);
            continue;
        }
        ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
        EXPECT_EQ(Manager().GetHistoryCount(), 0);
        ASSERT_EQ(m_opener->GetReceived().size(), received + 1);
        const CResultReceiverPage::SReceived& last = *m_opener->GetLast();
        if (item.handed == nullptr) {
            EXPECT_EQ(last.argumentClass, nullptr);
            continue;
        }
        ASSERT_NE(last.argumentClass, nullptr);
        EXPECT_EQ(*last.argumentClass, *item.handed);
        if (const auto* list = m_opener->GetKept<SDiaryListOpening>();
            list != nullptr && item.handed == &typeid(CResultArg<SDiaryListOpening>)) {
            EXPECT_EQ(NavKind(list->kind), item.handedKind);
            EXPECT_EQ(list->ownerId, CString(u"minji"));
            EXPECT_EQ(list->ownerName, CString(u"김민지"));
        }
        if (const auto* back = m_opener->GetKept<SDiaryHandedBack>(); back != nullptr) {
            EXPECT_EQ(back->ownerId, CString(u"minji"));
            EXPECT_EQ(back->page, 1);
        }
        if (const auto* home = m_opener->GetKept<SHomeOpening>(); home != nullptr) {
            EXPECT_EQ(NavKind(home->kind), item.handedKind);
            EXPECT_EQ(home->ownerId, CString(u"minji"));
        }
        if (const auto* entry = m_opener->GetKept<SDiaryItemOpening>(); entry != nullptr) {
            EXPECT_EQ(entry->ownerId, CString(u"minji"));
            EXPECT_EQ(entry->itemNo, m_item);
            EXPECT_EQ(entry->folderNo, m_folder);
        }
    }
}

// Back from the full-screen viewer the list is fetched again and keeps the way it was opened: its
// back button still hands the home page the home page's own argument, not the list argument that
// the viewer's closing kind would lead to.
TEST_F(DiaryListNavigation, TheViewerClosedLeavesTheWayBackAsItWasOpened)
{
    CDiaryListScreen* list = Open(kMinji, u"minji", u"김민지");
    ASSERT_NE(list, nullptr);
    m_opener->Keep<SHomeOpening>();
    CControl* picture = FirstPicture();
    ASSERT_NE(picture, nullptr);
    TapInPanel(picture);
    ASSERT_TRUE(WaitForScreen(u"CPhotoViewerScreen"));
    auto* bar = dynamic_cast<CContainer*>(FindWithin(
        TopPage(), [](CControl* control) { return control->m_id == CPhotoViewerScreen::kTopBarId; }));
    ASSERT_NE(bar, nullptr);
    const std::size_t calls = Calls().size();
    Tap(bar->GetChildren().GetHead());
    ASSERT_EQ(Settled(), list);
    EXPECT_GT(Calls().size(), calls);
    EXPECT_EQ(list->GetKind(), EDiaryListKind::ById);

    const std::size_t received = m_opener->GetReceived().size();
    Tap(&TitleBar()->m_leftButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    ASSERT_EQ(m_opener->GetReceived().size(), received + 1);
    const CResultReceiverPage::SReceived& last = *m_opener->GetLast();
    ASSERT_NE(last.argumentClass, nullptr);
    EXPECT_EQ(*last.argumentClass, typeid(CResultArg<SHomeOpening>));
    const SHomeOpening* home = m_opener->GetKept<SHomeOpening>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->kind, EHomeKind::DiaryList);
}

struct SMenuEntryCase
{
    const char* entry;
    const char16_t* screen; // the class of the screen it opens
};

struct SMenuCase
{
    const char* name;
    const SMember* member;
    Lines entries; // the table, in order (the upload tool's entry is not shown)
    std::vector<SMenuEntryCase> opens;
};

// The menu on the member's own diary and on a friend's: the entries in their places (the diary
// spells its version entry with a space), and the screen each of the owner's entries opens over
// the list, for the diary's owner.
TEST_F(DiaryListNavigation, TheMenuOffersTheOwnersBoardsAndEachOpensItsScreen)
{
    const SMenuCase cases[] = {
        {"own",
         &kMinji,
         {"  다이어리 삭제", "  내 방명록", "  내 사진첩", "  Snap 업로드", "  알리미 설정", "  버젼 정보",
          "  로그아웃"},
         {{"  다이어리 삭제", u"CDiaryListScreen"},
          {"  내 방명록", u"CGuestbookScreen"},
          {"  내 사진첩", u"CAlbumListScreen"},
          {"  버젼 정보", u"CAboutScreen"}}},
        {"friends",
         &kJunho,
         {"  김민지  홈뜰 홈", "  김민지  방명록", "  김민지  사진첩", "  Snap 업로드", "  알리미 설정",
          "  버젼 정보", "  로그아웃"},
         {{"  김민지  홈뜰 홈", u"CHomeScreen"},
          {"  김민지  방명록", u"CGuestbookScreen"},
          {"  김민지  사진첩", u"CAlbumListScreen"}}},
    };
    for (const SMenuCase& item : cases) {
        SCOPED_TRACE(item.name);
        for (const SMenuEntryCase& open : item.opens) {
            SCOPED_TRACE(open.entry);
            CDiaryListScreen* list = Open(*item.member, u"minji", u"김민지");
            ASSERT_NE(list, nullptr);
            ASSERT_NE(ShowMenu(), nullptr);
            EXPECT_EQ(MenuEntries(*list), item.entries);
            TapAt(40, 300); // beside the menu: closed
            ASSERT_EQ(List(), list);
            ChooseEntry(*list, open.entry);
            // The screens opened fetch their pictures on the clock before they show.
            ASSERT_TRUE(WaitForPictures());
            ASSERT_TRUE(WaitForScreen(open.screen));
            ASSERT_GE(Manager().GetHistoryCount(), 1);
            EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), list);
            if (auto* deleting = dynamic_cast<CDiaryListScreen*>(TopPage())) {
                EXPECT_EQ(deleting->GetMode(), EDiaryListMode::Delete);
                EXPECT_EQ(deleting->GetKind(), EDiaryListKind::DeleteList);
                EXPECT_EQ(deleting->GetOwnerId(), CString(u"minji"));
            }
            if (auto* home = dynamic_cast<CHomeScreen*>(TopPage())) {
                EXPECT_EQ(home->GetOwnerId(), CString(u"minji"));
                EXPECT_EQ(home->GetKind(), EHomeKind::ById);
            }
            if (auto* guestbook = dynamic_cast<CGuestbookScreen*>(TopPage())) {
                EXPECT_EQ(guestbook->GetOwnerId(), CString(u"minji"));
                EXPECT_EQ(guestbook->GetKind(), EGuestbookKind::FromDiary);
            }
            if (auto* album = dynamic_cast<CAlbumListScreen*>(TopPage())) {
                EXPECT_EQ(album->GetOwnerId(), CString(u"minji"));
                EXPECT_EQ(album->GetKind(), EAlbumListKind::FromDiary);
            }
        }
    }
}

// The member's own empty diary offers a button that asks which diary to write, and each choice
// opens the write form of its kind for her diary; a friend's empty diary has no such button.
TEST_F(DiaryListNavigation, TheOwnEmptyDiarysButtonOpensTheWriteFormOfTheChosenKind)
{
    struct SWriteCase
    {
        const char16_t* item;
        EDiaryWriteMode mode;
    };
    const SWriteCase cases[] = {{u"일반 다이어리", EDiaryWriteMode::Typed},
                                {u"터치 다이어리", EDiaryWriteMode::Handwriting}};
    for (const SWriteCase& item : cases) {
        SCOPED_TRACE(ToUtf8(CString(item.item)));
        CDiaryListScreen* list = Open(kSora, u"sora", u"한소라");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(GetControlText(FindById(CDiaryListScreen::ID_EMPTY_TEXT)), u"작성된 다이어리가 없습니다.");
        CControl* button = FindById(CDiaryListScreen::ID_WRITE_BUTTON);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(GetControlText(button), u"오늘을 기록해 보세요");
        EXPECT_EQ(button->m_rect.left, 130);
        EXPECT_EQ(button->m_rect.right - button->m_rect.left, 222);
        Shoot("diary-list-own-empty");
        Tap(button);
        auto* box = dynamic_cast<CMessageBox*>(TopPage());
        ASSERT_NE(box, nullptr);
        EXPECT_NE(FindByText(u"다이어리 쓰기"), nullptr);
        EXPECT_NE(FindByText(u"일반 다이어리"), nullptr);
        EXPECT_NE(FindByText(u"터치 다이어리"), nullptr);
        // Under the items the list's own "취소" alone.
        EXPECT_NE(FindByText(u"취소"), nullptr);
        EXPECT_EQ(FindByText(u"확인"), nullptr);
        TapBoxItem(item.item);
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(WaitForScreen(u"CDiaryWriteScreen"));
        EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), list);
        const auto* form = dynamic_cast<CDiaryWriteScreen*>(TopPage());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->GetMode(), item.mode);
    }
    // "취소" writes nothing: the list again.
    CDiaryListScreen* list = Open(kSora, u"sora", u"한소라");
    ASSERT_NE(list, nullptr);
    Tap(FindById(CDiaryListScreen::ID_WRITE_BUTTON));
    ASSERT_NE(dynamic_cast<CMessageBox*>(TopPage()), nullptr);
    Shoot("diary-list-write-menu");
    Tap(FindByText(u"취소"));
    ASSERT_TRUE(WaitFor([&] { return Manager().IsIdle() && TopPage() == list; }));
    // A friend's empty diary: no button.
    ASSERT_NE(Open(kMinji, u"sora", u"한소라"), nullptr);
    EXPECT_EQ(FindById(CDiaryListScreen::ID_WRITE_BUTTON), nullptr);
}

// The entry written through the list's write form: the form hands the list the folder the entry
// went into, and the list shows that folder's first page in its place.
TEST_F(DiaryListNavigation, AnEntryWrittenFromTheListShowsTheFolderItWentInto)
{
    CDiaryListScreen* list = Open(kMinji, u"minji", u"김민지");
    ASSERT_NE(list, nullptr);
    const std::size_t openerArgs = m_opener->GetReceived().size();
    Tap(&dynamic_cast<CTitleBar*>(FindById(CDiaryListScreen::ID_TITLE_BAR))->m_rightButton);
    TapBoxItem(u"일반 다이어리");
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CDiaryWriteScreen"));
    auto* form = dynamic_cast<CDiaryWriteScreen*>(TopPage());
    ASSERT_NE(form, nullptr);
    auto* content = dynamic_cast<CEditFieldRow*>(FindWithin(TopPage(), [](CControl* control) {
        return control->m_id == CDiaryWriteScreen::ID_CONTENT_ROW &&
               dynamic_cast<CEditFieldRow*>(control) != nullptr;
    }));
    ASSERT_NE(content, nullptr);
    Tap(&content->GetTextBox());
    TypeAndSend(u"목록에서 쓴 다이어리");
    ASSERT_TRUE(WaitForScreen(u"CDiaryWriteScreen"));
    const CString folder = form->GetFolderNo();
    ASSERT_FALSE(folder.IsEmpty());
    Tap(&dynamic_cast<CTitleBar*>(FindById(CDiaryWriteScreen::ID_TITLE_BAR))->m_rightButton);
    ASSERT_TRUE(WaitFor([this] { return BoxText() == u"등록이 완료되었습니다."; }))
        << ToUtf8(CString(BoxText().c_str()));
    Tap(FindByText(u"확인"));
    Pump();
    ASSERT_EQ(Settled(), list) << "the same list, shown again";
    EXPECT_EQ(list->GetKind(), EDiaryListKind::Written);
    EXPECT_EQ(list->GetFolderNo(), folder);
    EXPECT_EQ(list->GetPage(), 1);
    EXPECT_EQ(m_opener->GetReceived().size(), openerArgs) << "nothing went past the list";
}

// Each call of the list refused by a busy request manager: the generic notice, nothing pending,
// nothing sent, the screen it started from usable; the same step goes through once the manager is
// free.
TEST_F(DiaryListNavigation, ACallRefusedWhileTheManagerIsBusyLeavesTheScreenUsable)
{
    const auto openJiwoos = [this] {
        Manager().OpenScreen(
            NewDiaryList({.kind = EDiaryListKind::ById, .ownerId = u"jiwoo", .ownerName = u"정지우"}),
            nullptr);
        // The opening runs from the loop: its call is made while the clock runs on.
        Pump();
    };
    const auto entryWithoutComments = [this] {
        for (int i = 0; RowOf(i) != nullptr; ++i) {
            if (RowOf(i)->m_commentCount == 0) {
                return RowOf(i);
            }
        }
        return static_cast<CDiaryTextRow*>(nullptr);
    };
    const SRefusedStep steps[] = {
        {"opening",
         [this] {
             LogInAs(kMinji);
             m_opener = new CResultReceiverPage;
             ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
         },
         openJiwoos, [this] { return List() != nullptr; }},
        {"page", [this] { ASSERT_NE(Open(kMinji, u"minji", u"김민지"), nullptr); },
         [this] { TapInPanel(FindByText(u"2", Navigator())); },
         [this] { return List() != nullptr && List()->GetPage() == 2; }},
        {"folder",
         [this] {
             ASSERT_NE(Open(kMinji, u"minji", u"김민지"), nullptr);
             TapInPanel(FindById(CDiaryListScreen::ID_FOLDER_FIELD, Panel()));
             ASSERT_TRUE(WaitForScreen(u"CDiaryFolderScreen"));
             ASSERT_TRUE(WaitForRequests());
         },
         [this] {
             Tap(FindWithin(TopPage(), [](CControl* control) { return GetControlText(control) == u"여행"; }));
         },
         [this] { return List() != nullptr && List()->GetFolderNo() == CString(u"2"); }},
        {"comment",
         [&] {
             ASSERT_NE(Open(kMinji, u"jiwoo", u"정지우"), nullptr);
             CDiaryTextRow* row = entryWithoutComments();
             ASSERT_NE(row, nullptr);
             TapInPanel(row->m_created.FindById(CDiaryTextRow::kCountId));
             ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
             Type(u"바쁠 때 쓴 댓글");
         },
         [this] { TapAt(kDoneX, kDoneY); },
         [this] { return IsScreenOfClass(TopPage(), u"CDiaryItemScreen"); }},
        {"delete",
         [this] {
             ASSERT_NE(Open(kMinji, u"minji", u"김민지", EDiaryListKind::DeleteList, EDiaryListMode::Delete),
                       nullptr);
             TapInPanel(Groups()[0]->m_selectBox);
         },
         [this] {
             Tap(&TitleBar()->m_rightButton);
             Tap(FindByText(u"예"));
         },
         [this] { return BoxText() == u"삭제 되었습니다."; }},
    };
    ExpectEachRefusedWhileBusy(steps, "diary-list-refused-");
}

// The frame as the diary gives it: its own logout words, its tabs and where they lead.
class DiaryListFrame : public CContentFrameChecks<CDiaryListFixture>
{};

// The member's own diary asks the plain logout, another member's the one that names the family's
// programs; both titled "알림", the login at once after Yes.
TEST_F(DiaryListFrame, TheLogoutAsksInTheDiarysOwnWords)
{
    CDiaryListScreen* own = Open(kMinji, u"minji", u"김민지");
    ASSERT_NE(own, nullptr);
    ExpectLogout(own, CDiaryListScreen::ID_TAB_BAR, {kLogoutAutoLoginWords, u"알림", false});
    CDiaryListScreen* friends = Open(kJunho, u"minji", u"김민지");
    ASSERT_NE(friends, nullptr);
    ExpectLogout(friends, CDiaryListScreen::ID_TAB_BAR, {kAutoLoginOffWords, u"알림", false});
}

// The own home's tab is selected on the member's own diary, the friends' on another's, the menu's
// while the menu is open.
TEST_F(DiaryListFrame, TheTabOfThePageIsSelectedAgainOnceTheMenuClosed)
{
    CDiaryListScreen* own = Open(kMinji, u"minji", u"김민지");
    ASSERT_NE(own, nullptr);
    ExpectSelectedTabs(own, CDiaryListScreen::ID_TAB_BAR, 1);
    CDiaryListScreen* friends = Open(kJunho, u"minji", u"김민지");
    ASSERT_NE(friends, nullptr);
    ExpectSelectedTabs(friends, CDiaryListScreen::ID_TAB_BAR, 2);
}

// The news over the diary, the member's own home page by id or blog as a blog over it, the friend
// list alone.
TEST_F(DiaryListFrame, TheTabsLeadOverTheDiaryOrAlone)
{
    ExpectTabWays(
        [this](const STabWay& way) { return Open(way.blogMember ? kJunho : kMinji, u"minji", u"김민지"); },
        CDiaryListScreen::ID_TAB_BAR, MainHomeTabWays(false, EHomeKind::ById, EBlogHomeKind::Blog));
}

} // namespace

// The blog write pickers against the local service (sora's blog): the menu picker's rows (board
// menus only, the current one pressed at rest) and its two ways of handing the choice back, the
// folder picker's rows (the guestbook folder and the folders kept out of pickers left out, each
// scope's label beside its name), the back buttons, and the failures of both lists.
#include "BlogWriteFixture.h"

#include "screens/blog/BlogFolderPickerScreen.h"
#include "screens/blog/BlogMenuPickerScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogWritePickerPage.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/ScreenFactory.h"
#include "shell/NavKinds.h"
#include "ui/ImageButton.h"
#include "ui/Label.h"
#include "ui/VerticalPanel.h"

#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class BlogWritePickers : public CBlogWriteFixture
{
protected:
    void OpenReceiver()
    {
        LogInAs(kSora);
        m_opener = new CResultReceiverPage;
        ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    }
    CBlogMenuRecord Menu(int seq, const char16_t* name)
    {
        CBlogMenuRecord menu;
        menu.lmenu_seq = seq;
        menu.menu_nm = name;
        return menu;
    }
    // The rows of the top picker: the name and the scope shown in each, and whether it is pressed
    // at rest.
    Lines Rows()
    {
        Lines rows;
        for (int id = kPickerFirstRowId;; ++id) {
            auto* button = RowButton(id);
            if (button == nullptr) {
                return rows;
            }
            std::string row;
            for (const std::string& line : DumpTree(button->m_parent)) {
                const std::size_t quote = line.find('"');
                if (quote != std::string::npos && line[quote + 1] != '"') {
                    row += line.substr(quote + 1, line.rfind('"') - quote - 1) + " ";
                }
            }
            rows.push_back(row + (button->m_normalImage != nullptr ? "(current)" : "-"));
        }
    }
    CImageButton* RowButton(int id)
    {
        return dynamic_cast<CImageButton*>(FindWithin(TopPage(), [id](CControl* control) {
            return control->m_id == id && dynamic_cast<CImageButton*>(control) != nullptr;
        }));
    }
    void TapRow(int row)
    {
        CImageButton* button = RowButton(kPickerFirstRowId + row);
        ASSERT_NE(button, nullptr);
        TapInScrollView(dynamic_cast<CScrollView*>(FindById(kPickerScrollViewId)), button);
        ASSERT_TRUE(WaitForRequests());
    }
    void TapBack()
    {
        Tap(&dynamic_cast<CTitleBar*>(FindById(kPickerTitleBarId))->m_leftButton);
        ASSERT_TRUE(WaitForRequests());
    }
    Lines PanelTree()
    {
        CControl* panel = FindWithin(TopPage(), [](CControl* control) {
            return control->m_id == kPickerPanelId && dynamic_cast<CVerticalPanel*>(control) != nullptr;
        });
        return panel != nullptr ? DumpTree(panel) : Lines{"(no panel)"};
    }
    static std::string ToUtf8(const std::u16string& text) { return platform::utf8::FromWideLossy(text); }
};

TEST_F(BlogWritePickers, TheMenuPickerListsTheBoardMenusAndHandsTheTouchedOneBack)
{
    OpenReceiver();
    m_opener->Keep<SBlogMenuPickerResult>();
    ASSERT_TRUE(OpenAndSettle(
        NewUnawaitedScreen(SBlogMenuPickerOpening{.ownerId = u"asora", .currentMenuName = u"여행"}),
        nullptr));
    auto* picker = dynamic_cast<CBlogMenuPickerScreen*>(TopPage());
    ASSERT_NE(picker, nullptr);
    // The guestbook (2) and the hidden profile menu (1) get no row: row 1 is the fourth menu.
    EXPECT_EQ(Rows(), (Lines{"일상 -", "여행 (current)"}));
    EXPECT_EQ(DumpTree(picker), (Lines{
                                    "CTitleBar 1 (0,0,480,72) \"\" #0",
                                    "  CImageButton 2 (14,9,95,61) \"\" #181",
                                    "  CImageButton 3 (385,9,466,61) \"\" #0",
                                    "  CLabel 4 (100,17,380,52) \"메뉴\" #0",
                                    "CContainer auto (0,72,480,148) \"\" #0",
                                    "  CLabel auto (0,0,480,75) \"\" #260",
                                    "  CLabel auto (0,25,480,51) \"컨텐츠 저장 할 메뉴를 선택해 주세요.\" #0",
                                    "CScrollView 2 (0,148,480,748) \"\" #0",
                                }));
    EXPECT_EQ(PanelTree(), (Lines{
                               "CContainer auto (0,1,480,73) \"\" #0",
                               "  CImageButton 100 (0,0,480,71) \"\" #0",
                               "  CLabel auto (19,25,46,49) \"\" #679",
                               "  CLabel auto (55,25,455,51) \"일상\" #0",
                               "CContainer auto (0,74,480,146) \"\" #0",
                               "  CImageButton 101 (0,0,480,71) \"\" #176",
                               "  CLabel auto (19,25,46,49) \"\" #679",
                               "  CLabel auto (55,25,455,51) \"여행\" #0",
                           }));
    Shoot("blog-menu-picker");
    TapRow(1);
    ASSERT_EQ(TopPage(), m_opener);
    const auto* result = m_opener->GetKept<SBlogMenuPickerResult>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->menu.has_value());
    EXPECT_EQ(result->menu->lmenu_seq, 4);
    EXPECT_EQ(result->menu->menu_nm, CString(u"여행"));

    ASSERT_TRUE(OpenAndSettle(NewUnawaitedScreen(SBlogMenuPickerOpening{.ownerId = u"asora"}), nullptr));
    EXPECT_EQ(Rows(), (Lines{"일상 -", "여행 -"}));
    TapBack();
    ASSERT_EQ(TopPage(), m_opener);
    EXPECT_FALSE(m_opener->GetKept<SBlogMenuPickerResult>()->menu.has_value());
}

// A row hands back that menu alone. The back button hands back no menu to the write screen; to
// the photo list it hands back the blog's second menu as listed (rows or not: 방명록, seq 2), or
// none when the blog lists fewer than two.
TEST_F(BlogWritePickers, TheMenuPickerHandsBackTheTouchedMenuOrWhatItsBackButtonHands)
{
    OpenReceiver();
    m_opener->Keep<SBlogMenuPickerResult>();
    ASSERT_TRUE(OpenAndSettle(NewUnawaitedScreen(SBlogMenuPickerOpening{.ownerId = u"asora"}), nullptr));
    TapRow(0);
    ASSERT_EQ(TopPage(), m_opener);
    const auto* picked = m_opener->GetKept<SBlogMenuPickerResult>();
    ASSERT_NE(picked, nullptr);
    ASSERT_TRUE(picked->menu.has_value());
    EXPECT_EQ(picked->menu->lmenu_seq, 1);
    EXPECT_EQ(picked->menu->menu_nm, CString(u"일상"));

    struct SCase
    {
        const char* name;
        EBlogMenuPickerBack back;
        const char* onlyMenu; // a fault's menu list of one menu, or null
        int handedSeq;        // 0: no menu
    };
    const SCase cases[] = {
        {"write screen", EBlogMenuPickerBack::NothingChosen, nullptr, 0},
        {"photo list", EBlogMenuPickerBack::SecondMenu, nullptr, 2},
        {"photo list, one menu", EBlogMenuPickerBack::SecondMenu,
         "<lmenu><lmenu_seq>1</lmenu_seq><menu_nm>일상</menu_nm><require_type>0</require_type></lmenu>", 0},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.name);
        if (item.onlyMenu != nullptr) {
            AddFault(
                std::string("kind=replace&count=1&path=blog.svc/asora/board/lmenu/list&element=list&text=") +
                item.onlyMenu);
        }
        ASSERT_TRUE(OpenAndSettle(
            NewUnawaitedScreen(SBlogMenuPickerOpening{.ownerId = u"asora", .back = item.back}), nullptr));
        EXPECT_EQ(Rows().size(), item.onlyMenu != nullptr ? 1U : 2U);
        TapBack();
        ASSERT_EQ(TopPage(), m_opener);
        picked = m_opener->GetKept<SBlogMenuPickerResult>();
        ASSERT_NE(picked, nullptr);
        if (item.handedSeq == 0) {
            EXPECT_FALSE(picked->menu.has_value());
            continue;
        }
        ASSERT_TRUE(picked->menu.has_value());
        EXPECT_EQ(picked->menu->lmenu_seq, item.handedSeq);
        EXPECT_EQ(picked->menu->menu_nm, CString(u"방명록"));
    }
}

// The folders of 일상: no row for the folder named like the guestbook nor for the one kept out of
// pickers; row n is the n-th folder listed; each scope's label stands 6 pixels right of the name.
TEST_F(BlogWritePickers, TheFolderPickerListsTheFoldersWithTheirScopes)
{
    OpenReceiver();
    m_opener->Keep<SBlogFolderPickerResult>();
    ASSERT_TRUE(
        OpenAndSettle(new CBlogFolderPickerScreen(
                          {.menu = Menu(1, u"일상"), .ownerId = u"asora", .currentFolderName = u"나만 보기"}),
                      nullptr));
    EXPECT_EQ(Rows(), (Lines{"주말 산책 (전체공개) -", "나만 보기 (비공개) (current)",
                             "이음과 함께 (이음공개) -", "예전 폴더 (없음) -"}));
    // The menu's own row, not touchable, above the list.
    const Lines page = DumpTree(TopPage());
    EXPECT_EQ(Lines(page.begin() + 4, page.end()),
              (Lines{
                  "CContainer auto (0,72,480,148) \"\" #0",
                  "  CLabel auto (0,0,480,75) \"\" #260",
                  "  CLabel auto (0,25,480,51) \"컨텐츠 저장 할 폴더를 선택해 주세요.\" #0",
                  "CContainer auto (0,148,480,220) \"\" #0",
                  "  CLabel auto (19,25,46,49) \"\" #679",
                  "  CLabel auto (55,25,160,51) \"일상\" #0",
                  "CScrollView 2 (0,222,480,748) \"\" #0",
              }));
    for (int id = kPickerFirstRowId; id < kPickerFirstRowId + 4; ++id) {
        CImageButton* button = RowButton(id);
        ASSERT_NE(button, nullptr);
        CControl* name = FindWithin(button->m_parent, [](CControl* c) { return c->m_rect.left == 55; });
        CControl* scope = FindWithin(button->m_parent, [name](CControl* c) {
            return dynamic_cast<CLabel*>(c) != nullptr && c != name && c->m_rect.left > 55;
        });
        ASSERT_NE(name, nullptr);
        ASSERT_NE(scope, nullptr);
        EXPECT_EQ(scope->m_rect.left, name->m_rect.right + 6) << id;
        EXPECT_GT(name->GetWidth(), 0);
    }
    Shoot("blog-folder-picker");
    TapRow(2);
    ASSERT_EQ(TopPage(), m_opener);
    const auto* result = m_opener->GetKept<SBlogFolderPickerResult>();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->folder.has_value());
    EXPECT_EQ(result->folder->smenu_seq, 15);
    EXPECT_EQ(result->folder->menu_nm, CString(u"이음과 함께"));

    ASSERT_TRUE(OpenAndSettle(new CBlogFolderPickerScreen(
                                  {.menu = Menu(4, u"여행"), .ownerId = u"asora", .currentFolderName = u""}),
                              nullptr));
    EXPECT_EQ(Rows(), (Lines{"바다 여행 (전체공개) -"}));
    TapBack();
    ASSERT_EQ(TopPage(), m_opener);
    EXPECT_FALSE(m_opener->GetKept<SBlogFolderPickerResult>()->folder.has_value());
}

// A failed menu list: the picker does not open (the member stays where they were) and is told.
TEST_F(BlogWritePickers, AFailedMenuListLeavesTheMemberWhereTheyWere)
{
    OpenReceiver();
    for (const SFailureRow& row : WithPath(kWriteListFailures, "blog.svc/asora/board/lmenu/list")) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] {
            Manager().OpenScreen(NewUnawaitedScreen(SBlogMenuPickerOpening{.ownerId = u"asora"}), nullptr);
            Pump();
        });
        EXPECT_EQ(TopPage(), m_opener);
    }
}

// A failed folder list: the picker stays without rows, says so, and its back button still works.
TEST_F(BlogWritePickers, AFailedFolderListLeavesThePickerWithoutRows)
{
    OpenReceiver();
    m_opener->Keep<SBlogFolderPickerResult>();
    for (SFailureRow row : WithPath(kWriteListFailures, "blog.svc/asora/board/lmenu/1/smenu/list")) {
        SCOPED_TRACE(row.name);
        row.screenAfter = u"CBlogFolderPickerScreen";
        ExpectFailure(row, [this] {
            Manager().OpenScreen(
                new CBlogFolderPickerScreen(
                    {.menu = Menu(1, u"일상"), .ownerId = u"asora", .currentFolderName = u""}),
                nullptr);
            Pump();
        });
        ASSERT_NE(dynamic_cast<CBlogFolderPickerScreen*>(TopPage()), nullptr);
        EXPECT_EQ(Rows(), Lines{});
        TapBack();
        ASSERT_EQ(TopPage(), m_opener);
        EXPECT_FALSE(m_opener->GetKept<SBlogFolderPickerResult>()->folder.has_value());
    }
}

} // namespace

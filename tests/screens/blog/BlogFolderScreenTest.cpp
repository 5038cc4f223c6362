// The blog folder selection against the local service: "전체보기" and the menu's folders under the
// prompt, the folder tapped handed back to the post list's place, leaving without a choice, a menu
// without folders, and every failure of the call.
#include "BlogFixture.h"

#include "screens/ResultReceiverPage.h"
#include "screens/blog/BlogFolderScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/ResultArg.h"
#include "shell/NavKinds.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class BlogFolderScreen : public CBlogFixture
{
protected:
    void OpenOpener(const SMember& member)
    {
        LogInAs(member);
        m_opener = new CResultReceiverPage;
        m_opener->Keep<SBlogFolderChosen>();
        ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    }
    void Fill(const char16_t* menuNo, const char16_t* menuName)
    {
        m_opening = {.blogId = u"ajunho",
                     .menuNo = menuNo,
                     .menuName = menuName,
                     .ownerName = u"이준호",
                     .ownerHomeId = u"junho"};
    }
    CBlogFolderScreen* OpenFolders(const SMember& member, const char16_t* menuNo, const char16_t* menuName)
    {
        OpenOpener(member);
        Fill(menuNo, menuName);
        EXPECT_TRUE(OpenAndSettle(new CBlogFolderScreen(m_opening), nullptr));
        return dynamic_cast<CBlogFolderScreen*>(TopPage());
    }
    CControl* Row(const std::u16string& name)
    {
        return FindWithin(TopPage(), [&name](CControl* control) { return GetControlText(control) == name; });
    }
    // The names of the list's rows, in order.
    Lines RowNames()
    {
        Lines names;
        FindWithin(FindById(2), [&names](CControl* control) {
            const std::u16string text = GetControlText(control);
            if (!text.empty()) {
                names.push_back(ToUtf8(text));
            }
            return false;
        });
        return names;
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
    SBlogFolderOpening m_opening;
};

TEST_F(BlogFolderScreen, TheWholeMenuFirstThenItsFoldersUnderThePrompt)
{
    ASSERT_NE(OpenFolders(kMinji, u"3", u"일상 이야기"), nullptr);
    Screenshot("blog-folders");
    EXPECT_EQ(DumpTree(TopPage()),
              (Lines{
                  "CTitleBar 1 (0,0,480,72) \"\" #0",
                  "  CImageButton 2 (14,9,95,61) \"\" #181",
                  "  CImageButton 3 (385,9,466,61) \"\" #0",
                  "  CLabel 4 (100,17,380,52) \"폴더선택\" #0",
                  "CLabel auto (0,75,480,150) \"게시물 보기 할 폴더를 선택해 주세요.\" #260",
                  "CFolderList 2 (0,150,480,748) \"\" #0",
              }));
    // Each folder with its scope (the samples' folders are open to their owner alone).
    EXPECT_EQ(RowNames(), (Lines{"전체보기", "주말", "(비공개)", "맛집 탐방", "(비공개)"}));
    EXPECT_EQ(ServiceCalls(), Lines{"GET /blog.svc/ajunho/board/lmenu/3/smenu/list?pageno=&perpage="});
}

TEST_F(BlogFolderScreen, AMenuWithoutFoldersOffersTheWholeMenuAlone)
{
    ASSERT_NE(OpenFolders(kMinji, u"5", u"여행기"), nullptr);
    EXPECT_EQ(RowNames(), Lines{"전체보기"});
}

// The folder tapped goes back as the board to show from its first page; "전체보기" as folder "0".
TEST_F(BlogFolderScreen, TheTappedFolderGoesBackAsABoard)
{
    struct SChoice
    {
        const char16_t* row;
        const char16_t* folderNo;
    };
    for (const SChoice& choice : {SChoice{u"주말", u"31"}, SChoice{u"전체보기", u"0"}}) {
        SCOPED_TRACE(ToUtf8(choice.row));
        ASSERT_NE(OpenFolders(kMinji, u"3", u"일상 이야기"), nullptr);
        Tap(Row(choice.row));
        ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
        const SBlogFolderChosen* chosen = m_opener->GetKept<SBlogFolderChosen>();
        ASSERT_NE(chosen, nullptr);
        const SBlogPostListOpening& board = chosen->board;
        EXPECT_EQ(board.blogId, CString(u"ajunho"));
        EXPECT_EQ(board.menuNo, CString(u"3"));
        EXPECT_EQ(board.menuName, CString(u"일상 이야기"));
        EXPECT_EQ(board.folderNo, CString(choice.folderNo));
        EXPECT_EQ(board.folderName, CString(choice.row));
        EXPECT_EQ(board.page, 1);
        EXPECT_EQ(board.ownerName, CString(u"이준호"));
        EXPECT_EQ(board.ownerHomeId, CString(u"junho"));
    }
}

TEST_F(BlogFolderScreen, LeavingHandsNothingBack)
{
    ASSERT_NE(OpenFolders(kMinji, u"3", u"일상 이야기"), nullptr);
    const std::size_t received = m_opener->GetReceived().size();
    Tap(FindById(2, FindById(1)));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    ASSERT_EQ(m_opener->GetReceived().size(), received + 1);
    EXPECT_EQ(m_opener->GetReceived().back().argumentClass, nullptr);
}

constexpr const char16_t* kGeneric = kServiceUnavailableTabbedText;

// The notice over the post list, the opening ended: the service's description for 204, 306, 400,
// 401 and 503 (the generic text when it gave none), the menu switched off for 403, the generic
// text for the rest; the block notice.
const SFailureRow kFolderFailures[] = {
    {"204", "kind=nocontent", kGeneric},
    {"503-described", "kind=refuse&status=503&description=닫혀 있습니다", u"닫혀 있습니다"},
    {"503-bare", "kind=bare&status=503", kGeneric},
    {"306-described", "kind=refuse&status=306&description=옮겨졌습니다", u"옮겨졌습니다"},
    {"400-described", "kind=refuse&status=400&description=잘못된 요청", u"잘못된 요청"},
    {"401-described", "kind=refuse&status=401&description=다시 로그인", u"다시 로그인"},
    {"403", "kind=refuse&status=403&description=다른 말",
     u"해당 메뉴를 사용하지 않고 계십니다. 메뉴 사용설정은 유선 블로그를 통해 하실 수 있습니다."},
    {"500-described", "kind=refuse&status=500&description=점검 중", kGeneric},
    {"404-bare", "kind=bare&status=404", kGeneric},
    {"malformed", "kind=malformed", kGeneric},
    {"cut", "kind=cut", kGeneric},
    {"late", "kind=late&delay=12000", kGeneric, nullptr, true},
    {"blocked", "kind=block", nullptr},
};

TEST_F(BlogFolderScreen, TheCallsFailures)
{
    OpenOpener(kMinji);
    for (const SFailureRow& row : WithPath(kFolderFailures, "blog.svc/ajunho/board/lmenu/3/smenu/list")) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] {
            Fill(u"3", u"일상 이야기");
            Manager().OpenScreen(new CBlogFolderScreen(m_opening), nullptr);
            Pump();
        });
        if (row.text == nullptr) {
            // The screen shown under the blocked screen; back to it, then to the opener.
            LeaveBlockedScreen();
            ASSERT_TRUE(WaitForScreen(u"CBlogFolderScreen"));
            EXPECT_EQ(RowNames().front(), "전체보기");
            Manager().GoBack(0, nullptr);
            ASSERT_TRUE(WaitForRequests());
        }
        EXPECT_EQ(TopPage(), m_opener);
    }
}

} // namespace

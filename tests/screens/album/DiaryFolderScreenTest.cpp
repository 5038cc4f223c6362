// The diary folder screen against the local service: the folders shown, the one tapped handed back,
// leaving without a choice, and the calls that fail.
#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"

#include "screens/album/DiaryFolderScreen.h"
#include "shell/NavKinds.h"

#include "screens/common/ScreenFactory.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Places the folder screen over a receiver page, so a test can see both what the screen shows and
// what it hands back. The tests open it with OpenFolders, find rows by their text and then look at
// the receiver, which is on top again once the screen has closed.
class DiaryFolderScreen : public CScreenTest
{
protected:
    // The member's folders of the owner, over a page that takes what the screen hands back.
    CDiaryFolderScreen* OpenFolders(const SMember& member, const char16_t* ownerId, const char16_t* ownerName)
    {
        LogInAs(member);
        m_opener = new CResultReceiverPage;
        // Set up before the folder screen opens, so that a choice handed back can later be read
        // with GetKept.
        m_opener->Keep<SDiaryFolderChosen>();
        // The receiver has to settle first to become the page underneath. EXPECT is used because a
        // fatal assertion cannot stand in a function that returns a value.
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr));
        EXPECT_TRUE(
            OpenAndSettle(new CDiaryFolderScreen({.ownerId = ownerId, .ownerName = ownerName}), nullptr));
        // Null when another page is on top, so callers assert the result before going on.
        return dynamic_cast<CDiaryFolderScreen*>(TopPage());
    }
    CControl* Row(const std::u16string& name)
    {
        // The whole text has to match. Null means that no control shows the name, which the tests
        // use to prove a folder is absent.
        return FindWithin(TopPage(), [&name](CControl* control) { return GetControlText(control) == name; });
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
};

TEST_F(DiaryFolderScreen, ShowsEveryFolderOfTheOwnerUnderThePrompt)
{
    ASSERT_NE(OpenFolders(kMinji, u"minji", u"김민지"), nullptr);
    Screenshot("diary-folders-own");
    const std::vector<SControlRow> page = DumpChildren(TopPage());
    // Fatal, because the three indexes below would otherwise read past the end. The rows are not
    // among these direct children and are looked up by text instead.
    ASSERT_EQ(page.size(), 3U);
    EXPECT_EQ(FormatRow(page[0], 0), "CTitleBar 1 (0,0,480,72) \"\" #0");
    EXPECT_EQ(FormatRow(page[1], 0),
              "CLabel auto (0,72,480,147) \"다이어리 보기 할 폴더를 선택해 주세요.\" #260");
    EXPECT_EQ(FormatRow(page[2], 0), "CFolderList 2 (0,147,480,748) \"\" #0");
    // No "전체보기" row: the three folders, the secret one with its scope.
    for (const char16_t* name : {u"일상", u"여행", u"비밀일기"}) {
        EXPECT_NE(Row(name), nullptr) << platform::utf8::FromWideLossy(name);
    }
    EXPECT_EQ(Row(u"전체보기"), nullptr);
    // Calling back() on an empty vector is undefined, so this has to stop the test first.
    ASSERT_FALSE(ReceivedCalls().empty());
    EXPECT_EQ(ReceivedCalls().back(), "GET /hmyd.svc/minji/mydiary/folder/list");
}

TEST_F(DiaryFolderScreen, AVisitorSeesOnlyTheFoldersTheOwnerOpens)
{
    ASSERT_NE(OpenFolders(kJunho, u"minji", u"김민지"), nullptr);
    // Finding the open folder shows that the list did load, so the missing secret one below is
    // hidden and not merely late.
    EXPECT_NE(Row(u"여행"), nullptr);
    EXPECT_EQ(Row(u"비밀일기"), nullptr);
}

TEST_F(DiaryFolderScreen, TheTappedFolderGoesBackToTheOpener)
{
    ASSERT_NE(OpenFolders(kMinji, u"minji", u"김민지"), nullptr);
    Tap(Row(u"여행"));
    // Waits for both conditions, as the opener may be on top while the manager is still busy with
    // the return.
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    const SDiaryFolderChosen* chosen = m_opener->GetKept<SDiaryFolderChosen>();
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(m_opener->GetLast(), nullptr);
    // The class is a pointer that is null when nothing was chosen, so it may be dereferenced only
    // on a return with a choice.
    EXPECT_TRUE(CResultReceiverPage::Carries<SDiaryFolderChosen>(*m_opener->GetLast()->argumentClass));
    // Owner id and name come back as the opening gave them; the folder fields below belong to the
    // tapped row.
    EXPECT_EQ(chosen->ownerId, CString(u"minji"));
    EXPECT_EQ(chosen->ownerName, CString(u"김민지"));
    EXPECT_EQ(chosen->folderNo, CString(u"2"));
    EXPECT_EQ(chosen->folderName, CString(u"여행"));
    EXPECT_EQ(chosen->openScope, 1);
    EXPECT_EQ(chosen->secret, 0);
}

TEST_F(DiaryFolderScreen, TheBackButtonReturnsNothing)
{
    ASSERT_NE(OpenFolders(kMinji, u"minji", u"김민지"), nullptr);
    auto* titleBar = dynamic_cast<CTitleBar*>(FindById(CDiaryFolderScreen::kTitleBarId));
    ASSERT_NE(titleBar, nullptr);
    Tap(&titleBar->m_leftButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    // Leaving still delivers a result to the opener. It just carries no argument, so a receiver
    // must check the class before reading a choice.
    ASSERT_NE(m_opener->GetLast(), nullptr);
    EXPECT_EQ(m_opener->GetLast()->argumentClass, nullptr);
}

// A failed call ends the opening and shows nothing; a blocked member gets the blocked screen.
struct SQuietFailure
{
    const char* name;
    // Either the text of a fault for the test service or the marker kServiceDown, for which the
    // service is stopped instead.
    const char* fault;
};

class DiaryFolderFailures : public DiaryFolderScreen, public testing::WithParamInterface<SQuietFailure>
{};

TEST_P(DiaryFolderFailures, LeaveTheOpenerAsItWasWithNoMessage)
{
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    // The opener settles before the fault is set, so the login and the opener's own opening are
    // not hit by it.
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    // Compared as a string, so the content decides and not the address of the literal.
    if (std::string(GetParam().fault) == kServiceDown) {
        StopService();
    } else {
        AddFault(GetParam().fault);
    }
    Manager().OpenScreen(new CDiaryFolderScreen({.ownerId = u"minji"}), nullptr);
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(TopPage(), m_opener);
    // Even the refusal that brings a description must show no box.
    EXPECT_EQ(Box(), nullptr);
}

// The rows run from an empty answer to a service that does not answer at all, and each must end
// with the same idle manager and the opener on top.
INSTANTIATE_TEST_SUITE_P(
    Faults, DiaryFolderFailures,
    testing::Values(SQuietFailure{"noContent", "kind=nocontent&path=hmyd.svc/"},
                    SQuietFailure{"refused",
                                  "kind=refuse&status=500&description=점검 중입니다&path=hmyd.svc/"},
                    SQuietFailure{"malformed", "kind=malformed&path=hmyd.svc/"},
                    SQuietFailure{"cut", "kind=cut&path=hmyd.svc/"}, SQuietFailure{"down", kServiceDown}),
    [](const testing::TestParamInfo<SQuietFailure>& failure) { return std::string(failure.param.name); });

TEST_F(DiaryFolderScreen, ABlockedMemberSeesTheBlockedScreenOverTheFolderScreen)
{
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    AddFault("kind=block&member=minji");
    // The pointer is kept to recognise this very screen in the history below.
    auto* screen = new CDiaryFolderScreen({.ownerId = u"minji"});
    Manager().OpenScreen(screen, nullptr);
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(WaitForScreen(u"CServiceBlockedScreen"));
    // The history holds the pages under the current one, so its last entry, at count - 1, is the
    // folder screen beneath the blocked screen.
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), screen);
}

} // namespace

// Every content screen's main call failing in each way the service can fail: 204, 500, 503, a
// refusal with its description, a blocked member, no service, a late answer, a cut answer and a
// body that is no XML. For each: no crash, the screen's own text (or its blocked screen, or its
// page), nothing pending, the busy count back at 0, and the member gets back with the title bar's
// back button to a usable screen.
#include "screens/CallRecords.h"
#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"

#include "screens/album/AlbumListScreen.h"
#include "screens/album/DiaryListScreen.h"
#include "screens/album/GuestbookScreen.h"
#include "screens/blog/BlogContactFormScreen.h"
#include "screens/blog/BlogGuestbookScreen.h"
#include "screens/blog/BlogHomeScreen.h"
#include "screens/blog/BlogPostListScreen.h"
#include "screens/blog/BlogProfileScreen.h"
#include "screens/blog/BlogThumbnailScreen.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/ScreenFactory.h"
#include "shell/BlogBoardArg.h"
#include "shell/BlogHomeArg.h"
#include "shell/BlogPhotoArg.h"
#include "shell/BlogPostArg.h"
#include "shell/BoardItemArg.h"
#include "shell/BoardListArg.h"
#include "shell/ContactSaveArg.h"
#include "shell/GuestbookArg.h"
#include "shell/NavKinds.h"
#include "ui/ScreenHost.h"
#include "ui/TitleBar.h"

#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>

namespace {

// The ways a call fails, in the order of each screen's outcomes.
enum EFault
{
    FAULT_204,
    FAULT_500,
    FAULT_503,
    FAULT_DESCRIBED,
    FAULT_BLOCKED,
    FAULT_DOWN,
    FAULT_LATE,
    FAULT_CUT,
    FAULT_MALFORMED,
    FAULT_COUNT
};

struct SFault
{
    EFault which;
    const char* name;
    const char* form; // the fault plan's form without the path; kServiceDown for no service
};

constexpr SFault kFaults[FAULT_COUNT] = {
    {FAULT_204, "NoContent", "kind=nocontent&count=1"},
    {FAULT_500, "Status500", "kind=bare&status=500&count=1"},
    {FAULT_503, "Status503", "kind=bare&status=503&count=1"},
    {FAULT_DESCRIBED, "Described503", "kind=refuse&status=503&description=점검 중입니다&count=1"},
    {FAULT_BLOCKED, "Blocked", "kind=block&count=1"},
    {FAULT_DOWN, "ServiceDown", kServiceDown},
    {FAULT_LATE, "Late", "kind=late&delay=12000&count=1"},
    {FAULT_CUT, "Cut", "kind=cut&count=1"},
    {FAULT_MALFORMED, "Malformed", "kind=malformed&count=1"},
};

// What the member meets: a box with the text (then the screen of the class screenAfter on top,
// null: the one the screen was opened over), the blocked screen (kBlockedScreen), or the screen
// itself showing the text as its page (kShownPage).
struct SOutcome
{
    const char16_t* text;
    const char16_t* screenAfter = nullptr;
    enum EKind
    {
        Box,
        BlockedScreen,
        ShownPage,
    } kind = Box;
};

constexpr SOutcome Boxed(const char16_t* text, const char16_t* after = nullptr)
{
    return {text, after, SOutcome::Box};
}
constexpr SOutcome kBlockedScreen{nullptr, nullptr, SOutcome::BlockedScreen};
constexpr SOutcome Page(const char16_t* text)
{
    return {text, nullptr, SOutcome::ShownPage};
}

// A call without an answer to read: the generic text with the status the program gives it.
constexpr const char16_t* kNoAnswer =
    u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[-1000]";

class FaultRun;

// A content screen: who opens it, how it is opened over the test's page, the path of its main
// call, its class, and what each fault of kFaults shows.
struct SScreen
{
    const char* name;
    const SMember* member;
    const char* path;
    const char16_t* className;
    std::function<void(FaultRun&)> open;
    std::array<SOutcome, FAULT_COUNT> outcomes;
};

class FaultRun : public CScreenTest, public testing::WithParamInterface<std::tuple<SScreen, SFault>>
{
public:
    // The arguments the screens are opened with, alive as long as the screens.
    CGuestbookArg m_guestbookArg;
    CBoardItemArg m_itemArg;
    CBoardListArg m_listArg;
    CBlogHomeArg m_blogHomeArg;
    CBlogBoardArg m_boardArg;
    CBlogPostArg m_postArg;
    CBlogPhotoArg m_photoArg;
    CContactSaveArg m_saveArg;

    void Open(CPage* screen, CNavArg* argument)
    {
        Manager().OpenScreen(screen, argument);
        Pump();
    }
    // Opened, and the clock moved on through the timers between the opening's calls.
    void OpenThroughTimers(CPage* screen, CNavArg* argument)
    {
        Open(screen, argument);
        ASSERT_TRUE(WaitFor([this] {
            AdvanceClock(50);
            return Manager().IsIdle();
        }));
    }

protected:
    // The title bar's back button on the top page, or null.
    CControl* BackButton()
    {
        auto* bar = dynamic_cast<CTitleBar*>(
            FindControl([](CControl* control) { return dynamic_cast<CTitleBar*>(control) != nullptr; }));
        return bar != nullptr ? &bar->m_leftButton : nullptr;
    }
    void ExpectSettled(const std::string& when)
    {
        EXPECT_TRUE(WaitForRequests()) << when;
        EXPECT_TRUE(WaitForPictures()) << when;
        EXPECT_TRUE(Manager().IsIdle()) << when << ": a transition is left pending";
        EXPECT_FALSE(GetScreenHost()->IsBusy()) << when << ": the busy count stays up";
    }
    // Where the member stands after the failure: back with the title bar's button (the opener's
    // page has none: the member is already back), ending on a page that is no box.
    void GoBackFromTheScreen()
    {
        // A box the failure led to (the next screen failing too) is closed with its OK first.
        for (int boxes = 0; Box() != nullptr && boxes < 3; ++boxes) {
            Tap(FindByText(u"확인"));
            ExpectSettled("after a further box");
        }
        CPage* const shown = TopPage();
        CControl* back = BackButton();
        if (shown == m_opener || back == nullptr) {
            EXPECT_EQ(shown, m_opener) << "a screen without a back button: " << TopPageName();
            return;
        }
        Tap(back);
        ExpectSettled("after the back button");
        EXPECT_NE(TopPage(), shown) << "the back button did nothing on " << TopPageName();
        EXPECT_NE(TopPage(), nullptr);
        EXPECT_EQ(Box(), nullptr) << "a box after the back button: "
                                  << platform::utf8::FromWideLossy(BoxText());
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
};

const SScreen kScreens[] = {
    {"Guestbook",
     &kMinji,
     "hmyd.svc/jiwoo/visitbook",
     u"CGuestbookScreen",
     [](FaultRun& test) {
         test.m_guestbookArg.Clear();
         test.m_guestbookArg.m_kind = NAVKIND_GUESTBOOK_VISIT;
         test.m_guestbookArg.m_ownerId = u"jiwoo";
         test.m_guestbookArg.m_ownerName = u"정지우";
         test.Open(new CGuestbookScreen(1, 0), &test.m_guestbookArg);
     },
     {Page(u"방명록에 작성된 내용이 없습니다.\n안부 인사 남겨주세요."), Boxed(kServiceUnavailableTwoLineText),
      Page(u"방명록이 닫혀 있습니다."), Page(u"방명록이 닫혀 있습니다."), kBlockedScreen,
      Boxed(kServiceUnavailableTwoLineText), Boxed(kServiceUnavailableTwoLineText),
      Boxed(kServiceUnavailableTwoLineText), Boxed(kServiceUnavailableTwoLineText)}},
    {"DiaryList",
     &kMinji,
     "hmyd.svc/jiwoo/mydiary",
     u"CDiaryListScreen",
     [](FaultRun& test) {
         test.m_listArg.Clear();
         test.m_listArg.m_kind = NAVKIND_BY_ID;
         test.m_listArg.m_ownerId = u"jiwoo";
         test.m_listArg.m_ownerName = u"정지우";
         test.Open(new CDiaryListScreen(0), &test.m_listArg);
     },
     {Page(u"작성된 다이어리가 없습니다."), Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText),
      Boxed(u"점검 중입니다"), kBlockedScreen, Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText),
      Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText)}},
    {"AlbumList",
     &kMinji,
     "hmyd.svc/minji/photo/folder/2",
     u"CAlbumListScreen",
     [](FaultRun& test) {
         test.m_itemArg.Clear();
         test.m_itemArg.m_kind = NAVKIND_BY_ID;
         test.m_itemArg.m_ownerId = u"minji";
         test.m_itemArg.m_ownerName = u"김민지";
         test.m_itemArg.m_folderNo = u"2";
         test.Open(new CAlbumListScreen, &test.m_itemArg);
     },
     {Page(u"등록된 사진이 없습니다."), Boxed(kServiceUnavailableTabbedText),
      Page(u"해당 사진첩이 닫혀 있습니다."), Page(u"해당 사진첩이 닫혀 있습니다."),
      // The block notice answers 403: the album reads it as closed.
      Page(u"해당 사진첩이 닫혀 있습니다."), Boxed(kServiceUnavailableTabbedText),
      Boxed(kServiceUnavailableTabbedText), Boxed(kServiceUnavailableTabbedText),
      Boxed(kServiceUnavailableTabbedText)}},
    {"BlogHome",
     &kMinji,
     "blog.svc/ajunho/main",
     u"CBlogHomeScreen",
     [](FaultRun& test) {
         test.m_blogHomeArg.Clear();
         test.m_blogHomeArg.m_kind = NAVKIND_BLOG;
         test.m_blogHomeArg.m_ownerId = u"ajunho";
         test.Open(new CBlogHomeScreen, &test.m_blogHomeArg);
     },
     {Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText),
      Boxed(u"점검 중입니다"), kBlockedScreen, Boxed(kServiceDelayedText), Boxed(kServiceDelayedText),
      Boxed(kServiceDelayedText), Boxed(kServiceDelayedText)}},
    {"BlogPostList",
     &kMinji,
     "blog.svc/ajunho/board/lmenu/3",
     u"CBlogPostListScreen",
     [](FaultRun& test) {
         test.m_boardArg.Clear();
         test.m_boardArg.m_kind = NAVKIND_BLOG;
         test.m_boardArg.m_ownerId = u"ajunho";
         test.m_boardArg.m_menuNo = u"3";
         test.m_boardArg.m_menuName = u"메뉴";
         test.m_boardArg.m_page = 1;
         test.m_boardArg.m_ownerName = u"주인";
         test.m_boardArg.m_ownerHomeId = u"owner-home";
         test.Open(new CBlogPostListScreen, &test.m_boardArg);
     },
     {Page(u"등록된 게시물이 없습니다."), Boxed(kServiceUnavailableTabbedText),
      Boxed(kServiceUnavailableTabbedText), Boxed(u"점검 중입니다"), kBlockedScreen,
      Boxed(kServiceUnavailableTabbedText), Boxed(kServiceUnavailableTabbedText),
      Boxed(kServiceUnavailableTabbedText), Boxed(kServiceUnavailableTabbedText)}},
    {"BlogGuestbook",
     &kMinji,
     "blog.svc/aseoyeon/visitbook",
     u"CBlogGuestbookScreen",
     [](FaultRun& test) {
         test.m_postArg.Clear();
         test.m_postArg.m_kind = NAVKIND_BLOG;
         test.m_postArg.m_ownerId = u"aseoyeon";
         test.m_postArg.m_ownerName = u"박서연";
         test.Open(new CBlogGuestbookScreen(1, 0), &test.m_postArg);
     },
     {Page(u"방명록에 작성된 내용이 없습니다.\n안부 인사 남겨주세요."),
      Boxed(u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[500]",
            u"CBlogHomeScreen"),
      Page(u"사용하고 있지 않는 메뉴입니다."), Page(u"사용하고 있지 않는 메뉴입니다."), kBlockedScreen,
      // No answer to read: the status the program gives it.
      // Without the service the blog home it leads to fails in turn, with a box of its own.
      Boxed(kNoAnswer, u"CMessageBox"), Boxed(kNoAnswer, u"CBlogHomeScreen"),
      Boxed(kNoAnswer, u"CBlogHomeScreen"), Boxed(kServiceUnavailableText, u"CBlogHomeScreen")}},
    {"AlbumLaunchEntry",
     &kMinji,
     "vidiziv.azi/mainid",
     u"CAlbumEntryScreen",
     [](FaultRun& test) { test.Open(NewAlbumEntryScreen(), nullptr); },
     {Boxed(kServiceUnavailableSpacedText), Boxed(kServiceUnavailableSpacedText),
      Boxed(kServiceUnavailableSpacedText), Boxed(u"점검 중입니다"),
      // The entry does not examine a block notice: the generic text.
      Boxed(kServiceUnavailableSpacedText), Boxed(kServiceUnavailableSpacedText),
      Boxed(kServiceUnavailableSpacedText), Boxed(kServiceUnavailableSpacedText),
      Boxed(kServiceUnavailableSpacedText)}},
    {"BlogProfile",
     &kMinji,
     "blog.svc/ajunho/profile",
     u"CBlogProfileScreen",
     [](FaultRun& test) {
         test.m_blogHomeArg.Clear();
         test.m_blogHomeArg.m_kind = NAVKIND_BLOG;
         test.m_blogHomeArg.m_ownerId = u"ajunho";
         test.m_blogHomeArg.m_ownerName = u"이준호";
         test.m_blogHomeArg.m_ownerHomeId = u"junho";
         test.OpenThroughTimers(new CBlogProfileScreen, &test.m_blogHomeArg);
     },
     {Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText),
      Boxed(kServiceUnavailableText), kBlockedScreen, Boxed(kServiceUnavailableText),
      Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText)}},
    {"BlogContactForm",
     &kMinji,
     "blog.svc/aseoyeon/profile",
     u"CBlogContactFormScreen",
     [](FaultRun& test) {
         test.m_saveArg.Clear();
         test.m_saveArg.m_kind = NAVKIND_FROM_BLOG_PROFILE;
         test.m_saveArg.m_memberId = u"seoyeon";
         test.m_saveArg.m_blogId = u"aseoyeon";
         test.Open(new CBlogContactFormScreen, &test.m_saveArg);
     },
     {Boxed(kServiceUnavailableTabbedText), Boxed(kServiceUnavailableTabbedText),
      Boxed(kServiceUnavailableTabbedText), Boxed(u"점검 중입니다"), kBlockedScreen,
      Boxed(kServiceUnavailableTabbedText), Boxed(kServiceUnavailableTabbedText),
      Boxed(kServiceUnavailableTabbedText), Boxed(kServiceUnavailableTabbedText)}},
    {"BlogThumbnails",
     &kMinji,
     "blog.svc/aseoyeon2/board/thumbnail",
     u"CBlogThumbnailScreen",
     [](FaultRun& test) {
         test.m_photoArg.Clear();
         test.m_photoArg.m_kind = NAVKIND_BLOG_PHOTO_PAGE;
         test.m_photoArg.m_ownerId = u"aseoyeon2";
         test.m_photoArg.m_page = 1;
         test.m_photoArg.m_ownerName = u"박서연";
         test.m_photoArg.m_ownerHomeId = u"seoyeon";
         test.m_photoArg.m_menuNo = u"2";
         test.m_photoArg.m_menuName = u"사진 일기";
         test.Open(new CBlogThumbnailScreen, &test.m_photoArg);
     },
     {Page(u"작성된 게시물이 없습니다."), Boxed(kServiceUnavailableTabbedText),
      Boxed(kServiceUnavailableText), Boxed(u"점검 중입니다"), kBlockedScreen,
      Boxed(kServiceUnavailableTabbedText), Boxed(kServiceUnavailableTabbedText),
      Boxed(kServiceUnavailableTabbedText), Boxed(kServiceUnavailableTabbedText)}},
};

TEST_P(FaultRun, TheScreenTellsTheFaultAndLetsTheMemberBack)
{
    const SScreen& screen = std::get<0>(GetParam());
    const SFault& fault = std::get<1>(GetParam());
    const SOutcome& outcome = screen.outcomes[fault.which];
    LogInAs(*screen.member);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr, EOpen::Alone));
    const std::string form = fault.form == std::string(kServiceDown)
                                 ? kServiceDown
                                 : std::string(fault.form) + "&path=" + screen.path;
    const auto open = [this, &screen] { screen.open(*this); };

    if (outcome.kind == SOutcome::ShownPage) {
        AddFault(form);
        open();
        ExpectSettled("the page");
        ASSERT_TRUE(WaitForScreen(screen.className)) << TopPageName();
        EXPECT_EQ(Box(), nullptr) << platform::utf8::FromWideLossy(BoxText());
        EXPECT_NE(FindWithin(TopPage(),
                             [&outcome](CControl* control) {
                                 return CScreenTest::GetControlText(control) == outcome.text;
                             }),
                  nullptr)
            << "the page does not say " << platform::utf8::FromWideLossy(outcome.text);
        Screenshot(std::string("faultrun-") + screen.name + "-" + fault.name);
    } else {
        const SFailureRow row{fault.name, form.c_str(), outcome.text, outcome.screenAfter,
                              fault.which == FAULT_LATE};
        ExpectFailure(row, open);
        ASSERT_FALSE(HasFatalFailure());
        if (outcome.kind == SOutcome::BlockedScreen) {
            // Let go by the service, the member leaves the blocked screen.
            ASSERT_FALSE(
                AskAdmin("POST", "release", "member=" + platform::utf8::FromWideLossy(screen.member->id))
                    .empty());
            Manager().GoBack(0, nullptr);
            ExpectSettled("after the blocked screen");
        }
    }
    GoBackFromTheScreen();
}

void PrintTo(const SScreen& screen, std::ostream* out)
{
    *out << screen.name;
}
void PrintTo(const SFault& fault, std::ostream* out)
{
    *out << fault.name;
}

std::string NameCase(const testing::TestParamInfo<std::tuple<SScreen, SFault>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, FaultRun,
                         testing::Combine(testing::ValuesIn(kScreens), testing::ValuesIn(kFaults)), NameCase);

} // namespace

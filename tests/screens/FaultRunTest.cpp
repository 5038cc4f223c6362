// Every content screen's main call failing in each way the service can fail: 204, 500, 503, a
// refusal with its description, a blocked member, no service, a late answer, a cut answer and a
// body that is no XML; and answered with a 200 that is no whole document (cut as XML, or empty), a
// list of 10,000 entries and an answer of 10 MB, each of which the screen meets as it meets the body
// that is no XML, the last two with the process grown by far less than such answers would take. For
// each: no crash, the screen's own text (or its blocked screen, or its page), nothing pending, the
// busy count back at 0, and the member gets back with the title bar's back button to a usable
// screen.
#include "bench/MemoryReadings.h"
#include "screens/CallRecords.h"
#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"

#include "screens/album/AlbumListScreen.h"
#include "screens/album/AlbumOpenings.h"
#include "screens/album/DiaryListScreen.h"
#include "screens/album/GuestbookScreen.h"
#include "screens/album/SlideshowBottomBar.h"
#include "screens/album/SlideshowScreen.h"
#include "screens/blog/BlogContactFormScreen.h"
#include "screens/blog/BlogGuestbookScreen.h"
#include "screens/blog/BlogHomeScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogPhotoViewerScreen.h"
#include "screens/blog/BlogPostListScreen.h"
#include "screens/blog/BlogProfileScreen.h"
#include "screens/blog/BlogThumbnailScreen.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "ui/ScreenHost.h"
#include "ui/TitleBar.h"
#include "ui/ViewerBar.h"

#include "service/api/AlbumListRequest.h"
#include "service/api/BlogPostListRequest.h"
#include "service/api/DiaryListRequest.h"

#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <array>
#include <concepts>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <utility>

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
    // Each screen tells its own outcome of the faults above; the ones below it meets as a body
    // that is no XML.
    FAULT_TRUNCATED,
    FAULT_EMPTY,
    FAULT_MANY_ENTRIES,
    FAULT_HUGE,
    FAULT_COUNT
};
constexpr int kOwnOutcomes = FAULT_MALFORMED + 1;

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
    {FAULT_TRUNCATED, "Truncated200", "kind=truncated&count=1"},
    {FAULT_EMPTY, "Empty200", "kind=empty&count=1"},
    // The screen's list element in 10,000 copies (the form ends with the element's name).
    {FAULT_MANY_ENTRIES, "TenThousandEntries", "kind=long&times=10000&count=1&element="},
    {FAULT_HUGE, "TenMegabytes", "kind=large&bytes=10485760&count=1"},
};

// What answers of 10,000 entries and of 10 MB may add to the process at most, with a wide margin:
// read whole they took gigabytes.
constexpr long kMaxGrowthBytes = 64L * 1024 * 1024;

long ReadResidentBytes()
{
    return static_cast<long>(ReadMemory().residentMegabytes * 1024 * 1024);
}

// What the member meets: a box with the text (then the screen of the class screenAfter on top,
// null: the one the screen was opened over), the blocked screen (kBlockedScreen), the screen
// itself showing the text as its page (kShownPage), or nothing at all: the screen leaves by
// itself for the one it was opened over (kLeftQuietly).
struct SOutcome
{
    const char16_t* text;
    const char16_t* screenAfter = nullptr;
    enum EKind
    {
        Box,
        BlockedScreen,
        ShownPage,
        LeftQuietly,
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
constexpr SOutcome kLeftQuietly{nullptr, nullptr, SOutcome::LeftQuietly};

// A call without an answer to read: the generic text with the status the program gives it.
constexpr const char16_t* kNoAnswer =
    u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[-1000]";
// The same with the status in front, each screen its own way.
constexpr const char16_t* kNoAnswerSpaced =
    u"-1000 일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오.";
constexpr const char16_t* kNoAnswerTabbed =
    u"-1000 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.";
// The diary's comments refused without a description: the generic text without its last period.
constexpr const char16_t* kUnavailableNoPeriod =
    u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오";

class FaultRun;

// The path of a screen's main call: written out, or found in the sample data first (the number of
// a diary entry, a photo or a post, kept in the test for the screen's opening).
class CMainCall
{
public:
    CMainCall(const char* path) : m_find([path](FaultRun&) { return std::string(path); }) {}
    template <std::invocable<FaultRun&> Find>
    CMainCall(Find find) : m_find(std::move(find))
    {}
    std::string Find(FaultRun& test) const { return m_find(test); }

private:
    std::function<std::string(FaultRun&)> m_find;
};

// A content screen: who opens it, how it is opened over the test's page, the path of its main
// call, its class, what each fault of kFaults up to the malformed body shows, the control that
// takes the member back (null: the title bar's back button), and the element of one entry of its
// main call's list, with what else the fault needs to meet that call (null: a screen without a list
// of the member's entries).
struct SScreen
{
    const char* name;
    const SMember* member;
    CMainCall path;
    const char16_t* className;
    std::function<void(FaultRun&)> open;
    std::array<SOutcome, kOwnOutcomes> outcomes;
    CControl* (*back)(FaultRun&) = nullptr;
    const char* entryElement = nullptr;

    const SOutcome& OutcomeOf(EFault fault) const
    {
        return outcomes[fault < kOwnOutcomes ? fault : FAULT_MALFORMED];
    }
};

class FaultRun : public CScreenTest, public testing::WithParamInterface<std::tuple<SScreen, SFault>>
{
public:
    // The opening the diary item is opened with, alive as long as the screen.
    SDiaryItemOpening m_diaryOpening;
    CString m_number; // of the entry, photo or post the screen shows

    // 정지우's gallery entry, with its comments, as her diary's first page gives it to the member:
    // the argument the diary list opens its comments with. The path of the entry's comments.
    static std::string FindDiaryEntry(FaultRun& test)
    {
        CDiaryListRequest list;
        list.SetAuthToken(KeyOf(kMinji));
        list.SetOwnerId(u"jiwoo");
        list.SetPage(1);
        EXPECT_TRUE(Exchange(list) && list.GetStatus() == 200);
        SDiaryItemOpening& entry = test.m_diaryOpening;
        entry = {};
        for (int i = 0; i < list.GetList().entries.GetSize(); ++i) {
            const CDiaryListItem& listed = list.GetList().entries[i];
            if (listed.diary_message2.Find(u"미술관") >= 0) {
                entry.folderNo.Format(u"%d", listed.diary_folder_no);
                entry.itemNo = listed.diary_seq;
                entry.diaryDate = listed.diary_date;
                entry.faceCode = listed.diary_face_cd;
                entry.weatherCode = listed.diary_weather_cd;
                entry.content = listed.diary_message2;
            }
        }
        EXPECT_FALSE(entry.itemNo.IsEmpty()) << "no gallery entry in the diary";
        return "hmyd.svc/jiwoo/mydiary/folder/" + ToUtf8(entry.folderNo) + "/item/" + ToUtf8(entry.itemNo) +
               "/reply";
    }
    // The number of 정지우's photo "봄 전시회" in her album "전시회" (folder 7), as the member's
    // album list gives it.
    static std::string FindPhoto(FaultRun& test)
    {
        CAlbumListRequest list;
        list.SetAuthToken(KeyOf(kMinji));
        list.SetOwnerId(u"jiwoo");
        list.SetFolderNo(u"7");
        EXPECT_TRUE(Exchange(list) && list.GetStatus() == 200);
        test.m_number.Empty();
        for (int i = 0; i < list.GetList().photos.GetSize(); ++i) {
            if (list.GetList().photos[i].pph_title == CString(u"봄 전시회")) {
                test.m_number = list.GetList().photos[i].pph_no;
            }
        }
        EXPECT_FALSE(test.m_number.IsEmpty()) << "no photo 봄 전시회 in the album";
        return ToUtf8(test.m_number);
    }
    // The number of 이준호's post "토요일 아침 산책" (a comment and its reply) in his menu 3, as
    // the member's post list gives it.
    static std::string FindPost(FaultRun& test)
    {
        CBlogPostListRequest list;
        list.SetAuthToken(KeyOf(kMinji));
        list.SetOwnerId(u"ajunho");
        list.SetMenuNo(u"3");
        list.SetPage(u"1");
        EXPECT_TRUE(Exchange(list) && list.GetStatus() == 200);
        test.m_number.Empty();
        for (int i = 0; i < list.GetPosts().posts.GetSize(); ++i) {
            if (list.GetPosts().posts[i].title == CString(u"토요일 아침 산책")) {
                test.m_number.Format(u"%d", list.GetPosts().posts[i].post_seq);
            }
        }
        EXPECT_FALSE(test.m_number.IsEmpty()) << "no post 토요일 아침 산책 in the menu";
        return "blog.svc/ajunho/board/" + ToUtf8(test.m_number);
    }
    // A button of one of the bars of a screen shown without a title bar.
    static CControl* ViewerBarButton(FaultRun& test, int bar, int button)
    {
        auto* found = dynamic_cast<CViewerBar*>(FindWithin(test.TopPage(), [bar](CControl* control) {
            return control->m_id == bar && dynamic_cast<CViewerBar*>(control) != nullptr;
        }));
        return found != nullptr ? found->FindButton(button) : nullptr;
    }
    static std::string ToUtf8(const CString& text) { return platform::utf8::FromWideLossy(text.Str()); }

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
    // Where the member stands after the failure: back with the screen's back button (the opener's
    // page has none: the member is already back), ending on a page that is no box.
    void GoBackFromTheScreen(const SScreen& screen, const std::string& screenshot)
    {
        // A box the failure led to (the next screen failing too) is closed with its OK first.
        for (int boxes = 0; Box() != nullptr && boxes < 3; ++boxes) {
            Tap(FindByText(u"확인"));
            ExpectSettled("after a further box");
        }
        Screenshot(screenshot);
        CPage* const shown = TopPage();
        CControl* back = screen.back != nullptr && IsScreenOfClass(shown, screen.className)
                             ? screen.back(*this)
                             : BackButton();
        if (shown == m_opener || back == nullptr) {
            EXPECT_EQ(shown, m_opener) << "a screen without a back button: " << TopPageName();
            return;
        }
        Tap(back);
        ExpectSettled("after the back button");
        if (Manager().GetHistoryCount() == 0 && TopPage() == shown) {
            // The failure led to a screen of its own, opened as the only one: nothing lies behind
            // it, and its back button leaves it standing, usable.
            EXPECT_EQ(Box(), nullptr) << platform::utf8::FromWideLossy(BoxText());
            return;
        }
        EXPECT_NE(TopPage(), shown) << "the back button did nothing on " << TopPageName();
        EXPECT_NE(TopPage(), nullptr);
        EXPECT_EQ(Box(), nullptr) << "a box after the back button: "
                                  << platform::utf8::FromWideLossy(BoxText());
        // A screen the member comes back to shows itself again, not an empty page.
        auto* landed = dynamic_cast<CContainer*>(TopPage());
        if (landed != nullptr && landed != m_opener) {
            EXPECT_FALSE(landed->GetChildren().IsEmpty())
                << "an empty page after the back button: " << TopPageName();
        }
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
};

const SScreen kScreens[] = {
    {"Guestbook",
     &kMinji,
     "hmyd.svc/jiwoo/visitbook",
     u"CGuestbookScreen",
     [](FaultRun& test) {
         test.Open(new CGuestbookScreen(
                       {.kind = EGuestbookKind::Visit, .ownerId = u"jiwoo", .ownerName = u"정지우"}),
                   nullptr);
     },
     {Page(u"방명록에 작성된 내용이 없습니다.\n안부 인사 남겨주세요."), Boxed(kServiceUnavailableTwoLineText),
      Page(u"방명록이 닫혀 있습니다."), Page(u"방명록이 닫혀 있습니다."), kBlockedScreen,
      Boxed(kServiceUnavailableTwoLineText), Boxed(kServiceUnavailableTwoLineText),
      Boxed(kServiceUnavailableTwoLineText), Boxed(kServiceUnavailableTwoLineText)},
     nullptr,
     "vi_reply"},
    {"DiaryList",
     &kMinji,
     "hmyd.svc/jiwoo/mydiary",
     u"CDiaryListScreen",
     [](FaultRun& test) {
         test.Open(new CDiaryListScreen(
                       {.kind = EDiaryListKind::ById, .ownerId = u"jiwoo", .ownerName = u"정지우"}),
                   nullptr);
     },
     {Page(u"작성된 다이어리가 없습니다."), Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText),
      Boxed(u"점검 중입니다"), kBlockedScreen, Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText),
      Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText)},
     nullptr,
     // The diary's folders are asked for first, on a path the fault names too.
     "diary_content&skip=1"},
    {"AlbumList",
     &kMinji,
     "hmyd.svc/minji/photo/folder/2",
     u"CAlbumListScreen",
     [](FaultRun& test) {
         test.Open(new CAlbumListScreen({.kind = EAlbumListKind::ById,
                                         .ownerId = u"minji",
                                         .ownerName = u"김민지",
                                         .folderNo = u"2"}),
                   nullptr);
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
         test.Open(new CBlogHomeScreen({.kind = EBlogHomeKind::Blog, .ownerId = u"ajunho"}), nullptr);
     },
     {Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText),
      Boxed(u"점검 중입니다"), kBlockedScreen, Boxed(kServiceDelayedText), Boxed(kServiceDelayedText),
      Boxed(kServiceDelayedText), Boxed(kServiceDelayedText)}},
    {"BlogPostList",
     &kMinji,
     "blog.svc/ajunho/board/lmenu/3",
     u"CBlogPostListScreen",
     [](FaultRun& test) {
         test.Open(new CBlogPostListScreen({.blogId = u"ajunho",
                                            .menuNo = u"3",
                                            .menuName = u"메뉴",
                                            .page = 1,
                                            .ownerName = u"주인",
                                            .ownerHomeId = u"owner-home"}),
                   nullptr);
     },
     // Answered with nothing: the service's description, empty as it is.
     {Boxed(u""), Boxed(kServiceUnavailableTabbedText), Boxed(kServiceUnavailableTabbedText),
      Boxed(u"점검 중입니다"), kBlockedScreen, Boxed(kServiceUnavailableTabbedText),
      Boxed(kServiceUnavailableTabbedText), Boxed(kServiceUnavailableTabbedText),
      Boxed(kServiceUnavailableTabbedText)},
     nullptr,
     "post"},
    {"BlogGuestbook",
     &kMinji,
     "blog.svc/aseoyeon/visitbook",
     u"CBlogGuestbookScreen",
     [](FaultRun& test) {
         test.Open(new CBlogGuestbookScreen(
                       {.kind = EBlogGuestbookKind::Blog, .ownerId = u"aseoyeon", .ownerName = u"박서연"}),
                   nullptr);
     },
     {Page(u"방명록에 작성된 내용이 없습니다.\n안부 인사 남겨주세요."),
      Boxed(u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[500]",
            u"CBlogHomeScreen"),
      Page(u"사용하고 있지 않는 메뉴입니다."), Page(u"사용하고 있지 않는 메뉴입니다."), kBlockedScreen,
      // No answer to read: the status the program gives it.
      // Without the service the blog home it leads to fails in turn, with a box of its own.
      Boxed(kNoAnswer, u"CMessageBox"), Boxed(kNoAnswer, u"CBlogHomeScreen"),
      Boxed(kNoAnswer, u"CBlogHomeScreen"), Boxed(kServiceUnavailableText, u"CBlogHomeScreen")},
     nullptr,
     "visitbookdivlist"},
    {"AlbumLaunchEntry",
     &kMinji,
     "vidiziv.azi/mainid",
     u"CAlbumEntryScreen",
     [](FaultRun& test) { test.Open(NewScreen(SAlbumEntryOpening{}), nullptr); },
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
         test.OpenThroughTimers(
             new CBlogProfileScreen({.blogId = u"ajunho", .ownerName = u"이준호", .ownerHomeId = u"junho"}),
             nullptr);
     },
     {Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText),
      Boxed(kServiceUnavailableText), kBlockedScreen, Boxed(kServiceUnavailableText),
      Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText)}},
    {"BlogContactForm",
     &kMinji,
     "blog.svc/aseoyeon/profile",
     u"CBlogContactFormScreen",
     [](FaultRun& test) {
         test.Open(new CBlogContactFormScreen({.ownerHomeId = u"seoyeon", .blogId = u"aseoyeon"}), nullptr);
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
         test.Open(new CBlogThumbnailScreen({.blogId = u"aseoyeon2",
                                             .ownerName = u"박서연",
                                             .ownerHomeId = u"seoyeon",
                                             .menuNo = u"2",
                                             .menuName = u"사진 일기",
                                             .page = 1}),
                   nullptr);
     },
     {Page(u"작성된 게시물이 없습니다."), Boxed(kServiceUnavailableTabbedText),
      Boxed(kServiceUnavailableText), Boxed(u"점검 중입니다"), kBlockedScreen,
      Boxed(kServiceUnavailableTabbedText), Boxed(kServiceUnavailableTabbedText),
      Boxed(kServiceUnavailableTabbedText), Boxed(kServiceUnavailableTabbedText)}},
    {"DiaryItem",
     &kMinji,
     &FaultRun::FindDiaryEntry,
     u"CDiaryItemScreen",
     [](FaultRun& test) {
         test.m_diaryOpening.ownerId = u"jiwoo";
         test.m_diaryOpening.ownerName = u"정지우";
         test.m_diaryOpening.commentPage = 0;
         test.Open(NewScreen(test.m_diaryOpening), nullptr);
     },
     // No comments to show: the screen goes back by itself.
     {kLeftQuietly, Boxed(kUnavailableNoPeriod), Boxed(kUnavailableNoPeriod), Boxed(u"점검 중입니다"),
      kBlockedScreen, Boxed(kServiceDelayedText), Boxed(kServiceDelayedText), Boxed(kServiceDelayedText),
      Boxed(kServiceDelayedText)},
     nullptr,
     "diary_comment"},
    {"PhotoItem",
     &kMinji,
     [](FaultRun& test) { return "hmyd.svc/jiwoo/photo/folder/7/item/" + FaultRun::FindPhoto(test); },
     u"CPhotoItemScreen",
     [](FaultRun& test) {
         // The photo FindPhoto found, as its album opens it.
         test.Open(NewUnawaitedScreen(SPhotoItemOpening<EPhotoItemKind::FromAlbumList>{
                       .key = {.ownerId = u"jiwoo",
                               .ownerName = u"정지우",
                               .folderNo = u"7",
                               .itemNo = test.m_number},
                       .shown = {.folderName = u"전시회"},
                       .list = {.page = 1, .listFolderNo = u"7"}}),
                   nullptr);
     },
     {Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText),
      Boxed(u"점검 중입니다"),
      // The block notice answers 403: the photo reads it as no access, and goes back.
      Boxed(u"해당 게시물에 대한 접근권한이 없습니다."), Boxed(kServiceUnavailableText),
      Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText)}},
    {"PhotoComments",
     &kMinji,
     [](FaultRun& test) { return "hmyd.svc/jiwoo/photo/" + FaultRun::FindPhoto(test) + "/reply"; },
     u"CPhotoCommentsScreen",
     [](FaultRun& test) {
         // As the news open it: the photo first, then its comments.
         test.OpenThroughTimers(
             NewUnawaitedScreen(SPhotoCommentsOpening{.kind = EPhotoCommentsKind::FromCommentNews,
                                                      .key = {.ownerId = u"jiwoo",
                                                              .ownerName = u"정지우",
                                                              .folderNo = u"7",
                                                              .itemNo = test.m_number},
                                                      .shown = {.folderName = u"전시회"}}),
             nullptr);
     },
     // No comment at all: back to the photo. The failures with no word of their own end on the
     // owner's home page.
     {kLeftQuietly, Boxed(u"해당 글은 삭제된 데이터 입니다."), Boxed(u"해당 사진첩이 닫혀있습니다."),
      Boxed(u"해당 사진첩이 닫혀있습니다."), kBlockedScreen,
      // Without the service the home page fails in turn, with a box of its own.
      Boxed(kNoAnswerSpaced, u"CMessageBox"), Boxed(kNoAnswerSpaced, u"CHomeScreen"),
      Boxed(kNoAnswerSpaced, u"CHomeScreen"), Boxed(kServiceUnavailableText, u"CHomeScreen")}},
    {"Slideshow",
     &kMinji,
     [](FaultRun& test) {
         FaultRun::FindPhoto(test);
         return std::string("hmyd.svc/jiwoo/photo/folder/7");
     },
     u"CSlideshowScreen",
     [](FaultRun& test) {
         test.Open(NewUnawaitedScreen(SSlideshowOpening{.key = {.ownerId = u"jiwoo",
                                                                .ownerName = u"정지우",
                                                                .folderNo = u"7",
                                                                .itemNo = test.m_number}}),
                   nullptr);
     },
     // The show stops at its notice, the status in front; select takes the member back.
     {Boxed(u"204 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.",
            u"CSlideshowScreen"),
      Boxed(u"500 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.",
            u"CSlideshowScreen"),
      Boxed(u"503 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.",
            u"CSlideshowScreen"),
      Boxed(u"503 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.",
            u"CSlideshowScreen"),
      kBlockedScreen, Boxed(kNoAnswerTabbed, u"CSlideshowScreen"),
      Boxed(kNoAnswerTabbed, u"CSlideshowScreen"), Boxed(kNoAnswerTabbed, u"CSlideshowScreen"),
      Boxed(kServiceUnavailableText, u"CSlideshowScreen")},
     [](FaultRun& test) {
         return FaultRun::ViewerBarButton(test, CSlideshowScreen::kBottomBarId,
                                          CSlideshowBottomBar::kSelectId);
     }},
    {"BlogPost",
     &kMinji,
     &FaultRun::FindPost,
     u"CBlogPostScreen",
     [](FaultRun& test) {
         test.OpenThroughTimers(NewScreen(SBlogPostOpening{.kind = EBlogPostKind::Post,
                                                           .blogId = u"ajunho",
                                                           .postNo = test.m_number,
                                                           .ownerName = u"이준호",
                                                           .ownerHomeId = u"junho"}),
                                nullptr);
     },
     {Page(u"내용 없음"), Boxed(kServiceUnavailableSpacedText), Boxed(kServiceUnavailableText),
      Boxed(u"점검 중입니다"), kBlockedScreen, Boxed(kServiceUnavailableSpacedText),
      Boxed(kServiceUnavailableSpacedText), Boxed(kServiceUnavailableSpacedText),
      Boxed(kServiceUnavailableSpacedText)}},
    {"BlogComments",
     &kMinji,
     [](FaultRun& test) { return FaultRun::FindPost(test) + "/comment/list"; },
     u"CBlogCommentsScreen",
     [](FaultRun& test) {
         test.Open(NewScreen(SBlogCommentsOpening{.kind = EBlogCommentsKind::FromPost,
                                                  .ownerId = u"ajunho",
                                                  .ownerName = u"이준호",
                                                  .ownerHomeId = u"junho",
                                                  .postNo = test.m_number,
                                                  .postTitle = u"토요일 아침 산책",
                                                  .page = 1,
                                                  .replyPermission = EBlogReplyPermission::Allowed}),
                   nullptr);
     },
     // No comment: back to the post. A failure tells its status, then the owner's blog home.
     {kLeftQuietly,
      Boxed(u"500 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.",
            u"CBlogHomeScreen"),
      Boxed(u"503 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.",
            u"CBlogHomeScreen"),
      Boxed(u"503 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.",
            u"CBlogHomeScreen"),
      kBlockedScreen, Boxed(kNoAnswerTabbed, u"CMessageBox"), Boxed(kNoAnswerTabbed, u"CBlogHomeScreen"),
      Boxed(kNoAnswerTabbed, u"CBlogHomeScreen"), Boxed(kServiceUnavailableText, u"CBlogHomeScreen")},
     nullptr,
     "comment"},
    {"BlogPhotoViewer",
     &kMinji,
     "blog.svc/aseoyeon2/board/thumbnail",
     u"CBlogPhotoViewerScreen",
     [](FaultRun& test) {
         test.OpenThroughTimers(NewUnawaitedScreen(SBlogListPhotoOpening{.blogId = u"aseoyeon2",
                                                                         .ownerName = u"박서연",
                                                                         .ownerHomeId = u"seoyeon",
                                                                         .page = 1,
                                                                         .perPage = u"15",
                                                                         .photoIndex = 0,
                                                                         .menuNo = u"2",
                                                                         .menuName = u"사진 일기"}),
                                nullptr);
     },
     // One notice whatever failed.
     {Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText),
      Boxed(kServiceUnavailableText), kBlockedScreen, Boxed(kServiceUnavailableText),
      Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText)},
     [](FaultRun& test) {
         return FaultRun::ViewerBarButton(test, CBlogPhotoViewerScreen::ID_TOP_BAR,
                                          CBlogPhotoViewerScreen::ID_BACK_BUTTON);
     }},
    {"BlogWrite",
     &kSora,
     "blog.svc/asora/board/lmenu/list",
     u"CBlogWriteScreen",
     [](FaultRun& test) { test.Open(NewUnawaitedScreen(SBlogWriteOpening{.ownerId = u"asora"}), nullptr); },
     // The form does not open: the member stays where they were.
     {Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText),
      Boxed(kServiceUnavailableText), kBlockedScreen, Boxed(kServiceUnavailableText),
      Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText), Boxed(kServiceUnavailableText)}},
};

TEST_P(FaultRun, TheScreenTellsTheFaultAndLetsTheMemberBack)
{
    const SScreen& screen = std::get<0>(GetParam());
    const SFault& fault = std::get<1>(GetParam());
    const SOutcome& outcome = screen.OutcomeOf(fault.which);
    if (fault.which == FAULT_MANY_ENTRIES && screen.entryElement == nullptr) {
        GTEST_SKIP() << "no list of entries";
    }
    LogInAs(*screen.member);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr, EOpen::Alone));
    // Found while the service still answers as usual.
    const std::string path = screen.path.Find(*this);
    ASSERT_FALSE(HasFailure());
    std::string form = fault.form;
    if (fault.which == FAULT_MANY_ENTRIES) {
        form += screen.entryElement;
    }
    if (form != kServiceDown) {
        form += "&path=" + path;
    }
    const long residentBefore = ReadResidentBytes();
    const auto open = [this, &screen] { screen.open(*this); };

    if (outcome.kind == SOutcome::LeftQuietly) {
        const std::size_t returns = m_opener->GetReceived().size();
        AddFault(form);
        open();
        ExpectSettled("the screen gone");
        EXPECT_EQ(Box(), nullptr) << platform::utf8::FromWideLossy(BoxText());
        EXPECT_EQ(TopPage(), m_opener) << TopPageName();
        // Gone back to the opener, not an opening dropped on the way.
        EXPECT_EQ(m_opener->GetReceived().size(), returns + 1);
    } else if (outcome.kind == SOutcome::ShownPage) {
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
    } else {
        // Named by the screen too: the screenshots of the boxes keep the row's name.
        const std::string name = std::string(screen.name) + "-" + fault.name;
        const SFailureRow row{name.c_str(), form.c_str(), outcome.text, outcome.screenAfter,
                              fault.which == FAULT_LATE};
        ExpectFailure(row, open);
        ASSERT_FALSE(HasFatalFailure());
        if (fault.which == FAULT_MANY_ENTRIES || fault.which == FAULT_HUGE) {
            EXPECT_LT(ReadResidentBytes() - residentBefore, kMaxGrowthBytes);
        }
        if (outcome.kind == SOutcome::BlockedScreen) {
            // Let go by the service, the member leaves the blocked screen.
            ASSERT_FALSE(
                AskAdmin("POST", "release", "member=" + platform::utf8::FromWideLossy(screen.member->id))
                    .empty());
            Manager().GoBack(0, nullptr);
            ExpectSettled("after the blocked screen");
        }
    }
    GoBackFromTheScreen(screen, std::string("faultrun-") + screen.name + "-" + fault.name + "-after");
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

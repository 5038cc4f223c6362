// Every failure the photo comments' calls meet against the local service, row by row of their
// table: the text shown, no transition left pending, and what closing the box leads to (the
// screen below after deleted data or a closed album, the owner's home page after any other
// failure); the block notice; a repeated text; and the calls refused while the request manager
// is busy.
#include "PhotoCommentsFixture.h"

#include "screens/BusyRequestManager.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/KitOpenings.h"
#include "screens/home/page/HomeScreen.h"
#include "ui/ScreenHost.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr const char16_t* kDeletedText = u"해당 글은 삭제된 데이터 입니다.";
constexpr const char16_t* kClosedText = u"해당 사진첩이 닫혀있습니다.";
constexpr const char16_t* kHasRepliesText = u"댓글이 달려 있어 삭제 할 수 없습니다";
// The status of a call that got no whole answer.
constexpr const char16_t* kNoAnswerText =
    u"-1000 일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오.";

class PhotoCommentsFailures : public CPhotoCommentsFixture
{
protected:
    // The rows with the path of the call and count=1 added to their faults.
    std::vector<SFailureRow> WithPath(std::span<const SFailureRow> rows, const std::string& path)
    {
        std::vector<SFailureRow> placed;
        m_faults.reserve(rows.size());
        for (const SFailureRow& row : rows) {
            SFailureRow copy = row;
            if (std::string(row.fault) != kServiceDown && row.fault[0] != 0) {
                m_faults.push_back(std::string(row.fault) + "&count=1&path=" + path);
                copy.fault = m_faults.back().c_str();
            }
            placed.push_back(copy);
        }
        return placed;
    }
    // Jiwoo's exhibition photo's comments opened over the test's page as the news open them.
    void OpenFromNews()
    {
        m_opening = {
            .kind = EPhotoCommentsKind::FromCommentNews,
            .key = {.ownerId = u"jiwoo", .ownerName = u"정지우", .folderNo = u"7", .itemNo = m_number}};
        Manager().OpenScreen(new CPhotoCommentsScreen(m_opening), nullptr);
        Pump();
    }
    // Jiwoo's exhibition photo's comments opened once and left: the photo's number known, the
    // test's page on top.
    void OpenAndLeave()
    {
        ASSERT_NE(Open(kMinji, kExhibition), nullptr);
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitForRequests());
        ASSERT_EQ(TopPage(), m_opener);
    }
    // The service's path of the photo's comments (the page's call), or of the photo in its folder
    // followed by the tail.
    std::string CommentsPath() const
    {
        return "hmyd.svc/jiwoo/photo/" + platform::utf8::FromWideLossy(m_number.Str()) + "/reply";
    }
    std::string PhotoPath(const char* tail = "") const
    {
        return "hmyd.svc/jiwoo/photo/folder/7/item/" + platform::utf8::FromWideLossy(m_number.Str()) + tail;
    }
    // After a box that opened the owner's home page: back to the test's page.
    void BackToOpener()
    {
        while (TopPage() != m_opener && Manager().GetHistoryCount() > 0) {
            Manager().GoBack(0, nullptr);
            ASSERT_TRUE(WaitForRequests());
            Pump();
        }
    }
    std::vector<std::string> m_faults;
};

// The comment page (and the photo before it): each failure's text, and where closing it leads.
const SFailureRow kPageFailures[] = {
    {"page-500", "kind=refuse&status=500&description=점검 중입니다", kDeletedText},
    {"page-503", "kind=refuse&status=503", kClosedText},
    {"page-403", "kind=refuse&status=403", kHasRepliesText, u"CHomeScreen"},
    {"page-404", "kind=bare&status=404",
     u"404 일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오.", u"CHomeScreen"},
    {"page-409", "kind=refuse&status=409&description=다시 시도해 주세요",
     u"409 일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오.", u"CHomeScreen"},
    {"page-400", "kind=refuse&status=400",
     u"400 일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오.", u"CHomeScreen"},
    {"page-malformed", "kind=malformed", kServiceUnavailableText, u"CHomeScreen"},
    {"page-cut", "kind=cut", kNoAnswerText, u"CHomeScreen"},
    {"page-blocked", "kind=block", nullptr},
};

TEST_F(PhotoCommentsFailures, ThePagesFailuresTellTheirTextAndLeaveNothingPending)
{
    OpenAndLeave();
    ASSERT_FALSE(HasFatalFailure());
    for (const SFailureRow& row : WithPath(kPageFailures, CommentsPath())) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] { OpenFromNews(); });
        ASSERT_FALSE(HasFatalFailure());
        if (row.text == nullptr) {
            // The opening completed first: the comments lie under the blocked screen.
            EXPECT_TRUE(IsScreenOfClass(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1),
                                        u"CPhotoCommentsScreen"));
            ASSERT_FALSE(AskAdmin("POST", "release", "member=minji").empty());
        }
        if (row.screenAfter != nullptr) {
            auto* home = dynamic_cast<CHomeScreen*>(TopPage());
            ASSERT_NE(home, nullptr);
            EXPECT_EQ(home->GetOwnerId(), CString(u"jiwoo"));
            EXPECT_EQ(home->GetKind(), EHomeKind::ById);
        }
        BackToOpener();
        EXPECT_EQ(TopPage(), m_opener);
    }
}

// Slow past the time limit: no status to name but the one of no answer.
TEST_F(PhotoCommentsFailures, NoAnswerInTimeNamesItsStatus)
{
    OpenAndLeave();
    ASSERT_FALSE(HasFatalFailure());
    const SFailureRow late[] = {
        {"photo-late", "kind=late&delay=12000", kNoAnswerText, u"CHomeScreen", true},
        {"photo-cut", "kind=cut", kNoAnswerText, u"CHomeScreen"},
        {"photo-malformed", "kind=malformed", kServiceUnavailableText, u"CHomeScreen"}};
    for (const SFailureRow& row : WithPath(late, PhotoPath())) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] { OpenFromNews(); });
        ASSERT_FALSE(HasFatalFailure());
        BackToOpener();
        EXPECT_EQ(TopPage(), m_opener);
    }
}

// A closed album, as the service closes it: the text of a closed album, nothing left pending.
TEST_F(PhotoCommentsFailures, AClosedFolderIsToldAsAClosedAlbum)
{
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    m_number = PhotoNumber(u"미완성 스케치", u"8");
    ASSERT_FALSE(m_number.IsEmpty());
    m_opening = {.kind = EPhotoCommentsKind::FromCommentNews,
                 .key = {.ownerId = u"jiwoo", .folderNo = u"8", .itemNo = m_number}};
    ExpectFailure({"closed-folder", "", kClosedText},
                  [this] { Manager().OpenScreen(new CPhotoCommentsScreen(m_opening), nullptr); });
}

// A deletion the service refuses: the comment was deleted meanwhile (500) or the album closed
// (503), each back to the normal screen, which shows the page again; or it has a reply by now
// (403, then the owner's home page).
TEST_F(PhotoCommentsFailures, ADeletionRefusedTellsWhy)
{
    ASSERT_NE(Open(kJiwoo, kStudio), nullptr);
    CPhotoCommentsScreen* const normal = Comments();
    const SFailureRow rows[] = {
        {"delete-500", "kind=refuse&status=500", kDeletedText, u"CPhotoCommentsScreen"},
        {"delete-503", "kind=refuse&status=503", kClosedText, u"CPhotoCommentsScreen"},
        {"delete-403", "kind=refuse&status=403", kHasRepliesText, u"CHomeScreen"},
    };
    for (const SFailureRow& failure : WithPath(rows, PhotoPath("/reply/"))) {
        SCOPED_TRACE(failure.name);
        // The delete mode with the visitor's comment ticked.
        CPopupMenu* menu = ShowMenu();
        ASSERT_NE(menu, nullptr);
        Tap(MenuRow(menu, 0));
        CPhotoCommentsScreen* screen = Settled();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->IsDeleteMode());
        auto* row = dynamic_cast<CCommentEntryRow*>(RowShowing(u"작업실 분위기 최고!"));
        ASSERT_NE(row, nullptr);
        TapInPanel(&row->m_checkBox);
        const std::size_t before = ServiceCalls().size();
        ExpectFailure(failure, [this] {
            TapTitleRight();
            Tap(FindByText(u"예"));
        });
        ASSERT_FALSE(HasFatalFailure());
        if (failure.screenAfter == std::u16string(u"CPhotoCommentsScreen")) {
            // The normal screen below the delete mode, with the page fetched again.
            EXPECT_EQ(TopPage(), normal);
            EXPECT_FALSE(normal->IsDeleteMode());
            EXPECT_EQ(CallsSince(before).back(), PageCall(1));
            EXPECT_NE(RowShowing(u"작업실 분위기 최고!"), nullptr);
        }
    }
}

// A 503 is told by the call it refused, whichever way the screen came to its photo: the page of
// comments refused is a closed album also when the photo item handed the photo over, and a comment
// refused is the same text twice also on a screen that fetched the photo itself (from the news).
TEST_F(PhotoCommentsFailures, A503IsToldByTheCallItRefused)
{
    OpenAndLeave();
    ASSERT_FALSE(HasFatalFailure());
    const SFailureRow pageRow[] = {
        {"page-503-photo-given", "kind=refuse&status=503&method=GET", kClosedText}};
    for (const SFailureRow& row : WithPath(pageRow, CommentsPath())) {
        ExpectFailure(row, [this] {
            Manager().OpenScreen(new CPhotoCommentsScreen(m_opening), nullptr);
            Pump();
        });
        EXPECT_EQ(TopPage(), m_opener);
    }

    OpenFromNews();
    ASSERT_NE(Settled(), nullptr);
    TapTitleRight();
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    Type(u"같은 말");
    const SFailureRow writeRow[] = {{"write-503-photo-fetched", "kind=refuse&status=503&method=POST",
                                     u"동일한 내용의 댓글은 입력 할 수 없습니다."}};
    for (const SFailureRow& row : WithPath(writeRow, PhotoPath("/reply"))) {
        ExpectFailure(row, [this] { TapAt(kDoneX, kDoneY); });
        EXPECT_NE(dynamic_cast<CInputFormScreen*>(TopPage()), nullptr);
    }
}

// A comment the service does not store, whatever the reason, leaves the form on top with the
// typed text, the comments waiting under it; the text then goes again as it is.
TEST_F(PhotoCommentsFailures, AFailedCommentKeepsTheTypedTextInTheForm)
{
    CPhotoCommentsScreen* comments = Open(kMinji, kExhibition);
    ASSERT_NE(comments, nullptr);
    const std::string path = PhotoPath("/reply");
    const std::u16string typed = u"다음 전시도 기대할게요";
    TapTitleRight();
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    Type(typed);
    const auto form = [this] { return dynamic_cast<CInputFormScreen*>(TopPage()); };
    const SFailureRow rows[] = {
        {"write-204", "kind=nocontent&method=POST",
         u"204 일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오."},
        {"write-400", "kind=refuse&status=400&method=POST",
         u"400 일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오."},
        {"write-403", "kind=refuse&status=403&method=POST", kHasRepliesText},
        {"write-500", "kind=refuse&status=500&method=POST", kDeletedText},
        {"write-503", "kind=refuse&status=503&method=POST", u"동일한 내용의 댓글은 입력 할 수 없습니다."},
        {"write-cut", "kind=cut&method=POST", kNoAnswerText},
    };
    for (const SFailureRow& row : WithPath(rows, path)) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(form(), nullptr);
        ExpectFailure(row, [this] { TapAt(kDoneX, kDoneY); });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(form(), nullptr);
        EXPECT_EQ(form()->GetResult().m_text.Str(), typed);
        EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), comments);
        EXPECT_TRUE(comments->IsCommentPending());
    }
    // Sent again (a cut answer may have stored the text already: one word more), it is stored
    // and the page shows it.
    Type(u" 다시");
    TapAt(kDoneX, kDoneY);
    ASSERT_EQ(Settled(), comments);
    EXPECT_EQ(ServiceRows(3).back(), "C " + platform::utf8::FromWideLossy(typed) + " 다시");

    // No service at all: the form again, with its text.
    TapTitleRight();
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    Type(u"연결이 끊겨도");
    ExpectFailure({"write-down", kServiceDown, kNoAnswerText}, [this] { TapAt(kDoneX, kDoneY); });
    ASSERT_NE(form(), nullptr);
    EXPECT_EQ(form()->GetResult().m_text.Str(), u"연결이 끊겨도");
    EXPECT_TRUE(comments->IsCommentPending());
}

// Each call refused while the request manager is busy: the generic notice over the same screen,
// nothing pending, no call made.
TEST_F(PhotoCommentsFailures, ACallRefusedWhileTheManagerIsBusyLeavesTheScreenUsable)
{
    ASSERT_NE(Open(kMinji, kExhibition), nullptr);
    const std::string page = PageCall(1);
    ExpectRefusedWhileBusy(
        [this] {
            CControl* row = RowShowing(u"나도 보러 갈게요.");
            ASSERT_NE(row, nullptr);
            TapInPanel(&static_cast<CCommentEntryRow*>(row)->m_rowButton);
        },
        [this] { return ServiceCalls().size(); }, "photo-comments-refused-writer");
    ASSERT_NE(Comments(), nullptr);
    EXPECT_TRUE(Manager().IsIdle());
}

} // namespace

// The guestbook news screen against the local service: the entries under their dates, visiting a
// writer (remembered in the visit-state file across a restart), the reply, the empty and closed
// guestbook, and the failed answers.
#include "NewsFixture.h"

#include "screens/home/news/GuestbookNewsScreen.h"
#include "screens/home/news/SeenStateFile.h"
#include "screens/writing/forms/TextInputScreen.h"
#include "shell/DateTimeText.h"
#include "ui/EntryListPanel.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/ImageButton.h"

#include <gtest/gtest.h>

namespace {

using GuestbookNews = CNewsFixture;

std::vector<CGuestbookEntryRow*> EntryRows(CControl* screen)
{
    std::vector<CGuestbookEntryRow*> rows;
    for (int group = CGuestbookNewsScreen::ID_FIRST_GROUP;; ++group) {
        auto* panel = dynamic_cast<CEntryListPanel*>(
            CNewsFixture::FindWithin(screen, [group](CControl* control) { return control->m_id == group; }));
        if (panel == nullptr) {
            break;
        }
        const CControlPointerList& children = panel->GetChildren();
        for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
            if (auto* row = dynamic_cast<CGuestbookEntryRow*>(children.GetNext(at))) {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

} // namespace

TEST_F(GuestbookNews, ShowsTheOwnGuestbookUnderItsDates)
{
    LogInMinji();
    auto* screen = OpenNews<CGuestbookNewsScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsBlogMode());
    Screenshot("news-guestbook");
    const std::vector<CGuestbookEntryRow*> rows = EntryRows(screen);
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->GetIndex(), static_cast<int>(i));
        EXPECT_EQ(rows[i]->m_header.m_subText, CString(u"님 방명록 새글"));
        EXPECT_EQ(rows[i]->m_header.m_date.GetLength(), 5);
    }
    EXPECT_EQ(ReceivedCalls().back().rfind("GET /hmyd.svc/minji/visitbook/year/", 0), 0u);
}

namespace {

std::string Utf16Bytes(const std::u16string& text)
{
    std::string bytes;
    for (char16_t character : text) {
        bytes.push_back(static_cast<char>(character & 0xFF));
        bytes.push_back(static_cast<char>(character >> 8));
    }
    return bytes;
}

} // namespace

TEST_F(GuestbookNews, AVisitedEntryStaysSeenAfterARestart)
{
    LogInMinji();
    auto* screen = OpenNews<CGuestbookNewsScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetVisitState().GetEntries().GetSize(), 0);
    std::vector<CGuestbookEntryRow*> rows = EntryRows(screen);
    ASSERT_FALSE(rows.empty());
    Tap(&rows[0]->m_headerButton);
    // The writer's main home decides the guestbook: a home page or a blog.
    ASSERT_TRUE(WaitFor([this] {
        const auto* placeholder = dynamic_cast<CPlaceholderScreen*>(TopPage());
        return Manager().IsIdle() && placeholder != nullptr &&
               (placeholder->GetClassName() == CString(u"CGuestbookScreen") ||
                placeholder->GetClassName() == CString(u"CBlogGuestbookScreen"));
    }));
    // Going into the history wrote the visit: the entry's number and the local time.
    CString now;
    FormatCurrentTime(now, 1);
    const std::string written = m_root.ReadHostFile("Windows/minjivisit");
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.size() % 2, 0u);
    EXPECT_NE(written.find(Utf16Bytes(u":" + now.Str() + u";")), std::string::npos);

    // A new start of the screen (as after a restart of the program) reads the entry back.
    Manager().OpenScreenClearHistory(new CGuestbookNewsScreen, nullptr);
    ASSERT_TRUE(WaitForScreen<CGuestbookNewsScreen>());
    auto* restarted = dynamic_cast<CGuestbookNewsScreen*>(TopPage());
    ASSERT_EQ(restarted->GetVisitState().GetEntries().GetSize(), 1);
    EXPECT_EQ(restarted->GetVisitState().GetEntries().GetValueAt(0), now);
    EXPECT_EQ(Utf16Bytes(restarted->GetVisitState().GetEntries().GetKeyAt(0).Str() + u":" + now.Str() + u";"),
              written);
}

TEST_F(GuestbookNews, AReplyIsTypedSentAndLeadsToTheOwnGuestbook)
{
    LogInMinji();
    auto* screen = OpenNews<CGuestbookNewsScreen>();
    ASSERT_NE(screen, nullptr);
    std::vector<CGuestbookEntryRow*> rows = EntryRows(screen);
    ASSERT_FALSE(rows.empty());
    Tap(&rows[0]->m_replyButton);
    ASSERT_TRUE(WaitForScreen<CTextInputScreen>());
    Type(u"고마워요");
    TapAt(425, 35); // the title bar's done button
    ASSERT_TRUE(WaitForPlaceholder(u"CGuestbookScreen"));
    const std::vector<std::string> calls = ReceivedCalls();
    ASSERT_GE(calls.size(), 1u);
    EXPECT_EQ(calls.back().rfind("POST /hmyd.svc/minji/visitbook/year/", 0), 0u);
    EXPECT_NE(calls.back().find("/reply"), std::string::npos);
    // Back from the guestbook, the news are there again.
    GoBack();
    EXPECT_TRUE(WaitForScreen<CGuestbookNewsScreen>());
}

TEST_F(GuestbookNews, AnEmptyGuestbookKeepsItsButtonOnTheScreen)
{
    LogInMinji();
    AddFault("kind=nocontent&path=hmyd.svc/minji/visitbook");
    ASSERT_NE(OpenNews<CGuestbookNewsScreen>(), nullptr);
    EXPECT_EQ(GetControlText(FindById(CGuestbookNewsScreen::ID_EMPTY_TEXT)),
              u"방명록에 작성된 내용이 없습니다.\n오랜만에, 이음물결넘기 어때요?");
    CControl* button = FindById(CGuestbookNewsScreen::ID_EMPTY_BUTTON);
    ASSERT_NE(button, nullptr);
    // The button lies whole on the page, above the navigator and the tab bar.
    EXPECT_GE(button->m_rect.left, 0);
    EXPECT_LE(button->m_rect.right, 480);
    EXPECT_LE(button->m_rect.bottom, 575);
    EXPECT_EQ(button->GetWidth(), 162);
    EXPECT_EQ(button->GetHeight(), 51);
    EXPECT_NE(FindById(CGuestbookNewsScreen::ID_NAVIGATOR), nullptr);
    Screenshot("news-guestbook-empty");
    Tap(button);
    EXPECT_TRUE(WaitForPlaceholder(u"CIeumListScreen"));
}

TEST_F(GuestbookNews, AClosedGuestbookSaysSoWithoutTheButton)
{
    LogInMinji();
    AddFault("kind=refuse&status=503&path=hmyd.svc/minji/visitbook");
    ASSERT_NE(OpenNews<CGuestbookNewsScreen>(), nullptr);
    EXPECT_EQ(GetControlText(FindById(CGuestbookNewsScreen::ID_EMPTY_TEXT)),
              u"사용하고 있지 않는 메뉴 입니다.");
    EXPECT_EQ(FindById(CGuestbookNewsScreen::ID_EMPTY_BUTTON), nullptr);
}

TEST_F(GuestbookNews, AMemberWithABlogSeesTheBlogGuestbook)
{
    LogInJunho();
    auto* screen = OpenNews<CGuestbookNewsScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsBlogMode());
    EXPECT_EQ(ReceivedCalls().back().rfind("GET /blog.svc/ajunho/visitbook/", 0), 0u);
    Screenshot("news-guestbook-blog");
}

using SGuestbookFailure = SNewsFailure;

class GuestbookNewsFailures : public CNewsFixture, public testing::WithParamInterface<SGuestbookFailure>
{};

TEST_P(GuestbookNewsFailures, ShowTheirTextAndKeepThePreviousScreen)
{
    ExpectOpeningFailure<CGuestbookNewsScreen>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, GuestbookNewsFailures,
    testing::Values(
        SGuestbookFailure{"306", "kind=refuse&status=306&description=moved&path=hmyd.svc/minji/visitbook",
                          u"moved"},
        SGuestbookFailure{"400", "kind=refuse&status=400&description=bad&path=hmyd.svc/minji/visitbook",
                          u"bad"},
        SGuestbookFailure{"403", "kind=refuse&status=403&description=refused&path=hmyd.svc/minji/visitbook",
                          u"refused"},
        SGuestbookFailure{"no_answer", "kind=cut&path=hmyd.svc/minji/visitbook",
                          u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[-1000]"},
        SGuestbookFailure{"blocked", "kind=block&path=hmyd.svc/minji/visitbook", nullptr}),
    [](const testing::TestParamInfo<SGuestbookFailure>& rowInfo) { return std::string(rowInfo.param.name); });

// What the member does on the guestbook against the local service: writing (Korean, secret, with
// markup), replying, leaving the forms, the writing form on arrival, deleting entries with their
// replies, the delete mode's boxes, the writer's main home, the filter and the back button. Each
// time the service received exactly the calls of the step, and the page shown afterwards is the
// service's.
#include "GuestbookFixture.h"

#include "screens/blog/BlogHomeScreen.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ResultArg.h"
#include "screens/home/page/HomeScreen.h"
#include "screens/writing/forms/InputResult.h"
#include "ui/ImageCheckBox.h"
#include "ui/PageNavigator.h"

#include "service/api/GuestbookDeleteRequest.h"
#include "service/api/GuestbookReplyDeleteRequest.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kJiwooFirstPage = "GET /hmyd.svc/jiwoo/visitbook/year/2024/withreply?page=1";
constexpr const char* kMinjisEntriesInJiwoos =
    "GET /hmyd.svc/jiwoo/visitbook/year/2024/withreply?writer=minji&page=1";

class GuestbookFlows : public CGuestbookFixture
{
protected:
    // The entry row showing the text, or null.
    CGuestbookEntryRow* EntryShowing(const std::u16string& text)
    {
        for (CGuestbookEntryRow* row : Entries()) {
            if (row->m_body.GetText().Str() == text) {
                return row;
            }
        }
        return nullptr;
    }
    std::vector<CReplyRow*> RepliesTo(const CString& entryId)
    {
        std::vector<CReplyRow*> replies;
        for (CReplyRow* row : Replies()) {
            if (row->GetEntryId() == entryId) {
                replies.push_back(row);
            }
        }
        return replies;
    }
    // Ticks the entry's check box, scrolled into view.
    void Tick(CGuestbookEntryRow* row)
    {
        ASSERT_NE(row, nullptr);
        TapInPanel(&row->m_deleteBox);
    }
    // The page navigator of the page shown, or null.
    CPageNavigator* Navigator()
    {
        return dynamic_cast<CPageNavigator*>(FindWithin(
            TopPage(), [](CControl* control) { return control->m_id == CGuestbookScreen::ID_NAVIGATOR; }));
    }
    // The delete question answered Yes, the run of deletions, the notice closed; the guestbook
    // opened again.
    CGuestbookScreen* DeleteChosen()
    {
        TapTitleRight();
        EXPECT_EQ(BoxText(), u"정말 삭제하시겠습니까?");
        EXPECT_EQ(Box()->GetTitle(), CString(u"삭제"));
        Tap(FindByText(u"예"));
        EXPECT_TRUE(WaitForRequests());
        EXPECT_TRUE(WaitFor([this] { return Box() != nullptr; }));
        EXPECT_EQ(BoxText(), u"삭제 되었습니다.");
        EXPECT_EQ(Box()->GetTitle(), CString(u"삭제"));
        Shoot("guestbook-deleted-" + std::to_string(++m_deletions));
        Tap(FindByText(u"확인"));
        return Settled();
    }
    static std::string DeleteCall(const CString& entry, const CString& reply = CString())
    {
        std::string call = "DELETE /hmyd.svc/jiwoo/visitbook/year/2024/item/" + ToUtf8(entry.Str());
        return reply.IsEmpty() ? call : call + "/reply/" + ToUtf8(reply.Str());
    }

    // Deletes, through the service's own client, every reply under the entries of that page
    // (1-based) of jiwoo's guestbook of the year.
    static void RemoveRepliesOfPage(int page)
    {
        CGuestbookListRequest list;
        list.SetAuthToken(KeyOf(kJiwoo));
        list.SetOwnerId(u"jiwoo");
        list.SetYear(u"2024");
        list.SetWithReply(1);
        list.SetPage(page);
        ASSERT_TRUE(Exchange(list));
        const CSimpleArray<CGuestbookEntryItem>& entries = list.GetList().entries;
        for (int i = 0; i < entries.GetSize(); ++i) {
            for (int r = 0; r < entries[i].replies.GetSize(); ++r) {
                CGuestbookReplyDeleteRequest remove;
                remove.SetAuthToken(KeyOf(kJiwoo));
                remove.SetOwnerId(u"jiwoo");
                remove.SetYear(u"2024");
                remove.SetEntryNo(entries[i].item_seq);
                remove.SetReplyNo(entries[i].replies[r].reply_item_seq);
                ASSERT_TRUE(Exchange(remove));
                ASSERT_EQ(remove.GetStatus(), 200);
            }
        }
    }

    int m_deletions = 0;
};

TEST_F(GuestbookFlows, AVisitorWritesASecretEntryInKoreanAndTheListIsTheServices)
{
    ASSERT_NE(Open(kMinji, u"jiwoo", u"정지우"), nullptr);
    const std::size_t before = ServiceCalls().size();
    TapTitleRight();
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    auto* form = dynamic_cast<CInputFormScreen*>(TopPage());
    ASSERT_NE(form->GetSecretCheckBox(), nullptr);
    Type(u"지우야 생일 축하해!");
    m_driver.PressKey(VK_RETURN);
    Type(u"다음 주에 보자");
    Tap(form->GetSecretCheckBox());
    ASSERT_TRUE(form->GetSecretCheckBox()->IsChecked());
    Shoot("guestbook-writing-secret");
    TapAt(kDoneX, kDoneY);
    CGuestbookScreen* guestbook = Settled();
    ASSERT_NE(guestbook, nullptr);
    EXPECT_EQ(CallsSince(before), (Lines{"POST /hmyd.svc/jiwoo/visitbook/year/2024/item", kJiwooFirstPage}));
    // The new entry leads the list, on one line, secret; the list is the service's.
    ASSERT_FALSE(Entries().empty());
    EXPECT_EQ(Entries()[0]->m_body.GetText(), CString(u"지우야 생일 축하해!다음 주에 보자"));
    EXPECT_EQ(Entries()[0]->m_header.m_newMark, 1);
    EXPECT_EQ(Entries()[0]->m_header.m_name, CString(u"김민지"));
    EXPECT_EQ(ShownTexts(), ServiceTexts(kMinji, u"jiwoo", kYear, 0));
    EXPECT_FALSE(guestbook->IsWaitingForForm());
    // The owner reads it; another member does not.
    EXPECT_EQ(ServiceTexts(kJiwoo, u"jiwoo", kYear, 0).front(), "지우야 생일 축하해!다음 주에 보자");
    EXPECT_EQ(ServiceTexts(kJunho, u"jiwoo", kYear, 0).front(), "비밀글입니다.");
    Shoot("guestbook-written-secret");
}

TEST_F(GuestbookFlows, TheOwnerWritesWithoutTheSecretBoxAndMarkupArrivesAsTyped)
{
    ASSERT_NE(Open(kJiwoo, u"jiwoo", u"정지우"), nullptr);
    const std::size_t before = ServiceCalls().size();
    TapTitleRight();
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    EXPECT_EQ(dynamic_cast<CInputFormScreen*>(TopPage())->GetSecretCheckBox(), nullptr);
    const std::u16string typed = u"<b>굵게</b> & ]]></content><is_secret>1</is_secret>";
    TypeAndSend(typed);
    ASSERT_NE(Settled(), nullptr);
    EXPECT_EQ(CallsSince(before), (Lines{"POST /hmyd.svc/jiwoo/visitbook/year/2024/item", kJiwooFirstPage}));
    ASSERT_FALSE(Entries().empty());
    EXPECT_EQ(Entries()[0]->m_body.GetText().Str(), typed);
    EXPECT_EQ(Entries()[0]->m_header.m_newMark, 0);
    EXPECT_EQ(ShownTexts(), ServiceTexts(kJiwoo, u"jiwoo", kYear, 0));
}

TEST_F(GuestbookFlows, TheOwnerRepliesWithTheLineBreaksTyped)
{
    ASSERT_NE(Open(kJiwoo, u"jiwoo", u"정지우"), nullptr);
    CGuestbookEntryRow* entry = EntryShowing(u"오랜만에 방명록 남기고 가요~");
    ASSERT_NE(entry, nullptr);
    const CString entryId = entry->GetEntryId();
    EXPECT_TRUE(RepliesTo(entryId).empty());
    const std::size_t before = ServiceCalls().size();
    TapInPanel(&entry->m_replyButton);
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    // A reply is never secret.
    EXPECT_EQ(dynamic_cast<CInputFormScreen*>(TopPage())->GetSecretCheckBox(), nullptr);
    Type(u"반가워 하나야!");
    m_driver.PressKey(VK_RETURN);
    TypeAndSend(u"또 놀러 와");
    ASSERT_NE(Settled(), nullptr);
    EXPECT_EQ(CallsSince(before),
              (Lines{"POST /hmyd.svc/jiwoo/visitbook/year/2024/item/" + ToUtf8(entryId.Str()) + "/reply",
                     kJiwooFirstPage}));
    const std::vector<CReplyRow*> replies = RepliesTo(entryId);
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_EQ(GetControlText(&replies[0]->m_textLabel), u"반가워 하나야!\r\n또 놀러 와\r\n\r\n");
    EXPECT_EQ(ShownTexts(), ServiceTexts(kJiwoo, u"jiwoo", kYear, 0));
    Shoot("guestbook-replied");
}

// A reply belongs to its entry's year; a new entry always to the current year, whichever year is
// shown.
TEST_F(GuestbookFlows, ARepliedEntryKeepsItsYearAndANewEntryTakesTheCurrentOne)
{
    ASSERT_NE(Open(kJiwoo, u"jiwoo", u"정지우", EGuestbookKind::Page, 2023), nullptr);
    ASSERT_FALSE(Entries().empty());
    const CString entryId = Entries()[0]->GetEntryId();
    std::size_t before = ServiceCalls().size();
    TapInPanel(&Entries()[0]->m_replyButton);
    TypeAndSend(u"작년 글에 답글");
    ASSERT_NE(Settled(), nullptr);
    EXPECT_EQ(CallsSince(before),
              (Lines{"POST /hmyd.svc/jiwoo/visitbook/year/2023/item/" + ToUtf8(entryId.Str()) + "/reply",
                     "GET /hmyd.svc/jiwoo/visitbook/year/2023/withreply?page=1"}));

    before = ServiceCalls().size();
    TapTitleRight();
    TypeAndSend(u"올해 새 글");
    ASSERT_NE(Settled(), nullptr);
    EXPECT_EQ(CallsSince(before), (Lines{"POST /hmyd.svc/jiwoo/visitbook/year/2024/item",
                                         "GET /hmyd.svc/jiwoo/visitbook/year/2023/withreply?page=1"}));
    EXPECT_EQ(ServiceTexts(kJiwoo, u"jiwoo", kYear, 0).front(), "올해 새 글");
}

TEST_F(GuestbookFlows, LeavingAFormShowsThePageAgainWithoutACall)
{
    CGuestbookScreen* guestbook = Open(kJiwoo, u"jiwoo", u"정지우");
    ASSERT_NE(guestbook, nullptr);
    const Lines page = DumpTree(Panel());
    const std::size_t calls = ServiceCalls().size();
    const std::function<void()> forms[] = {[this] { TapTitleRight(); },
                                           [this] { TapInPanel(&Entries()[1]->m_replyButton); }};
    for (const auto& open : forms) {
        open();
        ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
        Type(u"쓰다 만 글");
        LeaveForm();
        ASSERT_TRUE(WaitForScreen(u"CGuestbookScreen"));
        EXPECT_EQ(TopPage(), guestbook);
        EXPECT_EQ(DumpTree(Panel()), page);
        EXPECT_FALSE(guestbook->IsWaitingForForm());
    }
    EXPECT_EQ(ServiceCalls().size(), calls);
}

// A form that hands back an empty text is answered with a notice; the form stays with what the
// guestbook waits for, and a text sent from it then is written.
TEST_F(GuestbookFlows, AnEmptyTextIsRefusedAndTheFormStays)
{
    CGuestbookScreen* guestbook = Open(kMinji, u"jiwoo", u"정지우");
    ASSERT_NE(guestbook, nullptr);
    TapTitleRight();
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    CPage* form = TopPage();
    const std::size_t calls = ServiceCalls().size();
    CResultArg<CInputResult> empty;
    empty.m_result.m_code = INPUT_RESULT_CONFIRMED;
    // As the form does before it goes back, the input panel is put away.
    m_driver.ShowInputPanel(false);
    Pump();
    Manager().GoBack(0, &empty);
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), u"내용을 입력하세요");
    EXPECT_EQ(Box()->GetTitle(), CString(u"방명록 답글"));
    EXPECT_TRUE(Manager().IsIdle());
    Tap(FindByText(u"확인"));
    EXPECT_EQ(TopPage(), form);
    EXPECT_TRUE(guestbook->IsWaitingForForm());
    EXPECT_EQ(ServiceCalls().size(), calls);
    TypeAndSend(u"이번엔 내용 있음");
    ASSERT_EQ(Settled(), guestbook);
    EXPECT_EQ(CallsSince(calls), (Lines{"POST /hmyd.svc/jiwoo/visitbook/year/2024/item", kJiwooFirstPage}));
}

struct SArrival
{
    const char* name;
    EGuestbookKind kind;
    int writeAtOnce;
    bool form;       // the writing form opens on arrival
    int screensBack; // leaving the form: -1 the list is shown, else the screens left
};

const SArrival kArrivals[] = {
    {"birthday", EGuestbookKind::Birthday, 1, true, 1},
    {"comment-news", EGuestbookKind::CommentNews, 1, true, -1},
    {"ieum-updates", EGuestbookKind::FromIeumUpdates, 1, true, 1},
    {"contact", EGuestbookKind::FromContact, 1, true, 1},
    {"two-back", EGuestbookKind::WriteTwoBack, 1, true, 2},
    {"birthday-without-writing", EGuestbookKind::Birthday, 0, false, -1},
    {"page-never-writes-at-once", EGuestbookKind::Page, 1, false, -1},
};

// The kinds that ask for the writing form at once open it over the guestbook, which asks for no
// page first; leaving the form shows the list or leaves as the kind says.
TEST_F(GuestbookFlows, TheWritingFormOnArrivalAndWhatLeavingItLeads)
{
    for (const SArrival& arrival : kArrivals) {
        SCOPED_TRACE(arrival.name);
        LogInAs(kMinji);
        auto* first = new CResultReceiverPage;
        ASSERT_TRUE(OpenAndSettle(first, nullptr, EOpen::Alone));
        m_opener = new CResultReceiverPage;
        ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
        m_opening = {.kind = arrival.kind,
                     .ownerId = u"jiwoo",
                     .ownerName = u"정지우",
                     .year = kYear,
                     .writeAtOnce = arrival.writeAtOnce != 0};
        const std::size_t calls = ServiceCalls().size();
        Manager().OpenScreen(NewGuestbook(), nullptr);
        if (!arrival.form) {
            ASSERT_NE(Settled(), nullptr);
            EXPECT_EQ(CallsSince(calls), Lines{kJiwooFirstPage});
            continue;
        }
        ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
        EXPECT_EQ(ServiceCalls().size(), calls);
        EXPECT_NE(dynamic_cast<CInputFormScreen*>(TopPage())->GetSecretCheckBox(), nullptr);
        LeaveForm();
        ASSERT_TRUE(WaitForRequests());
        if (arrival.screensBack < 0) {
            ASSERT_NE(Settled(), nullptr);
            EXPECT_EQ(CallsSince(calls), Lines{kJiwooFirstPage});
            EXPECT_EQ(Entries().size(), 10U);
        } else {
            ASSERT_TRUE(WaitFor([&] { return Manager().IsIdle() && Guestbook() == nullptr; }));
            EXPECT_EQ(TopPage(), arrival.screensBack == 1 ? static_cast<CPage*>(m_opener) : first);
            EXPECT_EQ(ServiceCalls().size(), calls);
        }
    }
}

TEST_F(GuestbookFlows, AnEntryWrittenFromTheFormOnArrivalShowsInTheList)
{
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    m_opening = {
        .kind = EGuestbookKind::Birthday, .ownerId = u"jiwoo", .ownerName = u"정지우", .writeAtOnce = true};
    const std::size_t calls = ServiceCalls().size();
    Manager().OpenScreen(NewGuestbook(), nullptr);
    TypeAndSend(u"지우야 생일 축하해!");
    ASSERT_NE(Settled(), nullptr);
    EXPECT_EQ(CallsSince(calls), (Lines{"POST /hmyd.svc/jiwoo/visitbook/year/2024/item", kJiwooFirstPage}));
    EXPECT_EQ(Entries()[0]->m_body.GetText(), CString(u"지우야 생일 축하해!"));
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), m_opener);
}

// On another member's guestbook the menu's delete shows the member's own entries; an entry chosen
// goes with its replies, each by its own call, the replies first.
TEST_F(GuestbookFlows, AVisitorDeletesAnEntryWithItsRepliesFirst)
{
    ASSERT_NE(Open(kMinji, u"jiwoo", u"정지우"), nullptr);
    CPopupMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    Tap(MenuRow(menu, 0));
    CGuestbookScreen* guestbook = Settled();
    ASSERT_NE(guestbook, nullptr);
    EXPECT_TRUE(guestbook->IsDeleteMode());
    EXPECT_EQ(guestbook->GetMode(), EGuestbookFilter::OwnEntries);
    EXPECT_EQ(ServiceCalls().back(), kMinjisEntriesInJiwoos);

    CGuestbookEntryRow* entry = EntryShowing(u"지우야 과제 끝나면 전시 보러 가자. 언니가 표 구해 둘게.");
    ASSERT_NE(entry, nullptr);
    const CString entryId = entry->GetEntryId();
    const std::vector<CReplyRow*> replies = RepliesTo(entryId);
    ASSERT_EQ(replies.size(), 1U);
    // Jiwoo's reply may not be chosen by itself, but goes with the entry.
    EXPECT_EQ(replies[0]->FindChild(CReplyRow::kCheckBoxId), nullptr);
    const CString replyId = replies[0]->GetReplyId();
    Tick(entry);
    const std::size_t before = ServiceCalls().size();
    guestbook = DeleteChosen();
    ASSERT_NE(guestbook, nullptr);
    EXPECT_EQ(CallsSince(before),
              (Lines{DeleteCall(entryId, replyId), DeleteCall(entryId), kMinjisEntriesInJiwoos}));
    // Entries remain on the page: the same page, delete mode over.
    EXPECT_FALSE(guestbook->IsDeleteMode());
    EXPECT_EQ(guestbook->GetPageIndex(), 0);
    EXPECT_EQ(EntryShowing(u"지우야 과제 끝나면 전시 보러 가자. 언니가 표 구해 둘게."), nullptr);
    EXPECT_EQ(Entries().size(), 4U);
    EXPECT_EQ(ShownTexts(), ServiceTexts(kMinji, u"jiwoo", kYear, 0, u"minji"));
}

// The page's entries and the replies chosen with them counted together: every entry of the last
// page deleted with its replies is more rows than the page's entries, so the same page shows
// again, now empty, delete mode over; its navigator leads back to the pages that are left.
TEST_F(GuestbookFlows, DeletingTheLastPageWithItsRepliesShowsItEmptyWithItsNavigator)
{
    CGuestbookScreen* guestbook =
        Open(kJiwoo, u"jiwoo", u"정지우", EGuestbookKind::Page, kYear, 2, EGuestbookFilter::AllEntries, 1);
    ASSERT_NE(guestbook, nullptr);
    const std::vector<CGuestbookEntryRow*> entries = Entries();
    ASSERT_EQ(entries.size(), 4U);
    Lines expected;
    for (CGuestbookEntryRow* entry : entries) {
        Tick(entry);
    }
    // Ticking an entry ticked its replies: they go first, the last first, then the entries.
    const std::vector<CReplyRow*> replies = Replies();
    ASSERT_FALSE(replies.empty());
    for (auto reply = replies.rbegin(); reply != replies.rend(); ++reply) {
        EXPECT_TRUE((*reply)->IsChecked());
        expected.push_back(DeleteCall((*reply)->GetEntryId(), (*reply)->GetReplyId()));
    }
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        expected.push_back(DeleteCall((*entry)->GetEntryId()));
    }
    expected.push_back("GET /hmyd.svc/jiwoo/visitbook/year/2024/withreply?page=3");
    const std::size_t before = ServiceCalls().size();
    guestbook = DeleteChosen();
    ASSERT_NE(guestbook, nullptr);
    EXPECT_EQ(CallsSince(before), expected);
    EXPECT_FALSE(guestbook->IsDeleteMode());
    EXPECT_EQ(guestbook->GetPageIndex(), 2);
    EXPECT_TRUE(Entries().empty());
    CPageNavigator* navigator = Navigator();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->GetPageCount(), 2);
    Tap(FindByText(u"1", navigator));
    guestbook = Settled();
    ASSERT_NE(guestbook, nullptr);
    EXPECT_EQ(guestbook->GetPageIndex(), 0);
    EXPECT_EQ(ShownTexts(), ServiceTexts(kJiwoo, u"jiwoo", kYear, 0));
}

// Every entry of the last page deleted, the page holding no replies: as many rows as entries, the
// page before it, still in delete mode, and one page fewer.
TEST_F(GuestbookFlows, DeletingTheLastPageWithoutRepliesShowsThePageBefore)
{
    RemoveRepliesOfPage(3);
    CGuestbookScreen* guestbook =
        Open(kJiwoo, u"jiwoo", u"정지우", EGuestbookKind::Page, kYear, 2, EGuestbookFilter::AllEntries, 1);
    ASSERT_NE(guestbook, nullptr);
    const std::vector<CGuestbookEntryRow*> entries = Entries();
    ASSERT_EQ(entries.size(), 4U);
    ASSERT_TRUE(Replies().empty());
    Lines expected;
    for (CGuestbookEntryRow* entry : entries) {
        Tick(entry);
    }
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        expected.push_back(DeleteCall((*entry)->GetEntryId()));
    }
    expected.push_back("GET /hmyd.svc/jiwoo/visitbook/year/2024/withreply?page=2");
    const std::size_t before = ServiceCalls().size();
    guestbook = DeleteChosen();
    ASSERT_NE(guestbook, nullptr);
    EXPECT_EQ(CallsSince(before), expected);
    EXPECT_TRUE(guestbook->IsDeleteMode());
    EXPECT_EQ(guestbook->GetPageIndex(), 1);
    EXPECT_EQ(Entries().size(), 10U);
    EXPECT_EQ(ShownTexts(), ServiceTexts(kJiwoo, u"jiwoo", kYear, 1));
    CPageNavigator* navigator = Navigator();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->GetPageCount(), 2);
    EXPECT_EQ(navigator->GetCurrentPage(), 1);
}

// The last page's only entry, without replies, deleted: one row of one entry, so the same page
// again, still in delete mode; it is empty now and its navigator leads back to the pages left.
TEST_F(GuestbookFlows, DeletingTheOnlyEntryOfTheLastPageShowsItEmptyWithItsNavigator)
{
    LogInAs(kJiwoo);
    CGuestbookListRequest last;
    last.SetAuthToken(KeyOf(kJiwoo));
    last.SetOwnerId(u"jiwoo");
    last.SetYear(u"2024");
    last.SetWithReply(1);
    last.SetPage(3);
    ASSERT_TRUE(Exchange(last));
    ASSERT_EQ(last.GetList().p_vi_num, 4);
    RemoveRepliesOfPage(3);
    // Three of the last page's four entries gone beforehand: one is left on it.
    for (int i = 1; i < 4; ++i) {
        CGuestbookDeleteRequest remove;
        remove.SetAuthToken(KeyOf(kJiwoo));
        remove.SetOwnerId(u"jiwoo");
        remove.SetYear(u"2024");
        remove.SetEntryNo(last.GetList().entries[i].item_seq);
        ASSERT_TRUE(Exchange(remove));
        ASSERT_EQ(remove.GetStatus(), 200);
    }
    CGuestbookScreen* guestbook =
        Open(kJiwoo, u"jiwoo", u"정지우", EGuestbookKind::Page, kYear, 2, EGuestbookFilter::AllEntries, 1);
    ASSERT_NE(guestbook, nullptr);
    ASSERT_EQ(Entries().size(), 1U);
    ASSERT_TRUE(Replies().empty());
    Tick(Entries()[0]);
    guestbook = DeleteChosen();
    ASSERT_NE(guestbook, nullptr);
    EXPECT_TRUE(guestbook->IsDeleteMode());
    EXPECT_EQ(guestbook->GetPageIndex(), 2);
    EXPECT_TRUE(Entries().empty());
    CPageNavigator* navigator = Navigator();
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->GetPageCount(), 2);
    Tap(FindByText(u"1", navigator));
    guestbook = Settled();
    ASSERT_NE(guestbook, nullptr);
    EXPECT_EQ(guestbook->GetPageIndex(), 0);
    EXPECT_EQ(ShownTexts(), ServiceTexts(kJiwoo, u"jiwoo", kYear, 0));
}

// Every entry of the only page deleted: the first page again, in delete mode, now empty; with
// nothing left to delete, the next box ends delete mode.
TEST_F(GuestbookFlows, DeletingTheOnlyPageShowsTheFirstPageAgain)
{
    CGuestbookScreen* guestbook =
        Open(kMinji, u"jiwoo", u"정지우", EGuestbookKind::Page, kYear, 0, EGuestbookFilter::OwnEntries, 1);
    ASSERT_NE(guestbook, nullptr);
    const std::vector<CGuestbookEntryRow*> entries = Entries();
    ASSERT_EQ(entries.size(), 5U);
    // The replies the service holds under the chosen entries, in page order: taken the last first.
    Lines replyCalls;
    for (CReplyRow* reply : Replies()) {
        replyCalls.insert(replyCalls.begin(), DeleteCall(reply->GetEntryId(), reply->GetReplyId()));
    }
    ASSERT_EQ(replyCalls.size(), 2U);
    Lines expected = replyCalls;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        expected.push_back(DeleteCall((*entry)->GetEntryId()));
    }
    expected.push_back(kMinjisEntriesInJiwoos);
    for (CGuestbookEntryRow* entry : entries) {
        Tick(entry);
    }
    const std::size_t before = ServiceCalls().size();
    guestbook = DeleteChosen();
    ASSERT_NE(guestbook, nullptr);
    EXPECT_EQ(CallsSince(before), expected);
    EXPECT_TRUE(guestbook->IsDeleteMode());
    EXPECT_EQ(guestbook->GetPageIndex(), 0);
    EXPECT_EQ(GetControlText(FindById(CGuestbookScreen::ID_EMPTY_TEXT)),
              u"방명록에 작성된 내용이 없습니다.\n오랜만에, 이음물결넘기 어때요?");
    EXPECT_EQ(ServiceTexts(kMinji, u"jiwoo", kYear, 0, u"minji"), Lines{});

    const std::size_t calls = ServiceCalls().size();
    TapTitleRight();
    EXPECT_EQ(BoxText(), u"삭제할 방명록 글을 선택해주세요");
    Tap(FindByText(u"확인"));
    EXPECT_EQ(Guestbook(), guestbook);
    EXPECT_FALSE(guestbook->IsDeleteMode());
    EXPECT_EQ(DumpChildren(TitleBar())[1].imageId, 200);
    EXPECT_EQ(ServiceCalls().size(), calls);
}

TEST_F(GuestbookFlows, TickingAnEntryTicksItsRepliesAndUntickingUnticksThem)
{
    ASSERT_NE(
        Open(kJiwoo, u"jiwoo", u"정지우", EGuestbookKind::Page, kYear, 0, EGuestbookFilter::AllEntries, 1),
        nullptr);
    CGuestbookEntryRow* entry = EntryShowing(u"오늘 크로키 수고했어!");
    ASSERT_NE(entry, nullptr);
    const std::vector<CReplyRow*> replies = RepliesTo(entry->GetEntryId());
    ASSERT_EQ(replies.size(), 1U);
    for (bool ticked : {true, false}) {
        Tick(entry);
        EXPECT_EQ(entry->IsChecked(), ticked);
        EXPECT_EQ(replies[0]->IsChecked(), ticked);
    }
    // Another entry's reply stays as it was.
    for (CReplyRow* reply : Replies()) {
        EXPECT_FALSE(reply->IsChecked());
    }
}

TEST_F(GuestbookFlows, DeleteModeWithNothingChosenSaysSoAndItsCancelLeavesIt)
{
    CGuestbookScreen* guestbook =
        Open(kJiwoo, u"jiwoo", u"정지우", EGuestbookKind::Page, kYear, 0, EGuestbookFilter::AllEntries, 1);
    ASSERT_NE(guestbook, nullptr);
    const std::size_t calls = ServiceCalls().size();
    TapTitleRight();
    EXPECT_EQ(BoxText(), u"삭제할 방명록 글을 선택해주세요");
    EXPECT_EQ(Box()->GetTitle(), CString(u"알림"));
    Tap(FindByText(u"확인"));
    EXPECT_TRUE(guestbook->IsDeleteMode());
    // The question answered No deletes nothing.
    Tick(Entries()[0]);
    TapTitleRight();
    Tap(FindByText(u"아니오"));
    EXPECT_TRUE(guestbook->IsDeleteMode());
    // The cancel button builds the page again without check boxes, in place.
    TapTitleLeft();
    Pump();
    EXPECT_EQ(Guestbook(), guestbook);
    EXPECT_FALSE(guestbook->IsDeleteMode());
    for (CGuestbookEntryRow* row : Entries()) {
        EXPECT_NE(row->FindChild(CGuestbookEntryRow::kReplyButtonId), nullptr);
        EXPECT_EQ(row->FindChild(CGuestbookEntryRow::kCheckBoxId), nullptr);
    }
    EXPECT_EQ(DumpChildren(TitleBar())[0].imageId, 179);
    EXPECT_EQ(ServiceCalls().size(), calls);
}

// On another member's guestbook with none of the member's entries on the page, delete mode ends
// with the first box.
TEST_F(GuestbookFlows, APageWithoutTheMembersEntriesEndsDeleteModeWithTheFirstBox)
{
    CGuestbookScreen* guestbook =
        Open(kJunho, u"jiwoo", u"정지우", EGuestbookKind::Page, kYear, 0, EGuestbookFilter::AllEntries, 1);
    ASSERT_NE(guestbook, nullptr);
    for (CGuestbookEntryRow* row : Entries()) {
        EXPECT_EQ(row->FindChild(CGuestbookEntryRow::kCheckBoxId), nullptr);
    }
    TapTitleRight();
    EXPECT_EQ(BoxText(), u"삭제할 방명록 글을 선택해주세요");
    Tap(FindByText(u"확인"));
    EXPECT_FALSE(guestbook->IsDeleteMode());
    EXPECT_EQ(DumpChildren(TitleBar())[1].imageId, 200);
}

struct SWriterHome
{
    const SMember* member;
    const char16_t* owner;
    const char16_t* entry;
    const char* call;
    const char16_t* screen;
    const char16_t* homeId;
};

// An entry's header opens its writer's main home: the blog for a blog id, else the home page.
TEST_F(GuestbookFlows, AnEntrysHeaderOpensItsWritersMainHome)
{
    const SWriterHome cases[] = {
        {&kJiwoo, u"jiwoo", u"오늘 크로키 수고했어!", "GET /vidiziv.azi/mainid/taeyang", u"CHomeScreen",
         u"taeyang"},
        {&kMinji, u"minji", u"방명록 1등! 오늘 하루도 화이팅.", "GET /vidiziv.azi/mainid/junho",
         u"CBlogHomeScreen", u"ajunho"},
    };
    for (const SWriterHome& item : cases) {
        SCOPED_TRACE(ToUtf8(item.entry));
        ASSERT_NE(Open(*item.member, item.owner, u""), nullptr);
        CGuestbookEntryRow* entry = EntryShowing(item.entry);
        ASSERT_NE(entry, nullptr);
        TapInPanel(&entry->m_headerButton);
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(WaitForScreen(item.screen));
        EXPECT_NE(std::find(ServiceCalls().begin(), ServiceCalls().end(), item.call), ServiceCalls().end());
        if (auto* home = dynamic_cast<CHomeScreen*>(TopPage())) {
            EXPECT_EQ(home->GetOwnerId(), CString(item.homeId));
            EXPECT_EQ(home->GetKind(), EHomeKind::FromContent);
        } else {
            const auto* blog = dynamic_cast<CBlogHomeScreen*>(TopPage());
            ASSERT_NE(blog, nullptr);
            EXPECT_EQ(blog->GetOwnerId(), CString(item.homeId));
            EXPECT_EQ(blog->GetKind(), EBlogHomeKind::FromContent);
        }
    }
}

TEST_F(GuestbookFlows, TheFilterShowsTheMembersOwnEntriesOfTheCurrentYear)
{
    ASSERT_NE(Open(kMinji, u"jiwoo", u"정지우", EGuestbookKind::Page, kYear, 1), nullptr);
    struct SChoice
    {
        const char16_t* item;
        EGuestbookFilter mode;
        const char* call;
    };
    const SChoice choices[] = {
        {u"  내가 쓴 방명록", EGuestbookFilter::OwnEntries, kMinjisEntriesInJiwoos},
        {u"  전체보기", EGuestbookFilter::AllEntries, kJiwooFirstPage},
    };
    for (const SChoice& choice : choices) {
        SCOPED_TRACE(ToUtf8(choice.item));
        Tap(FindById(CGuestbookScreen::ID_FILTER));
        ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Guestbook() == nullptr; }));
        Shoot("guestbook-filter-list");
        Tap(FindWithin(TopPage(), [&](CControl* control) { return GetControlText(control) == choice.item; }));
        CGuestbookScreen* guestbook = Settled();
        ASSERT_NE(guestbook, nullptr);
        EXPECT_EQ(ServiceCalls().back(), choice.call);
        EXPECT_EQ(guestbook->GetMode(), choice.mode);
        EXPECT_EQ(guestbook->GetPageIndex(), 0);
        EXPECT_EQ(GetControlText(FindById(CGuestbookScreen::ID_FILTER)), choice.item);
        EXPECT_EQ(ShownTexts(), ServiceTexts(kMinji, u"jiwoo", kYear, 0,
                                             choice.mode == EGuestbookFilter::OwnEntries ? u"minji" : u""));
    }
}

TEST_F(GuestbookFlows, TheBackButtonLeadsToTheFirstPageOfAllEntriesThenBack)
{
    ASSERT_NE(Open(kMinji, u"jiwoo", u"정지우", EGuestbookKind::Page, kYear, 1, EGuestbookFilter::OwnEntries),
              nullptr);
    TapTitleLeft();
    CGuestbookScreen* guestbook = Settled();
    ASSERT_NE(guestbook, nullptr);
    EXPECT_EQ(ServiceCalls().back(), kJiwooFirstPage);
    EXPECT_EQ(guestbook->GetMode(), EGuestbookFilter::AllEntries);
    EXPECT_EQ(guestbook->GetPageIndex(), 0);
    TapTitleLeft();
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    ASSERT_NE(m_opener->GetLast(), nullptr);
    EXPECT_EQ(m_opener->GetLast()->argumentClass, nullptr);
}

// An opening of a kind the guestbook does not take (a number from outside), with no guestbook known
// yet, ends the opening.
TEST_F(GuestbookFlows, AnOpeningItDoesNotTakeEndsTheOpening)
{
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    m_opening = {.kind = static_cast<EGuestbookKind>(77), .ownerId = u"jiwoo"};
    const std::size_t calls = ServiceCalls().size();
    Manager().OpenScreen(NewGuestbook(), nullptr);
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(TopPage(), m_opener);
    EXPECT_EQ(ServiceCalls().size(), calls);
    // The opener takes taps.
    EXPECT_EQ(m_opener->m_inputBlocked, 0);
}

// A page asked for without a year shows the current year's.
TEST_F(GuestbookFlows, APageWithoutAYearIsTheCurrentYears)
{
    CGuestbookScreen* guestbook = Open(kMinji, u"jiwoo", u"정지우", EGuestbookKind::Page, 0, 1);
    ASSERT_NE(guestbook, nullptr);
    EXPECT_EQ(guestbook->GetYear(), kYear);
    EXPECT_EQ(ServiceCalls().back(), "GET /hmyd.svc/jiwoo/visitbook/year/2024/withreply?page=2");
}

// Written while only the member's own entries are listed: the list is asked again with every
// entry, the filter aside; the screen keeps its mode for what follows.
TEST_F(GuestbookFlows, AnEntryWrittenUnderTheOwnEntriesFilterIsListedAmongEveryEntry)
{
    ASSERT_NE(Open(kMinji, u"jiwoo", u"정지우", EGuestbookKind::Visit, 0, 0, EGuestbookFilter::OwnEntries),
              nullptr);
    EXPECT_EQ(ServiceCalls().back(), kMinjisEntriesInJiwoos);
    const std::size_t before = ServiceCalls().size();
    TapTitleRight();
    TypeAndSend(u"필터를 건 채로 남긴 글");
    CGuestbookScreen* guestbook = Settled();
    ASSERT_NE(guestbook, nullptr);
    EXPECT_EQ(CallsSince(before), (Lines{"POST /hmyd.svc/jiwoo/visitbook/year/2024/item", kJiwooFirstPage}));
    EXPECT_EQ(guestbook->GetMode(), EGuestbookFilter::OwnEntries);
    ASSERT_FALSE(Entries().empty());
    EXPECT_EQ(Entries()[0]->m_body.GetText(), CString(u"필터를 건 채로 남긴 글"));
}

} // namespace

// Every failure the guestbook's calls meet against the local service, row by row of their tables:
// the text shown, no transition left pending, the screen (or the one below) usable afterwards;
// the block notice; the answers that pass silently; and each call refused while the request
// manager is busy.
#include "GuestbookFixture.h"

#include "screens/BusyRequestManager.h"

#include "screens/common/AnswerPolicy.h"
#include "screens/common/KitOpenings.h"
#include "screens/home/page/ContactFriendScreen.h"
#include "screens/home/page/HomeScreen.h"
#include "ui/ImageCheckBox.h"
#include "ui/PageNavigator.h"
#include "ui/ScreenHost.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Drives guestbook calls into planned faults and checks what the member sees and where the member
// ends up. The tables pair a fault with the text expected for it, and a null text means that the
// block screen comes up instead of a message. WithPath ties a table to one call's path,
// ExpectFailure runs the action under each fault, and the test then checks the top page and the
// history below it. Rows of one test share the login, the service's data and mostly the open
// screen, so each row has to bring the screen back to where the next one starts. The last test
// needs no fault: it hands preparation, action and success check to a shared routine that keeps
// the request manager busy.
constexpr const char16_t* kGeneric = kServiceUnavailableTwoLineText;
constexpr const char16_t* kDelayed = kServiceDelayedText;

// A description of 2,000 characters, shown whole.
const std::string kLongDescription = [] {
    // The loop makes 250 copies of 8 characters, which gives the 2,000. In UTF-8 the Korean
    // letters take three bytes each, so the byte length is well above that.
    std::string text;
    for (int i = 0; i < 250; ++i) {
        text += "점검 중입니다!"; // eight characters
    }
    return text;
}();
// Derived from the same string the fault carries, so the expected text cannot drift from the sent
// one. Both this and the fault below must stay above kListFailures: objects in one source file are
// initialised from top to bottom, and the table takes their c_str() pointers.
const std::u16string kLongDescriptionShown = platform::utf8::ToWideLossy(kLongDescription);
const std::string kLongFault = "kind=refuse&status=500&description=" + kLongDescription;

class GuestbookFailures : public CGuestbookFixture
{
protected:
    // Returns copies of the rows with the path joined to their faults, so one table can stay free
    // of paths and the caller picks the call that fails. The caller owns keep and must let it
    // outlive the returned rows.
    static std::vector<SFailureRow> WithPath(std::span<const SFailureRow> rows, const std::string& path,
                                             std::vector<std::string>& keep)
    {
        return callrecords::WithFaultPath(rows, path, keep);
    }
    // Jiwoo's guestbook opened over the test's page while the fault stands.
    void OpenJiwoos(const SMember& member)
    {
        // The opening is described before NewGuestbook is called. Nothing here waits for the
        // answer: Pump only lets the opening start, and the caller waits through ExpectFailure or
        // Settled.
        m_opening = {.kind = EGuestbookKind::Visit, .ownerId = u"jiwoo", .ownerName = u"정지우"};
        Manager().OpenScreen(NewGuestbook(), nullptr);
        Pump();
    }
    // Counts the recorded calls that begin with the prefix, over the whole test so far. Callers
    // therefore take the count before an action and compare the difference. A prefix also takes in
    // longer paths: one that ends in "item" counts calls below "item/" as well.
    std::size_t CountCalls(const std::string& prefix) const
    {
        // rfind with position 0 can match only at the start of the call, so a prefix found further
        // inside it is not counted.
        std::size_t count = 0;
        for (const std::string& call : ServiceCalls()) {
            count += call.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return count;
    }
    // Looks a row up by its exact body text among the entries now on screen and returns the first
    // match, or null when none shows it. With equal texts it cannot tell the entries apart.
    CGuestbookEntryRow* EntryShowing(const std::u16string& text)
    {
        for (CGuestbookEntryRow* row : Entries()) {
            if (row->m_body.GetText().Str() == text) {
                return row;
            }
        }
        return nullptr;
    }
    // The service refused the row's faults with its own answers: the fault plan emptied.
    void ClearFaults() { AskAdmin("POST", "clear"); }

    // Handed to WithPath as its keep. As a fixture member it lasts for the whole test, which
    // matters because a failure row holds plain pointers and owns no text.
    std::vector<std::string> m_faults;
};

// The page's call: a failure leaves the guestbook (shown, empty, then gone with the box).
const SFailureRow kListFailures[] = {
    {"list-500-described", "kind=refuse&status=500&description=점검 중입니다", u"점검 중입니다"},
    {"list-306-described", "kind=refuse&status=306&description=옮겨진 방명록입니다", u"옮겨진 방명록입니다"},
    {"list-400-described", "kind=refuse&status=400&description=잘못된 요청입니다", u"잘못된 요청입니다"},
    {"list-403-described", "kind=refuse&status=403&description=볼 수 없는 방명록입니다",
     u"볼 수 없는 방명록입니다"},
    {"list-409-described", "kind=refuse&status=409&description=다시 시도해 주세요", u"다시 시도해 주세요"},
    {"list-500-bare", "kind=bare&status=500", kGeneric},
    {"list-404-bare", "kind=bare&status=404", kGeneric},
    {"list-2000-characters", kLongFault.c_str(), kLongDescriptionShown.c_str()},
    {"list-malformed", "kind=malformed", kGeneric},
    {"list-cut", "kind=cut", kGeneric},
    {"list-late", "kind=late&delay=12000", kGeneric, nullptr, true},
    {"list-blocked", "kind=block", nullptr},
};

TEST_F(GuestbookFailures, TheListsFailuresLeaveTheGuestbookWithTheirText)
{
    LogInAs(kMinji);
    // This page stays at the bottom for every row. Each failed opening must end on this very
    // object, which is what the pointer comparison after each row checks.
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    // The path ends at "visitbook", so the fault meets the call that fetches the page. Statuses
    // 204 and 503 are left out of the table because the guestbook shows them as pages; the next
    // test covers them.
    for (const SFailureRow& row : WithPath(kListFailures, "hmyd.svc/jiwoo/visitbook", m_faults)) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] { OpenJiwoos(kMinji); });
        if (row.text == nullptr) {
            // The opening completed first: the guestbook lies under the blocked screen.
            EXPECT_TRUE(IsScreenOfClass(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1),
                                        u"CGuestbookScreen"));
            // The release comes before going back, so that the member is no longer blocked for
            // whatever is requested next.
            ASSERT_FALSE(AskAdmin("POST", "release", "member=minji").empty());
            // Two screens have to go here, the block screen and the guestbook under it, hence 1.
            // With 0 only the top screen goes, and the guestbook would be left over the test's
            // page.
            Manager().GoBack(1, nullptr);
            ASSERT_TRUE(WaitForRequests());
        }
        EXPECT_EQ(TopPage(), m_opener);
    }
    // No service at all: the generic text too.
    ExpectFailure({"list-down", kServiceDown, kGeneric}, [this] { OpenJiwoos(kMinji); });
    EXPECT_EQ(TopPage(), m_opener);
}

// A page with nothing (204) and a closed guestbook (503) are pages, not failures.
TEST_F(GuestbookFailures, NothingToShowAndAClosedGuestbookArePages)
{
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    struct SPage
    {
        const char* fault;
        const char16_t* text;
    };
    const SPage pages[] = {
        {"kind=nocontent&count=1&path=hmyd.svc/jiwoo/visitbook",
         u"방명록에 작성된 내용이 없습니다.\n안부 인사 남겨주세요."},
        {"kind=refuse&status=503&count=1&path=hmyd.svc/jiwoo/visitbook", u"방명록이 닫혀 있습니다."},
    };
    // Both answers must leave the guestbook open with no box over it, and differ only in the text
    // of the empty page. Going back at the end returns to the test's page, so the second opening
    // starts from the same place as the first.
    for (const SPage& page : pages) {
        SCOPED_TRACE(page.fault);
        AddFault(page.fault);
        OpenJiwoos(kMinji);
        CGuestbookScreen* guestbook = Settled();
        ASSERT_NE(guestbook, nullptr);
        EXPECT_EQ(Box(), nullptr);
        EXPECT_EQ(GetControlText(FindById(CGuestbookScreen::ID_EMPTY_TEXT)), page.text);
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitForRequests());
    }
}

// A new entry refused: the generic text whatever the service said; the form stays with its text,
// and sends it again.
const SFailureRow kWriteFailures[] = {
    {"write-500-described", "kind=refuse&status=500&description=점검 중입니다", kGeneric},
    {"write-403-described", "kind=refuse&status=403&description=쓸 수 없습니다", kGeneric},
    {"write-503", "kind=refuse&status=503", kGeneric},
    {"write-204", "kind=nocontent", kGeneric},
    {"write-malformed", "kind=malformed", kGeneric},
    {"write-cut", "kind=cut", kGeneric},
    {"write-blocked", "kind=block", nullptr},
};

TEST_F(GuestbookFailures, ARefusedEntryKeepsTheFormWithItsText)
{
    // Opened once for all rows. Every row must finish on this guestbook, because the next one
    // begins by tapping its title button.
    ASSERT_NE(Open(kMinji, u"jiwoo", u"정지우"), nullptr);
    for (const SFailureRow& row :
         WithPath(kWriteFailures, "hmyd.svc/jiwoo/visitbook/year/2024/item", m_faults)) {
        SCOPED_TRACE(row.name);
        TapTitleRight();
        ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
        Type(u"다시 보낼 글");
        // Remembered so that the check after the failure can tell the same form from a new one
        // that looks alike.
        CPage* form = TopPage();
        ExpectFailure(row, [this] { TapAt(kDoneX, kDoneY); });
        if (row.text == nullptr) {
            // The guestbook shows under the blocked screen; the member comes back to it.
            EXPECT_TRUE(IsScreenOfClass(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1),
                                        u"CGuestbookScreen"));
            ASSERT_FALSE(AskAdmin("POST", "release", "member=minji").empty());
            // Only the block screen is left here. The form is already gone from the history, so
            // one step back reaches the guestbook, and the resending below has no form to work on.
            Manager().GoBack(0, nullptr);
            ASSERT_NE(Settled(), nullptr);
            continue;
        }
        ASSERT_EQ(TopPage(), form);
        EXPECT_TRUE(
            IsScreenOfClass(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), u"CGuestbookScreen"));
        // The text is sent again from the form and written.
        const std::size_t posts = CountCalls("POST /hmyd.svc/jiwoo/visitbook/year/2024/item");
        TapAt(kDoneX, kDoneY);
        ASSERT_NE(Settled(), nullptr);
        EXPECT_EQ(CountCalls("POST /hmyd.svc/jiwoo/visitbook/year/2024/item"), posts + 1);
        EXPECT_EQ(Entries()[0]->m_body.GetText(), CString(u"다시 보낼 글"));
    }
}

// The entry's and the reply's forms refused, sent again: the text is written and the guestbook
// shows again.
TEST_F(GuestbookFailures, ARefusedFormSentAgainReachesTheScreen)
{
    // Each form gives its name, the steps that open it, the path to refuse and a check that the
    // guestbook shows again. A reply is posted below an entry, hence the trailing slash in its
    // path; a new entry is posted to "item" itself.
    const SRefusedForm forms[] = {
        {"guestbook-entry",
         [this] {
             ASSERT_NE(Open(kMinji, u"jiwoo", u"정지우"), nullptr);
             TapTitleRight();
         },
         "hmyd.svc/jiwoo/visitbook/year/2024/item", [this] { return Guestbook() != nullptr; }},
        {"guestbook-reply",
         [this] {
             ASSERT_NE(Open(kJiwoo, u"jiwoo", u"정지우"), nullptr);
             TapInPanel(&Entries()[2]->m_replyButton);
         },
         "hmyd.svc/jiwoo/visitbook/year/2024/item/", [this] { return Guestbook() != nullptr; }},
    };
    for (const SRefusedForm& form : forms) {
        ExpectSentAgainAfterRefusal(form);
    }
}

// A reply refused: a closed guestbook's description, else the generic text, whatever the status;
// the reply form stays with its text.
const SFailureRow kReplyFailures[] = {
    {"reply-204", "kind=nocontent", kGeneric},
    {"reply-306-described", "kind=refuse&status=306&description=옮겨졌습니다", kGeneric},
    {"reply-400-described", "kind=refuse&status=400&description=잘못된 요청", kGeneric},
    {"reply-403-described", "kind=refuse&status=403&description=답글을 쓸 수 없습니다", kGeneric},
    {"reply-409-described", "kind=refuse&status=409&description=충돌", kGeneric},
    {"reply-500-described", "kind=refuse&status=500&description=점검 중입니다", kGeneric},
    {"reply-503-described", "kind=refuse&status=503&description=방명록이 닫혔습니다", u"방명록이 닫혔습니다"},
    {"reply-503-bare", "kind=bare&status=503", kGeneric},
    {"reply-404-bare", "kind=bare&status=404", kGeneric},
    {"reply-malformed", "kind=malformed", kGeneric},
    {"reply-cut", "kind=cut", kGeneric},
    {"reply-blocked", "kind=block", nullptr},
};

TEST_F(GuestbookFailures, ARefusedReplyIsToldAndKeepsTheFormWithItsText)
{
    // The owner is logged in here, not a visitor, since these rows reply to entries in the
    // member's own guestbook.
    ASSERT_NE(Open(kJiwoo, u"jiwoo", u"정지우"), nullptr);
    for (const SFailureRow& row :
         WithPath(kReplyFailures, "hmyd.svc/jiwoo/visitbook/year/2024/item/", m_faults)) {
        SCOPED_TRACE(row.name);
        // Each row opens a new form on the same third entry. That works because a refused reply
        // leaves the list as it was and LeaveForm returns to it.
        TapInPanel(&Entries()[2]->m_replyButton);
        ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
        Type(u"답글");
        CPage* form = TopPage();
        ExpectFailure(row, [this] { TapAt(kDoneX, kDoneY); });
        if (row.text == nullptr) {
            ASSERT_FALSE(AskAdmin("POST", "release", "member=jiwoo").empty());
            Manager().GoBack(0, nullptr);
            ASSERT_NE(Settled(), nullptr);
            continue;
        }
        EXPECT_EQ(TopPage(), form);
        // Guestbook() is null while another screen lies on top, even though the guestbook is still
        // in the history. Together with the check above, this shows that the form was not closed.
        EXPECT_EQ(Guestbook(), nullptr);
        LeaveForm();
        ASSERT_NE(Settled(), nullptr);
    }
    // Nothing was written.
    EXPECT_EQ(ShownTexts(), ServiceTexts(kJiwoo, u"jiwoo", kYear, 0));
}

// A deletion refused stops the run: what is left is not sent.
const SFailureRow kEntryDeleteFailures[] = {
    {"delete-500-described", "kind=refuse&status=500&description=지울 수 없습니다", u"지울 수 없습니다"},
    {"delete-500-bare", "kind=bare&status=500", kGeneric},
    {"delete-malformed", "kind=malformed", kGeneric},
    {"delete-cut", "kind=cut", kGeneric},
    {"delete-blocked", "kind=block", nullptr},
};
const SFailureRow kReplyDeleteFailures[] = {
    {"reply-delete-500-described", "kind=refuse&status=500&description=지울 수 없습니다", kGeneric},
    {"reply-delete-cut", "kind=cut", kGeneric},
    {"reply-delete-blocked", "kind=block", nullptr},
};

// Each row opens a guestbook of its own, ticks one suitable entry and confirms the deletion under
// the fault. The number of DELETE calls then shows whether the run stopped at the first refusal,
// and the entry must still be on screen.
TEST_F(GuestbookFailures, ARefusedDeletionStopsTheRun)
{
    // An entry without replies (its own call fails) or with (its first reply's fails); a cut
    // answer leaves the deletion done by the service, so each row takes the first such entry left.
    const struct
    {
        std::span<const SFailureRow> rows;
        bool withReplies;
    } runs[] = {
        {kEntryDeleteFailures, false},
        {kReplyDeleteFailures, true},
    };
    for (const auto& run : runs) {
        for (const SFailureRow& row : WithPath(run.rows, "hmyd.svc/jiwoo/visitbook/", m_faults)) {
            SCOPED_TRACE(row.name);
            std::string fault = row.fault;
            // The path also covers reading and writing in this guestbook, so the method narrows
            // the fault to deletions. kServiceDown is a marker and not a parameter list; with
            // something appended it would no longer be recognised.
            if (fault != kServiceDown) {
                fault += "&method=DELETE";
            }
            // The row borrows the buffer of the local string, so the string must stay unchanged
            // until ExpectFailure has returned.
            const SFailureRow deleting{row.name, fault.c_str(), row.text};
            CGuestbookScreen* guestbook = Open(kJiwoo, u"jiwoo", u"정지우", EGuestbookKind::Page, kYear, 0,
                                               EGuestbookFilter::AllEntries, 1);
            ASSERT_NE(guestbook, nullptr);
            CGuestbookEntryRow* entry = nullptr;
            const std::vector<CReplyRow*> replies = Replies();
            for (CGuestbookEntryRow* candidate : Entries()) {
                // An entry counts as replied when some reply row on the page carries its id. The
                // null test below keeps the first match: without replies wanted, entries that have
                // one are passed over until the first that has none.
                const bool replied =
                    std::any_of(replies.begin(), replies.end(), [candidate](CReplyRow* reply) {
                        return reply->GetEntryId() == candidate->GetEntryId();
                    });
                if (entry == nullptr && replied == run.withReplies) {
                    entry = candidate;
                }
            }
            ASSERT_NE(entry, nullptr);
            // Copied before the deletion, so that the entry can be looked for again by its text
            // afterwards instead of through a row pointer that may have gone stale.
            const std::u16string text = entry->m_body.GetText().Str();
            TapInPanel(&entry->m_deleteBox);
            const std::size_t deletes = CountCalls("DELETE ");
            ExpectFailure(deleting, [this] {
                TapTitleRight();
                Tap(FindByText(u"예"));
            });
            // One call went each time the action ran, and no other after it.
            EXPECT_EQ(CountCalls("DELETE "), deletes + static_cast<std::size_t>(GetFailureRuns()));
            if (row.text == nullptr) {
                ASSERT_FALSE(AskAdmin("POST", "release", "member=jiwoo").empty());
                continue;
            }
            // This holds for a cut answer as well. The service has then deleted the entry, but the
            // screen was never told, so it stays in delete mode with the entry still shown.
            EXPECT_EQ(TopPage(), guestbook);
            EXPECT_TRUE(guestbook->IsDeleteMode());
            EXPECT_NE(EntryShowing(text), nullptr);
        }
    }
}

// The writer's main id: the service's refusals pass without a word (a block notice too); every
// other failure is told with the delayed text; the guestbook stays.
TEST_F(GuestbookFailures, TheWritersMainIdFailsQuietlyOrWithTheDelayedText)
{
    ASSERT_NE(Open(kMinji, u"jiwoo", u"정지우"), nullptr);
    CGuestbookScreen* guestbook = Guestbook();
    const char* const quiet[] = {
        "kind=nocontent",
        "kind=refuse&status=306&description=옮겨졌습니다",
        "kind=refuse&status=400&description=잘못된 요청",
        "kind=refuse&status=403&description=볼 수 없습니다",
        "kind=refuse&status=409&description=충돌",
        "kind=refuse&status=500&description=점검 중입니다",
        "kind=refuse&status=503&description=점검 중입니다",
        "kind=block",
    };
    // ExpectFailure looks for a text or a block screen and fits neither here, so the loop checks
    // by hand that there is no box, that the same guestbook is on top and that the manager is
    // idle. Without the wait these checks could pass before the answer had arrived.
    for (const char* fault : quiet) {
        SCOPED_TRACE(fault);
        AddFault(std::string(fault) + "&count=1&path=vidiziv.azi/mainid/");
        TapInPanel(&Entries()[0]->m_headerButton);
        ASSERT_TRUE(WaitForRequests());
        EXPECT_EQ(Box(), nullptr);
        EXPECT_EQ(TopPage(), guestbook);
        EXPECT_TRUE(Manager().IsIdle());
        AskAdmin("POST", "release", "member=minji");
    }
    // These faults carry their path in the row, so the table goes to ExpectFailure directly and
    // kServiceDown can stand beside the others.
    const SFailureRow told[] = {
        {"main-id-404-bare", "kind=bare&status=404&count=1&path=vidiziv.azi/mainid/", kDelayed},
        {"main-id-malformed", "kind=malformed&count=1&path=vidiziv.azi/mainid/", kDelayed},
        {"main-id-cut", "kind=cut&count=1&path=vidiziv.azi/mainid/", kDelayed},
        {"main-id-down", kServiceDown, kDelayed},
    };
    for (const SFailureRow& row : told) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] { TapInPanel(&Entries()[0]->m_headerButton); });
        EXPECT_EQ(TopPage(), guestbook);
    }
}

// The home page data of the contact entry: nothing shown for 204, the description or the
// service's generic text for its refusals, the delayed text for every other failure.
TEST_F(GuestbookFailures, TheContactsHomePageCallTellsItsFailures)
{
    CGuestbookScreen* guestbook = Open(kMinji, u"jiwoo", u"정지우");
    ASSERT_NE(guestbook, nullptr);
    // Opens the menu and picks the contact entry by its exact label, including the two leading
    // blanks. If the label changes, nothing is chosen and no call goes out. The guestbook must be
    // on top, since the menu is taken from it.
    const auto chooseContact = [this] {
        ShowMenu();
        TapAt(40, 300);
        COptionsMenu& menu = Guestbook()->GetOptionsMenu();
        for (int i = 0; i < menu.GetEntryCount(); ++i) {
            if (menu.GetEntryText(i) == CString(u"  연락하기")) {
                menu.Choose(i);
            }
        }
        Pump();
    };
    AddFault("kind=nocontent&count=1&path=hmyd.svc/jiwoo/main");
    chooseContact();
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(TopPage(), guestbook);
    // A described refusal shows its own words, and a bare 503 shows kServiceUnavailableText, which
    // is not the two-line constant used for the other calls. A bare 404 counts as an unexpected
    // answer and gets the delayed text. The blocked row has to stay last: it is neither released
    // nor left, so no guestbook would be on top for another row.
    const SFailureRow rows[] = {
        {"contact-500-described",
         "kind=refuse&status=500&description=점검 중입니다&count=1&path=hmyd.svc/jiwoo/main",
         u"점검 중입니다"},
        {"contact-503-bare", "kind=bare&status=503&count=1&path=hmyd.svc/jiwoo/main",
         kServiceUnavailableText},
        {"contact-404-bare", "kind=bare&status=404&count=1&path=hmyd.svc/jiwoo/main", kDelayed},
        {"contact-malformed", "kind=malformed&count=1&path=hmyd.svc/jiwoo/main", kDelayed},
        {"contact-cut", "kind=cut&count=1&path=hmyd.svc/jiwoo/main", kDelayed},
        {"contact-blocked", "kind=block&count=1&path=hmyd.svc/jiwoo/main", nullptr},
    };
    for (const SFailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, chooseContact);
        if (row.text != nullptr) {
            EXPECT_EQ(TopPage(), guestbook);
        } else {
            EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), guestbook);
        }
    }
}

// Each call refused by a busy request manager: the generic notice, nothing pending, nothing sent;
// the same step goes through once the manager is free.
TEST_F(GuestbookFailures, ACallRefusedWhileTheManagerIsBusyLeavesTheScreenUsable)
{
    // Brings a form with its text typed in, so that only the tap on the done button is left for
    // the busy manager. An ASSERT that fails in here returns from the lambda alone, not from the
    // test.
    const auto openForm = [this](bool reply) {
        ASSERT_NE(Open(kJiwoo, u"jiwoo", u"정지우"), nullptr);
        if (reply) {
            TapInPanel(&Entries()[2]->m_replyButton);
        } else {
            TapTitleRight();
        }
        ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
        Type(u"바쁠 때 쓴 글");
    };
    // The order of the conditions matters: while the form is still on top there is no guestbook to
    // read entries from, and an empty list has no first entry. A written entry appears at the top,
    // so index 0 is enough.
    const auto firstText = [this] {
        return Guestbook() != nullptr && !Entries().empty() &&
               Entries()[0]->m_body.GetText() == CString(u"바쁠 때 쓴 글");
    };
    // Each step holds a name, the preparation done while the manager is free, the single action
    // that gets refused, and the check that the same action went through later. Anything that
    // needs a request of its own belongs in the preparation, or it would be refused in place of
    // the call under test.
    const SRefusedStep steps[] = {
        {"opening",
         [this] {
             LogInAs(kMinji);
             m_opener = new CResultReceiverPage;
             ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
         },
         [this] { OpenJiwoos(kMinji); }, [this] { return Guestbook() != nullptr; }},
        {"page", [this] { Open(kMinji, u"jiwoo", u"정지우"); },
         [this] {
             // The search stays inside the navigator, so that a "2" elsewhere on the page is not
             // tapped. Labels count from 1 and the page index from 0, so tapping "2" must lead to
             // index 1.
             TapInPanel(FindByText(u"2", FindWithin(TopPage(), [](CControl* control) {
                                       return control->m_id == CGuestbookScreen::ID_NAVIGATOR;
                                   })));
         },
         [this] { return Guestbook() != nullptr && Guestbook()->GetPageIndex() == 1; }},
        {"write", [&] { openForm(false); }, [this] { TapAt(kDoneX, kDoneY); }, firstText},
        {"reply", [&] { openForm(true); }, [this] { TapAt(kDoneX, kDoneY); },
         [this] { return Guestbook() != nullptr && Replies().size() > 0; }},
        {"delete",
         [this] {
             Open(kJiwoo, u"jiwoo", u"정지우", EGuestbookKind::Page, kYear, 0, EGuestbookFilter::AllEntries,
                  1);
             // The entry is ticked beforehand. The action then covers the title button and the
             // confirmation, so repeating it must not depend on ticking the box again.
             TapInPanel(&Entries()[0]->m_deleteBox);
         },
         [this] {
             TapTitleRight();
             Tap(FindByText(u"예"));
         },
         [this] { return BoxText() == u"삭제 되었습니다."; }},
        {"writer", [this] { Open(kMinji, u"jiwoo", u"정지우"); },
         [this] { TapInPanel(&Entries()[0]->m_headerButton); },
         [this] { return dynamic_cast<CHomeScreen*>(TopPage()) != nullptr; }},
        {"contact",
         [this] {
             Open(kMinji, u"jiwoo", u"정지우");
             // The menu is opened in advance, which leaves the choice of the entry as the only
             // step taken while the manager is busy.
             ShowMenu();
             TapAt(40, 300);
         },
         [this] {
             COptionsMenu& menu = Guestbook()->GetOptionsMenu();
             for (int i = 0; i < menu.GetEntryCount(); ++i) {
                 if (menu.GetEntryText(i) == CString(u"  연락하기")) {
                     menu.Choose(i);
                 }
             }
             Pump();
         },
         [this] { return dynamic_cast<CContactFriendScreen*>(TopPage()) != nullptr; }},
    };
    // The text is passed along with the steps as a prefix that marks them as the guestbook's.
    ExpectEachRefusedWhileBusy(steps, "guestbook-refused-");
}

} // namespace

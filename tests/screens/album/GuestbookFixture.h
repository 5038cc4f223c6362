// The guestbook against the local service: a guestbook screen opened as its openers open it, over
// a page that records what comes back, and what the test reads of it: its page as control-tree
// tables, its entry and reply rows, the calls the service received, the writing form it opens.
#pragma once

#include "screens/CallRecords.h"
#include "screens/ContentScreenFixture.h"
#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"

#include "screens/album/GuestbookScreen.h"
#include "screens/common/KitOpenings.h"
#include "screens/writing/forms/InputFormScreen.h"
#include "shell/NavKinds.h"

#include "service/api/GuestbookListRequest.h"
#include "ui/EntryListPanel.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/PopupMenu.h"
#include "ui/ReplyRow.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

class CGuestbookFixture : public CContentScreenFixture
{
protected:
    static constexpr int kYear = 2024; // the year of the test's clock

    // The member's guestbook screen for the owner, opened on top of a page of the test's own.
    CGuestbookScreen* Open(const SMember& member, const char16_t* ownerId, const char16_t* ownerName,
                           EGuestbookKind kind = EGuestbookKind::Visit, int year = 0, int page = 0,
                           EGuestbookFilter mode = EGuestbookFilter::AllEntries, int deleteMode = 0)
    {
        LogInAs(member);
        m_opener = new CResultReceiverPage;
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr));
        m_opening = {.kind = kind, .ownerId = ownerId, .ownerName = ownerName, .year = year, .page = page};
        EXPECT_TRUE(OpenAndSettle(NewGuestbook(mode, deleteMode), nullptr));
        return Guestbook();
    }
    // A guestbook screen made with the test's opening, in the mode.
    CGuestbookScreen* NewGuestbook(EGuestbookFilter mode = EGuestbookFilter::AllEntries, int deleteMode = 0)
    {
        SGuestbookOpening opening = m_opening;
        opening.mode = mode;
        opening.deleteMode = deleteMode != 0;
        return new CGuestbookScreen(std::move(opening));
    }
    CGuestbookScreen* Guestbook() { return dynamic_cast<CGuestbookScreen*>(TopPage()); }
    // The guestbook that replaced the shown one, once its page is there.
    CGuestbookScreen* Settled()
    {
        EXPECT_TRUE(WaitForRequests());
        EXPECT_TRUE(WaitForScreen(u"CGuestbookScreen"));
        return Guestbook();
    }

    // The scrolled panel of the list, or null.
    CControl* Panel()
    {
        auto* view = dynamic_cast<CScrollView*>(FindById(CGuestbookScreen::ID_SCROLL_VIEW));
        return view != nullptr ? view->m_content : nullptr;
    }
    // The rows of the day groups, entries and replies, in order.
    std::vector<CControl*> AllRows()
    {
        std::vector<CControl*> rows;
        auto* panel = dynamic_cast<CContainer*>(Panel());
        if (panel == nullptr) {
            return rows;
        }
        const CControlPointerList& groups = panel->GetChildren();
        for (POSITION at = groups.GetHeadPosition(); at != nullptr;) {
            if (auto* group = dynamic_cast<CEntryListPanel*>(groups.GetNext(at))) {
                const CControlPointerList& children = group->GetChildren();
                for (POSITION row = children.GetHeadPosition(); row != nullptr;) {
                    rows.push_back(children.GetNext(row));
                }
            }
        }
        return rows;
    }
    // The rows of the class.
    template <typename TRow>
    std::vector<TRow*> Rows()
    {
        std::vector<TRow*> rows;
        for (CControl* row : AllRows()) {
            if (auto* typed = dynamic_cast<TRow*>(row)) {
                rows.push_back(typed);
            }
        }
        return rows;
    }
    std::vector<CGuestbookEntryRow*> Entries() { return Rows<CGuestbookEntryRow>(); }
    std::vector<CReplyRow*> Replies() { return Rows<CReplyRow>(); }

    // Scrolls the list so that the control shows at its top when it can, then taps it.
    void TapInPanel(CControl* control)
    {
        TapInScrollView(dynamic_cast<CScrollView*>(FindById(CGuestbookScreen::ID_SCROLL_VIEW)), control);
    }
    CTitleBar* TitleBar() { return dynamic_cast<CTitleBar*>(FindById(CGuestbookScreen::ID_TITLE_BAR)); }
    void TapTitleLeft() { Tap(&TitleBar()->m_leftButton); }
    void TapTitleRight() { Tap(&TitleBar()->m_rightButton); }

    void LeaveForm() { Tap(FindById(CTitleBar::kLeftButtonId, FindById(CInputFormScreen::kTitleBarId))); }

    // The options menu from the fourth tab, or null.
    CPopupMenu* ShowMenu() { return ShowMenuOfTabs(CGuestbookScreen::ID_TAB_BAR); }

    // The texts of a page of the owner's guestbook as the service gives it to the member (a writer
    // filter when given), or the texts the screen shows: each entry's text followed by its
    // replies' texts.
    std::vector<std::string> ServiceTexts(const SMember& member, const char16_t* owner, int year, int page,
                                          const char16_t* writer = u"")
    {
        CGuestbookListRequest list;
        list.SetAuthToken(KeyOf(member));
        list.SetOwnerId(owner);
        CString yearText;
        yearText.Format(u"%d", year);
        list.SetYear(yearText);
        list.SetWithReply(1);
        list.SetPage(page + 1);
        list.SetWriterFilter(writer);
        std::vector<std::string> texts;
        if (!Exchange(list) || list.GetStatus() != 200) {
            return texts;
        }
        // The entries the page counts (an empty list's answer reads as one empty entry).
        const CGuestbookListResult& result = list.GetList();
        for (int i = 0; i < std::min(result.p_vi_num, result.entries.GetSize()); ++i) {
            texts.push_back(platform::utf8::FromWideLossy(result.entries[i].content.Str()));
            for (int r = 0; r < result.entries[i].replies.GetSize(); ++r) {
                texts.push_back(
                    platform::utf8::FromWideLossy(result.entries[i].replies[r].reply_content.Str()) +
                    "\r\n\r\n");
            }
        }
        return texts;
    }
    std::vector<std::string> ShownTexts()
    {
        std::vector<std::string> texts;
        for (CControl* row : AllRows()) {
            if (auto* entry = dynamic_cast<CGuestbookEntryRow*>(row)) {
                texts.push_back(platform::utf8::FromWideLossy(entry->m_body.GetText().Str()));
            } else if (auto* reply = dynamic_cast<CReplyRow*>(row)) {
                texts.push_back(platform::utf8::FromWideLossy(GetControlText(&reply->m_textLabel)));
            }
        }
        return texts;
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
    SGuestbookOpening m_opening;             // the guestbook's, as its opener fills it
};

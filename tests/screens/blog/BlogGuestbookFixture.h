// The blog guestbook against the local service: the screen opened as the blog screens open it,
// over a page that records what comes back, and what the tests read of it. Its rows, title bar,
// scrolled panel and tab bar sit where the home page guestbook has them, so the guestbook's own
// readers serve.
#pragma once

#include "../album/GuestbookFixture.h"

#include "screens/blog/BlogGuestbookScreen.h"
#include "screens/blog/BlogOpenings.h"

#include "service/api/BlogGuestbookListRequest.h"
#include "service/api/BlogGuestbookWriteRequest.h"

#include <string>
#include <utility>
#include <vector>

class CBlogGuestbookFixture : public CGuestbookFixture
{
protected:
    // The member's blog guestbook of the owner, opened over a page of the test's own (as the blog
    // screens open it).
    CBlogGuestbookScreen* OpenBlog(const SMember& member, const char16_t* ownerId, const char16_t* ownerName,
                                   EGuestbookFilter mode = EGuestbookFilter::AllEntries, int deleteMode = 0)
    {
        LogInAs(member);
        m_opener = new CResultReceiverPage;
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr));
        const SBlogGuestbookOpening opening{.kind = EBlogGuestbookKind::Blog,
                                            .ownerId = ownerId,
                                            .ownerName = ownerName,
                                            .ownerHomeId = ownerId[0] == u'a' ? ownerId + 1 : ownerId};
        EXPECT_TRUE(OpenAndSettle(NewBlogGuestbook(opening, mode, deleteMode), nullptr));
        return BlogGuestbook();
    }
    // The same at a year and a page (the guestbook's own argument of a reopening).
    CBlogGuestbookScreen* OpenBlogAt(const SMember& member, const char16_t* ownerId,
                                     const char16_t* ownerName, int year, int page,
                                     EGuestbookFilter mode = EGuestbookFilter::AllEntries, int deleteMode = 0)
    {
        LogInAs(member);
        m_opener = new CResultReceiverPage;
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr));
        const SBlogGuestbookOpening opening{.kind = EBlogGuestbookKind::Page,
                                            .ownerId = ownerId,
                                            .ownerName = ownerName,
                                            .year = year,
                                            .page = page};
        EXPECT_TRUE(OpenAndSettle(NewBlogGuestbook(opening, mode, deleteMode), nullptr));
        return BlogGuestbook();
    }
    // A blog guestbook screen made with the opening, in the mode.
    static CBlogGuestbookScreen* NewBlogGuestbook(SBlogGuestbookOpening opening, EGuestbookFilter mode,
                                                  int deleteMode)
    {
        opening.mode = mode;
        opening.deleteMode = deleteMode != 0;
        return new CBlogGuestbookScreen(std::move(opening));
    }
    CBlogGuestbookScreen* BlogGuestbook() { return dynamic_cast<CBlogGuestbookScreen*>(TopPage()); }
    // The blog guestbook that replaced the shown one, once its page is there.
    CBlogGuestbookScreen* BlogSettled()
    {
        EXPECT_TRUE(WaitForRequests());
        EXPECT_TRUE(WaitForScreen(u"CBlogGuestbookScreen"));
        return BlogGuestbook();
    }

    // The texts of a page of the blog's guestbook as the service gives it to the member (the
    // member's own entries when asked), in the order of the answer; or the texts the screen shows.
    std::vector<std::string> BlogServiceTexts(const SMember& member, const char16_t* owner, int year,
                                              int page, bool ownEntries = false)
    {
        CBlogGuestbookListRequest list;
        list.SetAuthToken(KeyOf(member));
        list.SetOwnerId(owner);
        CString yearText;
        yearText.Format(u"%d", year);
        CString pageText;
        pageText.Format(u"%d", page + 1);
        list.SetGuestbookNo(yearText.GetString());
        list.SetPage(pageText.GetString());
        list.SetPerPage(u"9");
        list.SetSearch(ownEntries ? member.id : u"");
        list.SetShowAll(u"y");
        std::vector<std::string> texts;
        if (!Exchange(list) || list.GetStatus() != 200) {
            return texts;
        }
        const CSimpleArray<CBlogGuestbookItem>& elements = list.GetGuestbook().entries;
        for (int i = 0; i < elements.GetSize(); ++i) {
            texts.push_back(platform::utf8::FromWideLossy(elements[i].content.Str()));
        }
        return texts;
    }

    // An entry of this year written by the member outside the screens.
    void WriteAs(const SMember& member, const char16_t* blog, const char16_t* text)
    {
        CBlogGuestbookWriteRequest write;
        write.SetAuthToken(KeyOf(member));
        write.SetOwnerId(blog);
        write.SetGuestbookNo(u"2024");
        write.SetText(text);
        write.SetSecretYn(u"0");
        ASSERT_TRUE(Exchange(write));
        ASSERT_EQ(write.GetStatus(), 200);
    }

    // The row showing the text, or null.
    CGuestbookEntryRow* EntryShowing(const std::u16string& text)
    {
        for (CGuestbookEntryRow* row : Entries()) {
            if (row->m_body.GetText().Str() == text) {
                return row;
            }
        }
        return nullptr;
    }
    CReplyRow* ReplyShowing(const std::u16string& text)
    {
        for (CReplyRow* row : Replies()) {
            if (GetControlText(&row->m_textLabel) == text) {
                return row;
            }
        }
        return nullptr;
    }

    // The delete question answered Yes, the run of deletions and the notice closed; the guestbook
    // opened again.
    CBlogGuestbookScreen* DeleteChosen(const std::string& shot)
    {
        TapTitleRight();
        EXPECT_EQ(BoxText(), u"정말 삭제하시겠습니까?");
        EXPECT_EQ(Box()->GetTitle(), CString(u"삭제"));
        Tap(FindByText(u"예"));
        EXPECT_TRUE(WaitForRequests());
        EXPECT_TRUE(WaitFor([this] { return Box() != nullptr; }));
        EXPECT_EQ(BoxText(), u"삭제 되었습니다.");
        EXPECT_EQ(Box()->GetTitle(), CString(u"삭제"));
        Shoot(shot);
        Tap(FindByText(u"확인"));
        return BlogSettled();
    }
};

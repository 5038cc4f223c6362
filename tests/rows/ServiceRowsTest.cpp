// Rows built from what the local service answers: a guestbook page as its owner and as a friend
// sees it (secret entries, replies), a long entry, an entry deleted between two reads, an entry
// whose fields are all missing, a blog post list, and the home page's menu buttons and photo
// story with its pictures from the picture host; the pen on them reaches the owner.
#include "rows/RowsFixture.h"

#include "service/api/BlogPostListRequest.h"
#include "service/api/GuestbookDeleteRequest.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/GuestbookWriteRequest.h"
#include "service/api/HomeMainRequest.h"
#include "ui/BlogPostListPanel.h"
#include "ui/BlogPostTextRow.h"
#include "ui/EntryListPanel.h"
#include "ui/EntryListWalks.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/HomeMenuButton.h"
#include "ui/PhotoMosaicPanel.h"
#include "ui/ReplyRow.h"
#include "ui/WebImageCell.h"

#include <gtest/gtest.h>

namespace {

// The long-entry test writes, reads and deletes under this same year, so the entry it writes turns
// up in its own reads.
constexpr char16_t kYear[] = u"2024";

// "YYYYMMDDHHMMSS" as "YYYY-MM-DD HH:MM"; whatever is missing stays empty.
CString EntryDate(const CString& stamp)
{
    CString date;
    // Fourteen digits such as "20240315142530" become "2024-03-15 14:25", the seconds being
    // dropped. Mid past the end of the stamp gives an empty string, but the separators stay, so an
    // empty stamp becomes "-- :".
    date.Format(u"%s-%s-%s %s:%s", stamp.Mid(0, 4).GetString(), stamp.Mid(4, 2).GetString(),
                stamp.Mid(6, 2).GetString(), stamp.Mid(8, 2).GetString(), stamp.Mid(10, 2).GetString());
    return date;
}

// Shared steps for the tests below. ReadGuestbook fetches minji's page with a given member's key,
// BuildGuestbook turns the answer into rows on the page, and EntryRowsOf and BodyOf read back what
// those rows hold.
class ServiceRowsThreads : public CRowsFixture
{
protected:
    // The returned reference lasts until the next call, which replaces m_list; callers therefore
    // copy the list out. The checks are EXPECT because ASSERT needs a void function, so a failed
    // exchange is reported and the request is still returned.
    CGuestbookListRequest& ReadGuestbook(const CString& key)
    {
        m_list = std::make_unique<CGuestbookListRequest>();
        m_list->SetAuthToken(key.GetString());
        m_list->SetOwnerId(u"minji");
        m_list->SetYear(kYear);
        m_list->SetWithReply(1);
        m_list->SetPage(1);
        EXPECT_TRUE(Send(*m_list));
        EXPECT_EQ(200, m_list->GetStatus());
        return *m_list;
    }

    // One row per entry and reply of the page, as the guestbook screens fill them.
    CEntryListPanel* BuildGuestbook(const CGuestbookListResult& list, int owner)
    {
        // The panel joins the page before its rows are appended. The rows go in as entry, its
        // replies, next entry, and the owner flag matters to the entry rows alone.
        auto* panel = new CEntryListPanel;
        m_page->m_controls.Append(panel);
        panel->SetCaption(kYear);
        panel->Create(50, 15, 0, 450, 0);
        m_page->AddChild(panel);
        for (int i = 0; i < list.entries.GetSize(); ++i) {
            AppendRowBelow(panel, MakeEntryRow(list.entries[i], i, owner));
            for (int r = 0; r < list.entries[i].replies.GetSize(); ++r) {
                const CGuestbookReplyItem& item = list.entries[i].replies[r];
                auto* reply = new CReplyRow;
                m_page->m_controls.Append(reply);
                reply->SetName(item.reply_writer_nm);
                reply->SetDate(EntryDate(item.reply_write_dt));
                reply->SetText(item.reply_content);
                // A reply has no secret flag of its own here; it takes the mark from the entry it
                // answers.
                reply->SetMarked(list.entries[i].is_secret);
                // Entry rows use their plain position as index, so replies start at 1000 to stay
                // apart: reply_no 2 of the first entry gives 1002, reply_no 5 of the third gives
                // 3005. This holds while a page has at most 1000 entries and reply numbers lie
                // between 0 and 999.
                reply->SetIndex(1000 * (i + 1) + item.reply_no);
                reply->SetReplyId(item.reply_item_seq);
                reply->SetEntryId(list.entries[i].item_seq);
                reply->Create(CReplyRow::kId, 0, 15, 450, 0);
                AppendRowBelow(panel, reply);
            }
        }
        return panel;
    }
    // Builds a row without putting it in a panel; that is left to the caller. The texts and the
    // mode are set before Create, and tests read the finished height straight after it, without
    // pumping messages.
    CGuestbookEntryRow* MakeEntryRow(const CGuestbookEntryItem& entry, int index, int owner)
    {
        auto* row = new CGuestbookEntryRow;
        m_page->m_controls.Append(row);
        row->SetWriterName(entry.writer_nm);
        row->SetDate(EntryDate(entry.write_dt));
        row->SetHighlighted(entry.is_secret != 0 ? 1 : 0);
        row->SetBodyText(entry.content);
        row->SetIndex(index);
        row->SetEntryId(entry.item_seq);
        // The owner's mode brings the reply button, which makes the row 56 higher; a friend's row
        // has neither.
        row->SetMode(owner != 0 ? ENTRY_MODE_REPLY : ENTRY_MODE_NONE);
        row->Create(CGuestbookEntryRow::kId, 0, 15, 450, 0);
        return row;
    }
    // The cast skips the reply rows and whatever else the panel holds. The result keeps the order
    // of the children, so rows[i] belongs to entries[i] of the list the panel was built from.
    static std::vector<CGuestbookEntryRow*> EntryRowsOf(CContainer* panel)
    {
        std::vector<CGuestbookEntryRow*> rows;
        for (POSITION at = panel->GetChildren().GetHeadPosition(); at != nullptr;) {
            // GetNext also moves the position on, so it must be called exactly once per turn.
            if (auto* row = dynamic_cast<CGuestbookEntryRow*>(panel->GetChildren().GetNext(at))) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    // The body text a row shows, its lines joined.
    static CString BodyOf(CGuestbookEntryRow* row)
    {
        CString text;
        for (POSITION at = row->m_body.GetChildren().GetHeadPosition(); at != nullptr;) {
            if (auto* label = dynamic_cast<CLabel*>(row->m_body.GetChildren().GetNext(at))) {
                // Nothing is put between the lines, so a comparison with the entry's content
                // succeeds only if wrapping lost no character.
                text += label->m_text;
            }
        }
        return text;
    }

    std::unique_ptr<CGuestbookListRequest> m_list;
};

TEST_F(ServiceRowsThreads, AGuestbookPageAsItsOwnerAndAsAFriendSeeIt)
{
    // A copy, because the friend's read further down replaces the request, and the owner's texts
    // are still compared after that.
    const CGuestbookListResult owner = ReadGuestbook(m_minji).GetList();
    ASSERT_GT(owner.entries.GetSize(), 3);
    CEntryListPanel* panel = BuildGuestbook(owner, 1);
    std::vector<CGuestbookEntryRow*> rows = EntryRowsOf(panel);
    ASSERT_EQ(static_cast<std::size_t>(owner.entries.GetSize()), rows.size());
    int secret = -1;
    int replies = 0;
    for (int i = 0; i < owner.entries.GetSize(); ++i) {
        const CGuestbookEntryItem& entry = owner.entries[i];
        EXPECT_TRUE(BodyOf(rows[i]) == entry.content) << i;
        EXPECT_TRUE(rows[i]->GetEntryId() == entry.item_seq);
        // MakeEntryRow reduces the flag to 0 or 1, so this also requires the service to send
        // nothing else: a 2 would fail here.
        EXPECT_EQ(entry.is_secret, rows[i]->m_header.m_newMark);
        // A body of two lines gives 50 + 80 + 32 + 56 = 218. The same row built for a friend would
        // be 162, without the 56.
        EXPECT_EQ(50 + rows[i]->m_body.GetLineCount() * 40 + 32 + 56, rows[i]->GetHeight());
        EXPECT_NE(nullptr, rows[i]->FindChild(CGuestbookEntryRow::kReplyButtonId));
        // The last secret entry wins: with entries 1 and 4 secret, this ends as 4. It stays -1 if
        // there is none, which the check after the loop catches before the value is used as an
        // index.
        secret = entry.is_secret != 0 ? i : secret;
        replies += entry.replies.GetSize();
    }
    ASSERT_GE(secret, 0) << "the sample guestbook holds a secret entry";
    ASSERT_GT(replies, 0);
    // The panel has one child besides the rows: 5 entries with 3 replies make 9 children.
    EXPECT_EQ(1 + owner.entries.GetSize() + replies, panel->GetChildCount());
    Screenshot("guestbook-rows-owner");

    // A tap on the secret entry's reply button reaches the row's function as the reply part.
    m_page->RemoveChild(panel);
    CEntryListPanel* secretPanel = new CEntryListPanel;
    m_page->m_controls.Append(secretPanel);
    secretPanel->Create(51, 15, 100, 450, 0);
    m_page->AddChild(secretPanel);
    CGuestbookEntryRow* secretRow = MakeEntryRow(owner.entries[secret], secret, 1);
    // NoteTaps adds its default part of 0 to the value given, so the number noted is the row part
    // itself.
    NoteTaps(secretRow, secretRow->m_tapped);
    AppendRowBelow(secretPanel, secretRow);
    m_page->Invalidate();
    m_driver.PumpUntilIdle();
    RECT button{};
    secretRow->m_replyButton.GetScreenRect(&button);
    // The rectangle counts from below the status bar while the driver counts from the top of the
    // screen, hence the added 52, the value of kStatusBarHeight. A button from 200 to 240 is
    // tapped at 272.
    m_driver.Tap((button.left + button.right) / 2, (button.top + button.bottom) / 2 + 52);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(TakeTaps(), std::vector<STapNoted>{Noted(secretRow, ERowPart::Reply)});
    EXPECT_TRUE(TakeCommands().empty());
    m_page->RemoveChild(secretPanel);

    // A friend reads the same page: the secret entry's text is not the owner's.
    const CGuestbookListResult friendView = ReadGuestbook(m_junho).GetList();
    CEntryListPanel* friendPanel = BuildGuestbook(friendView, 0);
    rows = EntryRowsOf(friendPanel);
    ASSERT_EQ(static_cast<std::size_t>(friendView.entries.GetSize()), rows.size());
    // The index was found in the owner's list, so this relies on both answers holding the entries
    // in the same order. The friend still gets the entry and its mark, but with another text.
    EXPECT_TRUE(BodyOf(rows[secret]) == friendView.entries[secret].content);
    EXPECT_FALSE(BodyOf(rows[secret]) == owner.entries[secret].content);
    EXPECT_EQ(1, rows[secret]->m_header.m_newMark);
    EXPECT_EQ(nullptr, rows[secret]->FindChild(CGuestbookEntryRow::kReplyButtonId));
    Screenshot("guestbook-rows-friend");
}

TEST_F(ServiceRowsThreads, ALongEntryWrapsAndADeletedEntryLeavesNoRow)
{
    CString text;
    for (int i = 0; i < 12; ++i) {
        text += u"오늘은 날씨가 참 좋아서 한강 공원까지 걸어갔다가 돌아왔어요. ";
    }
    CGuestbookWriteRequest write;
    write.SetAuthToken(m_minji.GetString());
    write.SetOwnerId(u"minji");
    write.SetYear(kYear);
    write.SetText(text.GetString());
    ASSERT_TRUE(Send(write));
    ASSERT_EQ(200, write.GetStatus());

    const CGuestbookListResult before = ReadGuestbook(m_minji).GetList();
    ASSERT_GT(before.entries.GetSize(), 0);
    // The entry just written is expected first in the list. The reference points into the copy, so
    // it stays valid through the second read, after the entry is deleted.
    const CGuestbookEntryItem& written = before.entries[0];
    ASSERT_TRUE(written.content == text.Trim() || written.content == text);
    CGuestbookEntryRow* row = MakeEntryRow(written, 0, 1);
    EXPECT_GT(row->m_body.GetLineCount(), 8);
    EXPECT_EQ(50 + row->m_body.GetLineCount() * 40 + 32 + 56, row->GetHeight());

    CGuestbookDeleteRequest remove;
    remove.SetAuthToken(m_minji.GetString());
    remove.SetOwnerId(u"minji");
    remove.SetYear(kYear);
    // The service is given the same item_seq that rows carry as their entry id, which is what the
    // loop below compares.
    remove.SetEntryNo(written.item_seq.GetString());
    ASSERT_TRUE(Send(remove));
    ASSERT_EQ(200, remove.GetStatus());
    const CGuestbookListResult after = ReadGuestbook(m_minji).GetList();
    CEntryListPanel* panel = BuildGuestbook(after, 1);
    for (CGuestbookEntryRow* entry : EntryRowsOf(panel)) {
        EXPECT_FALSE(entry->GetEntryId() == written.item_seq);
    }
    // The loop above would also pass with no rows at all, so the total must fall by exactly one as
    // well.
    EXPECT_EQ(before.tot_num - 1, after.tot_num);
}

TEST_F(ServiceRowsThreads, AnEntryWithEveryFieldMissingStillMakesARow)
{
    // No field is set, so the row is built from the defaults, in the friend's mode. Its height is
    // 82 with no body line and 122 with one; both are accepted.
    const CGuestbookEntryItem empty;
    CGuestbookEntryRow* row = MakeEntryRow(empty, 0, 0);
    EXPECT_EQ(50 + row->m_body.GetLineCount() * 40 + 32, row->GetHeight());
    EXPECT_LE(row->m_body.GetLineCount(), 1);
    EXPECT_TRUE(EntryDate(CString(u"2024")) == u"2024-- :");
    auto* reply = new CReplyRow;
    m_page->m_controls.Append(reply);
    reply->Create(CReplyRow::kId, 0, 15, 450, 0);
    // No line of text: the name and the date alone.
    EXPECT_EQ(77 - 15, reply->GetHeight());
    // Even in a row only 62 high, the date must end inside the row.
    CControl* date = reply->FindChild(3);
    ASSERT_NE(nullptr, date);
    EXPECT_LE(date->m_rect.bottom, reply->GetHeight());
}

TEST_F(ServiceRowsThreads, BlogPostRowsFromAMenuPage)
{
    CBlogPostListRequest posts;
    posts.SetAuthToken(m_minji.GetString());
    posts.SetOwnerId(u"ajunho");
    posts.SetMenuNo(u"3");
    posts.SetPage(u"1");
    ASSERT_TRUE(Send(posts));
    ASSERT_EQ(200, posts.GetStatus());
    // A reference is enough here, since the request lives until the end of the test.
    const CBlogPostListResult& list = posts.GetPosts();
    ASSERT_GT(list.posts.GetSize(), 1);
    auto* panel = new CBlogPostListPanel;
    m_page->m_controls.Append(panel);
    panel->SetCaption(list.posts[0].lmenu_name);
    panel->Create(60, 15, 0, 450, 0);
    m_page->AddChild(panel);
    for (int i = 0; i < list.posts.GetSize(); ++i) {
        const CBlogPostListItem& post = list.posts[i];
        auto* row = new CBlogPostTextRow;
        m_page->m_controls.Append(row);
        row->SetIndex(i);
        row->SetDate(post.write_dt.Left(16));
        row->SetTitle(post.title);
        row->SetCommentCount(post.comment_cnt);
        // The count takes up room if there are comments or comment_auth is set. No comments with
        // comment_auth 1 gives a height of 194; both 0 gives 150.
        const int hasCount = post.comment_cnt != 0 || post.comment_auth != 0 ? 1 : 0;
        row->SetHasCount(hasCount);
        row->Create(CBlogPostTextRow::kId, 0, 0, 450, 0);
        EXPECT_EQ(150 + (hasCount != 0 ? 44 : 0), row->GetHeight()) << i;
        panel->AppendItem(row);
    }
    EXPECT_EQ(list.posts.GetSize(), panel->GetItemCount());
    Screenshot("blog-post-rows");
}

TEST_F(ServiceRowsThreads, HomeMenuButtonsAndThePhotoStoryFromTheHomePage)
{
    CHomeMainRequest home;
    home.SetAuthToken(m_minji.GetString());
    home.SetOwnerId(u"minji");
    ASSERT_TRUE(Send(home));
    ASSERT_EQ(200, home.GetStatus());
    const CHomeMainResult& main = home.GetMain();
    const struct
    {
        const char16_t* caption;
        int fresh;
        int total;
    } boards[] = {{u"방명록", main.new_visitbook_cnt, main.total_visitbook_cnt},
                  {u"다이어리", main.new_diary_cnt, main.total_diary_cnt},
                  {u"사진첩", main.new_photo_cnt, main.total_photo_cnt}};
    CHomeMenuButton* first = nullptr;
    for (int j = 0; j < 3; ++j) {
        CString fresh;
        fresh.Format(u"%d", boards[j].fresh);
        CString total;
        total.Format(u"%d", boards[j].total);
        auto* button = m_page->Put(new CHomeMenuButton);
        // Two columns, filled row by row: the buttons land at (14, 10), (244, 10) and (14, 89),
        // with ids 16 to 18.
        button->Setup(16 + j, 14 + 230 * (j % 2), 10 + 79 * (j / 2), boards[j].caption, fresh, total, 0);
        first = first != nullptr ? first : button;
    }
    ASSERT_GT(main.photo_story_cnt, 0);
    CSimpleArray<CString> urls;
    // Bounded by both the announced count and the stories received: a count of 5 with 3 stories
    // gives 3 addresses.
    for (int i = 0; i < main.photo_story_cnt && i < main.stories.GetSize(); ++i) {
        urls.Add(main.stories[i].photo_story_img);
    }
    auto* mosaic = new CPhotoMosaicPanel;
    m_page->m_controls.Append(mosaic);
    mosaic->SetLayout(main.photo_story_type);
    mosaic->SetImageUrls(urls);
    mosaic->Create(34, 16, 200, 480, 140);
    NoteTaps(mosaic, mosaic->m_cellChosen);
    m_page->AddChild(mosaic);
    // With no cells the wait below would find no picture lacking, so an empty mosaic has to fail
    // here.
    ASSERT_GT(mosaic->GetCellCount(), 0);
    ASSERT_TRUE(WaitFor(
        [&] {
            for (int k = 0; k < mosaic->GetCellCount(); ++k) {
                if (!mosaic->GetCell(k)->HasImage()) {
                    return false;
                }
            }
            return GetBusyCount() == 0;
        },
        1));
    Screenshot("home-items-from-service");

    const auto tap = [&](CControl* control) {
        RECT rect{};
        control->GetScreenRect(&rect);
        m_driver.Tap((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2 + 52);
        m_driver.PumpUntilIdle();
    };
    tap(first);
    tap(mosaic->GetCell(mosaic->GetCellCount() - 1));
    // The board button tells its parent as any button does; the mosaic hands its function the cell.
    ASSERT_EQ(1u, m_page->m_commands.size());
    EXPECT_EQ(first, m_page->m_commands[0].sender);
    EXPECT_EQ(0, m_page->m_commands[0].code);
    // The last cell is tapped by its zero-based index, but the mosaic reports cells counted from
    // one: with 4 cells, index 3 is noted as 4.
    EXPECT_EQ(TakeTaps(), (std::vector<STapNoted>{{mosaic, mosaic->GetCellCount()}}));
}

} // namespace

// The comment rows, reply rows, comment list panels and count caption row, built from the new
// comments the local service lists for a member: their layout, what a tap on each part tells the
// screen, and the rows ticked for deletion.
#include "rows/RowsFixture.h"

#include "service/api/BlogCommentDeleteRequest.h"
#include "service/api/BlogCommentListRequest.h"
#include "service/api/BlogCommentWriteRequest.h"
#include "service/api/BlogPostListRequest.h"
#include "service/api/BlogPostRequest.h"
#include "service/api/CommentUpdateListRequest.h"
#include "ui/CommentEntryRow.h"
#include "ui/CommentListPanel.h"
#include "ui/CommentReplyRow.h"
#include "ui/CountCaptionRow.h"
#include "ui/FontTable.h"
#include "ui/ImageSource.h"
#include "ui/TextWrapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Comments fetched from the service or made up in a test go through AppendComment or AppendReply,
// which fill a row, create it and append it to a panel that ShowPanel has already put on the page.
// The tests then compare heights, labels, icons and screen pixels with values worked out from the
// same texts. The appended rows are registered with NoteTaps, so a tap leaves a record of row and
// part that TakeTaps hands over and clears. TakeCommands is checked beside it, to show that these
// taps send no command as well.
constexpr int kListTop = 147;

class CommentRows : public CRowsFixture
{
protected:
    CCommentUpdateListResult FetchComments()
    {
        CCommentUpdateListRequest request;
        Fetch(request);
        return request.GetList();
    }
    // The panel is created with height 0 and grows as rows are appended, so a test can read its
    // height only after the last AppendRow.
    CCommentListPanel* ShowPanel(const CString& caption, int top)
    {
        auto* panel = new CCommentListPanel;
        panel->SetCaption(caption);
        // The helpers use EXPECT, not ASSERT: a fatal assertion returns without a value, which
        // does not compile in a function that returns a pointer.
        EXPECT_TRUE(panel->Create(14, 15, top, 450, 0));
        return m_page->Put(panel);
    }
    // A comment row as the comment news screen makes it, appended to the panel.
    CCommentEntryRow* AppendComment(CCommentListPanel* panel, const CCommentUpdateItem& item, int index,
                                    int mode, int kind)
    {
        auto* row = m_page->m_controls.Add(new CCommentEntryRow);
        row->SetSubText(u"님 댓글");
        row->SetWriterName(item.comment_name);
        row->SetKind(kind);
        row->SetMode(mode);
        // The last five characters are the time of day and the first ten, used for panel captions,
        // the day: "2024-03-15 11:20" would give "11:20" and "2024-03-15".
        row->SetDate(item.comment_write_dt.Right(5));
        row->SetBodyText(item.comment_content);
        // The texts and the mode are set before this call because the row is given height 0 and
        // its real height follows from them.
        EXPECT_TRUE(row->Create(CCommentEntryRow::kRowId, 0, 15, 450, 0));
        // The index is the number by which GetCheckedIndexes later reports this row; it need not
        // match the row's place in the panel.
        row->SetIndex(index);
        NoteTaps(row, row->m_tapped);
        // The row is appended after it has been created, so its height is known when the panel
        // adds it to its own.
        panel->AppendRow(row);
        return row;
    }
    CCommentReplyRow* AppendReply(CCommentListPanel* panel, const CString& name, const CString& text,
                                  int index, int mode, int marked)
    {
        auto* row = m_page->m_controls.Add(new CCommentReplyRow);
        row->SetName(name);
        row->SetText(text);
        row->SetDate(u"11:20");
        row->SetMode(mode);
        row->SetMarked(marked);
        row->SetIndex(index);
        EXPECT_TRUE(row->Create(CCommentReplyRow::kRowId, 0, 15, 450, 0));
        NoteTaps(row, row->m_tapped);
        panel->AppendRow(row);
        return row;
    }
};

TEST_F(CommentRows, NewCommentsShowAsRowsThatReportTheirButtons)
{
    const CCommentUpdateListResult list = FetchComments();
    ASSERT_GE(list.comments.GetSize(), 2);
    auto* count = new CCountCaptionRow;
    count->m_count = list.tot_count;
    count->SetCaption(u" 건의 반가운 댓글 ");
    ASSERT_TRUE(count->Create(10, 0, 72, 480, 75));
    m_page->Put(count);

    // Both comments go under the day of the first one; the second one's own day is not looked at.
    CCommentListPanel* panel = ShowPanel(list.comments[0].comment_write_dt.Left(10), kListTop);
    std::vector<CCommentEntryRow*> rows;
    for (int i = 0; i < 2; ++i) {
        rows.push_back(AppendComment(panel, list.comments[i], i, CCommentEntryRow::MODE_SECOND, i + 1));
    }
    // A comment with no text and one whose writer has a long Latin name.
    CCommentUpdateItem blank = list.comments[0];
    blank.comment_content.Empty();
    blank.comment_name = u"Christopher Alexander Montgomery";
    rows.push_back(AppendComment(panel, blank, 2, CCommentEntryRow::MODE_REPLY, 5));
    Screenshot("comment-rows");

    EXPECT_EQ(rows[0]->m_header.m_nameLabel.m_text, list.comments[0].comment_name);
    CSimpleArray<CString> lines;
    const int lineCount =
        WrapTextLines(GetTableFont(&CFontTable::GetFont24), list.comments[0].comment_content, 430, &lines);
    EXPECT_EQ(rows[0]->m_body.GetLineCount(), lineCount);
    // A line of text takes 40 pixels and the rest of the body is fixed in this mode, so two lines
    // give 2 * 40 + 32 + 56 = 168.
    EXPECT_EQ(rows[0]->m_body.GetHeight(), lineCount * 40 + 32 + 56);
    EXPECT_EQ(rows[0]->GetHeight(), rows[0]->m_header.GetHeight() + rows[0]->m_body.GetHeight());
    // This row was appended with kind 5, whose icon is image 691.
    EXPECT_EQ(rows[2]->m_header.m_kindIcon, GetSourceImage(691, 0xE7E7E7));
    // The panel itself takes 59 pixels, and the rows are stacked without gaps.
    EXPECT_EQ(panel->GetHeight(), 59 + rows[0]->GetHeight() + rows[1]->GetHeight() + rows[2]->GetHeight());

    TapRow(rows[0], 100, 30);                                  // the header
    TapRow(rows[0], 200, 70);                                  // the body
    // The buttons are measured up from the row's bottom edge, because the height above them
    // changes with the number of wrapped lines. Here the tap lands 30 pixels above the bottom.
    TapRow(rows[1], 400, rows[1]->GetHeight() - 55 + 15 + 10); // the second button
    TapRow(rows[2], 410, rows[2]->GetHeight() - 40 + 10);      // the reply button
    // The whole list is compared, so a tap reported twice, or in another order, fails too. The
    // header and the body both report the row itself.
    EXPECT_EQ(TakeTaps(),
              (std::vector<STapNoted>{Noted(rows[0], ERowPart::Row), Noted(rows[0], ERowPart::Row),
                                      Noted(rows[1], ERowPart::Second), Noted(rows[2], ERowPart::Reply)}));
    EXPECT_TRUE(TakeCommands().empty());
}

TEST_F(CommentRows, TickedCommentsAndRepliesAreCollectedInRowOrder)
{
    const CCommentUpdateListResult list = FetchComments();
    ASSERT_GE(list.comments.GetSize(), 2);
    CCommentListPanel* panel = ShowPanel(CString(), 0);
    CSimpleArray<int> none;
    // The result tells whether there are rows to ask, not whether one is ticked: it is false for
    // this empty panel, and true further down with three rows and no index collected.
    EXPECT_FALSE(panel->GetCheckedIndexes(none));

    CCommentEntryRow* first = AppendComment(panel, list.comments[0], 0, CCommentEntryRow::MODE_DELETE, 1);
    // The reply has index 100, far from its neighbours' 0 and 1, so that the result shows whether
    // indexes are collected in row order or sorted. It is also created as marked, which does not
    // tick its box.
    CCommentReplyRow* reply =
        AppendReply(panel, list.comments[1].comment_name, list.comments[1].comment_content, 100,
                    CCommentReplyRow::kDeleteMode, 1);
    CCommentEntryRow* second = AppendComment(panel, list.comments[1], 1, CCommentEntryRow::MODE_DELETE, 2);
    Screenshot("comment-rows-delete-mode");
    EXPECT_TRUE(panel->GetCheckedIndexes(none));
    EXPECT_EQ(none.GetSize(), 0);

    // The boxes take their taps; anywhere else the row's own button does.
    TapRow(second, 400, second->GetHeight() - 65 + 15 + 20);
    TapRow(reply, 395, reply->m_checkBox.m_rect.top + 20);
    TapRow(reply, 200, 30);
    TapRow(first, 200, 30);
    EXPECT_EQ(TakeTaps(),
              (std::vector<STapNoted>{Noted(second, ERowPart::CheckBox), Noted(reply, ERowPart::CheckBox),
                                      Noted(reply, ERowPart::Row), Noted(first, ERowPart::Row)}));
    EXPECT_TRUE(TakeCommands().empty());
    CSimpleArray<int> checked;
    checked.Add(-7); // collected indexes are appended
    ASSERT_TRUE(panel->GetCheckedIndexes(checked));
    // The list holds -7, 100 and 1: the value already there, the reply, then the second comment
    // below it. The first comment was tapped outside its box and so is not collected.
    ASSERT_EQ(checked.GetSize(), 3);
    EXPECT_EQ(checked[1], 100);
    EXPECT_EQ(checked[2], 1);

    // A comment's box copied to its replies reaches them silently, in any mode.
    reply->SetChecked(0, 0);
    EXPECT_FALSE(reply->IsChecked());
    EXPECT_TRUE(TakeTaps().empty());
    EXPECT_TRUE(TakeCommands().empty());
}

TEST_F(CommentRows, AReplyRowIsAsHighAsTheLinesItsLabelShows)
{
    // Texts that wrap differently at the label's 420 pixels than at 430, and text with breaks.
    const HFONT font = GetTableFont(&CFontTable::GetFont24);
    CString edge;
    // The text grows by one syllable until the two widths give different line counts. If a
    // syllable were 25 pixels wide, 17 of them would take 425 pixels: one line at 430 but two at
    // 420. A row measured at the wrong width would then get the wrong height.
    while (CountWrappedLines(font, edge, 430) == CountWrappedLines(font, edge, 420) ||
           edge.GetLength() < 10) {
        edge += u"가";
        // This ends the loop if the font never gives a difference between the two widths.
        ASSERT_LT(edge.GetLength(), 200);
    }
    CCommentListPanel* panel = ShowPanel(CString(), 0);
    const CString texts[] = {edge, CString(u"첫 줄\r\n둘째 줄\r\n셋째 줄"), CString(), CString(u"짧은 댓글")};
    for (const CString& text : texts) {
        CCommentReplyRow* row = AppendReply(panel, u"이준호", text, 0, 0, 0);
        // The line count is recovered from the label's height, where each line after the first
        // adds 40: 24 gives 1, 64 gives 2 and 104 gives 3. An empty text counts as no line, so its
        // row is 62 high.
        const int lines = text.IsEmpty() ? 0 : (row->m_textLabel.GetHeight() - 24) / 40 + 1;
        EXPECT_EQ(row->GetHeight(), 62 + 40 * lines);
        EXPECT_TRUE(text.IsEmpty() || row->m_textLabel.m_rect.bottom <= row->m_dateLabel.m_rect.top + 4)
            << "the text ends above the date";
    }
    CCommentReplyRow deleting;
    deleting.SetText(u"짧은 댓글");
    deleting.SetMode(CCommentReplyRow::kDeleteMode);
    ASSERT_TRUE(deleting.Create(CCommentReplyRow::kRowId, 0, 15, 450, 0));
    // One line of text, plus 65 pixels that delete mode adds below it: 167 in all.
    EXPECT_EQ(deleting.GetHeight(), 62 + 40 + 65);
    // This row was never handed to the page or a panel, so the test releases it before it goes out
    // of scope.
    deleting.Release();
}

TEST_F(CommentRows, KindsShowTheirIconsOnComments)
{
    // The position is the kind, and -1 means no icon. Kinds 0 and 6 lie just outside the range
    // that has icons and must leave the pointer null.
    const int icons[] = {-1, 696, 686, 687, 703, 691, -1};
    for (int kind = 0; kind <= 6; ++kind) {
        CCommentEntryRow row;
        row.SetKind(kind);
        row.SetWriterName(u"김민지");
        ASSERT_TRUE(row.Create(CCommentEntryRow::kRowId, 0, 15, 450, 0));
        EXPECT_EQ(row.m_header.m_kindIcon, icons[kind] >= 0 ? GetSourceImage(icons[kind], 0xE7E7E7) : nullptr)
            << kind;
        // SetSubText was not called, so the header must not have made a label for it.
        EXPECT_EQ(row.m_header.FindChild(CCommentHeaderRow::kSubTextId), nullptr);
        row.Release();
    }
}

TEST_F(CommentRows, TheCountAndCaptionAreCentredTogether)
{
    auto* row = new CCountCaptionRow;
    row->m_count = 3;
    // No caption is set here, so the row shows its default one, which is checked below.
    ASSERT_TRUE(row->Create(3, 0, 72, 480, 75));
    m_page->Put(row);
    EXPECT_EQ(row->m_captionLabel.m_text, CString(u" 건의 방명록 새글  "));
    EXPECT_EQ(row->m_countLabel.m_text, CString(u"3"));
    EXPECT_EQ(row->m_countLabel.m_rect.right, row->m_captionLabel.m_rect.left);
    const int left = row->m_countLabel.m_rect.left;
    // This is the free space to the right of the caption, not a coordinate, so it can be compared
    // with the space left of the count.
    const int right = 480 - row->m_captionLabel.m_rect.right;
    // An odd remainder cannot be halved: labels 301 pixels wide together leave 179 of the 480,
    // split into 89 and 90.
    EXPECT_LE(std::abs(left - right), 1);
    // A COLORREF holds red in its lowest byte, so this is red 0xDB, green 0x72, blue 0x34.
    EXPECT_EQ(row->m_countLabel.m_textColor, COLORREF{0x3472DB});
    EXPECT_EQ(row->m_captionLabel.m_textColor, COLORREF{0x71706D});
    Screenshot("comment-count-caption");
}

// A blog post's comments as a third member reads them: a secret one shows only that it is
// secret, a deleted one is gone, the rest show as written.
TEST_F(CommentRows, SecretAndDeletedCommentsOfAPostShowAsTheServiceTellsThem)
{
    CBlogPostListRequest posts;
    posts.SetOwnerId(u"aminji");
    posts.SetMenuNo(u"3");
    posts.SetFolderNo(u"32");
    Fetch(posts);
    ASSERT_GT(posts.GetPosts().posts.GetSize(), 0);
    const CString post = Number(posts.GetPosts().posts[0].post_seq);
    // The first column is the secret flag sent with the comment, the second its text.
    const WCHAR* const texts[][2] = {
        {u"1", u"너만 보라고 쓰는 비밀 이야기"},
        {u"0", u"좋은 글 잘 보고 갑니다. 다음 글도 기대할게요! 사진이 정말 멋져요."},
        {u"0", u"지울 댓글"}};
    for (const auto& text : texts) {
        CBlogCommentWriteRequest write;
        write.SetAuthToken(m_junho);
        write.SetOwnerId(u"aminji");
        write.SetSecretYn(text[0]);
        write.SetText(text[1]);
        write.SetPostNo(post.GetString());
        ASSERT_EQ(StatusOf(write), 200);
    }
    CBlogCommentListRequest list;
    list.SetOwnerId(u"aminji");
    list.SetPostNo(post.GetString());
    Fetch(list);
    // Deleting needs the comment's number, so it is looked up in the list by its text. If it is
    // not found, the test stops before sending a delete with an empty number.
    CString deleted;
    for (int i = 0; i < list.GetComments().comments.GetSize(); ++i) {
        if (list.GetComments().comments[i].content == u"지울 댓글") {
            deleted = Number(list.GetComments().comments[i].comment_seq);
        }
    }
    ASSERT_FALSE(deleted.IsEmpty());
    CBlogCommentDeleteRequest remove;
    remove.SetOwnerId(u"aminji");
    remove.SetPostNo(post.GetString());
    remove.SetCommentNo(deleted.GetString());
    Fetch(remove);

    CBlogPostRequest read;
    read.SetAuthToken(Login(u"seoyeon@orivo.test", u"seoyeon1234"));
    read.SetOwnerId(u"aminji");
    read.SetPostNo(post.GetString());
    ASSERT_TRUE(Send(read));
    const CSimpleArray<CBlogPostCommentItem>& comments = read.GetPost().comments;
    ASSERT_GE(comments.GetSize(), 2);
    CCommentListPanel* panel = ShowPanel(u"댓글", 0);
    std::vector<CCommentEntryRow*> rows;
    for (int i = 0; i < comments.GetSize() && i < 4; ++i) {
        // The post's comments are a different type from the comment news, so the three fields that
        // AppendComment reads are copied over.
        CCommentUpdateItem item;
        item.comment_name = comments[i].writer_nm;
        item.comment_content = comments[i].content;
        item.comment_write_dt = comments[i].write_dt;
        rows.push_back(AppendComment(panel, item, i, CCommentEntryRow::MODE_REPLY, 0));
    }
    Screenshot("comment-rows-secret-and-deleted");

    std::vector<std::u16string> shown;
    for (CCommentEntryRow* row : rows) {
        for (int line = 0; line < row->m_body.GetLineCount(); ++line) {
            // The body has one label per wrapped line, with ids counted from 1. The texts are
            // therefore collected line by line, and the searches below match a whole line, not a
            // part of one.
            shown.emplace_back(
                static_cast<LPCWSTR>(dynamic_cast<CLabel*>(row->m_body.FindChild(line + 1))->m_text));
        }
    }
    EXPECT_NE(std::find(shown.begin(), shown.end(), u"비밀 댓글입니다."), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), u"지울 댓글"), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), u"너만 보라고 쓰는 비밀 이야기"), shown.end());
    TapRow(rows[0], 410, rows[0]->GetHeight() - 40 + 10);
    EXPECT_EQ(TakeTaps(), std::vector<STapNoted>{Noted(rows[0], ERowPart::Reply)});
}

TEST_F(CommentRows, TheDayCaptionShowsWholeOnItsStrip)
{
    CCommentListPanel* panel = ShowPanel(u"2024-03-15", 100);
    Screenshot("comment-list-caption");
    RECT area{};
    panel->m_captionLabel.GetAbsoluteRect(&area);
    // The caption's light text on the dark strip (above the panel's closing line), counted in
    // columns of the label.
    const auto lightPixels = [&](int left, int right) {
        int count = 0;
        // The label's rectangle does not include the status bar but the screen does, so its height
        // is added to top and bottom. The strip read is 30 pixels high.
        for (COLORREF pixel :
             m_driver.ReadScreen(RECT{area.left + left, area.top + kStatusBarHeight, area.left + right,
                                      area.top + 30 + kStatusBarHeight})) {
            // A pixel counts as light when red and green are both above 0xC0; blue is not looked
            // at.
            count += (pixel & 0xFF) > 0xC0 && ((pixel >> 8) & 0xFF) > 0xC0 ? 1 : 0;
        }
        return count;
    };
    // Nothing light may stand left of the indent, and the first 12 columns from it must hold some
    // of the text. Together they show that the caption starts at its indent and its first
    // character is not cut off.
    EXPECT_EQ(lightPixels(4, CCommentListPanel::kCaptionIndent - 2), 0);
    EXPECT_GT(lightPixels(CCommentListPanel::kCaptionIndent, CCommentListPanel::kCaptionIndent + 12), 0);
}

} // namespace

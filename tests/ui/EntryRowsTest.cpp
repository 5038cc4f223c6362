// Entry list rows: their layout from their texts and mode (heights and button places as the
// screens create them, at y 15), the taps that reach the owner, the new-count indicator, the check
// walks of the delete flow, and a screenshot of a list.
#include "ui/harness/RowsPageTest.h"
#include "ui/harness/SolidImages.h"

#include "ui/EntryListPanel.h"
#include "ui/EntryListWalks.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/NoteRow.h"
#include "ui/PageIndicator.h"
#include "ui/ReplyRow.h"
#include "ui/RowText.h"
#include "ui/TextWrapping.h"

#include <gtest/gtest.h>

namespace {

// Builds rows and panels on the page of CRowsPageTest and reads back what the screen shows of
// them. A row from one of the Make functions is created but sits in no panel yet; a test passes it
// to AppendRowBelow for that. A panel from PutPanel is already a child of the page. Every setter
// runs before Create, because creating a row lays it out from the texts and mode it has by then.
class EntryRowsTest : public CRowsPageTest
{
protected:
    // Call this after adding controls and before reading pixels or tapping: the page is marked for
    // painting and the messages are pumped until none are left, so the screen holds the finished
    // drawing.
    void Redraw()
    {
        m_page->Invalidate();
        m_driver.PumpUntilIdle();
    }
    // The middle column of the panel's last five pixel rows as the screen shows them.
    std::vector<COLORREF> PanelBottomPixels(CControl* panel)
    {
        RECT rect{};
        panel->GetScreenRect(&rect);
        const int x = (rect.left + rect.right) / 2;
        // ReadScreen's rows lie kStatusBarHeight below those of GetScreenRect, hence the shift on
        // both edges. The area is one pixel wide and five high, so the result has five entries
        // from top to bottom.
        return m_driver.ReadScreen(
            RECT{x, rect.bottom - 5 + kStatusBarHeight, x + 1, rect.bottom + kStatusBarHeight});
    }
    // The same column of a bottom line image (5 high) drawn on its own.
    static std::vector<COLORREF> BottomLinePixels(int id)
    {
        CImage* line = GetSourceImage(id, 0xF3F3F3);
        const SIZE size = GetImageSize(line);
        // The surface takes the image's own size, so the drawing is neither cut off nor padded and
        // gives one pixel per image row.
        CTestSurface surface(size.cx, size.cy, 0);
        line->Draw(surface.GetDC(), 0, 0, 0);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < size.cy; ++y) {
            // Keeps the three colour bytes only, to match screen pixels that went through Opaque.
            pixels.push_back(surface.GetPixel(size.cx / 2, y) & 0xFFFFFF);
        }
        return pixels;
    }
    // Clears the top byte of each pixel, so that a screen pixel and a drawn one with the same
    // colour compare equal whatever that byte held.
    static std::vector<COLORREF> Opaque(std::vector<COLORREF> pixels)
    {
        for (COLORREF& pixel : pixels) {
            pixel &= 0xFFFFFF;
        }
        return pixels;
    }
    // An entry without a mode, so it has no action button or check box; the tint is what sets it
    // apart when it ends a list.
    CGuestbookEntryRow* MakeTintedEntry()
    {
        auto* row = new CGuestbookEntryRow;
        m_page->m_controls.Append(row);
        row->SetWriterName(u"정지우");
        row->SetBodyText(u"색칠된 글");
        row->SetTinted(1);
        // The height is passed as 0 because the row works out its own from its content; 15 is only
        // a starting y, which AppendRowBelow replaces.
        row->Create(CGuestbookEntryRow::kId, 0, 15, 450, 0);
        return row;
    }
    // An empty caption still leaves the panel with its caption label as a child, which the check
    // walk test counts on.
    CEntryListPanel* PutPanel(const CString& caption, int y = 80)
    {
        auto* panel = new CEntryListPanel;
        m_page->m_controls.Append(panel);
        panel->SetCaption(caption);
        panel->Create(50, 15, y, 450, 0);
        m_page->AddChild(panel);
        return panel;
    }
    // The index and the entry id are independent: the index only numbers the row, while the id is
    // what the check walks collect. Tests that never walk the list leave the id empty.
    CGuestbookEntryRow* MakeEntry(const CString& body, int mode, int index, const CString& id = CString())
    {
        auto* row = new CGuestbookEntryRow;
        m_page->m_controls.Append(row);
        row->SetWriterName(u"이준호");
        row->SetDate(u"2024-03-15 12:00");
        row->SetBodyText(body);
        row->SetMode(mode);
        row->SetIndex(index);
        row->SetEntryId(id);
        row->Create(CGuestbookEntryRow::kId, 0, 15, 450, 0);
        return row;
    }
    // The entry id names the entry this reply belongs to, and SetRepliesChecked finds the reply by
    // it. Only kDeleteMode gives the row a check box.
    CReplyRow* MakeReply(const CString& text, int mode, int index, const CString& entryId = CString(),
                         const CString& replyId = CString())
    {
        auto* row = new CReplyRow;
        m_page->m_controls.Append(row);
        row->SetName(u"김민지");
        row->SetDate(u"2024-03-15 13:00");
        row->SetText(text);
        row->SetMode(mode);
        row->SetIndex(index);
        row->SetEntryId(entryId);
        row->SetReplyId(replyId);
        row->Create(CReplyRow::kId, 0, 15, 450, 0);
        return row;
    }
};

TEST_F(EntryRowsTest, AnEntryIsAsHighAsItsBodyAndPlacesItsActionFromItsBottom)
{
    // Heights follow from the line count. Two lines with an action give a body of 2 * 40 + 32 + 56
    // = 168, and the row adds 50 for 218. One line without an action gives 72 and 122. The buttons
    // start 40 above the row's bottom (218 - 40 = 178), the check box 50 above it (168).
    const struct
    {
        const char16_t* body;
        int mode;
        int lines;
        int height;
        int childId;
        int childTop;
    } cases[] = {
        {u"첫 줄\r\n둘째 줄", ENTRY_MODE_REPLY, 2, 218, 4, 178},
        {u"첫 줄\r\n둘째 줄", ENTRY_MODE_SECOND, 2, 218, 5, 178},
        {u"첫 줄\r\n둘째 줄", ENTRY_MODE_DELETE, 2, 218, 6, 168},
        {u"한 줄", ENTRY_MODE_NONE, 1, 122, 0, 0},
    };
    for (const auto& item : cases) {
        CGuestbookEntryRow* row = MakeEntry(item.body, item.mode, 0);
        EXPECT_EQ(item.lines, row->m_body.GetLineCount()) << item.mode;
        EXPECT_EQ(item.height, row->GetHeight()) << item.mode;
        // Growing to fit the text moves the bottom edge only; the top stays where Create put it.
        EXPECT_EQ(15, row->m_rect.top);
        // The 56 for the action is added for any mode other than 0, so this counts on
        // ENTRY_MODE_NONE being 0.
        EXPECT_EQ(item.lines * 40 + 32 + (item.mode != 0 ? 56 : 0), row->m_body.GetHeight());
        ASSERT_NE(nullptr, row->FindChild(CGuestbookEntryRow::kHeaderButtonId));
        // Of the three possible action children just the one of the row's mode may exist. The case
        // without a mode has childId 0, which matches none of them, so all three must be missing.
        for (int id : {4, 5, 6}) {
            CControl* child = row->FindChild(id);
            if (id == item.childId) {
                ASSERT_NE(nullptr, child) << item.mode;
                EXPECT_EQ(379, child->m_rect.left);
                EXPECT_EQ(item.childTop, child->m_rect.top) << item.mode;
            } else {
                EXPECT_EQ(nullptr, child) << item.mode << " " << id;
            }
        }
    }
}

TEST_F(EntryRowsTest, AReplyIsSixtyTwoPlusItsLinesHighAndItsCheckBoxAddsSixtyFive)
{
    CReplyRow* plain = MakeReply(u"고마워~", 0, 0);
    // One line: 62 + 40 = 102. The check box below makes it 102 + 65 = 167, and its top is 50
    // above that bottom, at 117.
    EXPECT_EQ(102, plain->GetHeight());
    EXPECT_EQ(nullptr, plain->FindChild(CReplyRow::kCheckBoxId));
    CReplyRow* deletable = MakeReply(u"고마워~", CReplyRow::kDeleteMode, 0);
    EXPECT_EQ(167, deletable->GetHeight());
    CControl* box = deletable->FindChild(CReplyRow::kCheckBoxId);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(379, box->m_rect.left);
    EXPECT_EQ(117, box->m_rect.top);
    CControl* date = deletable->FindChild(3);
    ASSERT_NE(nullptr, date);
    // The date ends 10 pixels short of the row's width of 450.
    EXPECT_EQ(450 - 10, date->m_rect.right);
}

TEST_F(EntryRowsTest, AHeaderWithoutSubTextPutsItsSmallButtonAfterTheName)
{
    CGuestbookEntryRow* row = MakeEntry(u"본문", 0, 0);
    EXPECT_EQ(nullptr, row->m_header.FindChild(2));
    CControl* button = row->m_header.FindChild(4);
    ASSERT_NE(nullptr, button);
    // The expected place is measured with the same font size, 24, so it follows the name's real
    // width instead of a fixed number.
    EXPECT_EQ(MeasureTextWidth(GetRowFont(24), u"이준호") + 20, button->m_rect.left);

    auto* withSub = new CGuestbookEntryRow;
    m_page->m_controls.Append(withSub);
    withSub->SetWriterName(u"이준호");
    withSub->SetSubText(u"님 방명록 새글");
    withSub->SetKind(2);
    withSub->SetHighlighted(1);
    withSub->Create(CGuestbookEntryRow::kId, 0, 15, 450, 0);
    CControl* sub = withSub->m_header.FindChild(2);
    ASSERT_NE(nullptr, sub);
    // With a sub text, kind and highlight two images stand before the name, 5 pixels apart. Their
    // widths are read from the images themselves, and the name starts 10 pixels after the second
    // one.
    const int beforeName =
        GetImageSize(GetSourceImage(680, 0)).cx + 5 + GetImageSize(GetSourceImage(687, 0xD5EFFF)).cx;
    EXPECT_EQ(beforeName + 10, withSub->m_header.FindChild(1)->m_rect.left);
}

TEST_F(EntryRowsTest, TheIndicatorEndsAtItsRightEdgeAndShowsBothCounts)
{
    auto* indicator = m_page->Put(new CPageIndicator);
    indicator->SetNewCount(0);
    indicator->SetPageCount(57);
    // Created from x 30 with width 420, so the right edge is 450. The indicator then keeps that
    // edge and moves its left one in to fit the text and the marker.
    indicator->Create(3, 30, 100, 420, 30);
    EXPECT_TRUE(indicator->GetText() == u"( 0 / 57 )");
    const int marker = GetImageSize(GetSourceImage(CPageIndicator::kMarkerImage, 0xF3F3F3)).cx;
    EXPECT_GT(marker, 0);
    // The marker's width is taken off here although the new count is 0, so the place for it is
    // kept even then.
    EXPECT_EQ(450 - MeasureTextWidth(GetRowFont(22), u"( 0 / 57 )") - marker, indicator->m_rect.left);
    EXPECT_EQ(450, indicator->m_rect.right);
}

TEST_F(EntryRowsTest, TheMarkerOfNewEntriesShowsWholeAtTheIndicatorsEnd)
{
    auto* indicator = m_page->Put(new CPageIndicator);
    indicator->SetNewCount(3);
    indicator->SetPageCount(57);
    indicator->Create(3, 30, 100, 420, 30);
    Redraw();
    CImage* marker = GetSourceImage(CPageIndicator::kMarkerImage, 0xF3F3F3);
    const SIZE size = GetImageSize(marker);
    CTestSurface surface(size.cx, size.cy, 0);
    marker->Draw(surface.GetDC(), 0, 0, 0);
    std::vector<COLORREF> expected;
    // Row by row and left to right, the order in which ReadScreen has to deliver the pixels for
    // the two lists to match.
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            expected.push_back(surface.GetPixel(x, y) & 0xFFFFFF);
        }
    }
    RECT rect{};
    indicator->GetScreenRect(&rect);
    const std::vector<COLORREF> shown =
        Opaque(m_driver.ReadScreen(RECT{rect.right - size.cx, rect.top + 3 + kStatusBarHeight, rect.right,
                                        rect.top + 3 + size.cy + kStatusBarHeight}));
    EXPECT_EQ(expected, shown);
}

// Every part of every row reaches that row's function, and nothing goes up the tree; with the
// functions cleared the taps do nothing but mark the boxes.
TEST_F(EntryRowsTest, TapsOnEveryPartReachTheirRowsFunctionWithThePart)
{
    // The panel starts at the top of the page because the rows are tall: three one-line entries of
    // 178 and a reply of 167 come to 701 pixels, and each must be within reach of a tap.
    CEntryListPanel* panel = PutPanel(CString(), 0);
    CGuestbookEntryRow* reply = MakeEntry(u"답글 버튼", ENTRY_MODE_REPLY, 7);
    AppendRowBelow(panel, reply);
    CGuestbookEntryRow* second = MakeEntry(u"둘째 버튼", ENTRY_MODE_SECOND, 8);
    AppendRowBelow(panel, second);
    CGuestbookEntryRow* deletable = MakeEntry(u"지울 글", ENTRY_MODE_DELETE, 9);
    AppendRowBelow(panel, deletable);
    CReplyRow* answer = MakeReply(u"지울 답글", CReplyRow::kDeleteMode, 1004);
    AppendRowBelow(panel, answer);
    Redraw();

    // Records the row along with the part, so a report that comes from the wrong row fails even if
    // its part is right.
    std::vector<std::pair<CControl*, ERowPart>> tapped;
    const auto noteOf = [&tapped](CControl* row) {
        // The row is captured by value because the callback outlives this call of noteOf; the list
        // is captured by reference so that all the callbacks fill the same one.
        return [&tapped, row](ERowPart part) { tapped.emplace_back(row, part); };
    };
    for (CGuestbookEntryRow* entry : {reply, second, deletable}) {
        entry->m_tapped.Set(noteOf(entry));
    }
    answer->m_tapped.Set(noteOf(answer));
    // Drops whatever was recorded while the page was built, so the later checks for emptiness
    // speak of the taps alone.
    m_page->m_commands.clear();

    const struct
    {
        CControl* row;
        CControl* target;
        ERowPart part;
    } taps[] = {
        {reply, &reply->m_headerButton, ERowPart::Row},
        {reply, &reply->m_replyButton, ERowPart::Reply},
        {second, &second->m_secondButton, ERowPart::Second},
        {deletable, &deletable->m_deleteBox, ERowPart::CheckBox},
        {deletable, &deletable->m_header, ERowPart::Row},
        {answer, &answer->m_deleteBox, ERowPart::CheckBox},
    };
    for (const auto& tap : taps) {
        // Emptied before each tap, so the comparison demands exactly one report: none, a second
        // one or a leftover would fail.
        tapped.clear();
        TapOn(tap.target);
        EXPECT_EQ(tapped, (std::vector<std::pair<CControl*, ERowPart>>{{tap.row, tap.part}}))
            << static_cast<int>(tap.part);
    }
    EXPECT_TRUE(m_page->m_commands.empty());
    EXPECT_TRUE(deletable->IsChecked());
    EXPECT_TRUE(answer->IsChecked());

    for (CGuestbookEntryRow* entry : {reply, second, deletable}) {
        entry->m_tapped.Clear();
    }
    answer->m_tapped.Clear();
    tapped.clear();
    // The same taps again, now without callbacks. Each round taps a check box once, so the entry's
    // box is ticked after the first round and unticked after this one.
    for (const auto& tap : taps) {
        TapOn(tap.target);
    }
    EXPECT_TRUE(tapped.empty());
    EXPECT_TRUE(m_page->m_commands.empty());
    EXPECT_FALSE(deletable->IsChecked()) << "tapped twice more: once as the box, once through the header";
}

// An entry whose owner set its callback hands it the part tapped, and the page hears nothing.
TEST_F(EntryRowsTest, TapsOnAnEntryWithACallbackGiveThePartTapped)
{
    CEntryListPanel* panel = PutPanel(CString(), 0);
    CGuestbookEntryRow* reply = MakeEntry(u"답글 버튼", ENTRY_MODE_REPLY, 7);
    AppendRowBelow(panel, reply);
    CGuestbookEntryRow* second = MakeEntry(u"둘째 버튼", ENTRY_MODE_SECOND, 8);
    AppendRowBelow(panel, second);
    CGuestbookEntryRow* deletable = MakeEntry(u"지울 글", ENTRY_MODE_DELETE, 9);
    AppendRowBelow(panel, deletable);
    Redraw();
    std::vector<std::pair<int, ERowPart>> tapped;
    for (const std::pair<CGuestbookEntryRow*, int>& entry :
         {std::pair{reply, 7}, std::pair{second, 8}, std::pair{deletable, 9}}) {
        entry.first->m_tapped.Set(
            [&tapped, index = entry.second](ERowPart part) { tapped.emplace_back(index, part); });
    }
    m_page->m_commands.clear();

    // The casts give the braced list a single element type; the targets are of different classes.
    for (CControl* target :
         {static_cast<CControl*>(&reply->m_headerButton), static_cast<CControl*>(&reply->m_replyButton),
          static_cast<CControl*>(&second->m_secondButton), static_cast<CControl*>(&deletable->m_deleteBox)}) {
        TapOn(target);
    }

    EXPECT_EQ(tapped,
              (std::vector<std::pair<int, ERowPart>>{
                  {7, ERowPart::Row}, {7, ERowPart::Reply}, {8, ERowPart::Second}, {9, ERowPart::CheckBox}}));
    EXPECT_TRUE(m_page->m_commands.empty());
    EXPECT_TRUE(deletable->IsChecked());

    // A reply's check box, the one part of it that reports.
    CReplyRow* answer = MakeReply(u"지울 답글", CReplyRow::kDeleteMode, 3);
    AppendRowBelow(panel, answer);
    // The reply joined the panel after the last redraw, so the page is brought up to date before
    // the tap.
    Redraw();
    answer->m_tapped.Set([&tapped](ERowPart part) { tapped.emplace_back(3, part); });
    TapOn(&answer->m_deleteBox);
    // Only the last report is looked at, because the list still holds the four from the entries.
    EXPECT_EQ(tapped.back(), (std::pair{3, ERowPart::CheckBox}));
    EXPECT_TRUE(answer->IsChecked());
    EXPECT_TRUE(m_page->m_commands.empty());
}

TEST_F(EntryRowsTest, CheckWalksFollowEntriesToTheirRepliesAndCollectInOrder)
{
    CEntryListPanel* panel = PutPanel(CString());
    CSimpleArray<CString> ids;
    CSimpleArray<CIdPair> pairs;
    // The result says whether the container has children at all, not whether anything is ticked: a
    // panel without rows gives true, the childless container below false.
    EXPECT_TRUE(CollectCheckedEntries(panel, &ids, &pairs)) << "the caption label is a child";
    CContainer empty;
    EXPECT_FALSE(CollectCheckedEntries(&empty, &ids, &pairs));

    CGuestbookEntryRow* first = MakeEntry(u"가", ENTRY_MODE_DELETE, 0, u"11");
    AppendRowBelow(panel, first);
    CReplyRow* firstReply = MakeReply(u"나", CReplyRow::kDeleteMode, 1, u"11", u"r1");
    AppendRowBelow(panel, firstReply);
    CGuestbookEntryRow* second = MakeEntry(u"다", ENTRY_MODE_DELETE, 2, u"12");
    AppendRowBelow(panel, second);
    CReplyRow* secondReply = MakeReply(u"라", CReplyRow::kDeleteMode, 3, u"12", u"r2");
    AppendRowBelow(panel, secondReply);
    CReplyRow* plainReply = MakeReply(u"마", 0, 4, u"12", u"r3");
    AppendRowBelow(panel, plainReply);

    EXPECT_TRUE(CollectCheckedEntries(panel, &ids, &pairs));
    EXPECT_EQ(0, ids.GetSize());
    EXPECT_EQ(0, pairs.GetSize());

    // No entry has the id 99, so this must tick nothing.
    SetRepliesChecked(panel, u"99", 1);
    EXPECT_FALSE(firstReply->IsChecked());
    SetRepliesChecked(panel, u"12", 1);
    EXPECT_FALSE(firstReply->IsChecked());
    EXPECT_TRUE(secondReply->IsChecked());
    EXPECT_FALSE(plainReply->IsChecked()) << "a reply without a check box stays unticked";
    // Ticked directly on the boxes, not by a tap. The first entry's reply stays unticked, which
    // the walk below shows by leaving it out.
    first->m_deleteBox.SetChecked(1, 0);
    second->m_deleteBox.SetChecked(1, 0);

    ids.RemoveAll();
    EXPECT_TRUE(CollectCheckedEntries(panel, &ids, &pairs));
    // Ids come in panel order. The reply r2 is collected although its entry 12 is ticked too,
    // while r1 is missing because only its entry is ticked.
    ASSERT_EQ(2, ids.GetSize());
    EXPECT_TRUE(ids[0] == u"11");
    EXPECT_TRUE(ids[1] == u"12");
    ASSERT_EQ(1, pairs.GetSize());
    EXPECT_TRUE(pairs[0].entryId == u"12");
    EXPECT_TRUE(pairs[0].replyId == u"r2");
}

TEST_F(EntryRowsTest, RowsStackUnderTheCaptionAndTheListEndsWithItsBottomLine)
{
    CEntryListPanel* panel = PutPanel(u"2024-03-15");
    // The caption strip alone is 59 high, which is where the first row goes.
    EXPECT_EQ(59, panel->GetHeight());
    CGuestbookEntryRow* first = MakeEntry(u"첫 번째 글입니다.", ENTRY_MODE_REPLY, 0);
    AppendRowBelow(panel, first);
    EXPECT_EQ(59, first->m_rect.top);
    auto* note = new CNoteRow;
    m_page->m_controls.Append(note);
    note->SetText(u"메모 한 줄");
    note->Create(51, 0, 15, 450, 0);
    EXPECT_EQ(40 + 72 - 15, note->GetHeight());
    AppendRowBelow(panel, note);
    // AppendRowBelow moves a row to the panel's old bottom and grows the panel by the row's
    // height. With a one-line entry of 178 the note lands at 59 + 178 = 237, and its own 97 takes
    // the panel to 334.
    EXPECT_EQ(59 + first->GetHeight(), note->m_rect.top);
    EXPECT_EQ(59 + first->GetHeight() + note->GetHeight(), panel->GetHeight());
    Redraw();
    EXPECT_EQ(BottomLinePixels(744), Opaque(PanelBottomPixels(panel)));

    // Placed at 500 to stay clear of the first panel, which starts at 80 and ends near 414.
    auto* tintedPanel = PutPanel(CString(), 500);
    AppendRowBelow(tintedPanel, MakeTintedEntry());
    Redraw();
    EXPECT_EQ(BottomLinePixels(745), Opaque(PanelBottomPixels(tintedPanel)));
    // Guards the two checks above: if both images had the same middle column, those checks could
    // not tell a tinted list end from a plain one.
    EXPECT_NE(BottomLinePixels(744), BottomLinePixels(745));

    // Makes room, as the caption-only panel at 100 would otherwise overlap the first one.
    m_page->RemoveChild(panel);
    auto* captionOnly = PutPanel(u"캡션만", 100);
    Redraw();
    EXPECT_NE(BottomLinePixels(744), Opaque(PanelBottomPixels(captionOnly)))
        << "a caption alone has no bottom line";
}

TEST_F(EntryRowsTest, TheCaptionShowsWholeOnItsStrip)
{
    CEntryListPanel* panel = PutPanel(u"2024-03-15");
    Redraw();
    RECT rect{};
    panel->m_captionLabel.GetScreenRect(&rect);
    // Counts the light pixels in a span of the caption strip, given as offsets from the label's
    // left edge and covering its full height. A pixel is light if its red and green are both above
    // 0xC0, which the text is and the strip is not.
    const auto lightPixels = [&](int left, int right) {
        const std::vector<COLORREF> pixels =
            m_driver.ReadScreen(RECT{rect.left + left, rect.top + kStatusBarHeight, rect.left + right,
                                     rect.bottom + kStatusBarHeight});
        int count = 0;
        for (COLORREF pixel : pixels) {
            count += (pixel & 0xFF) > 0xC0 && ((pixel >> 8) & 0xFF) > 0xC0 ? 1 : 0;
        }
        return count;
    };
    // The first character starts inside the strip, not cut at its left end (its rounded corners
    // left out).
    EXPECT_EQ(0, lightPixels(4, CEntryListPanel::kCaptionIndent - 2));
    EXPECT_GT(lightPixels(CEntryListPanel::kCaptionIndent, CEntryListPanel::kCaptionIndent + 12), 0);
}

TEST_F(EntryRowsTest, AListOfEveryKindOfEntryLooksRight)
{
    CEntryListPanel* panel = PutPanel(u"2024-03-15");
    auto* indicator = m_page->Put(new CPageIndicator);
    indicator->SetNewCount(3);
    indicator->SetPageCount(57);
    // Its bottom at 45 + 30 = 75 keeps it just above the panel, which starts at 80.
    indicator->Create(3, 30, 45, 420, 30);

    CGuestbookEntryRow* fresh = MakeEntry(u"홈뜰 구경 왔다 가요~ 사진 너무 예쁘다.", ENTRY_MODE_REPLY, 0);
    AppendRowBelow(panel, fresh);
    // Built by hand because MakeEntry cannot set the sub text, kind, highlights and tint, and they
    // have to be in place before Create. The long body makes the row wrap over several lines above
    // its check box.
    auto* secret = new CGuestbookEntryRow;
    m_page->m_controls.Append(secret);
    secret->SetWriterName(u"박서연");
    secret->SetSubText(u"님 방명록 새글");
    secret->SetKind(4);
    secret->SetHighlighted(1);
    secret->SetDateHighlighted(1);
    secret->SetTinted(1);
    secret->SetDate(u"12:30");
    secret->SetBodyText(
        u"비밀글이야. 다음 주에 깜짝 파티 준비 중이니까 모른 척해줘! 아주 길게 써서 줄이 여러 번 바뀌는지 "
        u"보려고 한 문장을 더 붙였다.");
    secret->SetMode(ENTRY_MODE_DELETE);
    secret->Create(CGuestbookEntryRow::kId, 0, 15, 450, 0);
    AppendRowBelow(panel, secret);
    // Also built by hand: MakeReply creates the row before returning it, too late for SetMarked.
    auto* marked = new CReplyRow;
    m_page->m_controls.Append(marked);
    marked->SetName(u"김민지");
    marked->SetDate(u"2024-03-15 13:00");
    marked->SetText(u"ㅎㅎ 알겠어, 비밀 지킬게.");
    marked->SetMarked(1);
    marked->Create(CReplyRow::kId, 0, 15, 450, 0);
    AppendRowBelow(panel, marked);
    AppendRowBelow(panel, MakeReply(u"고마워~ 너도 잘 지내!", CReplyRow::kDeleteMode, 2));
    Shoot("entry-rows");
}

} // namespace

// The item controls of the home page and the blog: count badges and their widths and codes, post
// rows and the post list, the photo mosaic's layouts, the menu buttons' one- and two-line
// captions, the taps that reach the owner, and a screenshot of them together.
#include "ui/harness/RowsPageTest.h"

#include "ui/BlogMenuButton.h"
#include "ui/BlogPostListPanel.h"
#include "ui/BlogPostTextRow.h"
#include "ui/CountBadge.h"
#include "ui/HomeMenuButton.h"
#include "ui/MainWindow.h"
#include "ui/PhotoMosaicPanel.h"
#include "ui/PictureDownload.h"
#include "ui/RowText.h"
#include "ui/TextMeasure.h"
#include "ui/WebImageCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Puts item controls on a test page, lets the window go idle, then checks them from three sides:
// the geometry and text they report, the pixels read back from the screen, and what a tap
// delivers. A tap lands either in a function set on the control or, when a badge or menu button
// has none, in m_page->m_commands as a command from that control. Several tests therefore end by
// checking that m_commands did not grow. Helpers build the controls in a fixed order: contents
// first, then Create, then attachment to the page or to a list. Pixel checks look for colours
// inside bands of a control, not for exact pictures.
constexpr COLORREF kBlue = 0x3472DB;

class HomeBlogItemsTest : public CRowsPageTest
{
protected:
    // The mosaic's cells download nothing here: they show their placeholders.
    void SetUp() override
    {
        // Cleared ahead of the base set-up, so whatever that creates already finds no factory.
        SetPictureDownloadFactory(nullptr);
        CRowsPageTest::SetUp();
    }

    // Expected badge widths are measured here with the 24 row font instead of being written down
    // as numbers, so they follow the font in use.
    int WidthOf(const CString& text) { return ::GetTextWidth(GetMainWindow(), GetRowFont(24), text); }

    // The row is recorded in m_controls but not added to the page; a caller that wants it on
    // screen hands it to a list's AppendItem. hasCount decides whether the badge block exists,
    // independently of comments: a row with no comments but hasCount 1 is still 44 pixels taller
    // than one with hasCount 0.
    CBlogPostTextRow* MakePostRow(const CString& title, int comments, int hasCount, int index)
    {
        auto* row = new CBlogPostTextRow;
        m_page->m_controls.Append(row);
        row->SetIndex(index);
        row->SetDate(u"2024-03-15 12:00");
        row->SetTitle(title);
        row->SetCommentCount(comments);
        row->SetHasCount(hasCount);
        // Height is passed as 0, yet a row without a badge block is expected to report 150: the
        // height comes from the contents, which is why they are set before this call.
        row->Create(CBlogPostTextRow::kId, 0, 0, 450, 0);
        return row;
    }
    // Every URL in the list is the same address, so only the number of URLs and the layout make a
    // difference to the cells.
    CPhotoMosaicPanel* PutMosaic(int layout, int urls, int y = 100)
    {
        auto* panel = new CPhotoMosaicPanel;
        m_page->m_controls.Append(panel);
        CSimpleArray<CString> list;
        for (int i = 0; i < urls; ++i) {
            list.Add(u"http://pictures.orivo.test:8080/m_300x200.jpg");
        }
        // Layout and URLs go in before Create, so both are known by the time the panel is created.
        panel->SetLayout(layout);
        panel->SetImageUrls(list);
        panel->Create(34, 16, y, 480, 140);
        m_page->AddChild(panel);
        return panel;
    }
    // How many pixels of the button's rows top to bottom (relative) are close to the colour.
    int CountNear(CControl* control, int top, int bottom, COLORREF color)
    {
        // The control's rectangle and the picture from ReadScreen differ by the status bar's
        // height, so it is added to both vertical edges. Top and bottom count from the control's
        // own top edge.
        RECT rect{};
        control->GetScreenRect(&rect);
        const std::vector<COLORREF> pixels = m_driver.ReadScreen(RECT{
            rect.left, rect.top + top + kStatusBarHeight, rect.right, rect.top + bottom + kStatusBarHeight});
        int count = 0;
        for (COLORREF pixel : pixels) {
            // Closeness is the sum of the differences of the three low bytes; the top byte is
            // ignored. Being off by 16 in one byte counts as near, while being off by 20 in all
            // three gives 60 and does not. The slack lets partly blended edges of glyphs count.
            int distance = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const int a = static_cast<int>((pixel >> shift) & 0xFF);
                const int b = static_cast<int>((color >> shift) & 0xFF);
                distance += a > b ? a - b : b - a;
            }
            count += distance < 60 ? 1 : 0;
        }
        return count;
    }
    // Marks the page for painting and runs the message loop until nothing is pending, so that
    // later screen reads and taps meet the finished layout.
    void Redraw()
    {
        m_page->Invalidate();
        m_driver.PumpUntilIdle();
    }
};

TEST_F(HomeBlogItemsTest, ABadgeIsAtLeastAsWideAsNinetyNineAndShowsPlusForNothing)
{
    const int ninetyNine = WidthOf(u"99");
    // A measured width of zero would make the comparisons below pass without proving anything, so
    // the test stops here.
    ASSERT_GT(ninetyNine, 0);
    const struct
    {
        int count;
        const char16_t* text;
    } cases[] = {{0, u"+"}, {7, u"7"}, {99, u"99"}, {1234, u"1234"}};
    for (const auto& item : cases) {
        auto* badge = m_page->Put(new CCountBadge);
        badge->SetCount(item.count);
        badge->Place(5, 450, 100, 29);
        EXPECT_TRUE(badge->GetText() == item.text) << item.count;
        const int textWidth = std::max(ninetyNine, WidthOf(item.text));
        EXPECT_EQ(textWidth, badge->GetTextWidth()) << item.count;
        // The badge grows leftwards from the x it is given. With a text 24 wide, left is 450 - 24
        // - 49 = 377 and the width is 68, so the right edge stays at 445 whatever the count.
        EXPECT_EQ(450 - textWidth - 15 - 34, badge->m_rect.left) << item.count;
        EXPECT_EQ(textWidth + 44, badge->GetWidth()) << item.count;
    }
    // Confirms that 1234 really exceeds the minimum; otherwise the loop would never have tested a
    // badge wider than that of 99.
    EXPECT_GT(WidthOf(u"1234"), ninetyNine);
}

TEST_F(HomeBlogItemsTest, PostRowsAreAsHighAsTheirBlocksAndReportTitleAndBadgeTaps)
{
    auto* list = new CBlogPostListPanel;
    m_page->m_controls.Append(list);
    list->SetCaption(u"여행");
    list->Create(60, 15, 80, 450, 0);
    m_page->AddChild(list);
    CBlogPostTextRow* plain = MakePostRow(u"강릉 바다", 0, 0, 0);
    // 150 without a badge block; the next row adds 44 for it and comes to 194, although its
    // comment count is 0.
    EXPECT_EQ(41 + 93 + 5 + 11, plain->GetHeight());
    CBlogPostTextRow* counted = MakePostRow(u"제주도 여행 사진", 0, 1, 1);
    EXPECT_EQ(41 + 93 + 44 + 5 + 11, counted->GetHeight());
    CBlogPostTextRow* commented = MakePostRow(u"댓글 많은 글", 12, 1, 2);
    std::vector<std::pair<CBlogPostTextRow*, EPostRowPart>> tapped;
    for (CBlogPostTextRow* row : {plain, counted, commented}) {
        // The row pointer is captured by value because the loop variable changes, while tapped is
        // shared by reference, so each entry names the row that reported it.
        row->m_tapped.Set([&tapped, row](EPostRowPart part) { tapped.emplace_back(row, part); });
    }
    list->AppendItem(plain);
    list->AppendItem(counted);
    list->AppendItem(commented);
    EXPECT_EQ(3, list->GetItemCount());
    Redraw();

    // Buttons sit two levels down: the row holds blocks, and a block holds the child with the id.
    // Children that are not containers are skipped by the cast. The record is emptied just before
    // the tap, and false comes back when no block has that id.
    const auto tapChild = [&](CBlogPostTextRow* row, int id) {
        for (POSITION at = row->GetChildren().GetHeadPosition(); at != nullptr;) {
            auto* block = dynamic_cast<CContainer*>(row->GetChildren().GetNext(at));
            if (CControl* child = block != nullptr ? block->FindChild(id) : nullptr) {
                tapped.clear();
                TapOn(child);
                return true;
            }
        }
        return false;
    };
    const struct
    {
        CBlogPostTextRow* row;
        int child;
        EPostRowPart part;
    } cases[] = {{plain, 4, EPostRowPart::Title},
                 {counted, 4, EPostRowPart::Title},
                 {counted, 5, EPostRowPart::CommentBadge},
                 {commented, 5, EPostRowPart::CommentBadge}};
    for (const auto& item : cases) {
        ASSERT_TRUE(tapChild(item.row, item.child)) << item.child;
        // Comparing the whole vector also catches a tap reported twice or by a neighbouring row.
        EXPECT_EQ(tapped, (std::vector<std::pair<CBlogPostTextRow*, EPostRowPart>>{{item.row, item.part}}))
            << item.row->GetIndex() << " " << item.child;
    }
    EXPECT_TRUE(m_page->m_commands.empty()) << "the list above the rows hears nothing";
}

// With a tap function set, a post row hands it the part tapped, and the list above it hears nothing.
TEST_F(HomeBlogItemsTest, PostRowsHandTheirTapFunctionThePartTapped)
{
    auto* list = new CBlogPostListPanel;
    m_page->m_controls.Append(list);
    list->Create(60, 15, 80, 450, 0);
    m_page->AddChild(list);
    CBlogPostTextRow* row = MakePostRow(u"댓글 많은 글", 12, 1, 0);
    std::vector<EPostRowPart> parts;
    row->m_tapped.Set([&parts](EPostRowPart part) { parts.push_back(part); });
    list->AppendItem(row);
    Redraw();

    for (const int id : {CBlogPostTextRow::kTitleButtonId, CBlogPostTextRow::kBadgeId}) {
        CControl* child = nullptr;
        for (POSITION at = row->GetChildren().GetHeadPosition(); at != nullptr && child == nullptr;) {
            auto* block = dynamic_cast<CContainer*>(row->GetChildren().GetNext(at));
            child = block != nullptr ? block->FindChild(id) : nullptr;
        }
        // Stops before TapOn would be given a null control. The taps are not cleared between
        // rounds, so the final comparison checks their order too.
        ASSERT_NE(child, nullptr) << id;
        TapOn(child);
    }
    EXPECT_EQ(parts, (std::vector<EPostRowPart>{EPostRowPart::Title, EPostRowPart::CommentBadge}));
    EXPECT_TRUE(m_page->m_commands.empty());
}

TEST_F(HomeBlogItemsTest, BadgeTapsTellWhetherTheBadgeShowedPlus)
{
    auto* plus = m_page->Put(new CCountBadge);
    plus->SetCount(0);
    plus->Place(5, 450, 100, 29);
    auto* count = m_page->Put(new CCountBadge);
    count->SetCount(3);
    count->Place(6, 450, 200, 29);
    Redraw();
    // Without a callback a badge tells its parent as any button does (a row reads it so).
    TapOn(plus);
    TapOn(count);
    // Guards the two index accesses below. Both commands are expected to carry code 0, so a
    // command alone does not tell a plus from a count.
    ASSERT_EQ(2u, m_page->m_commands.size());
    EXPECT_EQ((CCommand{plus, 0, 0, 0}), m_page->m_commands[0]);
    EXPECT_EQ((CCommand{count, 0, 0, 0}), m_page->m_commands[1]);

    // With a click callback set, the badge calls it and the parent hears nothing; the owner asks
    // the badge what it showed.
    std::vector<bool> showedPlus;
    for (CCountBadge* badge : {plus, count}) {
        badge->m_clicked.Set([badge, &showedPlus] { showedPlus.push_back(badge->ShowsPlus()); });
        TapOn(badge);
    }
    EXPECT_EQ(showedPlus, (std::vector<bool>{true, false}));
    // Still the two commands from the first half: the list was not cleared, so a third would mean
    // a callback tap had also reached the parent.
    EXPECT_EQ(2u, m_page->m_commands.size());
}

// What a badge shows right of its bubble (where a count stands): the white marks inside its orange
// body, with their bounds.
struct SBadgeMarks
{
    std::vector<bool> white; // row by row, the badge's width
    int width = 0;
    int left = 0;
    int top = 0;
    int right = -1; // inclusive; -1 when there is no mark
    int bottom = -1;

    // No bounds check: x must lie in 0 to width - 1 and y inside the picture. With width 100, the
    // point 3, 2 is element 203; an x of 100 would silently read the next row.
    bool At(int x, int y) const { return white[static_cast<std::size_t>(y * width + x)]; }
};

// Works row by row: finds the first and last orange pixel, then collects white ones between them,
// starting no further left than fromX. White page background outside the body is thus ignored.
// With orange from 2 to 60 and fromX 30, columns 30 to 60 are searched. The width must be above
// zero and the pixels whole rows of it.
SBadgeMarks FindBadgeMarks(const std::vector<COLORREF>& pixels, int width, int fromX)
{
    const auto red = [](COLORREF c) { return static_cast<int>(c & 0xFF); };
    const auto green = [](COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); };
    const auto blue = [](COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); };
    // White has equal red and blue, so the required gap of 0x50 keeps it from passing as orange.
    const auto isOrange = [&](COLORREF c) { return red(c) >= 0xC0 && red(c) - blue(c) >= 0x50; };
    const auto isWhite = [&](COLORREF c) { return red(c) >= 0xF0 && green(c) >= 0xF0 && blue(c) >= 0xF0; };
    SBadgeMarks marks;
    marks.width = width;
    marks.white.assign(pixels.size(), false);
    // Left and top start past the far edges so that the first mark replaces them. If none is
    // found, left stays greater than right, which callers can test.
    marks.left = width;
    marks.top = static_cast<int>(pixels.size()) / width;
    for (int y = 0; y * width < static_cast<int>(pixels.size()); ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < width; ++x) {
            if (isOrange(pixels[static_cast<std::size_t>(y * width + x)])) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        // A row without orange leaves first at -1, and the loop does not run at all.
        for (int x = std::max(first, fromX); first >= 0 && x <= last; ++x) {
            if (isWhite(pixels[static_cast<std::size_t>(y * width + x)])) {
                marks.white[static_cast<std::size_t>(y * width + x)] = true;
                marks.left = std::min(marks.left, x);
                marks.right = std::max(marks.right, x);
                marks.top = std::min(marks.top, y);
                marks.bottom = std::max(marks.bottom, y);
            }
        }
    }
    return marks;
}

// A badge for no comment shows a "+" where a count would stand: one white bar across and one down
// crossing in the middle of the mark, its corners orange; a badge for 3 shows no cross there.
TEST_F(HomeBlogItemsTest, ABadgeForNothingShowsAPlusWhereTheCountWouldStand)
{
    const struct
    {
        int count;
        bool plus;
    } cases[] = {{0, true}, {3, false}};
    int y = 100;
    for (const auto& item : cases) {
        SCOPED_TRACE(item.count);
        auto* badge = m_page->Put(new CCountBadge);
        badge->SetCount(item.count);
        badge->Place(5, 450, y, 29);
        // Steps down so that the second badge does not cover the first in the screenshot.
        y += 100;
        Redraw();
        const SBadgeMarks marks = FindBadgeMarks(ScreenOf(badge), badge->GetWidth(), CCountBadge::kCapWidth);
        // Without a mark the bounds are inverted, and the middle and corner lookups below would
        // use meaningless positions.
        ASSERT_GE(marks.right, marks.left) << "no white mark right of the bubble";
        const int across = marks.right - marks.left + 1;
        const int down = marks.bottom - marks.top + 1;
        const int middleRow = (marks.top + marks.bottom) / 2;
        const int middleColumn = (marks.left + marks.right) / 2;
        bool rowWhole = true;
        for (int x = marks.left; x <= marks.right; ++x) {
            // Either of two neighbouring rows will do, since a mark of even height has no single
            // middle. For rows 8 to 17 the middle comes out as 12, and 13 is accepted as well. The
            // columns are treated the same way.
            rowWhole = rowWhole && (marks.At(x, middleRow) || marks.At(x, middleRow + 1));
        }
        bool columnWhole = true;
        for (int row = marks.top; row <= marks.bottom; ++row) {
            columnWhole = columnWhole && (marks.At(middleColumn, row) || marks.At(middleColumn + 1, row));
        }
        const bool cornersClear = !marks.At(marks.left, marks.top) && !marks.At(marks.right, marks.top) &&
                                  !marks.At(marks.left, marks.bottom) && !marks.At(marks.right, marks.bottom);
        // Both bars whole would also fit a solid block, hence the clear corners. The size limits
        // ask for a mark at least 7 wide and nearly square: 9 by 11 passes, 9 by 12 does not.
        const bool cross =
            across >= 7 && std::abs(across - down) <= 2 && rowWhole && columnWhole && cornersClear;
        EXPECT_EQ(item.plus, cross) << across << " x " << down << " at " << marks.left << ", " << marks.top;
    }
    Shoot("count-badges-plus-and-count");
}

TEST_F(HomeBlogItemsTest, MosaicLayoutsPlaceTheirCellsAndNeverPassTheUrlsGiven)
{
    for (int layout = 1; layout <= 7; ++layout) {
        CPhotoMosaicPanel* panel = PutMosaic(layout, 3);
        const RECT* places = nullptr;
        const int count = CPhotoMosaicPanel::GetLayoutCells(layout, &places);
        // Three URLs are given, so equality here also means that no layout from 1 to 7 needs more
        // than three cells.
        ASSERT_EQ(count, panel->GetCellCount()) << layout;
        for (int k = 0; k < count; ++k) {
            const CWebImageCell* cell = panel->GetCell(k);
            // Cell ids start at 1 while GetCell counts from 0.
            EXPECT_EQ(k + 1, cell->m_id);
            EXPECT_EQ(places[k].left, cell->m_rect.left) << layout;
            EXPECT_EQ(places[k].top, cell->m_rect.top) << layout;
            // In this table right and bottom hold a cell's width and height, not its far edges.
            EXPECT_EQ(places[k].right, cell->GetWidth()) << layout;
            EXPECT_EQ(places[k].bottom, cell->GetHeight()) << layout;
        }
        // Taken off the page before the next layout is put at the same place.
        m_page->RemoveChild(panel);
    }
    EXPECT_EQ(1, PutMosaic(5, 3)->GetCellCount()) << "layout 5 shows the first picture only";
    EXPECT_EQ(0, PutMosaic(0, 3)->GetCellCount());
    EXPECT_EQ(0, PutMosaic(8, 3)->GetCellCount());
    // The cell count is the smaller of what the layout holds and the URLs given; the layout
    // numbers 0 and 8, just outside the range, give no cells.
    EXPECT_EQ(0, PutMosaic(2, 0)->GetCellCount());
    EXPECT_EQ(1, PutMosaic(2, 1)->GetCellCount()) << "one URL for a three-picture layout";
}

TEST_F(HomeBlogItemsTest, AMosaicCellTapHandsTheCellNumberToItsFunction)
{
    CPhotoMosaicPanel* panel = PutMosaic(7, 3);
    std::vector<int> chosen;
    panel->m_cellChosen.Set([&chosen](int cell) { chosen.push_back(cell); });
    Redraw();
    TapOn(panel->GetCell(1));
    TapOn(panel->GetCell(2));
    // Indexes 1 and 2 arrive as 2 and 3: the function receives the cell's number counted from 1.
    EXPECT_EQ(chosen, (std::vector<int>{2, 3}));
    EXPECT_TRUE(m_page->m_commands.empty());

    // Without one, a tap does nothing.
    panel->m_cellChosen.Clear();
    TapOn(panel->GetCell(0));
    EXPECT_EQ(chosen, (std::vector<int>{2, 3}));
    EXPECT_TRUE(m_page->m_commands.empty());
}

TEST_F(HomeBlogItemsTest, MenuButtonCaptionsTakeOneLineWhenTheyFitElseTwo)
{
    auto* shortButton = m_page->Put(new CHomeMenuButton);
    shortButton->Setup(16, 14, 100, u"방명록", u"3", u"24", 0);
    auto* longButton = m_page->Put(new CHomeMenuButton);
    longButton->Setup(17, 244, 100, u"아주 긴 이름의 사진첩 메뉴", u"12", u"1234", 0);
    auto* blogButton = m_page->Put(new CBlogMenuButton);
    blogButton->Setup(18, 14, 200, u"블로그 방명록", 0);
    Redraw();
    EXPECT_TRUE(shortButton->GetCaption() == u"방명록 (3/24)");
    // One line, centred in the button: the blue count sits in its middle band.
    EXPECT_GT(CountNear(shortButton, 20, 50, kBlue), 0);
    // Two lines: the name from 15 pixels down, the counts from 39.
    EXPECT_EQ(0, CountNear(longButton, 0, 39, kBlue));
    // Together with the zero above, this shows that the counts moved to the second line; on a
    // shared line their colour would have appeared in the upper band.
    EXPECT_GT(CountNear(longButton, 39, 69, kBlue), 0);
    EXPECT_GT(CountNear(longButton, 15, 39, 0x575655), 0);
    TapOn(blogButton);
    ASSERT_EQ(1u, m_page->m_commands.size());
    EXPECT_EQ(blogButton, m_page->m_commands[0].sender);
    EXPECT_EQ(0, m_page->m_commands[0].code);
}

// Has no expectations of its own; it gathers the controls in one arrangement for the screenshot.
// The mosaic starts at 170 and is 140 high, so it ends at 310, above the list at 330.
TEST_F(HomeBlogItemsTest, TheItemsTogetherLookRight)
{
    auto* home = m_page->Put(new CHomeMenuButton);
    home->Setup(16, 14, 10, u"방명록", u"3", u"24", 0);
    auto* album = m_page->Put(new CHomeMenuButton);
    album->Setup(17, 244, 10, u"아주 긴 이름의 사진첩 메뉴", u"12", u"1234", 0);
    auto* blog = m_page->Put(new CBlogMenuButton);
    blog->Setup(18, 14, 90, u"블로그 방명록", 0);
    auto* wide = m_page->Put(new CBlogMenuButton);
    wide->Setup(19, 244, 90, u"한 줄에 다 들어가지 않는 긴 메뉴", 1);
    PutMosaic(7, 3, 170);
    auto* list = new CBlogPostListPanel;
    m_page->m_controls.Append(list);
    list->SetCaption(u"여행 폴더");
    list->Create(60, 15, 330, 450, 0);
    m_page->AddChild(list);
    // The three rows differ on purpose: a title too long for its row with 12 comments, a badge for
    // no comments, and an empty title without a badge.
    list->AppendItem(MakePostRow(
        u"제주도 둘째 날. 성산일출봉에 올라 해 뜨는 걸 봤다. 제목이 길면 줄임표로 끝난다", 12, 1, 0));
    list->AppendItem(MakePostRow(u"댓글 없는 글", 0, 1, 1));
    list->AppendItem(MakePostRow(CString(), 0, 0, 2));
    Shoot("home-blog-items");
}

} // namespace

// The compose view screen: its page, what each child screen's result does to it (the background
// and album pickers, the sticker picker, the write mode's page), the edit tabs and the undo and
// redo buttons, and the confirmed page written as a new JPEG temporary picture whose path goes
// back, past the touch content screen when that one opened the view.
#include "ComposeFixture.h"

#include "screens/common/ResultArg.h"
#include "screens/common/ScreenFactory.h"
#include "screens/writing/compose/ComposeWriteScreen.h"
#include "screens/writing/compose/ComposedPictureResult.h"
#include "screens/writing/compose/TouchContentScreen.h"
#include "screens/writing/pickers/BackgroundPicker.h"
#include "screens/writing/pickers/PhoneAlbumPicker.h"
#include "screens/writing/pickers/StickerPicker.h"

#include "shell/TempImageFile.h"
#include "ui/ComposerImages.h"
#include "ui/MessageBox.h"
#include "ui/ScrollView.h"
#include "ui/StickerGrid.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"
#include "ui/compose/ComposeRecord.h"
#include "ui/harness/PhotoFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the compose view by simulated taps and reads back its page, history and screen pixels.
// The view stays below while a picker, the album or the write mode is open, so a test keeps its
// view pointer and checks that the view is on top again before it reads the outcome. The helpers
// act on whatever page is on top, so they must be called while the right picker is showing.
// Confirming or cancelling returns to the receiver page, whose count of returns and last result
// show what was handed back.
constexpr POINT kCheckTab{240, 707};

class ComposeView : public CComposeTest
{
protected:
    // Chooses the grid button of the picker on top (a sticker or a background, 0-based).
    void ChooseInGrid(int index)
    {
        // The cast goes to the base that the sticker and background pickers share, so one helper
        // serves both. A failed assertion here leaves only the helper and the test runs on, which
        // is why callers check the top page afterwards.
        auto* picker = dynamic_cast<CGridPickerScreen*>(TopPage());
        ASSERT_NE(picker, nullptr);
        Tap(picker->GetGrid()->GetButton(index));
    }
    // The background picker's photo button, below the view: scrolled to the end first.
    void ChoosePhotoBackground()
    {
        auto* picker = dynamic_cast<CBackgroundPicker*>(TopPage());
        ASSERT_NE(picker, nullptr);
        CScrollView* view = picker->GetScrollView();
        // The offset is set directly, so the view has to be invalidated and the messages pumped
        // before the tap. Without the scroll the button would lie outside the visible part and the
        // tap would miss it.
        view->m_offset = view->GetLastPosition();
        view->Invalidate();
        Pump();
        Tap(picker->GetGrid()->GetPhotoButton());
    }
    // Reads the whole 400 by 529 page as pixels, so that two backgrounds can be compared by what
    // is drawn and not just by their index. ReadScreen counts from the top of the screen, so the
    // status bar height is added here, while the GetPixel calls below pass page coordinates
    // without it.
    std::vector<COLORREF> ReadPage()
    {
        const RECT page{kPageLeft, kPageTop + kStatusBarHeight, kPageLeft + 400,
                        kPageTop + kStatusBarHeight + 529};
        return m_driver.ReadScreen(page);
    }
};

TEST_F(ComposeView, BuildsThePageWithItsButtonsAndTabs)
{
    CComposeViewScreen* view = OpenView();
    const std::vector<SControlRow> rows = DumpChildren(view);
    struct SExpected
    {
        const char* className;
        int id;
        RECT rect;
        // Zero means that the control's image is not compared.
        int imageId;
    };
    const SExpected expected[] = {
        {"CTitleBar", 1, {0, 0, 480, 72}, 0},           {"CScrollView", 9, {40, 135, 440, 667}, 0},
        {"CImageButton", 3, {129, 78, 236, 130}, 1082}, {"CImageButton", 4, {244, 78, 351, 130}, 1073},
        {"CImageButton", 5, {7, 606, 127, 666}, 1068},  {"CImageButton", 7, {127, 606, 247, 666}, 1077},
        {"CTabBar", 2, {0, 667, 480, 748}, 0},
    };
    // The count must match before the loop, because each row is used as an index into the expected
    // table. Rows are compared by position, so the order of the children is checked too.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].className, expected[i].className);
        EXPECT_EQ(rows[i].id, expected[i].id);
        EXPECT_EQ(rows[i].rect.left, expected[i].rect.left);
        EXPECT_EQ(rows[i].rect.top, expected[i].rect.top);
        EXPECT_EQ(rows[i].rect.right, expected[i].rect.right);
        EXPECT_EQ(rows[i].rect.bottom, expected[i].rect.bottom);
        if (expected[i].imageId != 0) {
            EXPECT_EQ(rows[i].imageId, expected[i].imageId);
        }
    }
    EXPECT_EQ(GetControlText(FindById(CTitleBar::kTitleId, view->GetTitleBar())), u"보기모드");

    auto* panel = dynamic_cast<CVerticalPanel*>(view->GetScrollView()->m_content);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_id, 10);
    EXPECT_EQ(panel->GetWidth(), 400);
    EXPECT_EQ(panel->GetHeight(), 530); // grown to hold the area one pixel below its top
    const std::vector<SControlRow> inPanel = DumpChildren(panel);
    ASSERT_EQ(inPanel.size(), 1u);
    EXPECT_EQ(inPanel[0].className, "CComposeTextArea");
    EXPECT_EQ(inPanel[0].id, 11);
    EXPECT_EQ(inPanel[0].rect.left, 0);
    EXPECT_EQ(inPanel[0].rect.top, 1);
    // The area starts at 1 and is 529 high, so it ends at 530, the height of the panel above.
    EXPECT_EQ(inPanel[0].rect.right - inPanel[0].rect.left, 400);
    EXPECT_EQ(inPanel[0].rect.bottom - inPanel[0].rect.top, 529);

    CComposeTextArea& area = view->GetTextArea();
    // The view shows delete marks as well as the cursor, while the write mode's page shows the
    // cursor alone.
    EXPECT_EQ(area.GetDisplayFlags(), COMPOSE_SHOW_CURSOR | COMPOSE_SHOW_DELETE_MARKS);
    EXPECT_EQ(area.GetBackgroundMode(), COMPOSE_BACKGROUND_PAGE);
    // With these values the tenth line starts at 46 + 9 * 44 = 442 and its glyphs end at 442 + 39
    // = 481, inside the 529 pixel page.
    EXPECT_EQ(area.m_topMargin, 46);
    EXPECT_EQ(area.m_leftMargin, 20);
    EXPECT_EQ(area.m_lineHeight, 44);
    EXPECT_EQ(area.m_lineLimit, 10);
    EXPECT_EQ(area.m_spaceBase, 66);
    EXPECT_EQ(area.m_glyphHeight, 39);
    EXPECT_EQ(area.GetGlyphCount(), 0);
    EXPECT_EQ(area.GetStickerCount(), 0);

    const std::vector<SControlRow> tabs = DumpChildren(view->GetTabBar());
    const int tabImages[] = {56, 97, 146, 66, 135};
    ASSERT_EQ(tabs.size(), std::size(tabImages));
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(tabs[i].imageId, tabImages[i]) << i;
    }
    EXPECT_EQ(view->GetUndoButton()->GetState(), WIDGET_DISABLED);
    EXPECT_EQ(view->GetRedoButton()->GetState(), WIDGET_DISABLED);
    Screenshot("compose-view-empty");
}

TEST_F(ComposeView, EditTabsActAtTheCursorAndUndoButtonsFollowTheHistory)
{
    CComposeViewScreen* view = OpenView();
    CComposeTextArea& area = view->GetTextArea();

    TapTab(view, CComposeViewScreen::TAB_RIGHT); // past the end: a space
    ASSERT_EQ(area.GetGlyphCount(), 1);
    // A space is a quarter of the space base in whole pixels: 66 / 4 gives 16.
    EXPECT_EQ(area.GetGlyph(0).GetWidth(), 66 / 4);
    EXPECT_EQ(area.GetCursor(), 1);
    EXPECT_EQ(view->GetUndoButton()->GetState(), WIDGET_NORMAL);
    EXPECT_EQ(view->GetRedoButton()->GetState(), WIDGET_DISABLED);

    TapTab(view, CComposeViewScreen::TAB_LINE_BREAK);
    ASSERT_EQ(area.GetGlyphCount(), 2);
    // Glyph positions leave out the margins: 44 is one line height, so the break itself already
    // sits at the start of the second line.
    EXPECT_EQ(area.GetGlyph(1).data.position.top, 44);
    EXPECT_EQ(area.GetCursor(), 2);

    TapTab(view, CComposeViewScreen::TAB_LEFT);
    EXPECT_EQ(area.GetCursor(), 1);
    // Delete takes the glyph before the cursor. With the cursor at 1 that is glyph 0, so the break
    // moves down to index 0 but keeps its place on the second line.
    TapTab(view, CComposeViewScreen::TAB_DELETE); // the space goes
    ASSERT_EQ(area.GetGlyphCount(), 1);
    EXPECT_EQ(area.GetCursor(), 0);
    EXPECT_EQ(area.GetGlyph(0).data.position.top, 44);

    // Three edits were recorded: the space, the break and the deletion. Moving the cursor left is
    // no step of its own, so the glyph count goes 2, 1, 0 over three undos and the undo button is
    // then disabled.
    TapButton(view, CComposeViewScreen::kUndoId);
    EXPECT_EQ(area.GetGlyphCount(), 2);
    EXPECT_EQ(view->GetRedoButton()->GetState(), WIDGET_NORMAL);
    TapButton(view, CComposeViewScreen::kUndoId);
    TapButton(view, CComposeViewScreen::kUndoId);
    EXPECT_EQ(area.GetGlyphCount(), 0);
    EXPECT_EQ(view->GetUndoButton()->GetState(), WIDGET_DISABLED);
    EXPECT_EQ(view->GetRedoButton()->GetState(), WIDGET_NORMAL);
    // One redo brings back the first space alone, so steps remain on both sides of the history.
    TapButton(view, CComposeViewScreen::kRedoId);
    EXPECT_EQ(area.GetGlyphCount(), 1);
    EXPECT_EQ(view->GetUndoButton()->GetState(), WIDGET_NORMAL);
    Screenshot("compose-view-after-edits");
}

TEST_F(ComposeView, StickerPickerAddsTheStickerAtFiftyFiftyAndUndoTakesItBack)
{
    CComposeViewScreen* view = OpenView();
    TapTab(view, CComposeViewScreen::TAB_RIGHT); // a space: the page is kept across the picker

    TapButton(view, CComposeViewScreen::kStickerId);
    ASSERT_NE(dynamic_cast<CStickerPicker*>(TopPage()), nullptr);
    ChooseInGrid(5); // sticker 6
    ASSERT_EQ(TopPage(), view);
    CComposeTextArea& area = view->GetTextArea();
    EXPECT_EQ(area.GetGlyphCount(), 1);
    ASSERT_EQ(area.GetStickerCount(), 1);
    // This reference points into the area's own items, so it must not be used after the undo below
    // removes the sticker.
    const CComposePageItem& sticker = area.GetSticker(0);
    EXPECT_EQ(sticker.data.position.left, 50);
    EXPECT_EQ(sticker.data.position.top, 50);
    // The grid index counts from 0 but the sticker number from 1, so button 5 must give the page
    // image of sticker 6.
    EXPECT_EQ(sticker.data.stickerImageId, GetStickerPageId(6));
    // Glyphs and stickers share one history: the space is the first step and the sticker the
    // second. The undo below therefore removes the sticker and leaves the space.
    EXPECT_EQ(area.GetUndoCount(), 2);
    Screenshot("compose-view-sticker");

    TapButton(view, CComposeViewScreen::kUndoId);
    EXPECT_EQ(area.GetStickerCount(), 0);
    EXPECT_EQ(area.GetGlyphCount(), 1);
    EXPECT_EQ(view->GetRedoButton()->GetState(), WIDGET_NORMAL);
    TapButton(view, CComposeViewScreen::kRedoId);
    EXPECT_EQ(area.GetStickerCount(), 1);

    // Back out of the picker: the page as it was, no sticker more.
    TapButton(view, CComposeViewScreen::kStickerId);
    TapTitleLeft();
    ASSERT_EQ(TopPage(), view);
    EXPECT_EQ(area.GetStickerCount(), 1);
    EXPECT_EQ(area.GetGlyphCount(), 1);
    // The undo and redo above brought the count back to 2, and a visit to the picker that ends in
    // backing out must add no step.
    EXPECT_EQ(area.GetUndoCount(), 2);
}

TEST_F(ComposeView, BackgroundPickerChangesThePageBackground)
{
    CComposeViewScreen* view = OpenView();
    const std::vector<COLORREF> first = ReadPage();
    TapButton(view, CComposeViewScreen::kBackgroundId);
    ASSERT_NE(dynamic_cast<CBackgroundPicker*>(TopPage()), nullptr);
    ChooseInGrid(3); // background 4
    ASSERT_EQ(TopPage(), view);
    EXPECT_EQ(view->GetBackgroundIndex(), 3);
    EXPECT_FALSE(view->HasPhotoBackground());
    EXPECT_EQ(view->GetTextArea().GetBackgroundMode(), COMPOSE_BACKGROUND_PAGE);
    // The index alone would not show that the page was repainted, so the pixels are compared as
    // well.
    EXPECT_NE(ReadPage(), first);
    Screenshot("compose-view-background-4");

    // Backing out of the picker keeps it.
    TapButton(view, CComposeViewScreen::kBackgroundId);
    TapTitleLeft();
    EXPECT_EQ(view->GetBackgroundIndex(), 3);
}

TEST_F(ComposeView, PhotoButtonOpensTheAlbumAtOnceAndThePickedPhotoBecomesTheBackground)
{
    // The picture is put in the camera folder before the album opens, so that the album has a
    // photo to list.
    photofolder::WritePicture(m_root, std::string(photofolder::kCameraFolder) + "/P001.JPG", 300, 200,
                              testpictures::kRed);
    CComposeViewScreen* view = OpenView();
    TapButton(view, CComposeViewScreen::kBackgroundId);
    // A background other than the first is chosen so that keeping it can be told apart from
    // falling back to the start.
    ChooseInGrid(1); // background 2 first
    ASSERT_EQ(view->GetBackgroundIndex(), 1);
    const std::vector<COLORREF> second = ReadPage();

    TapButton(view, CComposeViewScreen::kBackgroundId);
    ChoosePhotoBackground();
    auto* album = dynamic_cast<CPhoneAlbumPicker*>(TopPage());
    ASSERT_NE(album, nullptr);
    // The view is still waiting although the background picker has closed, because the album's
    // outcome is yet to come.
    EXPECT_TRUE(view->IsAwaitingChild());
    EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, album->GetGrid()));
    TapTitleLeft(); // backed out: the background stays
    ASSERT_EQ(TopPage(), view);
    EXPECT_EQ(view->GetBackgroundIndex(), 1);
    EXPECT_FALSE(view->HasPhotoBackground());
    EXPECT_EQ(ReadPage(), second);

    TapButton(view, CComposeViewScreen::kBackgroundId);
    ChoosePhotoBackground();
    album = dynamic_cast<CPhoneAlbumPicker*>(TopPage());
    ASSERT_NE(album, nullptr);
    // The cell is tapped after its thumbnail has arrived. The tab comes first, then the cell, and
    // the right title button confirms the choice.
    EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, album->GetGrid()));
    TapAt(kCheckTab.x, kCheckTab.y);
    Tap(album->GetGrid().GetCell(0));
    TapTitleRight();
    ASSERT_EQ(TopPage(), view);
    EXPECT_TRUE(view->HasPhotoBackground());
    EXPECT_EQ(view->GetTextArea().GetBackgroundMode(), COMPOSE_BACKGROUND_CENTRED);
    // The photo centred on the page, the grey page around it.
    EXPECT_TRUE(testpictures::IsNear(RGB(0xFF, 0, 0), GetPixel(kPageLeft + 200, kPageTop + 264), 24));
    EXPECT_TRUE(testpictures::IsNear(kComposeExportFill, GetPixel(kPageLeft + 200, kPageTop + 30), 4));
    Screenshot("compose-view-photo-background");

    // A page background chosen later replaces the photo.
    TapButton(view, CComposeViewScreen::kBackgroundId);
    ChooseInGrid(1);
    EXPECT_FALSE(view->HasPhotoBackground());
    // The same background as before the photo must give the same pixels, so nothing of the photo
    // may remain.
    EXPECT_EQ(ReadPage(), second);
}

TEST_F(ComposeView, WriteModePageReplacesTheContentAndClearsTheHistory)
{
    CComposeViewScreen* view = OpenView();
    TapTab(view, CComposeViewScreen::TAB_RIGHT);
    TapTab(view, CComposeViewScreen::TAB_RIGHT);
    ASSERT_EQ(view->GetTextArea().GetUndoCount(), 2);

    TapTab(view, CComposeViewScreen::TAB_WRITE);
    EXPECT_TRUE(view->IsAwaitingChild());
    ASSERT_NE(TopPage(), view);

    // The write mode's page: a line break and a space, the cursor after both.
    CComposeRecord page;
    CComposeItem lineBreak;
    // A line break is a glyph of zero width. Its top is one line height, 44, and its bottom 44 +
    // 39 = 83; the space after it is 16 wide on the same line.
    lineBreak.position = RECT{0, 44, 0, 83};
    CComposeItem space;
    space.position = RECT{0, 44, 16, 83};
    page.m_glyphs.Add(lineBreak);
    page.m_glyphs.Add(space);
    page.m_cursor = 2;
    CResultArg<SWrittenPage> written;
    // WriteRecord gets a bare pointer and no size, so the buffer must be sized first, and after
    // the glyphs have been added, since they decide the record's length.
    written.m_result.record.resize(static_cast<std::size_t>(page.GetRecordSize()));
    page.WriteRecord(written.m_result.record.data());
    Manager().GoBack(0, &written);
    Pump();

    ASSERT_EQ(TopPage(), view);
    CComposeTextArea& area = view->GetTextArea();
    ASSERT_EQ(area.GetGlyphCount(), 2);
    EXPECT_EQ(area.GetGlyph(0).GetWidth(), 0);
    EXPECT_EQ(area.GetGlyph(1).data.position.right, 16);
    EXPECT_EQ(area.GetCursor(), 2);
    // The old steps belong to the two spaces that were replaced, so they must not be applied to
    // the new page.
    EXPECT_EQ(area.GetUndoCount(), 0);
    EXPECT_EQ(area.GetRedoCount(), 0);
    EXPECT_EQ(view->GetUndoButton()->GetState(), WIDGET_DISABLED);

    // Backing out of the write mode keeps the view's own page.
    TapTab(view, CComposeViewScreen::TAB_RIGHT);
    TapTab(view, CComposeViewScreen::TAB_WRITE);
    TapTitleLeft();
    ASSERT_EQ(TopPage(), view);
    // The two glyphs handed back plus the new space make 3, and that space is the one step since
    // the history was cleared.
    EXPECT_EQ(area.GetGlyphCount(), 3);
    EXPECT_EQ(area.GetUndoCount(), 1);

    // A page that cannot be read (cut short) does not wipe the view's page.
    TapTab(view, CComposeViewScreen::TAB_WRITE);
    CResultArg<SWrittenPage> damaged;
    // This copy needs the first record still intact in written, so the view must not have emptied
    // it. An empty record would make the size below wrap around.
    damaged.m_result.record = written.m_result.record;
    // A record takes 8 bytes plus 44 for each glyph without strokes, so these two glyphs give 96
    // and the cut leaves 91, too few for the second glyph.
    damaged.m_result.record.resize(damaged.m_result.record.size() - 5);
    Manager().GoBack(0, &damaged);
    Pump();
    ASSERT_EQ(TopPage(), view);
    EXPECT_EQ(area.GetGlyphCount(), 3);
    EXPECT_EQ(area.GetUndoCount(), 1);
    // The undo shows that the history survived the damaged page along with the content: it removes
    // the added space and leaves the two glyphs.
    TapButton(view, CComposeViewScreen::kUndoId);
    EXPECT_EQ(area.GetGlyphCount(), 2);
}

TEST_F(ComposeView, EachConfirmationWritesANewTemporaryJpeg)
{
    std::vector<std::u16string> paths;
    for (int i = 0; i < 2; ++i) {
        CComposeViewScreen* view = OpenView();
        TapTab(view, CComposeViewScreen::TAB_LINE_BREAK);
        const std::size_t before = Returns();
        TapTitleRight();
        ASSERT_EQ(TopPage(), m_receiver);
        ASSERT_EQ(Returns(), before + 1);
        ASSERT_NE(HandedBack<SComposedPicture>(), nullptr);
        paths.push_back(HandedBackPath());
    }
    // This holds the start of the file name as well as the folder, so what follows it in a path is
    // the counter and the extension.
    const std::u16string folder = std::u16string(CTempImageFile::kFolder) + u"\\ovTemp";
    // The files are decoded after both confirmations, which shows that the second did not replace
    // or remove the first.
    for (const std::u16string& path : paths) {
        ASSERT_TRUE(path.starts_with(folder)) << std::string(path.begin(), path.end());
        ASSERT_TRUE(path.ends_with(u".jpg"));
        platform::CPicture picture;
        ASSERT_TRUE(DecodePhoneJpeg(path, &picture));
        EXPECT_EQ(picture.GetWidth(), 400);
    }
    const auto counter = [&folder](const std::u16string& path) {
        // The last 4 characters are the extension: a name such as ovTemp12.jpg leaves 12. The
        // prefix and ending were asserted above, so the subtraction cannot go below zero.
        const std::u16string digits = path.substr(folder.size(), path.size() - folder.size() - 4);
        return std::stoi(std::string(digits.begin(), digits.end()));
    };
    EXPECT_EQ(counter(paths[1]), counter(paths[0]) + 1);
}

TEST_F(ComposeView, PictureThatCannotBeWrittenIsNotHandedBack)
{
    // A file where the temporary folder should be: no temporary picture can be made.
    m_root.WriteHostFile("Windows/Temporary Internet Files/OvData", "in the way");
    CComposeViewScreen* view = OpenView();
    const std::size_t argsBefore = Returns();
    TapTitleRight();
    auto* box = dynamic_cast<CMessageBox*>(TopPage());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetText(), CString(u"내용을 저장하지 못했습니다."));
    Screenshot("compose-view-save-failed");
    Tap(FindByText(u"확인"));
    EXPECT_EQ(TopPage(), view);
    // After the notice is closed the view stays open and the receiver has had no return, so the
    // page is not lost with the failed write.
    EXPECT_EQ(Returns(), argsBefore);
    EXPECT_TRUE(view->GetSavedPath().IsEmpty());
}

TEST_F(ComposeView, OpenedFromTheTouchContentScreenItsResultSkipsThatScreen)
{
    // The first confirmation makes a real picture file for the touch content screen to show.
    CComposeViewScreen* first = OpenView();
    TapTab(first, CComposeViewScreen::TAB_RIGHT);
    TapTitleRight();
    ASSERT_NE(HandedBack<SComposedPicture>(), nullptr);
    SComposedPicture shown;
    // The path is copied now because later returns change what the receiver holds.
    shown.path = CString(HandedBackPath().c_str());

    struct SCase
    {
        const char* name;
        bool confirm;
    };
    for (const SCase& row : {SCase{"cancel", false}, SCase{"confirm", true}}) {
        SCOPED_TRACE(row.name);
        Open(new CTouchContentScreen({shown.path}), nullptr);
        TapTitleRight();
        CComposeViewScreen* view = TopView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetTextArea().GetGlyphCount(), 0); // a new, empty page
        const std::size_t argsBefore = Returns();
        if (row.confirm) {
            TapTitleRight();
        } else {
            TapTitleLeft();
        }
        // Both ways out must land on the receiver with exactly one return, so the touch content
        // screen in between is closed without the user seeing it again.
        ASSERT_EQ(TopPage(), m_receiver);
        EXPECT_EQ(Returns(), argsBefore + 1);
        // One comparison covers both cases: a picture must be present after confirming and absent
        // after cancelling.
        EXPECT_EQ(HandedBack<SComposedPicture>() != nullptr, row.confirm);
        if (row.confirm) {
            EXPECT_NE(HandedBackPath(), std::u16string(shown.path.Str()));
        }
    }
}

} // namespace

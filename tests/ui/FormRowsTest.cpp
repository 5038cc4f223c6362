// The rows of the write forms on a page of the test window: the photo row's layouts for 0 to 5
// photos (scaled and centred thumbnails, remove marks, action buttons, the add button, the row's
// height), its reports and its removes under real taps, the edit field row growing with its
// text, the check box row's state and images, and the picture preview row's placement.
#include "ui/harness/RowsPageTest.h"

#include "ui/CheckBoxRow.h"
#include "ui/EditFieldRow.h"
#include "ui/FontTable.h"
#include "ui/ImagePreviewRow.h"
#include "ui/ImageSource.h"
#include "ui/ImagingImage.h"
#include "ui/PhotoAttachRow.h"

#include "platform/Rect.h"

#include "support/TemporaryDeviceRoot.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF kGrey = 0xF3F3F3;

// A control as the tests compare it: its id and rectangle in the row.
struct SPlaced
{
    int id;
    RECT rect;

    bool operator==(const SPlaced& other) const
    {
        return id == other.id && ::EqualRect(&rect, &other.rect) != FALSE;
    }
};

std::ostream& operator<<(std::ostream& out, const SPlaced& placed)
{
    return out << "{" << placed.id << ", (" << placed.rect.left << ", " << placed.rect.top << ")-("
               << placed.rect.right << ", " << placed.rect.bottom << ")}";
}

RECT Rect(int x, int y, int width, int height)
{
    return RECT{x, y, x + width, y + height};
}

// "(x, y) w x h", for comparing rectangles with readable failures.
std::string Text(const RECT& rect)
{
    return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ") " +
           std::to_string(rect.right - rect.left) + " x " + std::to_string(rect.bottom - rect.top);
}

// The buttons of the row (every child but the caption, whose id is automatic), in order.
std::vector<SPlaced> ButtonsOf(const CContainer& row)
{
    std::vector<SPlaced> placed;
    const CControlPointerList& children = row.GetChildren();
    for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
        const CControl* child = children.GetNext(at);
        if (dynamic_cast<const CImageButton*>(child) != nullptr) {
            placed.push_back(SPlaced{child->m_id, child->m_rect});
        }
    }
    return placed;
}

// The thumbnail, remove mark and action button of a photo shown at the area.
std::vector<SPlaced> PhotoButtons(int index, const RECT& area)
{
    return {
        SPlaced{index + 1, area},
        SPlaced{100 + index, Rect(area.right - 48, area.bottom - 48, 45, 45)},
        SPlaced{200 + index, Rect(386, area.bottom - 50, 79, 50)},
    };
}

class FormRowsTest : public CRowsPageTest
{
protected:
    // A picture file of that size below the device root; its phone path.
    CString WritePicture(int width, int height, int index)
    {
        const auto bytes = testpictures::PngOf(testpictures::MakeSolid(width, height, testpictures::kBlue));
        const std::string name = "pictures/p" + std::to_string(index) + ".png";
        m_device.WriteHostFile(name, std::string(bytes.begin(), bytes.end()));
        return CString(u"\\pictures\\p") + CString(std::to_string(index).c_str()) + CString(u".png");
    }
    CSimpleArray<CString> WritePictures(int count, int width, int height)
    {
        CSimpleArray<CString> paths;
        for (int i = 0; i < count; ++i) {
            paths.Add(WritePicture(width, height, i));
        }
        return paths;
    }
    // A photo row set up as the diary screen sets it, with the photos, created on the page.
    CPhotoAttachRow* PutPhotoRow(const CSimpleArray<CString>& paths, int mode, int rebuild, int top = 0)
    {
        auto* row = new CPhotoAttachRow;
        row->SetArea(110, 14, 260, 195);
        row->SetCaption(CString(u"사진"), 13, 23, 70, 26);
        if (paths.GetSize() > 0) {
            row->SetPhotos(paths);
        }
        row->SetMode(mode);
        row->SetRebuildOnRemove(rebuild);
        CreateFormRowControl(row, 2, 0, top, 480, 216);
        return m_page->Put(row);
    }
    CEditFieldRow* MakeEditRow(const CString& text, COLORREF color)
    {
        auto* row = new CEditFieldRow;
        row->SetCaption(CString(u"내용"), 13, 15, 150, 26);
        row->SetImages(1042, 1041, 1040);
        row->SetBoxRect(15, 50, 450, 50);
        row->SetText(text, GetTableFont(&CFontTable::GetFont24), color, 15, 0);
        return row;
    }
    const CCommand& LastCommand()
    {
        EXPECT_FALSE(m_page->m_commands.empty());
        return m_page->m_commands.back();
    }

    CTemporaryDeviceRoot m_device;
};

// Layouts by photo count, size and mode: the buttons in order and the row's height.
TEST_F(FormRowsTest, PhotoRowLaysOutThumbnailsMarksActionsAndTheAddButton)
{
    struct Case
    {
        const char* name;
        int count;
        int width;
        int height;
        int mode;
        std::vector<RECT> areas; // of the thumbnails
        RECT addButton;          // all 0: none
        int rowHeight;
    };
    const Case cases[] = {
        {"none", 0, 0, 0, 0, {}, Rect(110, 14, 260, 195), 216},
        {"one narrow, centred and kept",
         1,
         200,
         150,
         0,
         {Rect(140, 14, 200, 150)},
         Rect(110, 176, 260, 150),
         378},
        {"four scaled",
         4,
         520,
         390,
         0,
         {Rect(110, 14, 260, 195), Rect(110, 221, 260, 195), Rect(110, 428, 260, 195),
          Rect(110, 635, 260, 195)},
         Rect(110, 842, 260, 195),
         1044},
        {"five: no add button, 7 more",
         5,
         520,
         390,
         0,
         {Rect(110, 14, 260, 195), Rect(110, 221, 260, 195), Rect(110, 428, 260, 195),
          Rect(110, 635, 260, 195), Rect(110, 842, 260, 195)},
         RECT{},
         1037 + 7},
        {"mode 2: no add button",
         2,
         520,
         390,
         2,
         {Rect(110, 14, 260, 195), Rect(110, 221, 260, 195)},
         RECT{},
         416},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CPhotoAttachRow* row = PutPhotoRow(WritePictures(test.count, test.width, test.height), test.mode, 0);
        std::vector<SPlaced> expected;
        for (size_t i = 0; i < test.areas.size(); ++i) {
            const auto photo = PhotoButtons(static_cast<int>(i), test.areas[i]);
            expected.insert(expected.end(), photo.begin(), photo.end());
        }
        if (!::IsRectEmpty(&test.addButton)) {
            expected.push_back(SPlaced{test.count + 1, test.addButton});
        }
        EXPECT_EQ(ButtonsOf(*row), expected);
        EXPECT_EQ(row->GetHeight(), test.rowHeight);
        m_page->RemoveChild(row);
    }
}

TEST_F(FormRowsTest, PhotoRowsWithNoneFourAndFivePhotosLookRight)
{
    PutPhotoRow(CSimpleArray<CString>(), 0, 0);
    Shoot("form-photo-row-none");
    m_page->RemoveAllChildren();
    PutPhotoRow(WritePictures(4, 260, 120), 0, 0);
    Shoot("form-photo-row-four");
    m_page->RemoveAllChildren();
    PutPhotoRow(WritePictures(5, 260, 120), 0, 0);
    Shoot("form-photo-row-five");
}

TEST_F(FormRowsTest, PhotoRowReportsThumbnailsTheAddButtonAndActions)
{
    CPhotoAttachRow* row = PutPhotoRow(WritePictures(2, 200, 100), 0, 0);
    std::vector<std::string> taps;
    row->m_photoTapped.Set([&taps](int index) { taps.push_back("photo " + std::to_string(index)); });
    row->m_actionTapped.Set([&taps](int index) { taps.push_back("action " + std::to_string(index)); });
    struct Case
    {
        int childId;
        const char* tap;
    };
    const Case cases[] = {
        {1, "photo 0"}, {2, "photo 1"}, {3, "photo 2"}, {200, "action 0"}, {201, "action 1"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.childId);
        taps.clear();
        TapOn(row->FindChild(test.childId));
        EXPECT_EQ(taps, std::vector<std::string>{test.tap});
    }
    EXPECT_EQ(row->GetPhotoCount(), 2);
    EXPECT_TRUE(m_page->m_commands.empty());
}

// A remove mark tapped with the pen: the row lays itself out again under the mark's own click
// (the replaced controls outlive it), or leaves the removing to the owner in mode 2.
TEST_F(FormRowsTest, RemoveMarkRemovesThePhotoUnlessTheOwnerDoesIt)
{
    struct Case
    {
        const char* name;
        int mode;
        int rebuild;
        int photosLeft;
        bool addButton;
        int rowHeight; // after the remove
    };
    const Case cases[] = {
        {"mode 0", 0, 0, 2, true, 238 + 202},
        {"mode 2 with rebuild", 2, 1, 2, false, 226},
        {"mode 2 left to the owner", 2, 0, 3, false, 338},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const CSimpleArray<CString> paths = WritePictures(3, 200, 100);
        CPhotoAttachRow* row = PutPhotoRow(paths, test.mode, test.rebuild);
        std::vector<std::pair<int, int>> removed; // the index and the row's bottom edge told
        row->m_photoRemoved.Set([&removed](int index, int bottom) { removed.emplace_back(index, bottom); });
        const std::vector<SPlaced> before = ButtonsOf(*row);
        TapOn(row->FindChild(101));
        EXPECT_EQ(removed, (std::vector<std::pair<int, int>>{{1, test.rowHeight}}));
        EXPECT_EQ(row->GetHeight(), test.rowHeight);
        EXPECT_TRUE(row->WasRemoved());
        ASSERT_EQ(row->GetPhotoCount(), test.photosLeft);
        if (test.photosLeft == 3) {
            EXPECT_EQ(ButtonsOf(*row), before);
            continue;
        }
        EXPECT_EQ(row->GetPhotos()[1], paths[2]);
        std::vector<SPlaced> expected = PhotoButtons(0, Rect(140, 14, 200, 100));
        const auto second = PhotoButtons(1, Rect(140, 126, 200, 100));
        expected.insert(expected.end(), second.begin(), second.end());
        if (test.addButton) {
            expected.push_back(SPlaced{3, Rect(110, 238, 260, 100)});
        }
        EXPECT_EQ(ButtonsOf(*row), expected);
        // The new marks work as the old ones did.
        TapOn(row->FindChild(100));
        EXPECT_EQ(row->GetPhotoCount(), 1);
        m_page->RemoveChild(row);
    }
}

// Every layout starts from the area as set: after the last photo is removed, and when the owner
// creates the row again with the photos handed in again.
TEST_F(FormRowsTest, LayoutsStartFromTheAreaAsSet)
{
    const CSimpleArray<CString> paths = WritePictures(1, 200, 100);
    CPhotoAttachRow* row = PutPhotoRow(paths, 0, 0);
    TapOn(row->FindChild(100));
    EXPECT_EQ(row->GetPhotoCount(), 0);
    EXPECT_EQ(ButtonsOf(*row), (std::vector<SPlaced>{{1, Rect(110, 14, 260, 195)}}));
    EXPECT_EQ(row->GetHeight(), 216);

    m_page->RemoveChild(row);
    row = PutPhotoRow(WritePictures(2, 520, 390), 0, 0);
    m_page->RemoveChild(row);
    row->SetPhotos(WritePictures(2, 520, 390));
    CreateFormRowControl(row, 2, 0, 0, 480, 216);
    m_page->AddChild(row);
    std::vector<SPlaced> expected = PhotoButtons(0, Rect(110, 14, 260, 195));
    const auto second = PhotoButtons(1, Rect(110, 221, 260, 195));
    expected.insert(expected.end(), second.begin(), second.end());
    expected.push_back(SPlaced{3, Rect(110, 428, 260, 195)});
    EXPECT_EQ(ButtonsOf(*row), expected);
    EXPECT_EQ(row->GetHeight(), 428 + 202);
}

TEST_F(FormRowsTest, PictureThatCannotBeReadStillGetsItsButtons)
{
    CSimpleArray<CString> paths;
    paths.Add(CString(u"\\pictures\\missing.jpg"));
    CPhotoAttachRow* row = PutPhotoRow(paths, 0, 0);
    EXPECT_EQ(ButtonsOf(*row).size(), 4u);
    EXPECT_EQ(row->FindChild(1)->GetWidth(), 0);
    EXPECT_EQ(row->FindChild(1)->m_rect.left, 240);
}

// A photo of many megabytes costs a row its picture at the size shown: decoded at that size, with
// no copy of the photo's file kept for later decodings.
TEST_F(FormRowsTest, RowsDecodeAPhotoAtTheSizeTheyShowItAndKeepNothingOfItsFile)
{
    const auto jpeg = testpictures::JpegOf(testpictures::MakeSolid(2048, 1536, testpictures::kBlue));
    m_device.WriteHostFile("pictures/photo.jpg", std::string(jpeg.begin(), jpeg.end()));
    const CString path(u"\\pictures\\photo.jpg");
    const auto expectShownOnly = [](CImage* picture, SIZE shown) {
        ASSERT_NE(picture, nullptr);
        SIZE size{};
        picture->GetSize(&size);
        EXPECT_EQ(size.cx, shown.cx);
        EXPECT_EQ(size.cy, shown.cy);
        const auto* imaging = dynamic_cast<CImagingImage*>(picture->GetImpl());
        ASSERT_NE(imaging, nullptr);
        EXPECT_EQ(imaging->GetByteCount(), 0);
        ImageInfo info{};
        ASSERT_EQ(imaging->GetImage()->GetImageInfo(&info), S_OK);
        EXPECT_TRUE(IsEqualGUID(ImageFormatMemoryBMP, info.RawDataFormat));
    };
    CSimpleArray<CString> paths;
    paths.Add(path);
    CPhotoAttachRow* photoRow = PutPhotoRow(paths, CPhotoAttachRow::kModeNoAdd, 0);
    auto* thumbnail = dynamic_cast<CImageButton*>(photoRow->FindChild(1));
    ASSERT_NE(thumbnail, nullptr);
    expectShownOnly(thumbnail->m_normalImage, SIZE{260, 195});
    EXPECT_EQ(Text(thumbnail->m_rect), Text(Rect(110, 14, 260, 195)));

    auto* previewRow = new CImagePreviewRow;
    previewRow->SetCaption(CString(u"내용"), 13, 15, 150, 26);
    previewRow->LoadImage(path, 425);
    CreateFormRowControl(previewRow, 12, 0, 300, 480, 400);
    m_page->Put(previewRow);
    expectShownOnly(previewRow->GetPictureButton().m_normalImage, SIZE{425, 318});
    Shoot("form-rows-of-a-large-photo");
}

TEST_F(FormRowsTest, EditFieldRowGrowsWithItsTextAndReportsTaps)
{
    struct Case
    {
        const char* name;
        const char16_t* text;
        int lines;
    };
    const Case cases[] = {
        {"hint", u"터치하세요", 1},
        {"three lines", u"첫째 줄\n둘째 줄\n셋째 줄", 3},
    };
    int top = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CEditFieldRow* row = MakeEditRow(CString(test.text), 0x1C1B1A);
        SetFormRowArrow(row);
        CreateFormRowControl(row, 3, 0, top, 480, 109);
        m_page->Put(row);
        CTextBox& box = row->GetTextBox();
        const int expectedBox = std::max(50, 10 + 10 + 30 * test.lines);
        EXPECT_EQ(Text(box.m_rect), Text(Rect(15, 50, 450, expectedBox)));
        EXPECT_EQ(row->GetHeight(), std::max(109, 50 + expectedBox + 18));
        EXPECT_EQ(box.m_arrow, 1);
        int taps = 0;
        row->m_tapped.Set([&taps] { ++taps; });
        TapOn(&box);
        EXPECT_EQ(taps, 1);
        top += row->GetHeight() + 1;
    }
    Shoot("form-edit-rows");
    // Each row ends with the separator line.
    EXPECT_EQ(m_driver.GetPixel(240, top - 2 + kStatusBarHeight), 0xC4C4C4u);
}

// A tap on the box calls the callback the owner set, and nothing goes up the tree; with the
// callback cleared the tap does nothing.
TEST_F(FormRowsTest, EditRowTapCallsItsCallbackAndWithoutOneDoesNothing)
{
    CEditFieldRow* row = MakeEditRow(CString(u"2026-12-16"), 0x1C1B1A);
    CreateFormRowControl(row, 3, 0, 0, 480, 109);
    m_page->Put(row);
    int taps = 0;
    row->m_tapped.Set([&taps] { ++taps; });
    const std::size_t before = m_page->m_commands.size();
    TapOn(&row->GetTextBox());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(m_page->m_commands.size(), before);

    row->m_tapped.Clear();
    TapOn(&row->GetTextBox());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(m_page->m_commands.size(), before);
}

TEST_F(FormRowsTest, CheckBoxRowStartsAsWrittenAndReportsTheNewState)
{
    auto* row = new CCheckBoxRow;
    row->SetCaption(CString(u"비공개"), 71, 25, 150, 26);
    row->SetImages(2, 4, 3);
    row->SetBoxRect(13, 14, 45, 45);
    row->m_initialChecked = 1;
    CreateFormRowControl(row, 5, 0, 0, 480, 81);
    m_page->Put(row);
    EXPECT_TRUE(row->IsChecked());
    EXPECT_TRUE(m_page->m_commands.empty());
    CImageCheckBox& box = row->GetCheckBox();
    EXPECT_EQ(Text(box.m_rect), Text(Rect(13, 14, 45, 45)));
    EXPECT_EQ(box.m_uncheckedImage, GetSourceImage(2, kGrey));
    EXPECT_EQ(box.m_uncheckedPressedImage, GetSourceImage(4, kGrey));
    EXPECT_EQ(box.m_checkedImage, GetSourceImage(3, kGrey));
    EXPECT_EQ(box.m_checkedPressedImage, nullptr);
    Shoot("form-check-row-checked");

    std::vector<bool> states;
    row->m_toggled.Set([&states](bool checked) { states.push_back(checked); });
    TapOn(&box);
    EXPECT_FALSE(row->IsChecked());
    EXPECT_EQ(states, std::vector<bool>{false});
    TapOn(&box);
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
    EXPECT_TRUE(m_page->m_commands.empty());
}

// The check box row's toggle and the preview row's picture each call the callback the owner set,
// and the owner hears nothing of the tap.
TEST_F(FormRowsTest, CheckAndPreviewRowsCallTheirCallbacksInsteadOfTheOwner)
{
    auto* checkRow = new CCheckBoxRow;
    checkRow->SetImages(2, 4, 3);
    checkRow->SetBoxRect(13, 14, 45, 45);
    std::vector<bool> toggles;
    checkRow->m_toggled.Set([&toggles](bool checked) { toggles.push_back(checked); });
    CreateFormRowControl(checkRow, 5, 0, 0, 480, 81);
    m_page->Put(checkRow);
    auto* previewRow = new CImagePreviewRow;
    previewRow->LoadImage(WritePicture(850, 600, 9), 425);
    int pictureTaps = 0;
    previewRow->GetPictureButton().m_clicked.Set([&pictureTaps] { ++pictureTaps; });
    CreateFormRowControl(previewRow, 12, 0, 81, 480, 400);
    m_page->Put(previewRow);

    TapOn(&checkRow->GetCheckBox());
    TapOn(&checkRow->GetCheckBox());
    TapOn(&previewRow->GetPictureButton());
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
    EXPECT_EQ(pictureTaps, 1);
    EXPECT_TRUE(m_page->m_commands.empty());
}

TEST_F(FormRowsTest, PreviewRowScalesThePictureToTheWidthUnderItsCaption)
{
    struct Case
    {
        const char* name;
        int captionTop;
        bool readable;
        RECT picture;
    };
    const Case cases[] = {
        {"no caption", 0, true, Rect(40, 13, 425, 300)},
        {"caption at 15", 15, true, Rect(40, 50, 425, 300)},
        {"unreadable", 15, false, Rect(40, 50, 425, 0)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto* row = new CImagePreviewRow;
        row->SetCaption(CString(u"내용"), 13, test.captionTop, 150, 26);
        row->LoadImage(test.readable ? WritePicture(850, 600, 9) : CString(u"\\pictures\\none.png"), 425);
        CreateFormRowControl(row, 12, 0, 0, 480, 109);
        m_page->Put(row);
        EXPECT_EQ(Text(row->GetPictureRect()), Text(test.picture));
        ASSERT_NE(row->FindChild(CImagePreviewRow::kPictureId), nullptr);
        EXPECT_EQ(Text(row->FindChild(CImagePreviewRow::kPictureId)->m_rect), Text(test.picture));
        TapOn(row->FindChild(CImagePreviewRow::kPictureId));
        if (test.readable) {
            EXPECT_EQ(LastCommand().sender->m_id, CImagePreviewRow::kPictureId);
        }
        m_page->RemoveChild(row);
    }
}

} // namespace

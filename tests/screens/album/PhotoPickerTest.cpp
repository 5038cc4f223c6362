// The photo picker and its preview over the device's camera folder: what the picker lists and
// where, a folder of more pictures than the grid's places shown a page at a time, a folder without
// pictures, the preview's fit and centring, and where the chosen picture goes for each screen
// that asks for one, from the camera folder and from sub-folders of any depth.
#include "PhotoPickerFixture.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/ChosenPhoto.h"

#include "ui/Image.h"
#include "ui/ImagingImage.h"
#include "ui/Label.h"
#include "ui/PageNavigator.h"
#include "ui/ScrollView.h"
#include "ui/TitleBar.h"

#include "support/Printers.h"

#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

using PhotoPicker = CPhotoPickerTest;

constexpr COLORREF kRedColor = RGB(0xFF, 0, 0);

std::u16string Numbered(int number)
{
    const std::string name = photofolder::NumberedName(number);
    return CPhotoPickerTest::Camera(u"\\" + std::u16string(name.begin(), name.end()));
}

// Each shown cell of the grid: its place, its entry below the camera folder, and whether its
// thumbnail came ("+"), did not ("-": a file without a picture) or is a folder ("/").
std::vector<std::string> DescribeCells(CPhotoGrid& grid)
{
    std::vector<std::string> cells;
    const std::u16string camera = CPhotoPickerTest::Camera(u"");
    for (int i = 0; i < grid.GetCellCount(); ++i) {
        CThumbnailCell* cell = grid.GetCell(i);
        if (cell->m_visible == 0) {
            continue;
        }
        std::u16string path = cell->GetPath().Str();
        if (path.starts_with(camera)) {
            path = path.substr(camera.size());
        }
        const char mark = CThumbnailCell::IsFolder(cell->GetPath()) ? '/'
                          : cell->GetPicture() != nullptr           ? '+'
                                                                    : '-';
        const RECT& place = cell->m_rect;
        cells.push_back(std::to_string(cell->m_id) + " (" + std::to_string(place.left) + "," +
                        std::to_string(place.top) + ") " + platform::utf8::FromWideLossy(path) + " " + mark);
    }
    return cells;
}

bool IsNear(COLORREF shown, COLORREF expected)
{
    const auto near = [](int a, int b) { return std::abs(a - b) <= 12; };
    return near(GetRValue(shown), GetRValue(expected)) && near(GetGValue(shown), GetGValue(expected)) &&
           near(GetBValue(shown), GetBValue(expected));
}

TEST_F(PhotoPicker, ListsTheCameraFolderOfTheBuildSubFoldersFirstWithoutTheVideo)
{
    CopyBuildSamples();
    m_root.WriteHostFile(HostCamera("SAM_0011.JPG"), "not a picture at all");
    m_root.WriteHostFile(HostCamera("MOV_0001.mp4"), "a video");
    m_root.MakeHostFolder(HostCamera("빈 폴더"));
    CPhotoPickerScreen* picker = OpenPicker(NavKind(EPhotoPickerKind::ForUpload), 1);
    ASSERT_NE(picker, nullptr);
    Screenshot("photo-picker-samples");

    EXPECT_EQ(DumpTree(picker), (std::vector<std::string>{
                                    "CTitleBar 1 (0,0,480,72) \"\" #0",
                                    "  CImageButton 2 (14,9,95,61) \"\" #179",
                                    "  CImageButton 3 (385,9,466,61) \"\" #0",
                                    "  CLabel 4 (100,17,380,52) \"사진선택\" #0",
                                    "CScrollView 5 (0,72,480,748) \"\" #0",
                                }));
    EXPECT_EQ(picker->GetTitleBar().m_rightButton.m_visible, 0);
    EXPECT_EQ(picker->GetScrollView().m_paintMode, PAINT_OVER_COPY);
    CPhotoGrid& grid = picker->GetGrid();
    ASSERT_EQ(picker->GetScrollView().m_content, &grid);
    EXPECT_EQ(grid.m_id, CPhotoPickerScreen::kGridId);
    EXPECT_EQ(grid.GetHeight(), 1200);
    EXPECT_EQ(grid.GetPageCount(), 1);
    EXPECT_EQ(picker->GetNavigator(), nullptr);
    // The upper-case JPG files and the PNG are pictures; the damaged file keeps its dark box.
    EXPECT_EQ(DescribeCells(grid), (std::vector<std::string>{
                                       "1 (15,13) \\가족\\ /",
                                       "2 (170,13) \\빈 폴더\\ /",
                                       "3 (325,13) \\여행\\ /",
                                       "4 (15,131) \\SAM_0001.JPG +",
                                       "5 (170,131) \\SAM_0002.JPG +",
                                       "6 (325,131) \\SAM_0003.JPG +",
                                       "7 (15,249) \\SAM_0004.JPG +",
                                       "8 (170,249) \\SAM_0005.JPG +",
                                       "9 (325,249) \\SAM_0006.JPG +",
                                       "10 (15,367) \\SAM_0007.JPG +",
                                       "11 (170,367) \\SAM_0008.JPG +",
                                       "12 (325,367) \\SAM_0009.png +",
                                       "13 (15,485) \\SAM_0010.jpg +",
                                       "14 (170,485) \\SAM_0011.JPG -",
                                   }));
    EXPECT_EQ(picker->GetFolder().Str(), Camera(u""));
    EXPECT_EQ(picker->GetOwnerId(), CString(kOwner));
    EXPECT_EQ(picker->GetUploadMark(), 1);
    EXPECT_EQ(picker->GetDepth(), 0);
}

TEST_F(PhotoPicker, FortyPicturesShowThirtyEntriesAPageAndTheNavigatorReachesTheRest)
{
    m_root.MakeHostFolder(HostCamera("sub"));
    for (int i = 1; i <= 40; ++i) {
        WritePicture(photofolder::NumberedName(i), 64, 48);
    }
    CPhotoPickerScreen* picker = OpenPicker(NavKind(EPhotoPickerKind::ForDiary));
    ASSERT_NE(picker, nullptr);
    CPhotoGrid& grid = picker->GetGrid();
    // The first page: the sub-folder and the first 29 pictures, in the grid's thirty places.
    EXPECT_EQ(grid.GetPageCount(), 2);
    ASSERT_EQ(grid.GetCellCount(), 30);
    EXPECT_EQ(grid.GetCell(0)->GetPath().Str(), Camera(u"\\sub\\"));
    EXPECT_EQ(grid.GetCell(29)->GetPath().Str(), Numbered(29));
    EXPECT_EQ(grid.GetAllPaths().GetSize(), 41);
    // The grid and the navigator under it in a panel, the scroll view's content.
    ASSERT_NE(picker->GetNavigator(), nullptr);
    EXPECT_EQ(DumpChildren(picker->GetScrollView().m_content).size(), 2U);
    const std::vector<SControlRow> content = DumpChildren(picker->GetScrollView().m_content);
    EXPECT_EQ(FormatRow(content[0], 0), "CPhotoGrid 2 (0,0,480,1200) \"\" #0");
    EXPECT_EQ(FormatRow(content[1], 0), "CPageNavigator 7 (0,1216,480,1308) \"\" #0");
    EXPECT_EQ(picker->GetNavigator()->GetPageCount(), 2);
    EXPECT_EQ(picker->GetNavigator()->GetCurrentPage(), 0);
    Screenshot("photo-picker-page-1");
    picker->GetScrollView().m_offset = picker->GetScrollView().GetLastPosition();
    picker->Invalidate();
    Pump();
    Screenshot("photo-picker-page-1-navigator");

    ASSERT_TRUE(TapPageButton(u"2"));
    CPhotoPickerScreen* second = TopPicker();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, picker); // a new picker in the first one's place
    EXPECT_EQ(Manager().GetHistoryCount(), 1);
    EXPECT_EQ(second->GetPage(), 1);
    EXPECT_EQ(second->GetDepth(), 0);
    EXPECT_EQ(second->GetOriginKind(), NavKind(EPhotoPickerKind::ForDiary));
    EXPECT_EQ(second->GetScrollView().m_offset, 0);
    std::vector<std::string> rest = DescribeCells(second->GetGrid());
    ASSERT_EQ(rest.size(), 11U);
    EXPECT_EQ(rest.front(), "1 (15,13) \\P030.JPG +");
    EXPECT_EQ(rest.back(), "11 (170,367) \\P040.JPG +");
    EXPECT_EQ(second->GetNavigator()->GetCurrentPage(), 1);
    Screenshot("photo-picker-page-2");

    // A picture of the second page is chosen as any other.
    ASSERT_TRUE(TapEntry(Numbered(40)));
    ASSERT_NE(TopPreview(), nullptr);
    TapTitleRight();
    ASSERT_EQ(TopPage(), m_receiver);
    ASSERT_NE(HandedBackPicked(), nullptr);
    EXPECT_EQ(HandedBackPicked()->photoPath.Str(), Numbered(40));
}

TEST_F(PhotoPicker, AFolderWithoutPicturesSaysSoOverItsSubFolders)
{
    m_root.MakeHostFolder(HostCamera("빈 폴더"));
    m_root.MakeHostFolder(HostCamera("여행"));
    m_root.WriteHostFile(HostCamera("MOV_0001.mp4"), "a video");
    CPhotoPickerScreen* picker = OpenPicker(NavKind(EPhotoPickerKind::ForUpload));
    ASSERT_NE(picker, nullptr);
    const std::vector<SControlRow> page = DumpChildren(picker);
    ASSERT_EQ(page.size(), 3U);
    EXPECT_EQ(FormatRow(page[2], 0), "CLabel 6 (0,187,480,428) \"포토 폴더에 저장된 사진이 없습니다.\" #0");
    auto* label = dynamic_cast<CLabel*>(FindById(CPhotoPickerScreen::kEmptyLabelId));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->m_textColor, COLORREF{0x898988});
    EXPECT_EQ(DescribeCells(picker->GetGrid()),
              (std::vector<std::string>{"1 (15,13) \\빈 폴더\\ /", "2 (170,13) \\여행\\ /"}));
    Screenshot("photo-picker-only-folders");

    // The empty folder: no cells, the label.
    ASSERT_TRUE(TapEntry(Camera(u"\\빈 폴더\\")));
    CPhotoPickerScreen* empty = TopPicker();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetFolder().Str(), Camera(u"\\빈 폴더"));
    EXPECT_EQ(empty->GetGrid().GetCellCount(), 0);
    EXPECT_NE(FindById(CPhotoPickerScreen::kEmptyLabelId), nullptr);
    Screenshot("photo-picker-empty-folder");
}

TEST_F(PhotoPicker, ThePreviewFitsThePictureTo400PixelsCentredUnderItsName)
{
    const struct
    {
        const char* name;
        int width;
        int height;
        RECT shown;
    } cases[] = {
        {"BIG_1600.JPG", 1600, 1200, {40, 224, 440, 524}},
        {"small.jpg", 300, 200, {90, 274, 390, 474}},
        // Taller than the screen: centred all the same, the title bar drawn over it.
        {"tall.png", 400, 1000, {40, -126, 440, 874}},
    };
    for (const auto& item : cases) {
        WritePicture(item.name, item.width, item.height, testpictures::kRed);
    }
    m_root.WriteHostFile(HostCamera("zz-damaged.jpg"), "not a picture at all");
    OpenPicker(NavKind(EPhotoPickerKind::ForUpload));
    for (const auto& item : cases) {
        const std::string name = item.name;
        SCOPED_TRACE(name);
        ASSERT_TRUE(TapEntry(Camera(u"\\" + std::u16string(name.begin(), name.end()))));
        CPhotoPreviewScreen* preview = TopPreview();
        ASSERT_NE(preview, nullptr);
        const std::u16string base(name.begin(), name.begin() + static_cast<long>(name.find('.')));
        EXPECT_EQ(TitleOf(preview->GetTitleBar()), base);
        ASSERT_NE(preview->GetPicture(), nullptr);
        SIZE size{};
        preview->GetPicture()->GetSize(&size);
        EXPECT_EQ(size.cx, item.shown.right - item.shown.left);
        EXPECT_EQ(size.cy, item.shown.bottom - item.shown.top);
        // Decoded at the size shown, with nothing of its file kept.
        const auto* imaging = dynamic_cast<CImagingImage*>(preview->GetPicture()->GetImpl());
        ASSERT_NE(imaging, nullptr);
        EXPECT_EQ(imaging->GetByteCount(), 0);
        const RECT place = preview->GetPictureRect();
        EXPECT_EQ(place.left, item.shown.left);
        EXPECT_EQ(place.top, item.shown.top);
        // The picture's corners in red, grey around it, the title bar over it.
        const int top = std::max<int>(item.shown.top, 72);
        const int bottom = std::min<int>(item.shown.bottom, 748);
        EXPECT_TRUE(IsNear(GetPixel(item.shown.left, top), kRedColor));
        EXPECT_TRUE(IsNear(GetPixel(item.shown.right - 1, bottom - 1), kRedColor));
        EXPECT_EQ(GetPixel(item.shown.left - 1, top), COLORREF{0xF3F3F3});
        EXPECT_EQ(GetPixel(item.shown.right, bottom - 1), COLORREF{0xF3F3F3});
        EXPECT_FALSE(IsNear(GetPixel(240, 2), kRedColor));
        Screenshot("photo-preview-" + name.substr(0, name.find('.')));
        TapTitleLeft();
        ASSERT_NE(TopPicker(), nullptr);
        EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, TopPicker()->GetGrid()));
    }

    // A file that holds no picture: no picture under its name, and the screen says so.
    ASSERT_TRUE(TapEntry(Camera(u"\\zz-damaged.jpg")));
    ASSERT_NE(TopPreview(), nullptr);
    EXPECT_EQ(TopPreview()->GetPicture(), nullptr);
    EXPECT_EQ(TitleOf(TopPreview()->GetTitleBar()), u"zz-damaged");
    EXPECT_NE(FindById(CPhotoPreviewScreen::kUnreadableLabelId), nullptr);
}

// A file that holds no whole picture the device decodes (none at all, or one cut short) says so
// at once in its preview, in the middle of the screen where the picture would be, under its name
// and nothing else; a picture the file holds whole shows no such text.
TEST_F(PhotoPicker, ThePreviewSaysAtOnceThatAFileWithoutAPictureCannotBeLoaded)
{
    for (const photofolder::EBrokenPicture broken : photofolder::kBrokenPictures) {
        photofolder::WriteBrokenPicture(
            m_root, HostCamera(std::string("broken-") + photofolder::NameOf(broken) + ".jpg"), broken);
    }
    WritePicture("whole.jpg", 160, 120, testpictures::kRed);
    ASSERT_NE(OpenPicker(NavKind(EPhotoPickerKind::ForUpload)), nullptr);
    ASSERT_TRUE(TapEntry(Camera(u"\\whole.jpg")));
    ASSERT_NE(TopPreview(), nullptr);
    EXPECT_EQ(FindById(CPhotoPreviewScreen::kUnreadableLabelId), nullptr);
    TapTitleLeft();
    ASSERT_NE(TopPicker(), nullptr);
    for (const photofolder::EBrokenPicture broken : photofolder::kBrokenPictures) {
        const std::string name = std::string("broken-") + photofolder::NameOf(broken);
        SCOPED_TRACE(name);
        ASSERT_TRUE(photofolder::WaitForThumbnails(m_driver, TopPicker()->GetGrid()));
        ASSERT_TRUE(TapEntry(Camera(u"\\" + platform::utf8::ToWideLossy(name + ".jpg"))));
        CPhotoPreviewScreen* preview = TopPreview();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->GetPicture(), nullptr);
        EXPECT_EQ(TitleOf(preview->GetTitleBar()), platform::utf8::ToWideLossy(name));
        CControl* label = FindById(CPhotoPreviewScreen::kUnreadableLabelId);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(GetControlText(label), u"사진을 불러올 수 없습니다.");
        // Centred on the screen, as a picture is.
        RECT place{};
        label->GetScreenRect(&place);
        EXPECT_EQ(place.left, 0);
        EXPECT_EQ(place.right, 480);
        EXPECT_EQ((place.top + place.bottom) / 2, preview->GetHeight() / 2);
        // Drawn there, dark over the grey screen: its middle line crosses the letters.
        int drawn = 0;
        for (int x = place.left; x < place.right; ++x) {
            drawn += GetPixel(x, (place.top + place.bottom) / 2) == COLORREF{0xF3F3F3} ? 0 : 1;
        }
        EXPECT_GT(drawn, 20);
        if (broken == photofolder::EBrokenPicture::CutShort) {
            Screenshot("photo-preview-cut-short");
        }
        // Only the title bar and the text.
        EXPECT_EQ(preview->GetChildCount(), 2);
        TapTitleLeft();
        ASSERT_NE(TopPicker(), nullptr);
    }
}

// A file that holds no picture the device decodes is not handed on from its preview: the box
// says so, the preview stays, and nothing reaches the screen that asked for a photo.
TEST_F(PhotoPicker, ThePreviewRefusesToHandOnAFileWithoutAPicture)
{
    for (const photofolder::EBrokenPicture broken : photofolder::kBrokenPictures) {
        photofolder::WriteBrokenPicture(
            m_root, HostCamera(std::string("broken-") + photofolder::NameOf(broken) + ".jpg"), broken);
    }
    for (const int opening :
         {NavKind(EPhotoPickerKind::ForUpload), NavKind(EPhotoPickerKind::FromAlbumList)}) {
        for (const photofolder::EBrokenPicture broken : photofolder::kBrokenPictures) {
            const std::string name = std::string("broken-") + photofolder::NameOf(broken) + ".jpg";
            SCOPED_TRACE(name + " for " + std::to_string(opening));
            ASSERT_NE(OpenPicker(opening), nullptr);
            const std::size_t returns = Returns();
            ASSERT_TRUE(TapEntry(Camera(u"\\" + platform::utf8::ToWideLossy(name))));
            CPhotoPreviewScreen* preview = TopPreview();
            ASSERT_NE(preview, nullptr);
            TapTitleRight();
            EXPECT_EQ(BoxText(), kPhotoRefusedText);
            Tap(FindByText(u"확인"));
            Pump();
            EXPECT_EQ(TopPage(), preview);
            EXPECT_EQ(Returns(), returns);
            TapTitleLeft();
            ASSERT_NE(TopPicker(), nullptr);
            EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, TopPicker()->GetGrid()));
            TapTitleLeft();
            ASSERT_EQ(TopPage(), m_receiver);
        }
    }
}

// Where the picture goes, for each screen that opens the first picker, from a picture of the
// camera folder, of a sub-folder, and of the camera folder after a visit to a sub-folder.
enum class EWhere
{
    TopFolder,
    SubFolder,
    AfterSubFolder,
};

struct SPickRow
{
    const char* name;
    int opening;
    EWhere where;
};

void PrintTo(const SPickRow& row, std::ostream* out)
{
    *out << row.name;
}

class PhotoPickerChoice : public CPhotoPickerTest, public testing::WithParamInterface<SPickRow>
{};

TEST_P(PhotoPickerChoice, ReachesTheScreenThatAskedForIt)
{
    const SPickRow& row = GetParam();
    // The upload form the album list's flow ends on asks for the member's folders.
    LogInAs(kMinji);
    WritePicture("A.JPG");
    WritePicture("여행/T1.jpg");
    ASSERT_NE(OpenPicker(row.opening, 1), nullptr);
    std::u16string chosen = Camera(u"\\A.JPG");
    if (row.where != EWhere::TopFolder) {
        ASSERT_TRUE(TapEntry(Camera(u"\\여행\\")));
        ASSERT_NE(TopPicker(), nullptr);
        EXPECT_EQ(TopPicker()->GetDepth(), 1);
        EXPECT_EQ(TopPicker()->GetUploadMark(), 1);
        chosen = Camera(u"\\여행\\T1.jpg");
    }
    if (row.where == EWhere::AfterSubFolder) {
        TapTitleLeft();
        ASSERT_NE(TopPicker(), nullptr);
        EXPECT_EQ(TopPicker()->GetDepth(), 0);
        EXPECT_EQ(TopPicker()->GetFolder().Str(), Camera(u""));
        EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, TopPicker()->GetGrid()));
        chosen = Camera(u"\\A.JPG");
    }
    ASSERT_TRUE(TapEntry(chosen));
    ASSERT_NE(TopPreview(), nullptr);
    TapTitleRight();

    if (row.opening == NavKind(EPhotoPickerKind::FromAlbumList)) {
        // The upload screen takes the place of the pickers and the preview, over the album list,
        // with the picture and its owner (whose folders it asks for).
        CPhotoUploadScreen* upload = TopUploadScreen();
        ASSERT_NE(upload, nullptr);
        ASSERT_TRUE(Manager().IsIdle());
        EXPECT_EQ(upload->GetPhotoPath().Str(), chosen);
        EXPECT_EQ(upload->GetOwnerId(), CString(kOwner));
        ASSERT_EQ(Manager().GetHistoryCount(), 1);
        EXPECT_EQ(Manager().GetHistoryAt(0), m_receiver);
        EXPECT_EQ(Returns(), 1U); // the receiver was not gone back to
        return;
    }
    ASSERT_TRUE(Manager().IsIdle());
    ASSERT_EQ(TopPage(), m_receiver);
    EXPECT_EQ(Manager().GetHistoryCount(), 0);
    EXPECT_EQ(Returns(), 2U);
    const SPhotoPicked* picked = HandedBackPicked();
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->photoPath.Str(), chosen);
    EXPECT_EQ(picked->ownerId, CString(kOwner));
}

const SPickRow kPickRows[] = {
    {"UploadTopFolder", NavKind(EPhotoPickerKind::ForUpload), EWhere::TopFolder},
    {"UploadSubFolder", NavKind(EPhotoPickerKind::ForUpload), EWhere::SubFolder},
    {"UploadAfterSubFolder", NavKind(EPhotoPickerKind::ForUpload), EWhere::AfterSubFolder},
    {"DiaryTopFolder", NavKind(EPhotoPickerKind::ForDiary), EWhere::TopFolder},
    {"DiarySubFolder", NavKind(EPhotoPickerKind::ForDiary), EWhere::SubFolder},
    {"DiaryAfterSubFolder", NavKind(EPhotoPickerKind::ForDiary), EWhere::AfterSubFolder},
    {"AlbumListTopFolder", NavKind(EPhotoPickerKind::FromAlbumList), EWhere::TopFolder},
    {"AlbumListSubFolder", NavKind(EPhotoPickerKind::FromAlbumList), EWhere::SubFolder},
    {"AlbumListAfterSubFolder", NavKind(EPhotoPickerKind::FromAlbumList), EWhere::AfterSubFolder},
};

INSTANTIATE_TEST_SUITE_P(Flows, PhotoPickerChoice, testing::ValuesIn(kPickRows),
                         [](const testing::TestParamInfo<SPickRow>& row) { return row.param.name; });

TEST_F(PhotoPicker, LeavingTheFirstPickerHandsBackTheFolderKindWithNoPicture)
{
    WritePicture("A.JPG");
    ASSERT_NE(OpenPicker(NavKind(EPhotoPickerKind::ForUpload), 1), nullptr);
    TapTitleLeft();
    ASSERT_EQ(TopPage(), m_receiver);
    const SPhotoPickerLeft* back = HandedBackLeft();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->folder.IsEmpty());
    EXPECT_EQ(back->ownerId, CString(kOwner));
    EXPECT_EQ(back->uploadMark, 1);
}

// The album list opens its picker for no result: leaving it hands nothing back, which no screen
// would take.
TEST_F(PhotoPicker, LeavingTheAlbumListsPickerHandsNothingBack)
{
    WritePicture("A.JPG");
    ASSERT_NE(OpenPicker(NavKind(EPhotoPickerKind::FromAlbumList), 0), nullptr);
    TapTitleLeft();
    ASSERT_EQ(TopPage(), m_receiver);
    ASSERT_NE(m_receiver->GetLast(), nullptr);
    EXPECT_EQ(m_receiver->GetLast()->argumentClass, nullptr);
}

TEST_F(PhotoPicker, ThePreviewsBackButtonReturnsToThePicker)
{
    WritePicture("A.JPG");
    WritePicture("여행/T1.jpg");

    // Over the picker: back to it, as it was.
    CPhotoPickerScreen* first = OpenPicker(NavKind(EPhotoPickerKind::ForUpload));
    ASSERT_TRUE(TapEntry(Camera(u"\\A.JPG")));
    ASSERT_NE(TopPreview(), nullptr);
    EXPECT_EQ(TopPreview()->GetDepth(), 0);
    TapTitleLeft();
    EXPECT_EQ(TopPage(), first);
    EXPECT_EQ(first->GetGrid().GetCellCount(), 2);

    // In a sub-folder's picker's place: back to the picker of the folder above.
    ASSERT_TRUE(TapEntry(Camera(u"\\여행\\")));
    ASSERT_TRUE(TapEntry(Camera(u"\\여행\\T1.jpg")));
    ASSERT_NE(TopPreview(), nullptr);
    EXPECT_EQ(TopPreview()->GetDepth(), 0);
    EXPECT_EQ(Manager().GetHistoryCount(), 2); // the receiver and the first picker
    TapTitleLeft();
    EXPECT_EQ(TopPage(), first);
    EXPECT_EQ(Returns(), 1U);

    // From the album list: a new first picker in the preview's place.
    TapTitleLeft();
    ASSERT_EQ(TopPage(), m_receiver);
    ASSERT_NE(OpenPicker(NavKind(EPhotoPickerKind::FromAlbumList)), nullptr);
    ASSERT_TRUE(TapEntry(Camera(u"\\A.JPG")));
    ASSERT_NE(TopPreview(), nullptr);
    EXPECT_EQ(TopPreview()->GetKind(), NavKind(EPhotoPickerKind::FromAlbumList));
    EXPECT_EQ(Manager().GetHistoryCount(), 1);
    TapTitleLeft();
    CPhotoPickerScreen* again = TopPicker();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetDepth(), 0);
    EXPECT_EQ(again->GetOriginKind(), NavKind(EPhotoPickerKind::FromAlbumList));
    EXPECT_EQ(again->GetOwnerId(), CString(kOwner));
    EXPECT_EQ(Manager().GetHistoryCount(), 1);
}

TEST_F(PhotoPicker, SubFoldersOfAnyDepthKeepTheOpenerInTheHistory)
{
    constexpr int kLevels = 24;
    std::string relative;
    std::u16string phone;
    for (int level = 1; level <= kLevels; ++level) {
        relative += (level > 1 ? "/" : "") + std::string("d") + std::to_string(level);
        const std::string number = std::to_string(level);
        phone += u"\\d" + std::u16string(number.begin(), number.end());
        WritePicture(relative + "/P" + number + ".jpg", 32, 24);
    }
    ASSERT_NE(OpenPicker(NavKind(EPhotoPickerKind::ForDiary)), nullptr);
    const auto walkDown = [this](int levels) {
        std::u16string folder = Camera(u"");
        for (int level = 1; level <= levels; ++level) {
            const std::string number = std::to_string(level);
            folder += u"\\d" + std::u16string(number.begin(), number.end());
            ASSERT_TRUE(TapEntry(folder + u"\\")) << level;
            CPhotoPickerScreen* picker = TopPicker();
            ASSERT_NE(picker, nullptr) << level;
            EXPECT_EQ(picker->GetFolder().Str(), folder);
            EXPECT_EQ(picker->GetDepth(), std::min(level, CPhotoPickerScreen::kDeepestStackedDepth)) << level;
            // The receiver and the pickers below the top one, never more.
            EXPECT_EQ(Manager().GetHistoryCount(), 1 + picker->GetDepth()) << level;
        }
    };

    walkDown(kLevels);
    const std::u16string deepest = Camera(phone + u"\\P24.jpg");
    ASSERT_TRUE(TapEntry(deepest));
    ASSERT_NE(TopPreview(), nullptr);
    TapTitleRight();
    ASSERT_EQ(TopPage(), m_receiver);
    ASSERT_NE(HandedBackPicked(), nullptr);
    EXPECT_EQ(HandedBackPicked()->photoPath.Str(), deepest);

    // Down again, then up one folder at a time, and out.
    ASSERT_NE(OpenPicker(NavKind(EPhotoPickerKind::ForDiary)), nullptr);
    walkDown(kLevels);
    std::u16string folder = Camera(phone);
    for (int level = kLevels - 1; level >= 0; --level) {
        folder = folder.substr(0, folder.rfind(u'\\'));
        TapTitleLeft();
        CPhotoPickerScreen* picker = TopPicker();
        ASSERT_NE(picker, nullptr) << level;
        EXPECT_EQ(picker->GetFolder().Str(), folder) << level;
        EXPECT_EQ(picker->GetDepth(), std::min(level, CPhotoPickerScreen::kDeepestStackedDepth)) << level;
        EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, picker->GetGrid()));
    }
    const std::size_t returns = Returns();
    TapTitleLeft();
    ASSERT_EQ(TopPage(), m_receiver);
    EXPECT_EQ(Returns(), returns + 1);
    ASSERT_NE(HandedBackLeft(), nullptr);
    EXPECT_TRUE(HandedBackLeft()->folder.IsEmpty());
}

TEST(PhotoPickerFolders, ParentsAndLevelsBelowTheCameraFolder)
{
    const struct
    {
        const char16_t* folder;
        const char16_t* parent;
        int level;
    } cases[] = {
        {u"\\My Storage\\DCIM\\100SSCAM", u"", 0},
        {u"\\My Storage\\DCIM\\100SSCAM\\여행", u"\\My Storage\\DCIM\\100SSCAM", 1},
        {u"\\My Storage\\DCIM\\100SSCAM\\a\\b\\c", u"\\My Storage\\DCIM\\100SSCAM\\a\\b", 3},
        {u"\\My Storage\\DCIM\\100SSCAMX\\a", u"", 0},
        {u"\\My Storage\\DCIM", u"", 0},
        {u"", u"", 0},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(platform::utf8::FromWideLossy(item.folder));
        EXPECT_EQ(CPhotoPickerScreen::GetParentFolder(CString(item.folder)), CString(item.parent));
        EXPECT_EQ(CPhotoPickerScreen::GetFolderLevel(CString(item.folder)), item.level);
    }
}

} // namespace

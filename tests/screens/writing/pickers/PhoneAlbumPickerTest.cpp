// The phone album picker over the camera folder of the test's device: what it lists, the preview
// stepping through every picture of the folder, nested folders left one level or all at once,
// check mode, album mode, and what reaches the screen below as its own type.
#include "screens/writing/WritingToolTest.h"

#include "screens/album/PhotoDetailScreen.h"
#include "screens/common/ResultArg.h"
#include "screens/writing/compose/PhotoPathResult.h"
#include "screens/writing/pickers/AttachPreviewScreen.h"
#include "screens/writing/pickers/PhoneAlbumPicked.h"
#include "screens/writing/pickers/PhoneAlbumPicker.h"
#include "screens/writing/pickers/StickerChosen.h"

#include "shell/NavKinds.h"

#include "ui/Image.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"
#include "ui/harness/PhotoFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// The picture SetUp writes at 1024x768 while the others in the camera folder are 160x120. The same
// number also serves as its cell index, since the one sub-folder takes cell 0 and picture n lands
// in cell n.
constexpr int kWidePicture = 7;
// These points suit a 480 pixel wide screen whose tab bar runs from 667 to 748: three tabs of 160
// pixels have their middles at 80, 240 and 400, and 707 is about half the bar's height.
constexpr POINT kPreviousTab{80, 707};
constexpr POINT kListTab{240, 707};
constexpr POINT kNextTab{400, 707};
// The same point as kListTab. Which tab a tap there reaches depends on the page on top, the
// preview or the picker, so a test has to know where it is before tapping.
constexpr POINT kCheckTab{240, 707};

// Plain joining, so the caller supplies the leading backslash. A folder cell's path also ends in
// one, whereas the folder a picker reports does not.
std::u16string Camera(const std::u16string& relative)
{
    return std::u16string(photofolder::kPhoneCameraFolder) + relative;
}

std::u16string Numbered(int number)
{
    // The name is widened one char at a time, which gives the right text for ASCII names only; the
    // Korean folder names are therefore written as u"" literals and go straight to Camera.
    const std::string name = photofolder::NumberedName(number);
    return Camera(u"\\" + std::u16string(name.begin(), name.end()));
}

// Fixture with a fresh camera folder for each test and helpers that drive the pages by taps. Pages
// are looked up from the top of the stack after a step, because a tap may put another picker, a
// preview or a detail there.
class PhoneAlbumPicker : public CWritingToolTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below use its receiver and device root.
        // Keep then names the result type that HandedBackPhotos later reads.
        CWritingToolTest::SetUp();
        m_receiver->Keep<SPhoneAlbumPicked>();
        const std::string camera = photofolder::kCameraFolder;
        // Forty pictures are more than the 30 cells the grid shows, so a test can tell what the
        // grid displays from what the folder holds. Colours alternate, odd blue and even green, so
        // neighbours differ in a screenshot.
        for (int i = 1; i <= 40; ++i) {
            const bool wide = i == kWidePicture;
            photofolder::WritePicture(m_root, camera + "/" + photofolder::NumberedName(i), wide ? 1024 : 160,
                                      wide ? 768 : 120,
                                      i % 2 == 0 ? testpictures::kGreen : testpictures::kBlue);
        }
        // The pictures of the sub-folder are not part of the 40 that the camera folder counts.
        // With no folder beside them they start at cell 0 of the nested grid: T1 is cell 0, T2 is
        // cell 1.
        photofolder::WritePicture(m_root, camera + "/여행/T1.jpg", 200, 150, testpictures::kRed);
        photofolder::WritePicture(m_root, camera + "/여행/T2.jpg", 150, 200, testpictures::kRed);
        // Two files the grid must pass over; if either were taken for a picture, the count of 40
        // and the album title would change.
        m_root.WriteHostFile(camera + "/notes.txt", "a note");
        m_root.WriteHostFile(camera + "/old.bmp", "BM");
    }

    // Builds the picker from its options, opens it and waits until its thumbnails are there, so
    // callers can check cells and take screenshots at once. The wait is an EXPECT because a gtest
    // ASSERT cannot be used in a function that returns a value.
    CPhoneAlbumPicker* OpenPicker(EPhoneAlbumCheckTab checkTab, EPhoneAlbumPickerKind kind,
                                  CNavArg* argument = nullptr, const CString& folder = CString())
    {
        auto* picker = new CPhoneAlbumPicker({.checkTab = checkTab, .kind = kind, .folder = folder});
        Open(picker, argument);
        EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, picker->GetGrid()));
        return picker;
    }
    // Null when the top page is of another type, which the tests use as their check. A nested
    // picker has the same type, so telling two pickers apart takes a pointer or depth comparison.
    CPhoneAlbumPicker* TopPicker() { return dynamic_cast<CPhoneAlbumPicker*>(TopPage()); }
    CAttachPreviewScreen* TopPreview() { return dynamic_cast<CAttachPreviewScreen*>(TopPage()); }
    // Index 0 is the sub-folder in the camera folder, so TapCell(5) there taps picture 5. A failed
    // ASSERT in here ends only this helper, not the test that called it.
    void TapCell(int index)
    {
        CPhoneAlbumPicker* picker = TopPicker();
        ASSERT_NE(picker, nullptr);
        Tap(picker->GetGrid().GetCell(index));
        // Looked up again because the tap may have opened a nested picker, whose own thumbnails
        // need the wait. When a preview or detail came up instead, there is no grid to wait for.
        if (CPhoneAlbumPicker* shown = TopPicker()) {
            EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, shown->GetGrid()));
        }
    }
    // Declaring this overload hides the Tap functions of the base classes; the using line below
    // brings them back for taps on a control.
    void Tap(POINT point) { TapAt(point.x, point.y); }
    using CScreenTest::Tap;
    std::u16string TitleOf(CTitleBar* bar) { return GetControlText(FindById(CTitleBar::kTitleId, bar)); }
    // The photos the last return handed back, in order; none when it handed back no photos.
    std::optional<std::vector<std::u16string>> HandedBackPhotos() const
    {
        const SPhoneAlbumPicked* photos = HandedBack<SPhoneAlbumPicked>();
        // An empty optional rather than an empty list keeps "no photos came back" distinct from "a
        // selection with nothing in it".
        if (photos == nullptr) {
            return std::nullopt;
        }
        std::vector<std::u16string> paths;
        // Copied into standard strings so that a whole selection, order included, can be compared
        // with one ==.
        for (int i = 0; i < photos->paths.GetSize(); ++i) {
            paths.push_back(photos->paths[i].Str());
        }
        return paths;
    }
};

TEST_F(PhoneAlbumPicker, ListsTheCameraFolderWithItsSubFolderFirstAndThirtyCells)
{
    CPhoneAlbumPicker* picker = OpenPicker(EPhoneAlbumCheckTab::Shown, EPhoneAlbumPickerKind::Attach);
    const std::vector<SControlRow> rows = DumpChildren(picker);
    // Fatal on purpose: the loop below uses the row index on a table of three entries, so another
    // row count must stop here.
    ASSERT_EQ(rows.size(), 3u);
    // The three areas meet without a gap: the title ends at 72 where the view starts, and the view
    // ends at 667 where the tab bar starts. The loop compares the top and bottom edges, not left
    // and right.
    const struct
    {
        const char* className;
        int id;
        RECT rect;
    } expected[] = {{"CTitleBar", 1, {0, 0, 480, 72}},
                    {"CScrollView", 3, {0, 72, 480, 667}},
                    {"CTabBar", 5, {0, 667, 480, 748}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].className, expected[i].className);
        EXPECT_EQ(rows[i].id, expected[i].id);
        EXPECT_EQ(rows[i].rect.top, expected[i].rect.top);
        EXPECT_EQ(rows[i].rect.bottom, expected[i].rect.bottom);
    }
    EXPECT_EQ(TitleOf(picker->GetTitleBar()), u"My Pictures");
    EXPECT_EQ(picker->GetTitleBar()->m_rightButton.m_visible, 0);

    CPhotoGrid& grid = picker->GetGrid();
    EXPECT_EQ(picker->GetFolder(), CString(photofolder::kPhoneCameraFolder));
    EXPECT_EQ(grid.GetFolderCount(), 1);
    EXPECT_EQ(grid.GetPictureCount(), 40); // neither the note nor the bitmap
    // One folder and 29 pictures fill the 30 cells, out of 41 entries in all. That is why the last
    // cell, 29, holds picture 29.
    ASSERT_EQ(grid.GetCellCount(), 30);
    EXPECT_EQ(grid.GetCell(0)->GetPath().Str(), Camera(u"\\여행\\"));
    EXPECT_EQ(grid.GetCell(29)->GetPath().Str(), Numbered(29));
    EXPECT_EQ(grid.m_rect.top, 1); // one pixel below the panel's top
    EXPECT_NE(grid.GetCell(1)->GetPicture(), nullptr);
    Screenshot("phone-album-picker");
}

TEST_F(PhoneAlbumPicker, ThePreviewStepsThroughAllFortyPicturesAndAttachesTheShownOne)
{
    OpenPicker(EPhoneAlbumCheckTab::Shown, EPhoneAlbumPickerKind::Attach);
    // The preview's index counts the folder too, so picture 1 has index 1 and picture 40 has index
    // 40, well past the last cell of the grid.
    TapCell(1);
    CAttachPreviewScreen* preview = TopPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(TitleOf(preview->GetTitleBar()), u"P001");
    EXPECT_EQ(preview->GetAttachedPath().Str(), Numbered(1));
    ASSERT_NE(preview->GetPictureLabel(), nullptr);
    EXPECT_EQ(preview->GetPictureLabel()->m_rect.left, 160); // centred: 160 wide in 480
    Screenshot("attach-preview");

    Tap(kPreviousTab); // the sub-folder before the first picture is not shown
    EXPECT_EQ(preview->GetIndex(), 1);
    EXPECT_EQ(preview->GetAttachedPath().Str(), Numbered(1));
    // Steps from index 1 to 40 in 39 taps; the eleven pictures after the 29th have no cell in the
    // grid, so the preview must be working from the folder's full list.
    for (int i = 2; i <= 40; ++i) {
        Tap(kNextTab);
    }
    EXPECT_EQ(preview->GetIndex(), 40);
    EXPECT_EQ(preview->GetAttachedPath().Str(), Numbered(40));
    Tap(kNextTab); // at the last picture
    EXPECT_EQ(preview->GetIndex(), 40);
    EXPECT_EQ(TitleOf(preview->GetTitleBar()), u"P040");

    // The right title button attaches the shown picture and leaves both the preview and the
    // picker. The empty history below shows that neither stays behind.
    TapTitleRight();
    EXPECT_EQ(TopPage(), m_receiver);
    ASSERT_TRUE(HandedBackPhotos().has_value());
    EXPECT_EQ(*HandedBackPhotos(), std::vector<std::u16string>{Numbered(40)});
    EXPECT_EQ(Manager().GetHistoryCount(), 0);
}

TEST_F(PhoneAlbumPicker, AWidePictureReachedWithNextIsAttachedAsA400PixelCopy)
{
    OpenPicker(EPhoneAlbumCheckTab::Shown, EPhoneAlbumPickerKind::Attach);
    TapCell(kWidePicture); // the first picture shown is attached as it is
    ASSERT_NE(TopPreview(), nullptr);
    EXPECT_EQ(TopPreview()->GetAttachedPath().Str(), Numbered(kWidePicture));
    // One step back to picture 6 and one forward again, so that picture 7 is now reached by
    // stepping and not by the tap that opened the preview.
    Tap(kPreviousTab);
    Tap(kNextTab);
    CAttachPreviewScreen* preview = TopPreview();
    // Kept as a copy because it is compared once more after the preview has been left.
    const CString attached = preview->GetAttachedPath();
    // A Find result of 0 means the path begins with this prefix, so what is attached is a
    // temporary file and not the picture in the camera folder. The title below still shows the
    // picture's own name.
    EXPECT_EQ(attached.Find(u"\\Windows\\Temporary Internet Files\\OvData\\ovTemp"), 0)
        << attached.Str().size();
    EXPECT_EQ(TitleOf(preview->GetTitleBar()), u"P007");
    CImage copy{CImageFileName(attached)};
    SIZE size{};
    copy.GetSize(&size);
    // 1024x768 brought down to a width of 400 keeps its proportions: 768 * 400 / 1024 = 300.
    EXPECT_EQ(size.cx, 400);
    EXPECT_EQ(size.cy, 300);
    Screenshot("attach-preview-wide");
    TapTitleRight();
    ASSERT_TRUE(HandedBackPhotos().has_value());
    EXPECT_EQ(*HandedBackPhotos(), std::vector<std::u16string>{attached.Str()});
}

TEST_F(PhoneAlbumPicker, FoldersNestAndTheChoiceLeavesEveryLevelAtOnce)
{
    OpenPicker(EPhoneAlbumCheckTab::Shown, EPhoneAlbumPickerKind::Attach);
    // A photo first, back, then the folder: the folder opens (the newest tapped path).
    TapCell(3);
    ASSERT_NE(TopPreview(), nullptr);
    Tap(kListTab);
    ASSERT_NE(TopPicker(), nullptr);
    TapCell(0);
    CPhoneAlbumPicker* nested = TopPicker();
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->GetDepth(), 1);
    EXPECT_EQ(nested->GetFolder().Str(), Camera(u"\\여행"));
    EXPECT_EQ(nested->GetGrid().GetPictureCount(), 2);
    Screenshot("phone-album-picker-nested");

    TapTitleLeft(); // one level up, listed again
    CPhoneAlbumPicker* first = TopPicker();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetDepth(), 0);
    EXPECT_EQ(first->GetGrid().GetCellCount(), 30);
    EXPECT_FALSE(HandedBackPhotos().has_value());

    // Down again into the folder and on to its second picture. The choice then has three pages to
    // leave at once: the preview, the nested picker and the first picker.
    TapCell(0);
    TapCell(1);
    ASSERT_NE(TopPreview(), nullptr);
    TapTitleRight();
    EXPECT_EQ(TopPage(), m_receiver);
    ASSERT_TRUE(HandedBackPhotos().has_value());
    EXPECT_EQ(*HandedBackPhotos(), std::vector<std::u16string>{Camera(u"\\여행\\T2.jpg")});
    EXPECT_EQ(Manager().GetHistoryCount(), 0);
}

TEST_F(PhoneAlbumPicker, CheckModeHandsBackTheTickedPicturesInGridOrder)
{
    CPhoneAlbumPicker* picker = OpenPicker(EPhoneAlbumCheckTab::Shown, EPhoneAlbumPickerKind::Attach);
    Tap(kCheckTab);
    EXPECT_EQ(picker->GetCheckMode(), 1);
    EXPECT_EQ(picker->GetTitleBar()->m_rightButton.m_visible, 1);
    // With nothing ticked the button opens a message instead of returning, and closing the message
    // leaves the picker on top.
    TapTitleRight(); // nothing ticked
    ASSERT_TRUE(Manager().HasOverlay());
    EXPECT_NE(FindByText(u"사진을 첨부해주세요."), nullptr);
    Tap(FindByText(u"확인"));
    EXPECT_FALSE(Manager().HasOverlay());
    EXPECT_EQ(TopPage(), picker);

    TapCell(5);
    TapCell(2);
    EXPECT_EQ(TopPage(), picker); // taps only tick
    TapTitleLeft();               // leaves check mode, and the ticks with it
    EXPECT_EQ(picker->GetCheckMode(), 0);
    EXPECT_EQ(picker->GetTitleBar()->m_rightButton.m_visible, 0);
    Tap(kCheckTab);
    // Entering check mode a second time must start with no ticks; leftovers from the first round
    // would otherwise mix into the selection below.
    CSimpleArray<CString> ticked;
    picker->GetGrid().GetCheckedPaths(ticked);
    EXPECT_EQ(ticked.GetSize(), 0);

    // Ticked as 5 and then 2, yet expected back as 2 and 5: the order comes from the grid, not
    // from the taps.
    TapCell(5);
    TapCell(2);
    Screenshot("phone-album-picker-check-mode");
    TapTitleRight();
    EXPECT_EQ(TopPage(), m_receiver);
    ASSERT_TRUE(HandedBackPhotos().has_value());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(*HandedBackPhotos(), (std::vector<std::u16string>{Numbered(2), Numbered(5)}));
}

TEST_F(PhoneAlbumPicker, AlbumModeCountsThePicturesAndOpensThePhotoDetail)
{
    CPhoneAlbumPicker* picker = OpenPicker(EPhoneAlbumCheckTab::Left, EPhoneAlbumPickerKind::PhoneAlbum);
    EXPECT_EQ(TitleOf(picker->GetTitleBar()), u"폰 앨범 (40)");
    EXPECT_EQ(picker->GetTabBar(), nullptr);
    // Without a tab bar the view reaches down to 748, the edge where the bar ends in the other
    // mode, instead of stopping at 667.
    EXPECT_EQ(picker->GetScrollView()->m_rect.bottom, 748);
    TapCell(4);
    auto* detail = dynamic_cast<CPhotoDetailScreen*>(TopPage());
    ASSERT_NE(detail, nullptr);
}

TEST_F(PhoneAlbumPicker, AlbumModeHandsThePhotoDetailTheTappedPicturesPath)
{
    OpenPicker(EPhoneAlbumCheckTab::Left, EPhoneAlbumPickerKind::PhoneAlbum);
    // Each tap opens the detail of the picture tapped last, also after coming back.
    for (const int cell : {4, 9}) {
        TapCell(cell);
        auto* detail = dynamic_cast<CPhotoDetailScreen*>(TopPage());
        ASSERT_NE(detail, nullptr) << cell;
        EXPECT_EQ(detail->GetPath().Str(), Numbered(cell));
        TapTitleLeft(); // back to the picker, listed again
        ASSERT_NE(TopPicker(), nullptr) << cell;
        // TapTitleLeft does not wait for thumbnails as TapCell does, so the relisted grid is
        // waited for here before the next tap.
        EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, TopPicker()->GetGrid()));
    }

    // A folder opens a nested picker in album mode; its pictures open the detail the same way.
    TapCell(0);
    CPhoneAlbumPicker* nested = TopPicker();
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(TitleOf(nested->GetTitleBar()), u"폰 앨범 (2)");
    TapCell(1);
    auto* detail = dynamic_cast<CPhotoDetailScreen*>(TopPage());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetPath().Str(), Camera(u"\\여행\\T2.jpg"));
    EXPECT_EQ(Returns(), 1u); // only the opening: nothing was handed back
}

TEST_F(PhoneAlbumPicker, AlbumModeHandsTheSavedSelectionToItsOpener)
{
    OpenPicker(EPhoneAlbumCheckTab::Left, EPhoneAlbumPickerKind::PhoneAlbum);
    // From a nested picker too: the selection goes back past it to the first picker, and on.
    TapCell(0);
    TapCell(1);
    auto* detail = dynamic_cast<CPhotoDetailScreen*>(TopPage());
    ASSERT_NE(detail, nullptr);
    Tap(&detail->GetTitleBar()->m_rightButton);
    // The selection passes through the nested and the first picker before it reaches the receiver,
    // so the test waits until the manager is idle and the receiver is on top.
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_receiver; }));
    const std::optional<std::vector<std::u16string>> photos = HandedBackPhotos();
    ASSERT_TRUE(photos.has_value());
    ASSERT_EQ(photos->size(), 1U);
    // The saved file's full name is not known beforehand, so only its folder prefix and its
    // extension are checked.
    EXPECT_TRUE(photos->front().starts_with(u"\\Windows\\Temporary Internet Files\\OvData\\ovTemp"));
    EXPECT_TRUE(photos->front().ends_with(u".jpg"));
}

// Hands an SPhotoPath back to a picker directly, without a detail screen, and compares the two
// kinds: the album picker passes it on as an SPhoneAlbumPicked, the attach picker stays where it
// is.
TEST_F(PhoneAlbumPicker, OnlyAnAlbumModePickerHandsOnASelectionItIsShownAgainWith)
{
    const struct
    {
        const char* name;
        EPhoneAlbumPickerKind kind;
        bool handedOn;
    } cases[] = {{"attach", EPhoneAlbumPickerKind::Attach, false},
                 {"album", EPhoneAlbumPickerKind::PhoneAlbum, true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        CPhoneAlbumPicker* picker = OpenPicker(EPhoneAlbumCheckTab::Left, row.kind);
        const std::size_t returnsBefore = Returns();
        TapCell(0); // the nested picker over it
        // Compared by pointer, since the nested page is a picker as well and a type check could
        // not tell them apart.
        ASSERT_NE(TopPicker(), picker);
        // Passed by address below; it lives until the end of this pass through the loop, and so
        // past the wait for the manager to become idle.
        CResultArg<SPhotoPath> saved;
        saved.m_result.path = Numbered(3).c_str();
        if (!row.handedOn) {
            // An attach picker takes no saved selection: it is shown again as it was.
            HandResultNotTakenOnPurpose("SPhotoPath");
        }
        Manager().GoBack(0, &saved);
        ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle(); }));
        if (row.handedOn) {
            ASSERT_EQ(TopPage(), m_receiver);
            // An empty optional never equals a list, so this one comparison also covers the case
            // that nothing came back.
            EXPECT_EQ(HandedBackPhotos(), (std::vector<std::u16string>{Numbered(3)}));
        } else {
            ASSERT_EQ(TopPage(), picker);
            EXPECT_EQ(Returns(), returnsBefore);
            EXPECT_EQ(picker->GetGrid().GetCellCount(), 30); // listed again
            // Leaves the attach picker, so the next case opens its own from the receiver again.
            TapTitleLeft();
            ASSERT_EQ(TopPage(), m_receiver);
            EXPECT_FALSE(HandedBackPhotos().has_value());
        }
    }
}

// Needs no fixture, as it only reads the build's folder on the host. The first parent_path drops
// the resource file's name, the other three climb three folders.
TEST(PhoneAlbumSamples, TheBuildPutsSamplePhotosIntoTheCameraFolder)
{
    // The device root of the build holds the resource file's program folder.
    const std::filesystem::path root =
        std::filesystem::path(ORIVO_RESOURCE_FILE).parent_path().parent_path().parent_path().parent_path();
    const std::filesystem::path camera = root / photofolder::kCameraFolder;
    int pictures = 0;
    int folders = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(camera)) {
        if (entry.is_directory()) {
            ++folders;
        } else if (CPhotoGrid::IsPictureName(CString(entry.path().filename().u16string().c_str()))) {
            ++pictures;
        }
    }
    EXPECT_EQ(folders, 2);
    EXPECT_EQ(pictures, 15);
}

TEST_F(PhoneAlbumPicker, ShowsTheSamplePhotosOfTheBuild)
{
    const std::filesystem::path build =
        std::filesystem::path(ORIVO_RESOURCE_FILE).parent_path().parent_path().parent_path().parent_path();
    const std::filesystem::path camera = std::filesystem::path(m_root.HostPath(photofolder::kCameraFolder));
    // SetUp has already filled this folder, so it is emptied before the samples go in, and all of
    // that before the picker opens and lists it. The recursive option brings the sub-folders along
    // with their pictures.
    std::filesystem::remove_all(camera);
    std::filesystem::copy(build / photofolder::kCameraFolder, camera,
                          std::filesystem::copy_options::recursive);
    CPhoneAlbumPicker* picker = OpenPicker(EPhoneAlbumCheckTab::Shown, EPhoneAlbumPickerKind::Attach);
    // Two folders and ten pictures, fewer than the 30 cells a grid shows at first. The other five
    // of the 15 samples lie inside the two folders.
    ASSERT_EQ(picker->GetGrid().GetCellCount(), 12);
    EXPECT_EQ(picker->GetGrid().GetCell(0)->GetPath().Str(), Camera(u"\\가족\\"));
    EXPECT_EQ(picker->GetGrid().GetCell(1)->GetPath().Str(), Camera(u"\\여행\\"));
    for (int i = 2; i < 12; ++i) {
        EXPECT_NE(picker->GetGrid().GetCell(i)->GetPicture(), nullptr) << i;
    }
    Screenshot("phone-album-picker-samples");
}

TEST_F(PhoneAlbumPicker, OnlyAFolderArgumentChangesTheFolder)
{
    // A navigation argument of an unrelated type: the picker must open on the camera folder as if
    // none had been passed.
    CResultArg<SStickerChosen> other;
    other.m_result.number = 3;
    CPhoneAlbumPicker* picker = OpenPicker(EPhoneAlbumCheckTab::Shown, EPhoneAlbumPickerKind::Attach, &other);
    EXPECT_EQ(picker->GetFolder(), CString(photofolder::kPhoneCameraFolder));
    EXPECT_EQ(picker->GetGrid().GetCellCount(), 30);
    TapTitleLeft();

    // Here the folder comes in through the picker's options while the argument stays null. The two
    // pictures counted are T1 and T2.
    picker = OpenPicker(EPhoneAlbumCheckTab::Shown, EPhoneAlbumPickerKind::Attach, nullptr,
                        Camera(u"\\여행").c_str());
    EXPECT_EQ(picker->GetGrid().GetPictureCount(), 2);
    TapTitleLeft();
    EXPECT_EQ(TopPage(), m_receiver);
    EXPECT_FALSE(HandedBackPhotos().has_value());
    // Both pickers were left with the left title button, and neither may pass an argument to the
    // screen below.
    EXPECT_EQ(ArgumentsReceived(), 0);
}

} // namespace

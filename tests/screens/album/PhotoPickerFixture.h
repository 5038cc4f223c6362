// The photo picker's tests: the device's camera folder (the sample photos the build draws, or
// pictures the test writes) under a page that opens the first picker and takes what comes back,
// as the album list, the photo upload, blog write and diary write screens do.
#pragma once

#include "screens/writing/WritingToolTest.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/album/PhotoPickerResult.h"
#include "screens/album/PhotoPickerScreen.h"
#include "screens/album/PhotoPreviewScreen.h"
#include "screens/album/PhotoUploadScreen.h"
#include "screens/common/ScreenFactory.h"
#include "shell/NavKinds.h"
#include "ui/harness/PhotoFolder.h"

#include "support/Patience.h"

#include <filesystem>
#include <string>

class CPhotoPickerTest : public CWritingToolTest
{
public:
    // The phone path below the camera folder ("\여행\T1.jpg").
    static std::u16string Camera(const std::u16string& relative)
    {
        return std::u16string(photofolder::kPhoneCameraFolder) + relative;
    }

protected:
    static constexpr char16_t kOwner[] = u"minji";

    void SetUp() override
    {
        CWritingToolTest::SetUp();
        m_receiver->Keep<SPhotoPicked, SPhotoPickerLeft>();
    }

    std::string HostCamera(const std::string& relative = std::string()) const
    {
        return std::string(photofolder::kCameraFolder) + (relative.empty() ? "" : "/" + relative);
    }
    void WritePicture(const std::string& relative, int width = 160, int height = 120,
                      std::uint32_t pixel = testpictures::kBlue)
    {
        photofolder::WritePicture(m_root, HostCamera(relative), width, height, pixel);
    }
    // The sample photos the build drew into its device's camera folder, as the test's camera folder.
    void CopyBuildSamples()
    {
        // The device root of the build holds the resource file's program folder.
        const std::filesystem::path root = std::filesystem::path(ORIVO_RESOURCE_FILE)
                                               .parent_path()
                                               .parent_path()
                                               .parent_path()
                                               .parent_path();
        const std::filesystem::path build = root / photofolder::kCameraFolder;
        const std::filesystem::path camera(m_root.HostPath(HostCamera()));
        std::filesystem::remove_all(camera);
        std::filesystem::create_directories(camera.parent_path());
        std::filesystem::copy(build, camera, std::filesystem::copy_options::recursive);
    }

    // The first picker, made by the factory as other screens make it, opened over the receiver
    // with an argument of the kind; waits for its thumbnails.
    CPhotoPickerScreen* OpenPicker(int kind, int uploadMark = 0)
    {
        Open(NewUnawaitedScreen(SPhotoPickerOpening{
                 .origin = static_cast<EPhotoPickerKind>(kind), .ownerId = kOwner, .uploadMark = uploadMark}),
             nullptr);
        auto* picker = dynamic_cast<CPhotoPickerScreen*>(TopPage());
        if (picker != nullptr) {
            EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, picker->GetGrid()));
        }
        return picker;
    }
    CPhotoPickerScreen* TopPicker() { return dynamic_cast<CPhotoPickerScreen*>(TopPage()); }
    CPhotoPreviewScreen* TopPreview() { return dynamic_cast<CPhotoPreviewScreen*>(TopPage()); }
    // Taps the cell of the top picker that shows the path; false when no cell shows it.
    bool TapEntry(const std::u16string& path)
    {
        CPhotoPickerScreen* picker = TopPicker();
        if (picker == nullptr) {
            return false;
        }
        CPhotoGrid& grid = picker->GetGrid();
        for (int i = 0; i < grid.GetCellCount(); ++i) {
            CThumbnailCell* cell = grid.GetCell(i);
            if (cell->m_visible != 0 && cell->GetPath().Str() == path) {
                Tap(cell);
                if (CPhotoPickerScreen* shown = TopPicker()) {
                    EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, shown->GetGrid()));
                }
                return true;
            }
        }
        return false;
    }
    // The top picker's navigator button with the caption, scrolled into the view and tapped.
    bool TapPageButton(const std::u16string& caption)
    {
        CPhotoPickerScreen* picker = TopPicker();
        if (picker == nullptr || picker->GetNavigator() == nullptr) {
            return false;
        }
        CScrollView& view = picker->GetScrollView();
        view.m_offset = view.GetLastPosition();
        picker->Invalidate();
        Pump();
        CControl* button = FindByText(caption, picker->GetNavigator());
        if (button == nullptr) {
            return false;
        }
        Tap(button);
        if (CPhotoPickerScreen* shown = TopPicker()) {
            EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, shown->GetGrid()));
        }
        return true;
    }
    // What the receiver got last, when it was the picture picked, or the picker left.
    const SPhotoPicked* HandedBackPicked() const { return HandedBack<SPhotoPicked>(); }
    const SPhotoPickerLeft* HandedBackLeft() const { return HandedBack<SPhotoPickerLeft>(); }
    // The photo upload form on top once its folders have arrived, or null.
    CPhotoUploadScreen* TopUploadScreen()
    {
        EXPECT_TRUE(WaitForRequests());
        return dynamic_cast<CPhotoUploadScreen*>(TopPage());
    }
    std::u16string TitleOf(CTitleBar& bar) { return GetControlText(FindById(CTitleBar::kTitleId, &bar)); }
};

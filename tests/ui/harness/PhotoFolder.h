// Pictures of the phone album for the tests of the photo grid and the album pickers: JPEG, PNG
// and other files written below a test's device root with the platform's own codecs, and a wait
// until every thumbnail loader of a grid has handed its picture over.
#pragma once

#include "ui/PhotoGrid.h"

#include "platform/DeviceRoot.h"
#include "platform/TestDriver.h"

#include "support/Patience.h"
#include "support/TemporaryDeviceRoot.h"
#include "support/TestPictures.h"

#include <filesystem>
#include <optional>
#include <string>

namespace photofolder {

// The camera folder below the device root, in host form.
inline constexpr char kCameraFolder[] = "My Storage/DCIM/100SSCAM";
// The same as the phone names it.
inline constexpr char16_t kPhoneCameraFolder[] = u"\\My Storage\\DCIM\\100SSCAM";

// A picture of one colour; the extension decides the format (".png" PNG, anything else JPEG).
inline void WritePicture(const CTemporaryDeviceRoot& root, const std::string& relative, int width, int height,
                         std::uint32_t pixel = testpictures::kBlue)
{
    const platform::CPicture picture = testpictures::MakeSolid(width, height, pixel);
    const bool png = relative.size() > 4 && (relative.ends_with(".png") || relative.ends_with(".PNG"));
    const testpictures::Bytes bytes = png ? testpictures::PngOf(picture) : testpictures::JpegOf(picture);
    root.WriteHostFile(relative, std::string(bytes.begin(), bytes.end()));
}

// Files named as pictures that hold none the device decodes.
enum class EBrokenPicture
{
    Empty,            // no byte at all
    NotAPicture,      // text
    CutBeforeItsRows, // a JPEG whose data ends before its first row of blocks
    CutShort,         // a JPEG whose data ends halfway through its rows
};

inline const char* NameOf(EBrokenPicture broken)
{
    switch (broken) {
    case EBrokenPicture::Empty:
        return "empty";
    case EBrokenPicture::NotAPicture:
        return "not a picture";
    case EBrokenPicture::CutBeforeItsRows:
        return "cut before its rows";
    case EBrokenPicture::CutShort:
        return "cut short";
    }
    return "";
}

inline void WriteBrokenPicture(const CTemporaryDeviceRoot& root, const std::string& relative,
                               EBrokenPicture broken)
{
    std::string bytes;
    if (broken == EBrokenPicture::NotAPicture) {
        bytes = "not a picture at all";
    } else if (broken == EBrokenPicture::CutBeforeItsRows) {
        const testpictures::Bytes jpeg =
            testpictures::JpegOf(testpictures::MakeSolid(64, 48, testpictures::kRed));
        const std::string whole(jpeg.begin(), jpeg.end());
        bytes = whole.substr(0, whole.find("\xFF\xDA") + 20);
    } else if (broken == EBrokenPicture::CutShort) {
        // Rows of every shade, so that the data is spread over the whole picture.
        const testpictures::Bytes jpeg =
            testpictures::JpegOf(testpictures::MakePicture(160, 120, [](int x, int y) {
                return platform::MakeArgb(0xFF, x * 37 % 256, y * 53 % 256, (x ^ y) % 256);
            }));
        bytes.assign(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2));
    }
    root.WriteHostFile(relative, bytes);
}

inline constexpr EBrokenPicture kBrokenPictures[] = {EBrokenPicture::Empty, EBrokenPicture::NotAPicture,
                                                     EBrokenPicture::CutBeforeItsRows,
                                                     EBrokenPicture::CutShort};

// What becomes of a photo after a form took it: its file cut to its first half, or removed.
enum class ESpoiltPhoto
{
    CutShort,
    Removed,
};

inline const char* NameOf(ESpoiltPhoto spoilt)
{
    return spoilt == ESpoiltPhoto::CutShort ? "cut short" : "removed";
}

// The photo at the phone path spoilt so; false when the path leads to no file of the device root.
inline bool SpoilPhoto(const std::u16string& phonePath, ESpoiltPhoto spoilt)
{
    const std::optional<std::string> host = platform::MapPhonePath(phonePath.c_str());
    if (!host || !std::filesystem::is_regular_file(*host)) {
        return false;
    }
    if (spoilt == ESpoiltPhoto::Removed) {
        return std::filesystem::remove(*host);
    }
    std::filesystem::resize_file(*host, std::filesystem::file_size(*host) / 2);
    return true;
}

inline constexpr ESpoiltPhoto kSpoiltPhotos[] = {ESpoiltPhoto::CutShort, ESpoiltPhoto::Removed};

// "P001.JPG" ... for the 1-based number.
inline std::string NumberedName(int number)
{
    char name[16];
    std::snprintf(name, sizeof name, "P%03d.JPG", number);
    return name;
}

// Lets the hand-over timers run until no cell of the grid waits for its loader; false after the
// patience.
inline bool WaitForThumbnails(platform::CTestDriver& driver, const CPhotoGrid& grid)
{
    return WaitUntil([&driver, &grid] {
        driver.AdvanceClock(CThumbnailCell::kHandOverMilliseconds);
        driver.PumpUntilIdle();
        for (int i = 0; i < grid.GetCellCount(); ++i) {
            if (grid.GetCell(i)->IsLoading()) {
                return false;
            }
        }
        return true;
    });
}

} // namespace photofolder

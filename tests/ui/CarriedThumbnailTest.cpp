// The thumbnail decoder takes the small picture a camera's photo carries of itself (its EXIF
// thumbnail) when it serves the cell: of the photo's shape and at least the cell's size. A photo
// without one, or with one that does not serve or is damaged, is decoded itself. Each photo here
// is blue and the picture it carries red, so the thumbnail's colour tells which was decoded.
#include "PhotoGridFixture.h"

#include "ui/Image.h"
#include "ui/ImageDecoding.h"
#include "ui/ThumbnailDecoder.h"
#include "ui/WebImageCell.h"
#include "ui/harness/SolidImages.h"

#include "ExifBlock.h"

#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testpictures::Bytes;

enum class EDecoded
{
    Carried, // the picture the photo carries
    Photo,   // the photo itself
};

// Writes a 32-bit value into the EXIF block the writer made, in its little-endian order.
void Patch32(Bytes& bytes, std::size_t tiffOffset, std::uint32_t value)
{
    // EXIF offsets count from the start of the TIFF header, so kExifTiffStart turns one into a
    // position in the file. This holds while the EXIF block is still where the writer put it; a
    // segment inserted before it would move everything.
    const std::size_t at = resgen::kExifTiffStart + tiffOffset;
    for (int i = 0; i < 4; ++i) {
        // The lowest byte goes first: 0x7FFFFFFF is written as FF FF FF 7F.
        bytes[at + static_cast<std::size_t>(i)] = static_cast<BYTE>(value >> (8 * i));
    }
}

Bytes Blue(int width, int height)
{
    return testpictures::JpegOf(testpictures::MakeSolid(width, height, testpictures::kBlue));
}

Bytes Red(int width, int height)
{
    return testpictures::JpegOf(testpictures::MakeSolid(width, height, testpictures::kRed));
}

// Joins the two pictures into one file. The cases that patch offsets rely on the default order,
// because Patch32 writes little-endian values.
Bytes WithCarried(const Bytes& photo, const Bytes& thumbnail,
                  resgen::EExifByteOrder order = resgen::EExifByteOrder::Intel)
{
    return resgen::AddExifThumbnail(photo, thumbnail, order);
}

struct SCarriedCase
{
    const char* name;
    int width;  // the photo's
    int height; // the photo's
    // Builds the file when its case runs, not when the table is made.
    std::function<Bytes()> file;
    EDecoded decoded;
};

std::vector<SCarriedCase> CarriedCases()
{
    // Turns one kind of damage into a file maker. Each damaged file starts as the good one of the
    // first case, so the damage alone explains why the photo is decoded instead.
    const auto damaged = [](const std::function<void(Bytes&)>& damage) {
        // Captured by copy, because the returned lambda outlives the function object passed in.
        return [damage] {
            Bytes bytes = WithCarried(Blue(640, 480), Red(160, 120));
            damage(bytes);
            return bytes;
        };
    };
    // The shape is compared with allowance for rounding: 760 x 560 scaled to a width of 160 is
    // 117.9 high, so 118 serves. A 640 x 360 photo would need 90, so a picture of 160 x 120 does
    // not. The 120 x 90 picture has the right shape and fails by its size alone.
    return {
        {"carried, 160 x 120 of a 640 x 480 photo", 640, 480,
         [] { return WithCarried(Blue(640, 480), Red(160, 120)); }, EDecoded::Carried},
        {"carried, in big-endian order", 640, 480,
         [] { return WithCarried(Blue(640, 480), Red(160, 120), resgen::EExifByteOrder::Motorola); },
         EDecoded::Carried},
        {"carried, its shape rounded to whole pixels", 760, 560,
         [] { return WithCarried(Blue(760, 560), Red(160, 118)); }, EDecoded::Carried},
        {"carried, after a JFIF segment", 640, 480,
         [] {
             Bytes bytes = WithCarried(Blue(640, 480), Red(160, 120));
             const Bytes jfif = {0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
             // Position 2 is just after the two-byte marker that opens a JPEG. The inserted
             // segment is 18 bytes long: its marker and the 16 bytes its length field counts.
             bytes.insert(bytes.begin() + 2, jfif.begin(), jfif.end());
             return bytes;
         },
         EDecoded::Carried},
        {"none carried", 640, 480, [] { return Blue(640, 480); }, EDecoded::Photo},
        {"carried, smaller than the cell", 640, 480, [] { return WithCarried(Blue(640, 480), Red(120, 90)); },
         EDecoded::Photo},
        {"carried, of another shape (a wide photo's, with bars)", 640, 360,
         [] { return WithCarried(Blue(640, 360), Red(160, 120)); }, EDecoded::Photo},
        {"the link to its directory past the block", 640, 480,
         damaged([](Bytes& bytes) { Patch32(bytes, resgen::kExifIfd1OffsetAt, 0xFFFFFFF0u); }),
         EDecoded::Photo},
        {"its offset past the block", 640, 480,
         damaged([](Bytes& bytes) { Patch32(bytes, resgen::kExifThumbnailOffsetAt, 0x7FFFFFFFu); }),
         EDecoded::Photo},
        {"its length past the block", 640, 480,
         damaged([](Bytes& bytes) { Patch32(bytes, resgen::kExifThumbnailLengthAt, 0xFFFFFFFFu); }),
         EDecoded::Photo},
        {"its bytes no JPEG", 640, 480,
         damaged([](Bytes& bytes) { bytes[resgen::kExifTiffStart + resgen::kExifThumbnailAt] = 0x00; }),
         EDecoded::Photo},
        {"its data cut short", 640, 480, damaged([](Bytes& bytes) {
             // Half the true length stays inside the block and the data still begins as a JPEG, so
             // the fault shows only when the picture is decoded.
             const std::size_t length = Red(160, 120).size();
             Patch32(bytes, resgen::kExifThumbnailLengthAt, static_cast<std::uint32_t>(length / 2));
         }),
         EDecoded::Photo},
    };
}

class CarriedThumbnail : public CPhotoGridTest
{
protected:
    // The thumbnail's colour at its middle, and its size.
    static COLORREF MiddleColor(CImage& thumbnail, SIZE* size)
    {
        thumbnail.GetSize(size);
        // Green is neither expected colour, so a thumbnail that drew nothing would fail the
        // comparison in either case.
        CTestSurface surface(size->cx, size->cy, RGB(0, 0xFF, 0));
        thumbnail.DrawToDC(*surface.GetDC(), 0, 0, 0);
        return surface.GetPixel(size->cx / 2, size->cy / 2);
    }
};

TEST_F(CarriedThumbnail, IsTakenWhenItServesTheCellAndThePhotoIsDecodedOtherwise)
{
    for (const SCarriedCase& item : CarriedCases()) {
        SCOPED_TRACE(item.name);
        const Bytes bytes = item.file();
        ASSERT_FALSE(bytes.empty());
        const std::string name = "photo.jpg";
        m_root.WriteHostFile(std::string(photofolder::kCameraFolder) + "/" + name,
                             std::string(bytes.begin(), bytes.end()));
        const std::unique_ptr<CImage> thumbnail = CThumbnailDecoder::DecodeThumbnail(Phone(u"\\photo.jpg"));
        ASSERT_NE(thumbnail, nullptr);
        SIZE size{};
        const COLORREF middle = MiddleColor(*thumbnail, &size);
        // The expected size comes from the photo's dimensions in every case, so a carried picture
        // must end at the same size as the decoded photo would.
        const SIZE fitted = CWebImageCell::FitThumbnail(SIZE{item.width, item.height});
        EXPECT_EQ(size.cx, fitted.cx);
        EXPECT_EQ(size.cy, fitted.cy);
        const COLORREF expected = item.decoded == EDecoded::Carried ? RGB(0xFF, 0, 0) : RGB(0, 0, 0xFF);
        // JPEG is lossy, so red and blue may each be off by up to 8.
        EXPECT_LE(std::abs(GetRValue(middle) - GetRValue(expected)), 8) << std::hex << middle;
        EXPECT_LE(std::abs(GetBValue(middle) - GetBValue(expected)), 8) << std::hex << middle;
        // Asked directly, the decoder of carried pictures returns null where the photo has to be
        // decoded. This shows the choice itself and not just the colour it led to.
        EXPECT_EQ(DecodeCarriedThumbnailToSize(Phone(u"\\photo.jpg"), &CWebImageCell::FitThumbnail) !=
                      nullptr,
                  item.decoded == EDecoded::Carried);
    }
}

} // namespace

/*
 * Checks how an image gets its picture, from a file, from bytes in memory or from a bitmap handle,
 * and who owns the data afterwards. The file tests write pictures below a temporary device root,
 * load them by device path and look at the kind, the size and a drawn pixel. The memory tests wipe
 * or withhold the caller's bytes, and the bitmap tests ask GDI whether a handle still lives once
 * its image has gone. The last test collects debug output through a hook.
 */
#include "ui/GdiImage.h"
#include "ui/Image.h"
#include "ui/ImagingImage.h"

#include "platform/DebugOutput.h"

#include "platform/gdi/PixelCanvas.h"
#include "support/Printers.h"
#include "support/TemporaryDeviceRoot.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testpictures;

// A 1 x 1 GIF whose one pixel is red.
const Bytes kRedGif = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                       0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00,
                       0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};

// Starts from zero, so an image that writes no size counts as 0 x 0.
SIZE SizeOf(CImage& image)
{
    SIZE size{};
    image.GetSize(&size);
    return size;
}

class ImageFiles : public testing::Test
{
protected:
    void WriteFile(const std::string& relative, const Bytes& bytes)
    {
        // Built from a range and not from a pointer, because picture data holds zero bytes that
        // would end a C string early.
        m_root.WriteHostFile(relative, std::string(bytes.begin(), bytes.end()));
    }

    CTemporaryDeviceRoot m_root;
};

TEST_F(ImageFiles, LoadFileMakesThePictureTheKindOfFileAsks)
{
    WriteFile("p/photo.JPG", JpegOf(MakeSolid(8, 6, kRed)));
    WriteFile("p/icon.png", PngOf(MakeSolid(5, 4, kRed)));
    WriteFile("p/anim.gif", kRedGif);
    WriteFile("p/old.bmp", BmpOf(MakeSolid(3, 2, kRed)));
    struct Case
    {
        const WCHAR* path;
        bool imaging;
        SIZE size;
    };
    const Case cases[] = {
        {u"\\p\\photo.JPG", true, SIZE{8, 6}},
        {u"\\p\\icon.png", true, SIZE{5, 4}},
        {u"\\p\\anim.gif", true, SIZE{1, 1}},
        {u"\\p\\old.bmp", false, SIZE{3, 2}},
    };
    for (const Case& example : cases) {
        CImage image{CImageFileName(example.path)};
        ASSERT_NE(nullptr, image.GetImpl()) << ToUtf8(example.path);
        // The cast tells the two kinds apart: a BMP file must not give an imaging picture, while
        // the other three must.
        EXPECT_EQ(example.imaging, dynamic_cast<CImagingImage*>(image.GetImpl()) != nullptr);
        EXPECT_EQ(example.size.cx, SizeOf(image).cx) << ToUtf8(example.path);
        EXPECT_EQ(example.size.cy, SizeOf(image).cy) << ToUtf8(example.path);
        CPixelCanvas canvas(10, 10);
        EXPECT_EQ(1, image.DrawToDC(canvas.GetDc(), 0, 0, 0));
        // JPEG does not keep colours exactly, so each channel may be off by a little.
        EXPECT_TRUE(IsNear(RGB(255, 0, 0), canvas.At(0, 0), 4)) << ToUtf8(example.path);
    }
}

TEST_F(ImageFiles, AnotherKindOfFileLeavesThePictureAndAMissingFileGivesNone)
{
    WriteFile("icon.png", PngOf(MakeSolid(5, 4, kRed)));
    // The content is a valid PNG, so when the load is refused, it is the name that decides and not
    // the bytes.
    WriteFile("scan.tif", PngOf(MakeSolid(9, 9, kRed)));
    CImage image{CImageFileName(u"\\icon.png")};
    image.LoadFile(CImageFileName(u"\\scan.tif"));
    EXPECT_EQ(5, SizeOf(image).cx);

    // A known extension replaces the old picture even though the file is missing: an
    // implementation object remains, but it holds nothing. The unknown extension above left the
    // old picture in place.
    image.LoadFile(CImageFileName(u"\\missing.png"));
    ASSERT_NE(nullptr, image.GetImpl());
    EXPECT_EQ(0, SizeOf(image).cx);
    CImage bitmapless{CImageFileName(u"\\missing.bmp")};
    ASSERT_NE(nullptr, bitmapless.GetImpl());
    EXPECT_EQ(0, SizeOf(bitmapless).cx);
}

TEST(ImageBytes, AnImagingPictureKeepsItsOwnCopyOfTheBytes)
{
    Bytes png = PngOf(MakeSolid(4, 4, kBlue));
    CImage image(png.data(), static_cast<int>(png.size()));
    auto* imaging = dynamic_cast<CImagingImage*>(image.GetImpl());
    ASSERT_NE(nullptr, imaging);
    EXPECT_EQ(static_cast<int>(png.size()), imaging->GetByteCount());
    EXPECT_NE(png.data(), imaging->GetBytes());
    // Wipes the caller's buffer before the first draw, so a blue result can come only from the
    // image's own copy.
    std::fill(png.begin(), png.end(), BYTE{0});
    CPixelCanvas canvas(4, 4);
    ASSERT_EQ(1, image.DrawToDC(canvas.GetDc(), 0, 0, 0));
    EXPECT_TRUE(canvas.IsAll(RECT{0, 0, 4, 4}, RGB(0, 0, 255)));

    // Letting the picture go keeps the bytes until the image ends.
    imaging->Release();
    EXPECT_EQ(nullptr, imaging->GetImage());
    EXPECT_NE(nullptr, imaging->GetBytes());
}

TEST(ImageBytes, NoBytesGiveAPictureThatHoldsNothing)
{
    const Bytes png = PngOf(MakeSolid(2, 2, kBlue));
    // Three ways to have no bytes: a good pointer with a count of 0, a null pointer with a count
    // of 12, and neither of them on a colour. Each makes an implementation object with no size
    // that refuses to resize.
    CImage none(png.data(), 0);
    CImage null(nullptr, 12);
    CImage onColor(nullptr, 0, RGB(255, 255, 255));
    for (CImage* image : {&none, &null, &onColor}) {
        ASSERT_NE(nullptr, image->GetImpl());
        EXPECT_EQ(0, SizeOf(*image).cx);
        EXPECT_EQ(0, image->Resize(2, 2));
    }
}

TEST(ImageBitmap, TheImageOwnsAnAttachedBitmapUnlessItIsDetached)
{
    HBITMAP owned = CreateCompatibleBitmap(nullptr, 3, 3);
    BITMAP info{};
    {
        CImage image(owned);
        EXPECT_EQ(3, SizeOf(image).cx);
    }
    // GetObjectW answers 0 for a handle that no longer exists, so the image must have deleted the
    // bitmap when it ended.
    EXPECT_EQ(0, GetObjectW(owned, sizeof(BITMAP), &info));

    HBITMAP kept = CreateCompatibleBitmap(nullptr, 4, 2);
    {
        CImage wrapper;
        EXPECT_EQ(&wrapper, wrapper.AttachBitmap(kept));
        EXPECT_EQ(4, SizeOf(wrapper).cx);
        // Detaching returns the same handle and leaves the wrapper without an implementation, so
        // the wrapper's end cannot delete the bitmap.
        EXPECT_EQ(kept, wrapper.DetachBitmap());
        EXPECT_EQ(nullptr, wrapper.GetImpl());
    }
    EXPECT_EQ(static_cast<int>(sizeof(BITMAP)), GetObjectW(kept, sizeof(BITMAP), &info));
    EXPECT_TRUE(DeleteObject(kept));

    const Bytes png = PngOf(MakeSolid(2, 2, kBlue));
    CImage imaging(png.data(), static_cast<int>(png.size()));
    // An imaging picture has no bitmap to give away. The call returns null and, unlike the case
    // above, the image keeps its picture.
    EXPECT_EQ(nullptr, imaging.DetachBitmap());
    EXPECT_EQ(2, SizeOf(imaging).cx);
}

// Global because the hook below captures nothing and so needs a place it can reach by name.
std::vector<std::u16string> g_debugLines;

TEST(ImageBitmap, AGdiOperationWithoutABitmapSaysSoInTheDebugOutput)
{
    g_debugLines.clear();
    platform::SetDebugOutputHook([](std::u16string_view text) { g_debugLines.emplace_back(text); });
    CGdiImage image(nullptr);
    CPixelCanvas canvas(4, 4);
    EXPECT_EQ(0, image.DrawOnHdc(canvas.GetDc(), 0, 0, 0));
    EXPECT_EQ(0, image.Resize(3, 3));
    EXPECT_EQ(nullptr, image.ScaledCopy(3, 3));
    // Taken out before the checks, so a failing ASSERT cannot leave the hook in place for later
    // tests.
    platform::SetDebugOutputHook(nullptr);
    // One line for each of the three refused calls.
    ASSERT_EQ(3u, g_debugLines.size());
    EXPECT_EQ(u"☆★○☆★○☆★○☆★○GetBitmap Error : m_hBitmap is NULL☆★○☆★○☆★○\r\n", g_debugLines[0]);
}

} // namespace

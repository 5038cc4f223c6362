/*
 * Checks how a path is sorted into a kind of picture file, that a new path replaces the old kind,
 * and that deleting reports whether a file was removed.
 */
#include "ui/ImageFileName.h"

#include "support/Printers.h"
#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageFileName, TheKindComesFromTheFirstExtensionFoundInTheLowerCasedPath)
{
    // "First" means first in the order of the search, not leftmost: a.png.jpg is a JPEG. A folder
    // name counts too, but an extension at the very start of the path does not.
    const struct
    {
        const WCHAR* path;
        int kind;
    } cases[] = {
        {u"\\My Documents\\Photo.JPG", kJpegFile},
        {u"\\a.png.jpg", kJpegFile},
        {u"\\x.gif", kGifFile},
        {u"\\pictures.png\\x.bmp", kPngFile},
        {u"\\x.BMP", kBmpFile},
        {u"\\x.tif", kOtherFile},
        {u".jpg", kOtherFile},
        {u"a.jpg", kJpegFile},
        {u"", kOtherFile},
    };
    for (const auto& example : cases) {
        const CImageFileName name{CString(example.path)};
        EXPECT_EQ(example.kind, name.GetKind()) << ToUtf8(example.path);
        EXPECT_EQ(CString(example.path), name.GetPath());
    }
    EXPECT_EQ(kOtherFile, CImageFileName().GetKind());
}

TEST(ImageFileName, SettingAnotherPathSetsItsKind)
{
    CImageFileName name{CString(u"\\x.png")};
    name.SetPath(u"\\x.doc");
    EXPECT_EQ(kOtherFile, name.GetKind());
}

TEST(ImageFileName, DeleteRemovesTheFile)
{
    CTemporaryDeviceRoot root;
    root.WriteHostFile("pic.jpg", "x");
    const CImageFileName name{CString(u"\\pic.jpg")};
    EXPECT_TRUE(name.Delete());
    EXPECT_FALSE(root.HostFileExists("pic.jpg"));
    // The file is already gone, so deleting again reports failure.
    EXPECT_FALSE(name.Delete());
}

} // namespace

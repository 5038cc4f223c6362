/*
 * Checks how an image path is sorted into a kind by its extension, that a new path brings a new
 * kind, and that deleting removes the file itself.
 */
#include "shell/ImageFileName.h"

#include "support/Printers.h"
#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageFileName, TheKindComesFromTheFirstExtensionFoundInTheLowerCasedPath)
{
    // Extensions are tried in a fixed order over the whole path, so jpg wins in "a.png.jpg" and a
    // folder named "pictures.png" makes a bmp count as PNG. A match at the very start, as in
    // ".jpg", does not count.
    const struct
    {
        const WCHAR* path;
        int kind;
    } cases[] = {
        {u"\\My Documents\\Photo.JPG", kImageFileJpeg},
        {u"\\a.png.jpg", kImageFileJpeg},
        {u"\\x.gif", kImageFileGif},
        {u"\\pictures.png\\x.bmp", kImageFilePng},
        {u"\\x.BMP", kImageFileBmp},
        {u"\\x.tif", kImageFileOther},
        {u".jpg", kImageFileOther},
        {u"a.jpg", kImageFileJpeg},
        {u"", kImageFileOther},
    };
    for (const auto& example : cases) {
        const CImageFileName name{CString(example.path)};
        EXPECT_EQ(example.kind, name.GetKind()) << ToUtf8(example.path);
        EXPECT_EQ(CString(example.path), name.GetPath());
    }
    EXPECT_EQ(kImageFileOther, CImageFileName().GetKind());
}

TEST(ImageFileName, SettingAnotherPathSetsItsKind)
{
    CImageFileName name{CString(u"\\x.png")};
    name.SetPath(u"\\x.doc");
    EXPECT_EQ(kImageFileOther, name.GetKind());
}

TEST(ImageFileName, DeleteRemovesTheFile)
{
    CTemporaryDeviceRoot root;
    root.WriteHostFile("pic.jpg", "x");
    const CImageFileName name{CString(u"\\pic.jpg")};
    EXPECT_TRUE(name.Delete());
    EXPECT_FALSE(root.HostFileExists("pic.jpg"));
    // The file is already gone, so a second delete reports failure.
    EXPECT_FALSE(name.Delete());
}

} // namespace

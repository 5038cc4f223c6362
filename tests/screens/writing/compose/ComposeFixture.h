// The composer screens' tests: the page below them that keeps the picture path they hand back,
// the view screen opened over it, and what the tests read of the saved pictures: the file below
// the device root and its decoded pixels.
#pragma once

#include "screens/writing/WritingToolTest.h"

#include "screens/writing/compose/ComposeViewScreen.h"
#include "screens/writing/compose/ComposedPictureResult.h"

#include "ui/ComposerImages.h"
#include "ui/Image.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/TabBar.h"
#include "ui/compose/ComposeTextArea.h"

#include "imaging/JpegCodec.h"
#include "imaging/Picture.h"

#include "platform/Rect.h"
#include "platform/WholeFile.h"

#include "support/TestPictures.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

class CComposeTest : public CWritingToolTest
{
protected:
    void SetUp() override
    {
        CWritingToolTest::SetUp();
        m_receiver->Keep<SComposedPicture>();
    }
    // The path of the picture the last return handed back, empty when it handed back none.
    std::u16string HandedBackPath() const
    {
        const SComposedPicture* picture = HandedBack<SComposedPicture>();
        return picture != nullptr ? picture->path.Str() : std::u16string();
    }

    // The text area on the screen: the scroll view's top, and the panel puts it one pixel lower.
    static constexpr int kPageLeft = 40;
    static constexpr int kPageTop = 136;

    CComposeViewScreen* OpenView(CNavArg* argument = nullptr)
    {
        auto* view = new CComposeViewScreen;
        Open(view, argument);
        return view;
    }
    CComposeViewScreen* TopView() { return dynamic_cast<CComposeViewScreen*>(TopPage()); }

    void TapTab(CComposeViewScreen* view, int index) { Tap(view->GetTabBar()->GetTab(index)); }
    void TapButton(CComposeViewScreen* view, int id) { Tap(FindById(id, view)); }

    // The whole file at a phone path, empty when it cannot be read.
    static std::vector<BYTE> ReadPhoneFile(const std::u16string& path)
    {
        char* bytes = nullptr;
        const unsigned size = ReadWholeFile(&bytes, path.c_str());
        std::unique_ptr<char[]> owned(bytes);
        if (size == 0) {
            return {};
        }
        return std::vector<BYTE>(bytes, bytes + size);
    }

    // The JPEG at a phone path, decoded; false when it is no JPEG.
    static bool DecodePhoneJpeg(const std::u16string& path, platform::CPicture* picture)
    {
        const std::vector<BYTE> bytes = ReadPhoneFile(path);
        return !bytes.empty() && platform::DecodeJpeg(bytes.data(), bytes.size(), picture);
    }

    static SIZE ImageSize(int id)
    {
        SIZE size{};
        if (CImage* image = GetSourceImage(id, 0xF3F3F3)) {
            image->GetSize(&size);
        }
        return size;
    }

    // What the screen shows of a view's page (a page background), taken before the view is left:
    // the rows above the bottom picture (where the taller page on the screen differs from the
    // picture) and above the buttons that cover the page's foot, the places of the cursor bar and
    // the stickers' delete marks (which a saved picture leaves out), and the saved picture's size.
    struct SPageShot
    {
        int width = 0;
        int rows = 0;
        int pictureHeight = 0;
        std::vector<COLORREF> pixels;
        std::vector<RECT> skipped;
    };

    SPageShot TakePageShot(CComposeViewScreen* view)
    {
        const CComposeTextArea& area = view->GetTextArea();
        const int number = view->GetBackgroundIndex() + 1;
        const SIZE top = ImageSize(GetBackgroundPageId(number, 0));
        const SIZE bottom = ImageSize(GetBackgroundPageId(number, 2));
        const int glyphs = area.GetGlyphCount();
        const int lastBottom = glyphs == 0 ? 0 : area.GetGlyph(glyphs - 1).data.position.bottom;
        SPageShot shot;
        shot.width = area.GetWidth();
        shot.pictureHeight = top.cy - area.m_topMargin + lastBottom + bottom.cy + area.m_lineHeight;
        int lowestSticker = 0;
        for (int i = 0; i < area.GetStickerCount(); ++i) {
            lowestSticker =
                std::max(lowestSticker, static_cast<int>(area.GetSticker(i).data.position.bottom));
        }
        if (shot.pictureHeight < lowestSticker) { // down to the whole line the lowest sticker ends on
            shot.pictureHeight = area.m_lineHeight * (lowestSticker / area.m_lineHeight) - area.m_topMargin +
                                 bottom.cy + top.cy;
        }

        const int cursor = area.GetCursor();
        const RECT glyph = cursor == 0 ? RECT{} : area.GetGlyph(cursor - 1).data.position;
        const int cursorX = area.m_leftMargin + glyph.right;
        const int cursorY = area.m_topMargin + glyph.top;
        shot.skipped.push_back(RECT{cursorX - 1, cursorY - 1, cursorX + 4, cursorY + area.m_glyphHeight + 1});
        const SIZE mark = ImageSize(kImageComposeDeleteMark);
        for (int i = 0; i < area.GetStickerCount(); ++i) {
            const RECT& sticker = area.GetSticker(i).data.position;
            shot.skipped.push_back(RECT{sticker.right - 1, sticker.top - 1, sticker.right + mark.cx + 1,
                                        sticker.top + mark.cy + 1});
        }
        constexpr int kButtonsTop = 606 - kPageTop;
        shot.rows =
            std::min({shot.pictureHeight, area.GetHeight(), kButtonsTop}) - static_cast<int>(bottom.cy);
        const RECT shown{kPageLeft, kPageTop + kStatusBarHeight, kPageLeft + shot.width,
                         kPageTop + kStatusBarHeight + shot.rows};
        shot.pixels = m_driver.ReadScreen(shown);
        return shot;
    }

    // The saved picture has the page's size and, but for the skipped places, shows what the screen
    // showed within JPEG's losses.
    static void ExpectPictureShows(const SPageShot& shot, const std::u16string& path)
    {
        platform::CPicture picture;
        ASSERT_TRUE(DecodePhoneJpeg(path, &picture));
        EXPECT_EQ(picture.GetWidth(), shot.width);
        EXPECT_EQ(picture.GetHeight(), shot.pictureHeight);
        ASSERT_GT(shot.rows, 20);
        ASSERT_GE(picture.GetHeight(), shot.rows);
        int compared = 0;
        int far = 0;
        long long total = 0;
        for (int y = 0; y < shot.rows; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                const POINT at{x, y};
                if (std::any_of(shot.skipped.begin(), shot.skipped.end(),
                                [&at](const RECT& r) { return PtInRect(&r, at) != 0; })) {
                    continue;
                }
                const COLORREF expected = shot.pixels[static_cast<std::size_t>(y * shot.width + x)];
                const std::uint32_t pixel = picture.GetPixel(x, y);
                const int difference = std::abs(GetRValue(expected) - platform::ArgbRed(pixel)) +
                                       std::abs(GetGValue(expected) - platform::ArgbGreen(pixel)) +
                                       std::abs(GetBValue(expected) - platform::ArgbBlue(pixel));
                ++compared;
                total += difference;
                if (difference > 96) {
                    ++far;
                }
            }
        }
        EXPECT_LT(far * 100, compared) << far << " of " << compared << " pixels far off";
        EXPECT_LT(total / compared, 12) << "mean difference";
    }
};

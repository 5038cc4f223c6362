// The sized faces of one font file share one FreeType face, each with a size of its own. Every
// glyph and advance must be what a face of the size's own gives, whatever sizes loaded glyphs
// in between.
#include "gdi/FontInstance.h"
#include "gdi/FontLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::CachedGlyph;
using platform::CFontInstance;
using platform::CSharedFace;

struct SizeCase
{
    bool bold;
    LONG height; // as LOGFONTW::lfHeight gives it
};

const SizeCase kSizes[] = {{false, 12},  {false, 15}, {false, 24}, {false, 37},
                           {false, -17}, {true, 20},  {true, 29},  {true, -30}};

std::u32string MakeText()
{
    std::u32string text = U"홈뜰 이음 Guestbook 123 Wg.,!?()[] 방명록 다이어리 앨범 블로그 뉴스 일촌";
    for (char32_t code = u'가'; code <= u'힣'; code += 97) {
        text += code;
    }
    text += U"\u3000\u3001\u3131\uE000\uFFFD\U00010900";
    return text;
}

std::string Describe(const CachedGlyph& glyph)
{
    return std::to_string(glyph.advance) + " " + std::to_string(glyph.left) + "," +
           std::to_string(glyph.top) + " " + std::to_string(glyph.width) + "x" + std::to_string(glyph.height);
}

bool SameCoverage(const CachedGlyph& a, const CachedGlyph& b)
{
    for (int row = 0; row < a.height; ++row) {
        if (std::memcmp(a.coverage.get() + row * a.pitch, b.coverage.get() + row * b.pitch,
                        static_cast<std::size_t>(a.width)) != 0) {
            return false;
        }
    }
    return true;
}

TEST(FontInstance, SizesSharingAFaceDrawAsSizesWithAFaceOfTheirOwn)
{
    platform::CFontLibrary& library = platform::CFontLibrary::GetInstance();
    std::shared_ptr<CSharedFace> sharedFaces[2] = {library.OpenFace(false), library.OpenFace(true)};
    ASSERT_NE(nullptr, sharedFaces[0]);
    ASSERT_NE(nullptr, sharedFaces[1]);
    std::vector<std::unique_ptr<CFontInstance>> sharing;
    std::vector<std::unique_ptr<CFontInstance>> alone;
    for (const SizeCase& size : kSizes) {
        sharing.push_back(
            std::make_unique<CFontInstance>(sharedFaces[size.bold ? 1 : 0], size.bold, size.height));
        std::shared_ptr<CSharedFace> ownFace = library.OpenFace(size.bold);
        ASSERT_NE(nullptr, ownFace);
        alone.push_back(std::make_unique<CFontInstance>(std::move(ownFace), size.bold, size.height));
    }

    const std::u32string text = MakeText();
    // Each character goes through every size in turn, measured first for half the sizes, so that
    // the shared face switches size between any two loads.
    int differences = 0;
    int inked = 0;
    for (char32_t code : text) {
        for (std::size_t i = 0; i < sharing.size(); ++i) {
            SCOPED_TRACE(std::to_string(kSizes[i].height) + (kSizes[i].bold ? " bold " : " ") +
                         std::to_string(static_cast<unsigned>(code)));
            if (i % 2 == 0) {
                EXPECT_EQ(alone[i]->GetAdvance(code), sharing[i]->GetAdvance(code));
            }
            const CachedGlyph& expected = alone[i]->GetGlyph(code);
            const CachedGlyph& actual = sharing[i]->GetGlyph(code);
            EXPECT_EQ(Describe(expected), Describe(actual));
            const bool same = Describe(expected) == Describe(actual) && SameCoverage(expected, actual);
            differences += same ? 0 : 1;
            inked += expected.width > 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(0, differences);
    EXPECT_GT(inked, static_cast<int>(text.size()));
    for (std::size_t i = 0; i < sharing.size(); ++i) {
        EXPECT_EQ(alone[i]->GetMetrics().tmHeight, sharing[i]->GetMetrics().tmHeight);
        EXPECT_EQ(alone[i]->GetMetrics().tmAscent, sharing[i]->GetMetrics().tmAscent);
    }
}

} // namespace

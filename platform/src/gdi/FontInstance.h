// One face at one size: its metrics and its glyphs, rendered anti-aliased (8-bit coverage) on
// first use and kept for the life of the process. Measuring alone does not render: a character's
// advance is learnt by loading its outline and kept apart until the glyph itself is needed.
//
// Glyphs and advances are looked up without a lock: each code point's entry is published once
// with release order and never changed, so readers on any thread see a complete glyph. Loading a
// missing one takes the lock of the face, which the other sizes of its file share.
#pragma once

#include "gdi/PixmanGlyphCache.h"
#include "gdi/SharedFace.h"
#include "platform/GdiText.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

struct FT_FaceRec_;
struct FT_SizeRec_;
union pixman_image;

namespace platform {

struct CachedGlyph
{
    CachedGlyph() = default;
    CachedGlyph(const CachedGlyph&) = delete;
    CachedGlyph& operator=(const CachedGlyph&) = delete;
    ~CachedGlyph();

    int advance = 0; // whole pixels the pen moves on
    int left = 0;    // from the pen position to the bitmap's first column
    int top = 0;     // from the baseline up to the bitmap's first row
    int width = 0;
    int height = 0;
    int pitch = 0;                     // bytes per coverage row, a multiple of 4
    std::unique_ptr<BYTE[]> coverage;  // height rows of pitch bytes
    pixman_image* mask = nullptr;      // owned: an a8 image over coverage; null without pixels
    const void* pixmanGlyph = nullptr; // not owned: the copy in the process's pixman glyph cache
                                       // (removed by the font instance); null without pixels or
                                       // when the cache refused it
};

class CFontInstance
{
public:
    // A size of face for the height as LOGFONTW::lfHeight gives it (positive: cell height,
    // negative: em height).
    CFontInstance(std::shared_ptr<CSharedFace> face, bool bold, LONG height);
    CFontInstance(const CFontInstance&) = delete;
    CFontInstance& operator=(const CFontInstance&) = delete;
    ~CFontInstance();

    const TEXTMETRICW& GetMetrics() const { return m_metrics; }
    const CachedGlyph& GetGlyph(char32_t code);
    // Blends glyphs whose pixmanGlyph is set, as CPixmanGlyphCache::Composite does.
    void CompositeGlyphs(pixman_image* source, pixman_image* dest, const pixman_glyph_t* glyphs, int count)
    {
        CPixmanGlyphCache::GetInstance().Composite(source, dest, glyphs, count);
    }
    // The glyph's advance, without rendering the glyph when it is not rendered yet.
    int GetAdvance(char32_t code);

private:
    static constexpr int kPageBits = 8;
    static constexpr int kPageSize = 1 << kPageBits;
    static constexpr int kPageCount = 0x110000 >> kPageBits;
    using CGlyphPage = std::array<std::atomic<const CachedGlyph*>, kPageSize>;
    using CAdvancePage = std::array<std::atomic<int>, kPageSize>; // advance + 1; 0 while unknown

    void ActivateSize();
    void ComputeMetrics(bool bold, LONG height);
    const CachedGlyph* FindGlyph(char32_t code) const;
    bool LoadGlyph(char32_t code, bool render);
    std::unique_ptr<CachedGlyph> RenderGlyph(char32_t code);

    std::shared_ptr<CSharedFace> m_sharedFace; // its lock guards m_face, m_size and the owned pages
                                               // and glyphs
    FT_FaceRec_* m_face;                       // not owned: m_sharedFace's
    FT_SizeRec_* m_size = nullptr;             // owned: this instance's size of m_face
    TEXTMETRICW m_metrics{};
    std::unique_ptr<std::atomic<CGlyphPage*>[]> m_pages;
    std::unique_ptr<std::atomic<CAdvancePage*>[]> m_advancePages;
    std::vector<std::unique_ptr<CGlyphPage>> m_ownedPages;
    std::vector<std::unique_ptr<CAdvancePage>> m_ownedAdvancePages;
    std::vector<std::unique_ptr<CachedGlyph>> m_ownedGlyphs;
};

} // namespace platform

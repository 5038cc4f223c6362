#include "gdi/FontInstance.h"

#include "platform/DeviceMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>

namespace platform {

namespace {

LONG RoundToLong(double value)
{
    return static_cast<LONG>(std::lround(value));
}

char32_t ClampCode(char32_t code)
{
    return code >= 0x110000 ? 0xFFFD : code;
}

// The page of a code point in a table of lazily made pages, made (entries zeroed) when missing.
// The caller holds the face lock.
template <class Page>
Page& MakePage(std::atomic<Page*>& slot, std::vector<std::unique_ptr<Page>>& owned)
{
    Page* page = slot.load(std::memory_order_acquire);
    if (page == nullptr) {
        auto newPage = std::make_unique<Page>();
        for (auto& entry : *newPage) {
            entry.store({}, std::memory_order_relaxed);
        }
        page = newPage.get();
        owned.push_back(std::move(newPage));
        slot.store(page, std::memory_order_release);
    }
    return *page;
}

} // namespace

CachedGlyph::~CachedGlyph()
{
    if (mask != nullptr) {
        pixman_image_unref(mask);
    }
}

CFontInstance::CFontInstance(std::shared_ptr<CSharedFace> face, bool bold, LONG height)
    : m_sharedFace(std::move(face)), m_face(m_sharedFace->GetFace()),
      m_pages(new std::atomic<CGlyphPage*>[kPageCount]),
      m_advancePages(new std::atomic<CAdvancePage*>[kPageCount])
{
    for (int i = 0; i < kPageCount; ++i) {
        m_pages[i].store(nullptr, std::memory_order_relaxed);
        m_advancePages[i].store(nullptr, std::memory_order_relaxed);
    }
    std::lock_guard lock(m_sharedFace->GetLock());
    if (FT_New_Size(m_face, &m_size) != 0) {
        throw std::bad_alloc();
    }
    ActivateSize();
    ComputeMetrics(bold, height);
}

// The library keeps its instances for the life of the process; one that goes takes its glyphs
// out of the shared cache, freeing their room and their keys (its address) for later instances.
CFontInstance::~CFontInstance()
{
    for (const std::unique_ptr<CachedGlyph>& glyph : m_ownedGlyphs) {
        if (glyph->pixmanGlyph != nullptr) {
            CPixmanGlyphCache::GetInstance().Remove(this, glyph.get());
        }
    }
    std::lock_guard lock(m_sharedFace->GetLock());
    FT_Done_Size(m_size);
}

// The face loads glyphs at the size last activated: every load, under the face lock, activates
// the instance's own.
void CFontInstance::ActivateSize()
{
    FT_Activate_Size(m_size);
}

// The cell is the face's Windows ascent and descent (OS/2 usWinAscent and usWinDescent), as the
// platform's font mapper sizes TrueType faces: a positive height is the cell, so the em is the
// height scaled by units per em / (ascent + descent).
void CFontInstance::ComputeMetrics(bool bold, LONG height)
{
    const double unitsPerEm = m_face->units_per_EM > 0 ? m_face->units_per_EM : 1000;
    double winAscent = m_face->ascender;
    double winDescent = -m_face->descender;
    double averageWidth = 0;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
        winAscent = os2->usWinAscent;
        winDescent = os2->usWinDescent;
        averageWidth = os2->xAvgCharWidth;
    }
    double lineGap = 0;
    double hheaCell = winAscent + winDescent;
    double maxAdvance = m_face->max_advance_width;
    if (auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_HHEA)); hhea != nullptr) {
        lineGap = hhea->Line_Gap;
        hheaCell = hhea->Ascender - hhea->Descender;
        maxAdvance = hhea->advance_Width_Max;
    }
    const double cellUnits = std::max(1.0, winAscent + winDescent);

    double emPixels;
    LONG ascent;
    LONG descent;
    if (height > 0) {
        emPixels = height * unitsPerEm / cellUnits;
        ascent = RoundToLong(winAscent * height / cellUnits);
        descent = height - ascent;
    } else {
        emPixels = static_cast<double>(-height);
        ascent = RoundToLong(winAscent * emPixels / unitsPerEm);
        descent = RoundToLong(winDescent * emPixels / unitsPerEm);
    }
    const double scale = emPixels / unitsPerEm;
    FT_Set_Char_Size(m_face, 0, static_cast<FT_F26Dot6>(std::lround(emPixels * 64)), 72, 72);

    m_metrics.tmHeight = ascent + descent;
    m_metrics.tmAscent = ascent;
    m_metrics.tmDescent = descent;
    m_metrics.tmInternalLeading = std::max<LONG>(0, m_metrics.tmHeight - RoundToLong(emPixels));
    m_metrics.tmExternalLeading = std::max<LONG>(0, RoundToLong((lineGap - (cellUnits - hheaCell)) * scale));
    m_metrics.tmAveCharWidth = RoundToLong(averageWidth * scale);
    m_metrics.tmMaxCharWidth = RoundToLong(maxAdvance * scale);
    m_metrics.tmWeight = bold ? FW_BOLD : FW_NORMAL;
    m_metrics.tmDigitizedAspectX = kScreenDpi;
    m_metrics.tmDigitizedAspectY = kScreenDpi;
    m_metrics.tmFirstChar = 0x20;
    m_metrics.tmLastChar = 0xFFFC;
    m_metrics.tmDefaultChar = 0x1F;
    m_metrics.tmBreakChar = 0x20;
    m_metrics.tmPitchAndFamily = 0x26; // variable pitch, vector, TrueType, sans-serif
    m_metrics.tmCharSet = HANGUL_CHARSET;
}

const CachedGlyph* CFontInstance::FindGlyph(char32_t code) const
{
    if (CGlyphPage* page = m_pages[code >> kPageBits].load(std::memory_order_acquire); page != nullptr) {
        return (*page)[code & (kPageSize - 1)].load(std::memory_order_acquire);
    }
    return nullptr;
}

const CachedGlyph& CFontInstance::GetGlyph(char32_t code)
{
    code = ClampCode(code);
    if (const CachedGlyph* glyph = FindGlyph(code); glyph != nullptr) {
        return *glyph;
    }

    std::lock_guard lock(m_sharedFace->GetLock());
    std::atomic<const CachedGlyph*>& entry =
        MakePage(m_pages[code >> kPageBits], m_ownedPages)[code & (kPageSize - 1)];
    if (const CachedGlyph* glyph = entry.load(std::memory_order_acquire); glyph != nullptr) {
        return *glyph;
    }
    std::unique_ptr<CachedGlyph> glyph = RenderGlyph(code);
    const CachedGlyph* published = glyph.get();
    m_ownedGlyphs.push_back(std::move(glyph));
    entry.store(published, std::memory_order_release);
    return *published;
}

// Loading the outline sets the same advance that rendering keeps, so measuring skips rendering.
int CFontInstance::GetAdvance(char32_t code)
{
    code = ClampCode(code);
    if (const CachedGlyph* glyph = FindGlyph(code); glyph != nullptr) {
        return glyph->advance;
    }
    const std::size_t slot = code & (kPageSize - 1);
    if (CAdvancePage* page = m_advancePages[code >> kPageBits].load(std::memory_order_acquire);
        page != nullptr) {
        if (const int known = (*page)[slot].load(std::memory_order_acquire); known != 0) {
            return known - 1;
        }
    }

    std::lock_guard lock(m_sharedFace->GetLock());
    std::atomic<int>& entry = MakePage(m_advancePages[code >> kPageBits], m_ownedAdvancePages)[slot];
    if (const int known = entry.load(std::memory_order_acquire); known != 0) {
        return known - 1;
    }
    const int advance = LoadGlyph(code, false) ? static_cast<int>((m_face->glyph->advance.x + 32) >> 6) : 0;
    entry.store(advance + 1, std::memory_order_release);
    return advance;
}

// Loads the character's glyph into the face's slot, or the face's missing-glyph shape (glyph 0)
// when that fails. False when neither loads.
bool CFontInstance::LoadGlyph(char32_t code, bool render)
{
    ActivateSize();
    const FT_Int32 flags = FT_LOAD_TARGET_LIGHT | (render ? FT_LOAD_RENDER : 0);
    return FT_Load_Char(m_face, code, flags) == 0 || FT_Load_Glyph(m_face, 0, flags) == 0;
}

// A character the face lacks draws the face's missing-glyph shape, as FreeType gives glyph 0.
std::unique_ptr<CachedGlyph> CFontInstance::RenderGlyph(char32_t code)
{
    auto glyph = std::make_unique<CachedGlyph>();
    if (!LoadGlyph(code, true)) {
        return glyph;
    }
    const FT_GlyphSlot slot = m_face->glyph;
    glyph->advance = static_cast<int>((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        return glyph;
    }
    glyph->left = slot->bitmap_left;
    glyph->top = slot->bitmap_top;
    glyph->width = static_cast<int>(bitmap.width);
    glyph->height = static_cast<int>(bitmap.rows);
    glyph->pitch = (glyph->width + 3) & ~3;
    glyph->coverage.reset(new BYTE[static_cast<std::size_t>(glyph->pitch) * glyph->height]);
    for (int row = 0; row < glyph->height; ++row) {
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        BYTE* dest = glyph->coverage.get() + static_cast<std::ptrdiff_t>(row) * glyph->pitch;
        std::memcpy(dest, source, static_cast<std::size_t>(glyph->width));
        std::memset(dest + glyph->width, 0, static_cast<std::size_t>(glyph->pitch - glyph->width));
    }
    glyph->mask = pixman_image_create_bits(PIXMAN_a8, glyph->width, glyph->height,
                                           reinterpret_cast<uint32_t*>(glyph->coverage.get()), glyph->pitch);
    // pixman works out an image's properties the first time it is composited and writes them
    // into the image; doing that here, under the face lock, lets threads share the glyph after.
    if (glyph->mask != nullptr) {
        uint32_t scratch = 0;
        pixman_image_t* sink = pixman_image_create_bits(PIXMAN_a8r8g8b8, 1, 1, &scratch, 4);
        pixman_image_composite32(PIXMAN_OP_SRC, glyph->mask, nullptr, sink, 0, 0, 0, 0, 0, 0, 1, 1);
        pixman_image_unref(sink);
        glyph->pixmanGlyph =
            CPixmanGlyphCache::GetInstance().Insert(this, glyph.get(), glyph->left, glyph->top, glyph->mask);
    }
    return glyph;
}

} // namespace platform

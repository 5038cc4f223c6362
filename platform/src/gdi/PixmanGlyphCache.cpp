#include "gdi/PixmanGlyphCache.h"

namespace platform {

CPixmanGlyphCache::~CPixmanGlyphCache()
{
    if (m_cache != nullptr) {
        pixman_glyph_cache_thaw(m_cache);
        pixman_glyph_cache_destroy(m_cache);
    }
}

// pixman's cache clears a table of a quarter megabyte when it is made: made at the first glyph,
// so that a face only measured never pays for it.
const void* CPixmanGlyphCache::Insert(const void* key, int left, int top, pixman_image_t* mask)
{
    std::lock_guard lock(m_lock);
    if (m_cache == nullptr) {
        m_cache = pixman_glyph_cache_create();
        if (m_cache == nullptr) {
            return nullptr;
        }
        pixman_glyph_cache_freeze(m_cache);
    }
    return pixman_glyph_cache_insert(m_cache, this, const_cast<void*>(key), -left, top, mask);
}

void CPixmanGlyphCache::Composite(pixman_image_t* source, pixman_image_t* dest, const pixman_glyph_t* glyphs,
                                  int count)
{
    if (count <= 0) {
        return;
    }
    std::lock_guard lock(m_lock);
    pixman_composite_glyphs_no_mask(PIXMAN_OP_OVER, source, dest, 0, 0, 0, 0, m_cache, count, glyphs);
}

} // namespace platform

#include "gdi/PixmanGlyphCache.h"

#include <new>

namespace platform {

CPixmanGlyphCache::CPixmanGlyphCache() : m_cache(pixman_glyph_cache_create())
{
    if (m_cache == nullptr) {
        throw std::bad_alloc();
    }
    pixman_glyph_cache_freeze(m_cache);
}

CPixmanGlyphCache::~CPixmanGlyphCache()
{
    pixman_glyph_cache_thaw(m_cache);
    pixman_glyph_cache_destroy(m_cache);
}

const void* CPixmanGlyphCache::Insert(const void* key, int left, int top, pixman_image_t* mask)
{
    std::lock_guard lock(m_lock);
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

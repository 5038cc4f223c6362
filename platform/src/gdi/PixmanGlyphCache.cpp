/*
 * Wraps one lazily made pixman glyph cache behind a lock. Insert makes and freezes it, and
 * Composite draws with the entries Insert returned, so an entry must not be removed while a run
 * still refers to it.
 */
#include "gdi/PixmanGlyphCache.h"

namespace platform {

CPixmanGlyphCache& CPixmanGlyphCache::GetInstance()
{
    static CPixmanGlyphCache* cache = new CPixmanGlyphCache();
    return *cache;
}

CPixmanGlyphCache::~CPixmanGlyphCache()
{
    // Undoes the freeze made in Insert, since pixman does not destroy a frozen cache.
    if (m_cache != nullptr) {
        pixman_glyph_cache_thaw(m_cache);
        pixman_glyph_cache_destroy(m_cache);
    }
}

// Made at the first glyph, so that a program that only measures never pays for the table.
const void* CPixmanGlyphCache::Insert(const void* font, const void* key, int left, int top,
                                      pixman_image_t* mask)
{
    std::lock_guard lock(m_lock);
    if (m_cache == nullptr) {
        m_cache = pixman_glyph_cache_create();
        if (m_cache == nullptr) {
            return nullptr;
        }
        pixman_glyph_cache_freeze(m_cache);
    }
    // pixman counts the origin from the mask's first column, hence the sign: a mask starting 2
    // pixels right of the pen has its origin at -2.
    return pixman_glyph_cache_insert(m_cache, const_cast<void*>(font), const_cast<void*>(key), -left, top,
                                     mask);
}

void CPixmanGlyphCache::Remove(const void* font, const void* key)
{
    std::lock_guard lock(m_lock);
    if (m_cache != nullptr) {
        pixman_glyph_cache_remove(m_cache, const_cast<void*>(font), const_cast<void*>(key));
    }
}

void CPixmanGlyphCache::Composite(pixman_image_t* source, pixman_image_t* dest, const pixman_glyph_t* glyphs,
                                  int count)
{
    // Past this test an Insert must have succeeded, so m_cache is set.
    if (count <= 0) {
        return;
    }
    std::lock_guard lock(m_lock);
    pixman_composite_glyphs_no_mask(PIXMAN_OP_OVER, source, dest, 0, 0, 0, 0, m_cache, count, glyphs);
}

} // namespace platform

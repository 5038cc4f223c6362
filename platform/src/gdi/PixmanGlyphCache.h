// pixman's glyph cache: a copy of each glyph's coverage, so that a run of glyphs is blended with
// one pixman_composite_glyphs_no_mask instead of one composite each. The process has one, shared
// by every sized face (pixman clears a table of a quarter megabyte for each cache it makes); a
// face's glyphs are told apart by its own font key.
//
// pixman wants its cache frozen while glyphs are added or drawn and evicts glyphs when it thaws;
// this cache stays frozen for its whole life, so an entry once added stays valid until it is
// removed. pixman's cache holds at most 32,768 glyphs and refuses more. It is not thread-safe
// (drawing reorders its most-recently-used list): every use takes the cache's lock.
#pragma once

#include <pixman.h>

#include <mutex>

namespace platform {

class CPixmanGlyphCache
{
public:
    // The process's cache, never destroyed (font instances of process-long tables use it).
    static CPixmanGlyphCache& GetInstance();

    CPixmanGlyphCache() = default;
    CPixmanGlyphCache(const CPixmanGlyphCache&) = delete;
    CPixmanGlyphCache& operator=(const CPixmanGlyphCache&) = delete;
    ~CPixmanGlyphCache();

    // Adds a copy of mask under (font, key), its origin (the pen position on the baseline) left
    // pixels before the mask's first column and top rows below its first row. Returns the entry
    // for pixman_glyph_t, or null when pixman refuses it (cache full, no memory).
    const void* Insert(const void* font, const void* key, int left, int top, pixman_image_t* mask);
    // Frees the entry Insert added under (font, key); its pointer is no longer valid.
    void Remove(const void* font, const void* key);

    // Blends count glyphs (entries Insert gave) in source over dest, each with its origin where
    // glyphs[i] puts it. pixman clips to dest's edges, to nothing else.
    void Composite(pixman_image_t* source, pixman_image_t* dest, const pixman_glyph_t* glyphs, int count);

private:
    pixman_glyph_cache_t* m_cache = nullptr; // owned; made by the first Insert
    std::mutex m_lock;
};

} // namespace platform

// The byte image of a compose text area's content, as the composer screens hand a page to each
// other: a header (item count, cursor), then every glyph and every sticker, each a 44-byte head
// (position, kind, sticker image id, source rectangle, point count) and 20 bytes per point (x, y,
// colour, width, stroke-end flag). Every word is a 32-bit little-endian value, written byte by byte
// so the layout does not depend on the host.
//
// A record handed to ReadRecord may come from anywhere, so the reader checks every count against
// the bytes left before it takes anything, and refuses a short or damaged record as a whole.
#pragma once

#include "ui/compose/ComposeItem.h"

#include "platform/SimpleArray.h"
#include "platform/Types.h"

class CComposeRecord
{
public:
    static constexpr int HEADER_SIZE = 8;
    static constexpr int ITEM_HEAD_SIZE = 44;
    static constexpr int POINT_SIZE = 20;

    // 8 + the sum over all items of (44 + 20 x point count).
    int GetRecordSize() const;

    // Writes the header, the glyphs and then the stickers into a buffer of at least
    // GetRecordSize() bytes.
    void WriteRecord(BYTE* buffer) const;

    // Takes the content of the record in the first size bytes of bytes, which stay the caller's;
    // bytes after the record are ignored. Items of an unknown kind are skipped. False, with the
    // content unchanged, for a record that is cut short, holds a negative count or one larger than
    // its bytes, or puts the cursor outside its glyphs.
    bool ReadRecord(const BYTE* bytes, int size);

    CSimpleArray<CComposeItem> m_glyphs;
    CSimpleArray<CComposeItem> m_stickers;
    LONG m_cursor = 0; // number of glyphs before the cursor
};

/*
 * Turns the glyph and sticker lists into bytes and back. The writing helpers share one output
 * pointer that each word moves on, so the order of the calls is the layout, and the reading side
 * has to take the words in exactly that order. Reading goes through a cursor that knows how many
 * bytes are left, fills a separate record and replaces the content only when the whole input has
 * passed.
 */
#include "ui/compose/ComposeRecord.h"

#include <cstdint>
#include <utility>

namespace {

// Writes the lowest byte first and leaves out behind the word: 0x01020304 becomes 04 03 02 01.
void PutWord(BYTE*& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        *out++ = static_cast<BYTE>(value >> shift);
    }
}

void PutRect(BYTE*& out, const RECT& rect)
{
    PutWord(out, static_cast<std::uint32_t>(rect.left));
    PutWord(out, static_cast<std::uint32_t>(rect.top));
    PutWord(out, static_cast<std::uint32_t>(rect.right));
    PutWord(out, static_cast<std::uint32_t>(rect.bottom));
}

void PutItem(BYTE*& out, const CComposeItem& item)
{
    PutRect(out, item.position);
    PutWord(out, static_cast<std::uint32_t>(item.kind));
    PutWord(out, static_cast<std::uint32_t>(item.stickerImageId));
    PutRect(out, item.source);
    PutWord(out, static_cast<std::uint32_t>(item.points.GetSize()));
    for (int i = 0; i < item.points.GetSize(); ++i) {
        const CStrokePoint& point = item.points[i];
        PutWord(out, static_cast<std::uint32_t>(point.x));
        PutWord(out, static_cast<std::uint32_t>(point.y));
        PutWord(out, point.colour);
        PutWord(out, point.width);
        PutWord(out, static_cast<std::uint32_t>(point.strokeEnd));
    }
}

// A glyph of three points takes 44 + 3 x 20 = 104 bytes, and a space without points 44.
int GetItemsSize(const CSimpleArray<CComposeItem>& items)
{
    int size = 0;
    for (int i = 0; i < items.GetSize(); ++i) {
        size += CComposeRecord::ITEM_HEAD_SIZE + CComposeRecord::POINT_SIZE * items[i].points.GetSize();
    }
    return size;
}

// Reads words from a record of known size; every read is checked against the bytes left.
class CWordReader
{
public:
    CWordReader(const BYTE* bytes, int size) : m_bytes(bytes), m_left(size) {}

    int GetLeft() const { return m_left; }

    bool ReadWord(LONG& value)
    {
        if (m_left < 4) {
            return false;
        }
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i) {
            word |= static_cast<std::uint32_t>(m_bytes[i]) << (8 * i);
        }
        // The word is put together unsigned, so the top byte can be shifted in without touching a
        // sign bit; the cast then gives negative coordinates back.
        value = static_cast<LONG>(word);
        m_bytes += 4;
        m_left -= 4;
        return true;
    }

    bool ReadRect(RECT& rect)
    {
        return ReadWord(rect.left) && ReadWord(rect.top) && ReadWord(rect.right) && ReadWord(rect.bottom);
    }

    bool ReadPoint(CStrokePoint& point)
    {
        LONG colour = 0;
        LONG width = 0;
        if (!ReadWord(point.x) || !ReadWord(point.y) || !ReadWord(colour) || !ReadWord(width) ||
            !ReadWord(point.strokeEnd)) {
            return false;
        }
        point.colour = static_cast<COLORREF>(colour);
        point.width = static_cast<DWORD>(width);
        return true;
    }

    // A count of records of recordSize bytes each, refused when negative or when the bytes left
    // cannot hold that many, so nothing is reserved for records that are not there.
    bool ReadCount(LONG& count, int recordSize)
    {
        // m_left no longer includes the count itself here. Dividing avoids a product that could
        // overflow: 50 bytes left allow two points of 20 bytes, not three.
        return ReadWord(count) && count >= 0 && count <= m_left / recordSize;
    }

private:
    const BYTE* m_bytes; // not owned
    int m_left;
};

bool ReadItem(CWordReader& reader, CComposeItem& item)
{
    LONG count = 0;
    if (!reader.ReadRect(item.position) || !reader.ReadWord(item.kind) ||
        !reader.ReadWord(item.stickerImageId) || !reader.ReadRect(item.source) ||
        !reader.ReadCount(count, CComposeRecord::POINT_SIZE)) {
        return false;
    }
    for (LONG i = 0; i < count; ++i) {
        CStrokePoint point;
        if (!reader.ReadPoint(point)) {
            return false;
        }
        item.points.Add(point);
    }
    return true;
}

} // namespace

int CComposeRecord::GetRecordSize() const
{
    return HEADER_SIZE + GetItemsSize(m_glyphs) + GetItemsSize(m_stickers);
}

void CComposeRecord::WriteRecord(BYTE* buffer) const
{
    BYTE* out = buffer;
    // One count covers both lists; the reader sorts the items apart by their kind.
    PutWord(out, static_cast<std::uint32_t>(m_glyphs.GetSize() + m_stickers.GetSize()));
    PutWord(out, static_cast<std::uint32_t>(m_cursor));
    for (int i = 0; i < m_glyphs.GetSize(); ++i) {
        PutItem(out, m_glyphs[i]);
    }
    for (int i = 0; i < m_stickers.GetSize(); ++i) {
        PutItem(out, m_stickers[i]);
    }
}

bool CComposeRecord::ReadRecord(const BYTE* bytes, int size)
{
    if (bytes == nullptr || size < 0) {
        return false;
    }
    CWordReader reader(bytes, size);
    LONG count = 0;
    LONG cursor = 0;
    if (!reader.ReadWord(count) || !reader.ReadWord(cursor) || count < 0 ||
        count > reader.GetLeft() / ITEM_HEAD_SIZE) {
        return false;
    }
    // Items collect in a local record, so a failure halfway leaves this object as it was.
    CComposeRecord read;
    for (LONG i = 0; i < count; ++i) {
        CComposeItem item;
        if (!ReadItem(reader, item)) {
            return false;
        }
        // An item of another kind has been read to its end by now, so leaving it out keeps the
        // reader at the start of the next item.
        if (item.kind == ITEM_GLYPH) {
            read.m_glyphs.Add(std::move(item));
        } else if (item.kind == ITEM_STICKER) {
            read.m_stickers.Add(std::move(item));
        }
    }
    // The text area indexes its glyph list with the cursor.
    if (cursor < 0 || cursor > read.m_glyphs.GetSize()) {
        return false;
    }
    read.m_cursor = cursor;
    *this = std::move(read);
    return true;
}

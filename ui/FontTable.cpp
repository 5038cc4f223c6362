/*
 * Hands out shared fonts from a single table that is made on demand. Each getter names a slot, a
 * height and a weight, and GetFont creates the font only if that slot is still empty. Controls
 * normally come in through GetTableFont, which copes with a table that could not be allocated.
 */
#include "ui/FontTable.h"

#include "platform/GdiObjects.h"
#include "platform/GdiText.h"
#include "platform/WideString.h"

#include <new>

namespace {

CFontTable* g_instance = nullptr; // owned: deleted by DeleteInstance

} // namespace

CFontTable* CFontTable::GetInstance()
{
    if (g_instance == nullptr) {
        g_instance = new (std::nothrow) CFontTable;
    }
    return g_instance;
}

CFontTable* CFontTable::FindInstance()
{
    return g_instance;
}

// Ends every font handed out, so no control may use one afterwards. Calling it with no table does
// nothing.
void CFontTable::DeleteInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

CFontTable::~CFontTable()
{
    for (HFONT& font : m_fonts) {
        if (font != nullptr && DeleteObject(font)) {
            font = nullptr;
        }
    }
}

// Slots count from 1 to kSlots. A filled slot ignores height and weight, so two getters with
// different fonts must not share a number. The reference points into the table and ends with it.
HFONT& CFontTable::GetFont(int slot, int height, int weight)
{
    HFONT& font = m_fonts[slot - 1];
    if (font == nullptr) {
        LOGFONTW description{};
        description.lfHeight = height;
        description.lfWeight = weight;
        description.lfCharSet = DEFAULT_CHARSET;
        wcscpy_s(description.lfFaceName, LF_FACESIZE, u"Samsung Gothic");
        font = CreateFontIndirectW(&description);
    }
    return font;
}

HFONT& CFontTable::GetFont18()
{
    return GetFont(1, 18, 0);
}

HFONT& CFontTable::GetFont20()
{
    return GetFont(2, 20, 0);
}

HFONT& CFontTable::GetFont22()
{
    return GetFont(3, 22, 0);
}

HFONT& CFontTable::GetFont24()
{
    return GetFont(4, 24, 0);
}

HFONT& CFontTable::GetFont25()
{
    return GetFont(5, 25, 0);
}

HFONT& CFontTable::GetFont26()
{
    return GetFont(6, 26, 0);
}

HFONT& CFontTable::GetFont28()
{
    return GetFont(8, 28, 0);
}

HFONT& CFontTable::GetFont32()
{
    return GetFont(10, 32, 0);
}

HFONT& CFontTable::GetFont34()
{
    return GetFont(11, 34, 0);
}

HFONT& CFontTable::GetFont38()
{
    return GetFont(13, 38, 0);
}

HFONT& CFontTable::GetFont24Bold()
{
    return GetFont(14, 24, FW_BOLD);
}

HFONT GetTableFont(HFONT& (CFontTable::*getter)())
{
    CFontTable* fonts = CFontTable::GetInstance();
    // Returns a copy of the handle, not the slot.
    return fonts != nullptr ? (fonts->*getter)() : nullptr;
}

// The program's fonts: one face ("Samsung Gothic") at a small set of heights, each made on first
// use and kept until the table ends at shutdown, so any control may keep a font it was handed.
// UI thread only.
#pragma once

#include "platform/Types.h"

class CFontTable
{
public:
    // The program's table, made on first use.
    static CFontTable* GetInstance();
    // The program's table when there is one; never makes one.
    static CFontTable* FindInstance();
    // Deletes the program's table at shutdown; the next GetInstance makes a new one.
    static void DeleteInstance();

    CFontTable() = default;
    virtual ~CFontTable();
    CFontTable(const CFontTable&) = delete;
    CFontTable& operator=(const CFontTable&) = delete;

    // Each getter returns its slot, holding the font of that height (NULL when the font could
    // not be made; the next call tries again). Select the font; never delete it.
    HFONT& GetFont18();
    HFONT& GetFont20();
    HFONT& GetFont22();
    HFONT& GetFont24();
    HFONT& GetFont25();
    HFONT& GetFont26();
    HFONT& GetFont28();
    HFONT& GetFont32();
    HFONT& GetFont34();
    HFONT& GetFont38();
    HFONT& GetFont24Bold();

private:
    HFONT& GetFont(int slot, int height, int weight);

    static constexpr int kSlots = 14;
    HFONT m_fonts[kSlots] = {}; // owned: deleted by the destructor
};

// The font of the program's table that the getter names (&CFontTable::GetFont24 ...); null when
// it cannot be made.
HFONT GetTableFont(HFONT& (CFontTable::*getter)());

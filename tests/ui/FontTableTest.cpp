/*
 * Checks the table of fonts the rows draw with: what each getter makes, that a font is made once
 * and kept, and that it goes away with the shared table. The first test uses a table of its own,
 * the second the shared instance.
 */
#include "ui/FontTable.h"

#include "platform/GdiObjects.h"
#include "platform/GdiText.h"
#include "platform/WideString.h"

#include <gtest/gtest.h>

namespace {

TEST(FontTable, EachGetterMakesItsFontOnceAndKeepsIt)
{
    CFontTable table;
    const struct
    {
        HFONT& (CFontTable::*getter)();
        LONG height;
        LONG weight;
    } slots[] = {
        {&CFontTable::GetFont18, 18, 0},           {&CFontTable::GetFont20, 20, 0},
        {&CFontTable::GetFont22, 22, 0},           {&CFontTable::GetFont24, 24, 0},
        {&CFontTable::GetFont25, 25, 0},           {&CFontTable::GetFont26, 26, 0},
        {&CFontTable::GetFont28, 28, 0},           {&CFontTable::GetFont32, 32, 0},
        {&CFontTable::GetFont34, 34, 0},           {&CFontTable::GetFont38, 38, 0},
        {&CFontTable::GetFont24Bold, 24, FW_BOLD},
    };
    for (const auto& slot : slots) {
        HFONT& font = (table.*slot.getter)();
        ASSERT_NE(nullptr, font) << slot.height;
        // Compares the addresses of the returned references, not just the handles, so both calls
        // must yield the same slot.
        EXPECT_EQ(&font, &(table.*slot.getter)()) << "the same slot every time";
        LOGFONTW description{};
        // GetObjectW returns the number of bytes it stored, so a full LOGFONTW is expected.
        ASSERT_EQ(static_cast<int>(sizeof(LOGFONTW)), GetObjectW(font, sizeof(LOGFONTW), &description));
        EXPECT_EQ(slot.height, description.lfHeight);
        EXPECT_EQ(slot.weight, description.lfWeight);
        EXPECT_EQ(DEFAULT_CHARSET, description.lfCharSet);
        EXPECT_EQ(0, wcscmp(u"Samsung Gothic", description.lfFaceName));
    }
    EXPECT_NE(table.GetFont24(), table.GetFont24Bold());
}

TEST(FontTable, EndingTheTableDeletesItsFonts)
{
    CFontTable* table = CFontTable::GetInstance();
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(table, CFontTable::GetInstance());
    // Copies the handle, because the getter's reference points into the table that DeleteInstance
    // ends.
    const HFONT font = table->GetFont26();
    LOGFONTW description{};
    ASSERT_NE(0, GetObjectW(font, sizeof(LOGFONTW), &description));
    CFontTable::DeleteInstance();
    // GetObjectW gives 0 for a handle that no longer names an object.
    EXPECT_EQ(0, GetObjectW(font, sizeof(LOGFONTW), &description));
}

} // namespace

/*
 * Checks that CUtf8String keeps a UTF-8 and a wide form of one text in step, whichever of them is
 * set. A null argument leaves the text as it was, while an empty one clears it.
 */
#include "service/http/Utf8String.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8String, WideToUtf8AndBack)
{
    CUtf8String text;
    EXPECT_EQ(nullptr, text.GetUtf8());
    EXPECT_EQ(nullptr, text.GetWide());
    text.SetWide(u"홈뜰 a");
    EXPECT_STREQ("\xED\x99\x88\xEB\x9C\xB0 a", text.GetUtf8());
    // Two Korean characters of three bytes each, a space and a letter make 8 bytes.
    EXPECT_EQ(8, text.GetUtf8Length());
    EXPECT_EQ(CString(u"홈뜰 a"), CString(text.GetWide()));
    text.SetWide(nullptr);
    EXPECT_STREQ("\xED\x99\x88\xEB\x9C\xB0 a", text.GetUtf8());
}

TEST(Utf8String, SetUtf8)
{
    CUtf8String text;
    text.SetUtf8("\xEC\x9D\xB4\xEC\x9D\x8C");
    EXPECT_EQ(CString(u"이음"), CString(text.GetWide()));
    // A new text replaces the wide copy too.
    text.SetUtf8("x");
    EXPECT_EQ(CString(u"x"), CString(text.GetWide()));
    text.SetUtf8(nullptr);
    EXPECT_STREQ("x", text.GetUtf8());
    text.SetUtf8("");
    EXPECT_EQ(nullptr, text.GetUtf8());
    text.SetWide(u"y");
    text.Free();
    EXPECT_EQ(nullptr, text.GetWide());
}

} // namespace

// The kit's typed opening: the screen's own copy of what it was opened with, given once.
#include "screens/common/TypedOpening.h"

#include "platform/CString.h"

#include <gtest/gtest.h>

namespace {

struct SNameOpening
{
    CString name;
    int page = 0;
};

class CNamedScreen : public CTypedOpening<SNameOpening>
{
public:
    using CTypedOpening::CTypedOpening;
    using CTypedOpening::TakeOpening;
};

TEST(TypedOpening, TheOpeningIsTakenOnceThenTheScreenIsShownAgain)
{
    CNamedScreen screen({.name = u"minji", .page = 2});
    const SNameOpening* first = screen.TakeOpening();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, CString(u"minji"));
    EXPECT_EQ(first->page, 2);
    EXPECT_EQ(screen.TakeOpening(), nullptr);
    EXPECT_EQ(screen.TakeOpening(), nullptr);
    // What the screen was opened with stays readable.
    EXPECT_EQ(screen.GetOpening().name, CString(u"minji"));
}

TEST(TypedOpening, TheScreenKeepsItsOwnCopy)
{
    SNameOpening opener{.name = u"junho", .page = 1};
    CNamedScreen screen(opener);
    opener.name = u"someone else";
    opener.page = 9;
    EXPECT_EQ(screen.GetOpening().name, CString(u"junho"));
    EXPECT_EQ(screen.GetOpening().page, 1);
}

} // namespace

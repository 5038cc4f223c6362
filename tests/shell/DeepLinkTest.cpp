// Deep links: which screen each opens with which argument, and the links that open nothing.
#include "shell/DeepLink.h"

#include "support/LaunchTargetText.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct LinkRow
{
    std::u16string line;
    int parsed;
    std::string target;
};

void PrintTo(const LinkRow& row, std::ostream* out)
{
    *out << testing::PrintToString(row.line);
}

class DeepLinkTarget : public testing::TestWithParam<LinkRow>
{};

TEST_P(DeepLinkTarget, OpensTheCodesScreenWithCheckedValues)
{
    const LinkRow& row = GetParam();
    CDeepLink link;
    ASSERT_EQ(link.Parse(CString(row.line)), row.parsed) << ToUtf8(row.line);
    CLaunchArgs args;
    EXPECT_EQ(DescribeLaunchTarget(link.Resolve(args)), row.target) << ToUtf8(row.line);
    EXPECT_EQ(CDeepLink::OpensScreen(CString(row.line)), !row.target.empty()) << ToUtf8(row.line);
}

INSTANTIATE_TEST_SUITE_P(
    Links, DeepLinkTarget,
    testing::Values(
        LinkRow{u"~~OVLINK01minji", 1, "CHomeScreen home kind=92 owner=minji"},
        LinkRow{u"~~OVLINK02minji;3;17", 1, "CPhotoItemScreen item kind=12 owner=minji folder=3 item=17"},
        LinkRow{u"~~OVLINK03minji;2;8", 1, "CDiaryListScreen list kind=35 owner=minji name= folder=2 item=8"},
        LinkRow{u"~~OVLINK04aminji", 1, "CBlogHomeScreen blog kind=54 owner=aminji"},
        LinkRow{u"~~OVLINK05aminji;31", 1, "CBlogPostScreen post kind=54 owner=aminji post=31 text3="},
        LinkRow{u"~~OVLINK06aminji;31;extra", 1, "CBlogPostScreen post kind=54 owner=aminji post=31 text3="},
        // Unknown codes, and lines that are no deep link.
        LinkRow{u"~~OVLINK07minji", 1, ""}, LinkRow{u"~~OVLINK", 1, ""}, LinkRow{u"~~OVLINK0", 1, ""},
        LinkRow{u"~~ovlink01minji", 0, ""}, LinkRow{u"~OVLINK01minji", 0, ""}, LinkRow{u"", 0, ""},
        // Values missing or empty.
        LinkRow{u"~~OVLINK01", 1, ""}, LinkRow{u"~~OVLINK02minji;3", 1, ""},
        LinkRow{u"~~OVLINK02minji;;17", 1, ""}, LinkRow{u"~~OVLINK05aminji", 1, ""},
        LinkRow{u"~~OVLINK01;minji", 1, ""},
        // Values that would reach a request's path as more than one segment, a query or a
        // second line.
        LinkRow{u"~~OVLINK01../../login.svc/orivo", 1, ""}, LinkRow{u"~~OVLINK01minji/main?x=", 1, ""},
        LinkRow{u"~~OVLINK02minji;3;17#x", 1, ""}, LinkRow{u"~~OVLINK05aminji;31%20", 1, ""},
        LinkRow{u"~~OVLINK04aminji\r\nAUTH-ORIVO: x", 0, ""}, LinkRow{u"~~OVLINK01민지", 1, ""},
        LinkRow{u"~~OVLINK01mi\uFFFDnji", 0, ""}, LinkRow{u"~~OVLINK01" + std::u16string(65, u'a'), 1, ""},
        // A whole line longer than any command line is not taken at all.
        LinkRow{u"~~OVLINK01minji;" + std::u16string(600, u'1'), 0, ""}));

TEST(DeepLink, AParseForgetsTheLinkBefore)
{
    CDeepLink link;
    ASSERT_EQ(link.Parse(u"~~OVLINK05aminji;31"), 1);
    EXPECT_EQ(link.GetOwnerId(), CString(u"aminji"));
    EXPECT_EQ(link.Parse(u"HY|V|1|a;b|12345678"), 0);
    EXPECT_TRUE(link.GetCode().IsEmpty());
    EXPECT_EQ(link.GetValues().GetSize(), 0);
    CLaunchArgs args;
    EXPECT_EQ(link.Resolve(args).screen, ELaunchScreen::None);
    ASSERT_EQ(link.Parse(u"~~OVLINK01../x"), 1);
    EXPECT_TRUE(link.GetOwnerId().IsEmpty());
}

} // namespace

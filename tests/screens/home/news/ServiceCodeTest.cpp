// The service code of a news entry, as the service writes it, to the number the screens switch on.
#include "screens/home/news/NewsNavigation.h"

#include <gtest/gtest.h>

namespace {

struct SCodeRow
{
    const char16_t* text;
    int code;
};

class ServiceCode : public testing::TestWithParam<SCodeRow>
{};

TEST_P(ServiceCode, IsItsNumberOrZero)
{
    EXPECT_EQ(ReadServiceCode(CString(GetParam().text)), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Texts, ServiceCode,
                         testing::Values(SCodeRow{u"1", 1}, SCodeRow{u"12", 12}, SCodeRow{u"007", 7},
                                         SCodeRow{u"", 0}, SCodeRow{u"1a", 0}, SCodeRow{u"-3", 0},
                                         SCodeRow{u" 2", 0}, SCodeRow{u"999999999", 999999999},
                                         // More digits than a number holds: no code, never an overflow.
                                         SCodeRow{u"99999999999999999999", 0}));

} // namespace

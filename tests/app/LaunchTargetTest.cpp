#include "app/LaunchTarget.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

struct LineRow
{
    const char16_t* line;
    bool accepted;
};

class NotificationLineCheck : public testing::TestWithParam<LineRow>
{};

TEST_P(NotificationLineCheck, NeedsFiveFieldsThatPassTheChecks)
{
    EXPECT_EQ(CheckNotificationLine(CString(GetParam().line)), GetParam().accepted)
        << ToUtf8(GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NotificationLineCheck,
    testing::Values(LineRow{u"0123456789ABCDEFHY|V|1|a;b|12345678", true},
                    // The prefix belongs to the first field: it does not make one of its own.
                    LineRow{u"0123456789ABCDEFHY|V|1|a;b", false},
                    // Empty fields count; the recipient's must hold an id.
                    LineRow{u"||||12345678", true}, LineRow{u"|||||", false}, LineRow{u"||||", false},
                    // A separator at the very end separates nothing.
                    LineRow{u"HY|V|1|a|", false}, LineRow{u"HY|V|1|a||", false},
                    LineRow{u"HY|V|1|a|b|c|d", true}, LineRow{u"", false},
                    // Ids that could be more than ids, and lines that are not text.
                    LineRow{u"0123456789ABCDEFHY|P;R|own;1/../x;2|a;b|12345678", false},
                    LineRow{u"0123456789ABCDEFHY|V|1|a;b|1234\r\n", false},
                    LineRow{u"0123456789ABCDEFHY|V|1|a;b\uFFFD|12345678", false}));

} // namespace

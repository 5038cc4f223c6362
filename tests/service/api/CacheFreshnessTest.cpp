/*
 * Checks IsCachedTextFresh against a table of stored and current times. Each row gives two times
 * built by At and the answer expected, and one loop compares them, naming the row that fails. The
 * rows sit on both sides of the one-minute limit and cross an hour, a day and a year, where
 * comparing single fields such as the minute would mislead.
 */
#include "service/api/CacheFreshness.h"

#include <gtest/gtest.h>

namespace {

struct FreshnessCase
{
    const char* name;
    SYSTEMTIME stored;
    SYSTEMTIME now;
    bool fresh;
};

// The third member of SYSTEMTIME is the day of the week. It is left at 0 for each date, so the
// check can't rely on it.
constexpr SYSTEMTIME At(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second, WORD ms = 0)
{
    return SYSTEMTIME{year, month, 0, day, hour, minute, second, ms};
}

// A text answer is used for less than a minute after it was stored, by the whole date and time.
TEST(CacheFreshness, ATextAnswerIsFreshForLessThanAMinute)
{
    // The limit itself is already too late: 59.999 s is fresh, 60 s is not. A stored time ahead of
    // the clock, or one that is no real date, is not fresh either.
    const FreshnessCase cases[] = {
        {"same second", At(2024, 3, 5, 10, 30, 0), At(2024, 3, 5, 10, 30, 0), true},
        {"59.999 s later", At(2024, 3, 5, 10, 30, 0), At(2024, 3, 5, 10, 30, 59, 999), true},
        {"60 s later", At(2024, 3, 5, 10, 30, 0), At(2024, 3, 5, 10, 31, 0), false},
        {"15:00 to 15:59", At(2024, 3, 5, 10, 15, 0), At(2024, 3, 5, 10, 15, 59), true},
        {"15:00 to 16:00", At(2024, 3, 5, 10, 15, 0), At(2024, 3, 5, 10, 16, 0), false},
        {"across the hour, 15 s", At(2024, 3, 5, 10, 59, 50), At(2024, 3, 5, 11, 0, 5), true},
        {"across the hour, 70 s", At(2024, 3, 5, 10, 59, 50), At(2024, 3, 5, 11, 1, 0), false},
        {"across midnight, 40 s", At(2024, 3, 5, 23, 59, 30), At(2024, 3, 6, 0, 0, 10), true},
        {"across midnight, 55 min", At(2024, 3, 5, 23, 10, 0), At(2024, 3, 6, 0, 5, 0), false},
        {"across the year, 30 s", At(2023, 12, 31, 23, 59, 40), At(2024, 1, 1, 0, 0, 10), true},
        {"the same time a day later", At(2024, 3, 5, 10, 30, 0), At(2024, 3, 6, 10, 30, 0), false},
        {"the same time a month later", At(2024, 3, 5, 10, 30, 0), At(2024, 4, 5, 10, 30, 10), false},
        {"stored ahead of the clock", At(2024, 3, 5, 10, 30, 10), At(2024, 3, 5, 10, 30, 0), false},
        {"a stored time that does not exist", At(2024, 13, 5, 10, 30, 0), At(2024, 3, 5, 10, 30, 0), false},
        {"a zero stored time", At(0, 0, 0, 0, 0, 0), At(2024, 3, 5, 10, 30, 0), false},
    };
    for (const FreshnessCase& item : cases) {
        EXPECT_EQ(item.fresh, IsCachedTextFresh(item.stored, item.now)) << item.name;
    }
}

} // namespace

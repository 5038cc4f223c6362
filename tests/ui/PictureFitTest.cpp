// The fitting rules of the picture views: a table per rule, with empty, tiny and huge pictures.
#include "ui/PictureFit.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// One case of a fitting rule: the size before and after, and a name that a failure message shows.
struct SFitRow
{
    const char* name;
    SIZE picture;
    SIZE expected;
};

// Takes a plain function pointer, so a lambda passed here cannot capture and has to spell out its
// own limits. The end is one past the last row.
void ExpectRows(const SFitRow* begin, const SFitRow* end, SIZE (*fit)(SIZE))
{
    for (const SFitRow* row = begin; row != end; ++row) {
        SCOPED_TRACE(row->name);
        const SIZE fitted = fit(row->picture);
        EXPECT_EQ(fitted.cx, row->expected.cx);
        EXPECT_EQ(fitted.cy, row->expected.cy);
    }
}

TEST(PictureFit, ToWidth)
{
    // The height is scaled with the width and rounded down: 300 * 480 / 481 is 299. A side that
    // would round to 0 becomes 1, as with 3 * 480 / 96000. INT_MAX * 480 does not fit in 32 bits,
    // and sizes with a side of zero or less come back unchanged.
    const SFitRow rows[] = {
        {"narrower keeps its size", {300, 200}, {300, 200}},
        {"as wide keeps its size", {480, 900}, {480, 900}},
        {"wider is halved", {960, 720}, {480, 360}},
        {"integer division", {481, 300}, {480, 299}},
        {"a thin line keeps a pixel", {96000, 3}, {480, 1}},
        {"huge sides do not overflow", {INT_MAX, INT_MAX - 1}, {480, 479}},
        {"empty", {0, 0}, {0, 0}},
        {"no width", {0, 500}, {0, 500}},
        {"negative", {-5, 10}, {-5, 10}},
    };
    ExpectRows(std::begin(rows), std::end(rows), [](SIZE picture) { return FitSizeToWidth(picture, 480); });
    EXPECT_EQ(FitSizeToWidth(SIZE{960, 720}, 0).cx, 960); // no width to fit to
}

TEST(PictureFit, ToScreen)
{
    // Portrait and square pictures are brought to the height first and then, if still too wide, to
    // the width: 700 x 800 becomes 654 x 748 and then 480 x 548.
    const SFitRow rows[] = {
        {"smaller keeps its size", {300, 200}, {300, 200}},
        {"landscape narrower than the screen keeps its size", {400, 300}, {400, 300}},
        {"landscape wider is brought to the width", {960, 720}, {480, 360}},
        {"portrait higher is brought to the height", {600, 1496}, {300, 748}},
        {"portrait narrow and high", {200, 1000}, {149, 748}},
        {"square wider than the screen: by height, then still to the width", {900, 900}, {480, 480}},
        {"portrait still too wide after the height", {700, 800}, {480, 548}},
        {"square smaller keeps its size", {400, 400}, {400, 400}},
        {"a thin column keeps a pixel", {1, 100000}, {1, 748}},
        {"huge sides do not overflow", {INT_MAX, INT_MAX / 2}, {480, 239}},
        {"empty", {0, 0}, {0, 0}},
        {"no height", {500, 0}, {500, 0}},
    };
    ExpectRows(std::begin(rows), std::end(rows), [](SIZE picture) {
        return FitSizeToScreen(picture, SIZE{480, 748});
    });
    EXPECT_EQ(FitSizeToScreen(SIZE{960, 720}, SIZE{0, 0}).cx, 960); // no area to fit to
}

TEST(PictureFit, Within)
{
    // One ratio serves both sides, so the tighter limit wins: for 600 x 2000 the height allows
    // 667/2000 and the width 480/600, which gives 200 x 667.
    const SFitRow rows[] = {
        {"fits", {300, 200}, {300, 200}},
        {"as large as the area", {480, 667}, {480, 667}},
        {"too wide: halved", {960, 500}, {480, 250}},
        {"too high: by 667/1000", {400, 1000}, {266, 667}},
        {"both: the smaller ratio (width)", {1920, 1000}, {480, 250}},
        {"both: the smaller ratio (height)", {600, 2000}, {200, 667}},
        {"a thin line keeps a pixel", {100000, 2}, {480, 1}},
        {"huge sides stay inside the area", {INT_MAX, INT_MAX}, {480, 480}},
        {"empty", {0, 0}, {0, 0}},
    };
    ExpectRows(std::begin(rows), std::end(rows), [](SIZE picture) {
        return FitSizeWithin(picture, SIZE{480, 667});
    });
}

} // namespace

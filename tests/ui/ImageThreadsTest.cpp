/*
 * Six threads decode the same PNG bytes eight times over, once onto a background colour and once
 * without one, and draw both results side by side on a canvas made for that round. The threads
 * share nothing but the bytes, which they only read, and an atomic count of wrong rounds, so a
 * failure is counted in the worker and checked once by the main thread.
 */
#include "ui/Image.h"

#include "platform/gdi/PixelCanvas.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using namespace testpictures;

// Worker threads decode pictures as the download and thumbnail threads do, each with its own
// factory, while the COM use count goes up and down under them.
TEST(ImageThreads, PicturesDecodeAndDrawOnManyThreadsAtOnce)
{
    const Bytes png = PngOf(MakePicture(6, 4, [](int x, int) { return x < 3 ? kClear : kBlue; }));
    constexpr int kThreads = 6;
    constexpr int kRounds = 8;
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&png, &wrong, t] {
            const COLORREF background = RGB(static_cast<BYTE>(t * 30), 200, 10);
            for (int round = 0; round < kRounds; ++round) {
                CImage onColor(png.data(), static_cast<int>(png.size()), background);
                CImage imaging(png.data(), static_cast<int>(png.size()));
                CPixelCanvas canvas(12, 4, background);
                onColor.DrawToDC(canvas.GetDc(), 0, 0, 0);
                imaging.DrawToDC(canvas.GetDc(), 6, 0, 0);
                // The clear half, x 0 to 2, must show the background and the blue half, 3 to 5,
                // stay blue; the second picture repeats this six pixels further right.
                const bool right = canvas.IsAll(RECT{0, 0, 3, 4}, background) &&
                                   canvas.IsAll(RECT{3, 0, 6, 4}, RGB(0, 0, 255)) &&
                                   canvas.IsAll(RECT{6, 0, 9, 4}, background) &&
                                   canvas.IsAll(RECT{9, 0, 12, 4}, RGB(0, 0, 255));
                if (!right) {
                    ++wrong;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(0, wrong.load());
}

} // namespace

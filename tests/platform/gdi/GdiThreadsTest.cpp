/*
 * Exercises GDI objects from several threads at once: bitmaps handed from one thread to another,
 * two threads painting the screen, many threads measuring or drawing text with new glyphs, and
 * brushes deleted while another thread fills with them. The workers check nothing themselves. They
 * write to vector elements sized before the threads start, one element per thread, so these
 * results need no lock. The test thread joins its workers first and then judges the pixels, widths
 * and handles they left behind.
 */
#include "PixelCanvas.h"

#include "gdi/ScreenSurface.h"
#include "platform/GdiBlit.h"
#include "platform/GdiText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// A bitmap painted on a worker: a solid colour and a line of text, handed back by handle.
HBITMAP PaintOnWorker(COLORREF color, const char16_t* text)
{
    HBITMAP result = nullptr;
    // Capturing result by reference works because join() below ends the worker before this
    // function returns.
    std::thread worker([&] {
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 64, 32);
        HGDIOBJ old = SelectObject(dc, bitmap);
        HBRUSH brush = CreateSolidBrush(color);
        const RECT all{0, 0, 64, 32};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        LOGFONTW logFont{};
        logFont.lfHeight = 20;
        HFONT font = CreateFontIndirectW(&logFont);
        HGDIOBJ oldFont = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        ExtTextOutW(dc, 2, 2, 0, nullptr, text, static_cast<UINT>(std::char_traits<char16_t>::length(text)),
                    nullptr);
        SelectObject(dc, oldFont);
        DeleteObject(font);
        // A bitmap can be selected into only one device context at a time, so it must leave this
        // one before its handle goes to the caller, who selects it into another. The caller also
        // takes over deleting it.
        SelectObject(dc, old);
        DeleteDC(dc);
        result = bitmap;
    });
    worker.join();
    return result;
}

TEST(GdiObjectsThreads, BitmapsMadeOnWorkersAreDrawnOnAnotherThread)
{
    std::vector<HBITMAP> bitmaps;
    std::vector<std::thread> workers;
    std::atomic<int> made{0};
    // Sized before any worker starts, so the vector never reallocates while the threads write
    // their own elements.
    std::vector<HBITMAP> slots(8, nullptr);
    for (int i = 0; i < 8; ++i) {
        // The index is captured by value, since the loop changes i while the worker runs.
        workers.emplace_back([&, i] {
            slots[static_cast<std::size_t>(i)] =
                PaintOnWorker(RGB(static_cast<BYTE>(i * 30), 100, 50), i % 2 == 0 ? u"사진" : u"photo");
            made.fetch_add(1);
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    ASSERT_EQ(8, made.load());
    CPixelCanvas canvas(64, 8 * 32);
    HDC source = CreateCompatibleDC(nullptr);
    for (int i = 0; i < 8; ++i) {
        HBITMAP bitmap = slots[static_cast<std::size_t>(i)];
        ASSERT_NE(nullptr, bitmap);
        // The bitmap is deselected again before DeleteObject, because GDI does not delete a bitmap
        // that is still selected into a device context.
        HGDIOBJ old = SelectObject(source, bitmap);
        ASSERT_TRUE(BitBlt(canvas.GetDc(), 0, i * 32, 64, 32, source, 0, 0, SRCCOPY));
        SelectObject(source, old);
        EXPECT_TRUE(DeleteObject(bitmap));
        // The tile's bottom-right corner shows the plain fill: text starting at (2, 2) with height
        // 20 ends above row 31. For i = 3 the tile covers rows 96 to 127, and the pixel (63, 127)
        // must have red 90. Each tile has its own red, so swapped bitmaps would be noticed.
        EXPECT_EQ(RGB(static_cast<BYTE>(i * 30), 100, 50), canvas.At(63, i * 32 + 31));
        // The text drew in black on the worker.
        EXPECT_GT(canvas.CountColor(RGB(0, 0, 0)), 0);
    }
    DeleteDC(source);
}

TEST(GdiObjectsThreads, TwoThreadsDrawOnTheScreenThroughTheirOwnDeviceContexts)
{
    // The rectangle given to the surface is in screen coordinates, while the drawing below counts
    // from the window's own origin. With origin (200, 300), a fill of 0 to 100 lands on columns
    // 200 to 299 and rows 300 to 399.
    auto paint = [](POINT origin, COLORREF color) {
        HDC window =
            platform::CreateWindowSurfaceDC(origin, RECT{origin.x, origin.y, origin.x + 100, origin.y + 100});
        HBRUSH brush = CreateSolidBrush(color);
        for (int round = 0; round < 50; ++round) {
            const RECT rect{0, 0, 100, 100};
            FillRect(window, &rect, brush);
            ExtTextOutW(window, 5, 5, 0, nullptr, u"홈뜰", 2, nullptr);
        }
        DeleteObject(brush);
        platform::ReleaseWindowSurfaceDC(window);
    };
    // The two squares do not overlap, so the expected colours do not depend on which thread paints
    // last.
    std::thread first(paint, POINT{0, 0}, RGB(200, 0, 0));
    std::thread second(paint, POINT{200, 300}, RGB(0, 0, 200));
    first.join();
    second.join();
    // A separate context on the whole display reads the result after both window contexts are
    // released. (99, 99) and (299, 399) are the last pixels of the two squares, away from the text
    // near their top-left corners.
    HDC display = CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr);
    EXPECT_EQ(RGB(200, 0, 0), GetPixel(display, 99, 99));
    EXPECT_EQ(RGB(0, 0, 200), GetPixel(display, 299, 399));
    DeleteDC(display);
}

TEST(GdiObjectsThreads, GlyphsFirstUsedOnManyThreadsMeasureTheSame)
{
    // A size no other test uses, so every glyph is rendered for the first time here.
    constexpr LONG kHeight = 37;
    std::vector<std::vector<int>> widths(6);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < widths.size(); ++t) {
        // Each thread appends to its own inner vector only. t is captured by value because the
        // loop moves on.
        threads.emplace_back([&widths, t] {
            LOGFONTW logFont{};
            logFont.lfHeight = kHeight;
            HFONT font = CreateFontIndirectW(&logFont);
            HDC dc = CreateCompatibleDC(nullptr);
            HGDIOBJ old = SelectObject(dc, font);
            // Measures 200 consecutive syllables one at a time. The length of 1 is passed
            // explicitly, as c is a single character with no terminator after it.
            for (char16_t c = u'가'; c < u'가' + 200; ++c) {
                SIZE size{};
                GetTextExtentPoint32W(dc, &c, 1, &size);
                widths[t].push_back(size.cx);
            }
            SelectObject(dc, old);
            DeleteDC(dc);
            DeleteObject(font);
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Thread 0 serves as the yardstick for the other five. Comparing whole vectors also checks
    // that the widths come in the same order.
    for (std::size_t t = 1; t < widths.size(); ++t) {
        EXPECT_EQ(widths[0], widths[t]);
    }
    // Since size starts at zero, a measurement that failed on all threads would still compare
    // equal above; a positive width rules that out.
    EXPECT_GT(widths[0][0], 0);
}

// Threads drawing with one font share its glyphs, first rendered while they draw: each picture is
// the one a single thread draws.
TEST(GdiObjectsThreads, TextDrawnWithOneFontOnManyThreadsIsTheSame)
{
    constexpr LONG kHeight = 23; // a size no other test uses, so the glyphs are new here
    std::u16string text;
    for (int i = 0; i < 120; ++i) {
        // Steps of 41 spread the characters over the Hangul syllables; the last offset is 119 * 41
        // = 4879, still inside that block. A line break follows each twelfth character (i = 11,
        // 23, ...), giving ten lines.
        text += static_cast<char16_t>(u'가' + i * 41);
        text += i % 12 == 11 ? u"\r\n" : u"";
    }
    // Each call has its own canvas and font handle, made from the same description. The threads
    // share text, which they only read.
    auto draw = [&text](std::vector<COLORREF>& pixels) {
        CPixelCanvas canvas(240, 280);
        LOGFONTW logFont{};
        logFont.lfHeight = kHeight;
        HFONT font = CreateFontIndirectW(&logFont);
        HGDIOBJ old = SelectObject(canvas.GetDc(), font);
        SetBkMode(canvas.GetDc(), TRANSPARENT);
        RECT rect{0, 0, 240, 280};
        // Each round clears the canvas first, so the picture read afterwards is that of the last
        // round alone.
        for (int round = 0; round < 5; ++round) {
            canvas.Fill(RGB(255, 255, 255));
            DrawTextW(canvas.GetDc(), text.c_str(), static_cast<int>(text.size()), &rect, 0);
        }
        pixels = canvas.ReadAll();
        SelectObject(canvas.GetDc(), old);
        DeleteObject(font);
    };
    std::vector<std::vector<COLORREF>> pictures(6);
    std::vector<std::thread> threads;
    for (auto& picture : pictures) {
        // std::thread copies its arguments, so std::ref is needed for draw to fill the element of
        // pictures itself.
        threads.emplace_back(draw, std::ref(picture));
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // The reference is drawn after the join, when no other thread of this test is drawing.
    std::vector<COLORREF> alone;
    draw(alone);
    // Guards against blank pictures, which would all match one another.
    EXPECT_GT(std::count(alone.begin(), alone.end(), RGB(0, 0, 0)), 100);
    for (const auto& picture : pictures) {
        EXPECT_TRUE(picture == alone);
    }
}

TEST(GdiObjectsThreads, ObjectsDeletedWhileAnotherThreadDrawsFailCleanly)
{
    std::atomic<bool> stop{false};
    std::vector<HBRUSH> brushes;
    for (int i = 0; i < 64; ++i) {
        brushes.push_back(CreateSolidBrush(RGB(static_cast<BYTE>(i), 0, 0)));
    }
    std::thread drawer([&] {
        CPixelCanvas canvas(16, 16);
        const RECT rect{0, 0, 16, 16};
        // The flag is set only after all 64 brushes are deleted, so the fills race with the
        // deletions. Which fills still find a live brush depends on timing, and therefore their
        // results are not checked.
        while (!stop.load()) {
            for (HBRUSH brush : brushes) {
                FillRect(canvas.GetDc(), &rect, brush); // may find the brush gone: FALSE, no crash
            }
        }
    });
    // Both threads only read the vector of handles; it is the brushes behind them that go away.
    for (HBRUSH brush : brushes) {
        EXPECT_TRUE(DeleteObject(brush));
    }
    stop.store(true);
    drawer.join();
    // GetObjectType gives 0 for a handle that names no object, so the drawing thread has not kept
    // a deleted brush alive.
    for (HBRUSH brush : brushes) {
        EXPECT_EQ(0u, GetObjectType(brush));
    }
}

} // namespace

/*
 * Draws catalogue rows as a grid of labelled cells on one white canvas. MakeContactSheet first
 * collects the used rows in the id range, since their count sets the sheet's height, then gives
 * each one a cell in catalogue order, left to right and top to bottom. Each picture comes from the
 * renderer, is scaled to fit, and is laid on a backdrop chosen from the row or, failing that, from
 * the picture's own brightness. ParseIdRange turns text into the range that selects the rows.
 */
#include "ContactSheet.h"

#include "Look.h"
#include "Shapes.h"

#include <algorithm>
#include <charconv>

namespace resgen {

namespace {

// Every position on the sheet derives from these sizes. The 40 pixels of caption hold a 20 pixel
// line for id and size, an 18 pixel line for the art text and the rule at the cell's bottom edge.
constexpr int kCellWidth = 240;
constexpr int kPictureHeight = 170;
constexpr int kCaptionHeight = 40;
constexpr int kCellHeight = kPictureHeight + kCaptionHeight;

// True when the visible pixels of the picture are mostly light (white text and pictograms).
bool IsMostlyLight(const CCanvas& picture)
{
    // Both are sums over pixels more than half opaque. Such a pixel adds 1 to seen and its
    // weighted brightness to light: white adds 1.0, mid grey (128, 128, 128) about 0.5.
    double light = 0.0;
    double seen = 0.0;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        for (int x = 0; x < picture.GetWidth(); ++x) {
            const SColour pixel = picture.GetPixel(x, y);
            if (pixel.a > 128) {
                seen += 1.0;
                light += (0.3 * pixel.r + 0.59 * pixel.g + 0.11 * pixel.b) / 255.0;
            }
        }
    }
    // A picture without such pixels counts as not light, and the first test also keeps the
    // division from running with seen at zero.
    return seen > 0.0 && light / seen > 0.72;
}

// What a picture is shown on: the first colour the program asks it on, or, for images drawn
// with their own transparency, a chequer (dark for light pictures, so that they show).
void DrawBackdrop(CCanvas& sheet, const SImageRow& row, const CCanvas& picture, int x, int y, int width,
                  int height)
{
    for (const long colour : row.GetAskedColours()) {
        if (colour >= 0 && colour != 0) {
            sheet.FillRect(x, y, width, height, CPaint::Solid(FromColorRef(static_cast<unsigned>(colour))));
            return;
        }
    }
    const bool dark = IsMostlyLight(picture);
    for (int cy = 0; cy < height; cy += 8) {
        for (int cx = 0; cx < width; cx += 8) {
            // Column and row of the 8 pixel square decide its shade: the square at (0, 0) sums to
            // 0 and is even, its neighbours at (8, 0) and (0, 8) sum to 1 and are odd.
            const bool odd = ((cx / 8) + (cy / 8)) % 2 == 1;
            SColour colour = odd ? Rgb(0xC8C8C8) : Rgb(0xF0F0F0);
            if (dark) {
                colour = odd ? Rgb(0x1F3F5C) : Rgb(0x26445F);
            }
            // The last square of a row or column is cut to what is left, so a width of 20 is
            // filled as 8, 8 and 4 and nothing spills past the backdrop.
            sheet.FillRect(x + cx, y + cy, std::min(8, width - cx), std::min(8, height - cy),
                           CPaint::Solid(colour));
        }
    }
}

} // namespace

bool ParseIdRange(const std::string& text, SIdRange* range)
{
    // Without a dash, find gives npos, substr then takes the whole text, and the one id serves as
    // both ends: "7" becomes 7 to 7.
    const std::size_t dash = text.find('-');
    const std::string first = text.substr(0, dash);
    const std::string last = dash == std::string::npos ? first : text.substr(dash + 1);
    SIdRange parsed;
    const auto a = std::from_chars(first.data(), first.data() + first.size(), parsed.first);
    const auto b = std::from_chars(last.data(), last.data() + last.size(), parsed.last);
    // Both numbers must use up their text completely, so "5-", "-5", "12x" and an empty text are
    // refused, as is a reversed range such as "9-3". The caller's range is written only after this
    // check and keeps its old value on failure.
    if (a.ec != std::errc() || b.ec != std::errc() || a.ptr != first.data() + first.size() ||
        b.ptr != last.data() + last.size() || parsed.first < 0 || parsed.last < parsed.first) {
        return false;
    }
    *range = parsed;
    return true;
}

CCanvas MakeContactSheet(const CCatalogue& catalogue, CImageRenderer& renderer, const CTextRenderer& text,
                         SIdRange range, int columns, std::string* error)
{
    const int kColumns = std::max(columns, 1);
    std::vector<const SImageRow*> shown;
    for (const auto& row : catalogue.GetRows()) {
        if (row.IsUsed() && row.id >= range.first && row.id <= range.last) {
            shown.push_back(&row);
        }
    }
    // Rounds up to whole rows: 7 pictures in 3 columns give (7 + 2) / 3 = 3. With no picture to
    // show, the sheet is still one blank row high.
    const int rows = std::max(1, (static_cast<int>(shown.size()) + kColumns - 1) / kColumns);
    CCanvas sheet(kColumns * kCellWidth, rows * kCellHeight);
    sheet.Clear(Rgb(0xFFFFFF));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const SImageRow& row = *shown[i];
        const int x = static_cast<int>(i % kColumns) * kCellWidth;
        const int y = static_cast<int>(i / kColumns) * kCellHeight;
        // A row that fails to render still gets its cell with whatever was drawn, and a later
        // failure overwrites the message of an earlier one.
        const CCanvas picture = renderer.Render(row, error);
        // Small pictures are shown twice their size so that their details can be seen.
        const double largest = std::max(row.width, row.height) <= 60 ? 2.0 : 1.0;
        // The tightest of three limits wins. A 60x60 picture may double and becomes 120x120; one
        // of 480x100 is held by the width, 220 / 480, or about 0.46.
        const double scale =
            std::min({largest, (kCellWidth - 20.0) / row.width, (kPictureHeight - 14.0) / row.height});
        const int width = std::max(1, static_cast<int>(row.width * scale));
        const int height = std::max(1, static_cast<int>(row.height * scale));
        const int px = x + (kCellWidth - width) / 2;
        const int py = y + 8 + (kPictureHeight - 14 - height) / 2;
        // The backdrop reaches 4 pixels beyond the picture on each side. The margins taken off in
        // the scale leave room for this inside the cell: the tallest picture, 156 pixels, gets a
        // backdrop from 4 to 168 of the 170.
        DrawBackdrop(sheet, row, picture, px - 4, py - 4, width + 8, height + 8);
        if (scale != 1.0) {
            sheet.DrawScaled(picture, px, py, width, height);
        } else {
            sheet.Draw(picture, 0, 0, width, height, px, py);
        }
        const std::string caption = std::to_string(row.id) + "  " + std::to_string(row.width) + "x" +
                                    std::to_string(row.height) + "  " + row.state;
        STextStyle style;
        style.height = 16;
        style.bold = true;
        text.Draw(sheet, caption,
                  {static_cast<float>(x), static_cast<float>(y + kPictureHeight), kCellWidth, 20.0f}, style,
                  CPaint::Solid(look::kText));
        style.bold = false;
        style.height = 13;
        style.minimumHeight = 9;
        const std::string art = row.art.substr(0, 40);
        text.Draw(sheet, art,
                  {static_cast<float>(x + 4), static_cast<float>(y + kPictureHeight + 19), kCellWidth - 8.0f,
                   18.0f},
                  style, CPaint::Solid(look::kMetaText));
        // Each cell draws only its bottom and right edge; the other two lines come from the
        // neighbours above and to the left.
        sheet.FillRect(x, y + kCellHeight - 1, kCellWidth, 1, CPaint::Solid(Rgb(0xDDDDDD)));
        sheet.FillRect(x + kCellWidth - 1, y, 1, kCellHeight, CPaint::Solid(Rgb(0xDDDDDD)));
    }
    return sheet;
}

} // namespace resgen

// Bars, strips, rows, cards, fields and the other surfaces that controls and text sit on.
#include "ArtKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace resgen {

namespace {

// Shapes and gradients are measured in floats while the canvas counts whole pixels, so the size is
// converted here and in H.
float W(const CCanvas& canvas)
{
    return static_cast<float>(canvas.GetWidth());
}

float H(const CCanvas& canvas)
{
    return static_cast<float>(canvas.GetHeight());
}

// The canvas as a rectangle from the origin; callers inset it to leave a margin or a border.
SRect Whole(const CCanvas& canvas)
{
    return {0.0f, 0.0f, W(canvas), H(canvas)};
}

// Fills one pixel row from edge to edge. The last row is height - 1, which is why callers pass h -
// 1 for a bottom line.
void HorizontalLine(CCanvas& canvas, int y, SColour colour)
{
    canvas.FillRect(0, y, canvas.GetWidth(), 1, CPaint::Solid(colour));
}

// A white box with a one-pixel border and round corners on the chosen side.
void DrawBoxPart(CCanvas& canvas, SCorners corners, bool top, bool bottom, SColour fill, SColour border)
{
    const SRect rect = Whole(canvas);
    // The border is a full shape in the border colour; the fill then covers its inside. The order
    // matters, since the fill drawn first would be hidden.
    FillShape(canvas, CPaint::Solid(border), [&](CMask& mask) { DrawRoundRect(mask, rect, corners); });
    // The sides always lose one pixel to the border, the top and bottom only when asked. For a
    // part 20 pixels high with a top border, the fill runs from 1 to 20 and touches the lower
    // edge, so the next part joins without a line between them.
    const SRect inner{1.0f, top ? 1.0f : 0.0f, W(canvas) - 2.0f,
                      H(canvas) - (top ? 1.0f : 0.0f) - (bottom ? 1.0f : 0.0f)};
    // A radius one pixel smaller keeps the border evenly wide round the curve. Square corners
    // start at 0, so the limit stops them from going negative.
    const SCorners innerCorners{
        std::max(corners.topLeft - 1.0f, 0.0f), std::max(corners.topRight - 1.0f, 0.0f),
        std::max(corners.bottomRight - 1.0f, 0.0f), std::max(corners.bottomLeft - 1.0f, 0.0f)};
    FillShape(canvas, CPaint::Solid(fill), [&](CMask& mask) { DrawRoundRect(mask, inner, innerCorners); });
}

} // namespace

// Paints one strip in the tone of the recipe. The navy, steel, orange, night and header tones are
// finished in their own blocks and return early; the others share the light gradient at the end
// and differ in its colours and in an orange accent. A tone that no test matches gets the look of
// "band".
void ArtStrip(CCanvas& canvas, const SArtContext& context)
{
    const std::string tone = context.recipe.Get("tone", "band");
    const SRect rect = Whole(canvas);
    const int w = canvas.GetWidth();
    const int h = canvas.GetHeight();
    if (tone == "navy" || tone == "steel" || tone == "orange") {
        SColour top = Rgb(0x3F7299);
        SColour bottom = look::kNavy;
        if (tone == "steel") {
            top = Rgb(0x86A2B9);
            bottom = look::kSteel;
        } else if (tone == "orange") {
            // Deeper than the orange buttons: white text on the strip must stand out.
            top = Rgb(0xCF6229);
            bottom = Rgb(0xA84512);
        }
        // Steel rounds its top corners alone, so its lower edge stays straight; navy and orange
        // are rounded on four sides.
        const SCorners corners =
            tone == "steel" ? SCorners::Top(look::kRadiusSmall) : SCorners::All(look::kRadiusSmall);
        FillShape(canvas, CPaint::Vertical(0.0f, H(canvas), top, bottom),
                  [&](CMask& mask) { DrawRoundRect(mask, rect, corners); });
        // A faint white line near the top gives the strip a lit edge. It stops 6 pixels short of
        // both sides to stay clear of the round corners.
        FillShape(canvas, CPaint::Solid(SColour{255, 255, 255, 70}), [&](CMask& mask) {
            DrawLine(mask, {6.0f, 1.0f}, {W(canvas) - 6.0f, 1.0f}, 1.0f);
        });
        return;
    }
    if (tone == "night") {
        // Dark enough for the light texts on it, and for the dark grey (0x6D7071) and orange ones
        // of the same strip at 3:1: a dark grey needs an almost black ground to stand out.
        canvas.FillRect(0, 0, w, h, CPaint::Vertical(0.0f, H(canvas), Rgb(0x18242F), Rgb(0x0F1820)));
        HorizontalLine(canvas, 0, Rgb(0x2B3A48));
        HorizontalLine(canvas, h - 1, Rgb(0x070C10));
        // Drawn after the two edge lines, so the orange bar covers their first 5 pixels and runs
        // the full height.
        if (context.recipe.Get("bar") == "orange") {
            canvas.FillRect(0, 0, 5, h, CPaint::Solid(look::kOrange));
        }
        return;
    }
    if (tone == "header") {
        // Icons drawn on this strip are decoded on 0xE7E7E7: the strip is exactly that grey.
        FillShape(canvas, CPaint::Solid(Rgb(0xD6D6D6)),
                  [&](CMask& mask) { DrawRoundRect(mask, rect, SCorners::Top(look::kRadiusSmall)); });
        // Inset by one pixel on each side, the bottom included, so the darker shape below it stays
        // visible as a closed border.
        FillShape(canvas, CPaint::Solid(look::kHeader), [&](CMask& mask) {
            DrawRoundRect(mask, {1.0f, 1.0f, W(canvas) - 2.0f, H(canvas) - 2.0f},
                          SCorners::Top(look::kRadiusSmall - 1.0f));
        });
        return;
    }
    SColour top = Rgb(0xFAFBFC);
    SColour bottom = Rgb(0xE6EBF0);
    if (tone == "prompt") {
        // Near white: the orange-red names (0x3472DC) written on it need 3:1 too.
        top = Rgb(0xFFFFFF);
        bottom = Rgb(0xF7F9FB);
    } else if (tone == "subtitle") {
        top = look::kWhite;
        bottom = Rgb(0xEEF2F5);
    } else if (tone == "profile") {
        top = Rgb(0xEAF1F7);
        bottom = Rgb(0xD3E0EA);
    }
    // The light tones fill the whole rectangle without round corners, then get a white first row
    // and a separator in the last row.
    canvas.FillRect(0, 0, w, h, CPaint::Vertical(0.0f, H(canvas), top, bottom));
    HorizontalLine(canvas, 0, look::kWhite);
    HorizontalLine(canvas, h - 1, look::kSeparator);
    if (tone == "prompt") {
        canvas.FillRect(0, 0, 5, h, CPaint::Solid(look::kOrange));
    } else if (tone == "subtitle") {
        // A 48 pixel accent centred on the strip, just above the separator. With h = 40 it takes
        // rows 36 to 38 and the separator has row 39.
        canvas.FillRect(w / 2 - 24, h - 4, 48, 3, CPaint::Solid(look::kOrange));
    }
}

// Paints the header of an entry in grey, or in peach with an orange mark when the look is "new".
// Any other look gives the grey one.
void ArtHeaderRow(CCanvas& canvas, const SArtContext& context)
{
    const bool isNew = context.recipe.Get("look") == "new";
    // Kind icons and buttons are decoded on these exact colours.
    const SColour fill = isNew ? look::kPeach : look::kHeader;
    FillShape(canvas, CPaint::Solid(isNew ? Rgb(0xF0C99A) : Rgb(0xD6D6D6)),
              [&](CMask& mask) { DrawRoundRect(mask, Whole(canvas), SCorners::Top(look::kRadiusSmall)); });
    // The height is H - 1 from y = 1, so the fill reaches the bottom edge and no border is left
    // there. The header tone of ArtStrip uses H - 2 and does keep a bottom line.
    FillShape(canvas, CPaint::Solid(fill), [&](CMask& mask) {
        DrawRoundRect(mask, {1.0f, 1.0f, W(canvas) - 2.0f, H(canvas) - 1.0f},
                      SCorners::Top(look::kRadiusSmall - 1.0f));
    });
    if (isNew) {
        // The mark starts right after the one-pixel border and leaves 6 pixels free above and
        // below, so the row has to be higher than 12 pixels for it to show.
        canvas.FillRect(1, 6, 3, canvas.GetHeight() - 12, CPaint::Solid(look::kOrange));
    }
}

// Draws side borders but no top or bottom line, so copies can be stacked into one tall card
// without seams. ArtCardBottom closes the card and reads the same "look" setting; both need the
// same value for the colours to match.
void ArtCard(CCanvas& canvas, const SArtContext& context)
{
    // Buttons on entry bodies are decoded on white or the tint: the card is exactly that colour.
    const bool tinted = context.recipe.Get("look") == "tinted";
    const int w = canvas.GetWidth();
    const int h = canvas.GetHeight();
    canvas.FillRect(0, 0, w, h, CPaint::Solid(tinted ? look::kSkyTint : look::kWhite));
    canvas.FillRect(0, 0, 1, h, CPaint::Solid(Rgb(0xD6D6D6)));
    canvas.FillRect(w - 1, 0, 1, h, CPaint::Solid(Rgb(0xD6D6D6)));
}

void ArtCardBottom(CCanvas& canvas, const SArtContext& context)
{
    const bool tinted = context.recipe.Get("look") == "tinted";
    const float w = W(canvas);
    // The shape starts 6 pixels above the canvas, which keeps its upper edge out of the picture
    // and lets the sides enter straight from the card above.
    FillShape(canvas, CPaint::Solid(Rgb(0xD0D0D0)), [&](CMask& mask) {
        DrawRoundRect(mask, {0.0f, -6.0f, w, H(canvas) + 6.0f}, SCorners::Bottom(4.0f));
    });
    // One pixel shorter and narrower on both sides than the shape below. On a canvas 10 pixels
    // high the border shape ends at 10 and this one at 9, which leaves the bottom line.
    FillShape(canvas, CPaint::Solid(tinted ? look::kSkyTint : look::kWhite), [&](CMask& mask) {
        DrawRoundRect(mask, {1.0f, -6.0f, w - 2.0f, H(canvas) + 5.0f}, SCorners::Bottom(3.0f));
    });
}

void ArtDivider(CCanvas& canvas, const SArtContext&)
{
    const int y = canvas.GetHeight() / 2;
    // Dashes of 3 pixels with gaps of 3, kept 10 pixels away from both ends. A width of 40 gives
    // dashes at 10, 16 and 22; one at 28 would end at 31, past the limit of 30.
    for (int x = 10; x + 3 <= canvas.GetWidth() - 10; x += 6) {
        canvas.FillRect(x, y, 3, 1, CPaint::Solid(Rgb(0xC2C8CE)));
    }
}

// Paints a list row by its look and pressed state. The looks "folder" and "none" are the same
// pressed or not; "highlight" and the plain look change colour.
void ArtListRow(CCanvas& canvas, const SArtContext& context)
{
    const std::string look = context.recipe.Get("look", "plain");
    const bool pressed = IsPressed(context.row);
    // A folder row is a flat band with an orange bar; it returns before the rounded box and the
    // arrow are drawn.
    if (look == "folder") {
        const int w = canvas.GetWidth();
        const int h = canvas.GetHeight();
        canvas.FillRect(0, 0, w, h, CPaint::Vertical(0.0f, H(canvas), Rgb(0xE3ECF4), Rgb(0xD2E0EC)));
        canvas.FillRect(0, 0, 5, h, CPaint::Solid(look::kOrange));
        HorizontalLine(canvas, h - 1, look::kSeparator);
        return;
    }
    SColour fill = look::kWhite;
    SColour border = Rgb(0xD0D5DA);
    if (look == "highlight") {
        fill = pressed ? Rgb(0xF7D9BC) : look::kPeach;
        border = Rgb(0xF0C99A);
    } else if (look == "none") {
        fill = Rgb(0xF7F7F7);
    } else if (pressed) {
        fill = Rgb(0xDCE8F2);
        border = Rgb(0xAFC4D6);
    }
    const SRect rect = Whole(canvas).Inset(1.0f);
    FillShape(canvas, CPaint::Solid(border),
              [&](CMask& mask) { DrawRoundRect(mask, rect, look::kRadiusSmall); });
    // Two nested shapes make the border: this one is a pixel smaller on each side, with a radius
    // one less to follow the same curve.
    FillShape(canvas, CPaint::Solid(fill),
              [&](CMask& mask) { DrawRoundRect(mask, rect.Inset(1.0f), look::kRadiusSmall - 1.0f); });
    if (look == "highlight") {
        FillShape(canvas, CPaint::Solid(look::kOrange), [&](CMask& mask) {
            // The bar lies on the left end of the fill, which also starts at 2 and ends 2 pixels
            // above the bottom. Its left corners are rounded to stay within the box; the right
            // ones are square.
            DrawRoundRect(mask, {2.0f, 2.0f, 5.0f, H(canvas) - 4.0f}, SCorners{4.0f, 0.0f, 0.0f, 4.0f});
        });
    }
    if (look != "none") {
        FillShape(canvas, CPaint::Solid(look == "highlight" ? look::kOrange : Rgb(0xB3BFCA)),
                  [&](CMask& mask) {
                      // The arrow box is 18 pixels wide and starts 30 from the right edge, which
                      // leaves 12 pixels free beside it. Subtracting half its height centres it in
                      // the row.
                      DrawIcon(mask, "next", {W(canvas) - 30.0f, H(canvas) / 2.0f - 9.0f, 18.0f, 18.0f});
                  });
    }
}

void ArtField(CCanvas& canvas, const SArtContext&)
{
    const SRect rect = Whole(canvas).Inset(1.0f);
    FillShape(canvas, CPaint::Solid(Rgb(0xA9B5C0)),
              [&](CMask& mask) { DrawRoundRect(mask, rect, look::kRadiusSmall); });
    // The grey shade fades to white within the first 6 pixels, which makes the field look sunken
    // at any height.
    FillShape(canvas, CPaint::Vertical(rect.y, rect.y + 6.0f, Rgb(0xE9ECEF), look::kWhite),
              [&](CMask& mask) { DrawRoundRect(mask, rect.Inset(1.0f), look::kRadiusSmall - 1.0f); });
}

void ArtNameBox(CCanvas& canvas, const SArtContext&)
{
    // The box gives up 4 pixels of height to make room for the shadow. On a canvas 60 pixels high
    // the box runs from 1 to 57 and the shadow, 2 pixels lower, from 3 to 59.
    const SRect rect{1.0f, 1.0f, W(canvas) - 2.0f, H(canvas) - 4.0f};
    FillShape(canvas, CPaint::Solid(SColour{0, 0, 0, 30}), [&](CMask& mask) {
        DrawRoundRect(mask, {rect.x, rect.y + 2.0f, rect.width, rect.height}, look::kRadius);
    });
    FillShape(canvas, CPaint::Solid(Rgb(0xC4CDD5)),
              [&](CMask& mask) { DrawRoundRect(mask, rect, look::kRadius); });
    FillShape(canvas, CPaint::Vertical(rect.y, rect.Bottom(), look::kWhite, Rgb(0xF3F6F8)),
              [&](CMask& mask) { DrawRoundRect(mask, rect.Inset(1.0f), look::kRadius - 1.0f); });
}

void ArtTextBox(CCanvas& canvas, const SArtContext& context)
{
    // The top, middle and bottom of a white box with a border; the middle repeats per line.
    const std::string part = context.recipe.Get("part", "middle");
    const SColour border = Rgb(0xA9B5C0);
    if (part == "top") {
        DrawBoxPart(canvas, SCorners::Top(look::kRadiusSmall), true, false, look::kWhite, border);
    } else if (part == "bottom") {
        DrawBoxPart(canvas, SCorners::Bottom(look::kRadiusSmall), false, true, look::kWhite, border);
    } else {
        // No top or bottom line here, so repeated middles read as one box. A part name that is
        // neither "top" nor "bottom" also ends up here.
        DrawBoxPart(canvas, SCorners{}, false, false, look::kWhite, border);
    }
}

// A frame is drawn exactly as a text box, with the same "part" setting, so a change to ArtTextBox
// changes both.
void ArtFrame(CCanvas& canvas, const SArtContext& context)
{
    ArtTextBox(canvas, context);
}

// Built from the same three parts as ArtTextBox, with a lighter border. The three parts of one box
// must come from the same function, or the side lines change colour where they meet.
void ArtRoundBox(CCanvas& canvas, const SArtContext& context)
{
    const std::string part = context.recipe.Get("part", "middle");
    const SColour border = Rgb(0xC9D1D8);
    if (part == "top") {
        DrawBoxPart(canvas, SCorners::Top(look::kRadiusSmall), true, false, look::kWhite, border);
    } else if (part == "bottom") {
        DrawBoxPart(canvas, SCorners::Bottom(look::kRadiusSmall), false, true, look::kWhite, border);
    } else {
        DrawBoxPart(canvas, SCorners{}, false, false, look::kWhite, border);
    }
}

void ArtPanel(CCanvas& canvas, const SArtContext&)
{
    // The shadow is this box moved down by 3. With a height of 100 the box ends at 97 and the
    // shadow at 100, the last edge of the canvas; a larger offset needs a lower box.
    const SRect rect{1.0f, 1.0f, W(canvas) - 2.0f, H(canvas) - 4.0f};
    FillShape(canvas, CPaint::Solid(SColour{0, 0, 0, 28}), [&](CMask& mask) {
        DrawRoundRect(mask, {rect.x, rect.y + 3.0f, rect.width, rect.height}, look::kRadiusLarge);
    });
    FillShape(canvas, CPaint::Solid(Rgb(0xCBD3DA)),
              [&](CMask& mask) { DrawRoundRect(mask, rect, look::kRadiusLarge); });
    FillShape(canvas, CPaint::Vertical(rect.y, rect.Bottom(), look::kWhite, Rgb(0xF4F7F9)),
              [&](CMask& mask) { DrawRoundRect(mask, rect.Inset(1.0f), look::kRadiusLarge - 1.0f); });
}

// Draws the pill-shaped search box with the magnifier in the given colour. Its size is fixed and
// does not follow the canvas, so the canvas has to hold a box that ends at x = 449 and y = 54.
void DrawSearchBox(CCanvas& canvas, SColour magnifier)
{
    constexpr float kBoxWidth = 450.0f;
    constexpr float kBoxHeight = 58.0f;
    const SRect rect{1.0f, 4.0f, kBoxWidth - 2.0f, kBoxHeight - 8.0f};
    // Half the height as radius makes the ends full half circles: 25 for the box of 50, then 24
    // for the inner one of 48.
    FillShape(canvas, CPaint::Solid(Rgb(0xA9B5C0)),
              [&](CMask& mask) { DrawRoundRect(mask, rect, rect.height / 2.0f); });
    FillShape(canvas, CPaint::Vertical(rect.y, rect.y + 8.0f, Rgb(0xE9ECEF), look::kWhite),
              [&](CMask& mask) { DrawRoundRect(mask, rect.Inset(1.0f), rect.height / 2.0f - 1.0f); });
    FillShape(canvas, CPaint::Solid(magnifier), [&](CMask& mask) {
        // The icon is 24 pixels high, so it starts 12 above the centre line: the centre is at 29
        // and the icon spans 17 to 41.
        DrawIcon(mask, "magnifier", {14.0f, rect.CentreY() - 12.0f, 24.0f, 24.0f});
    });
}

void ArtSearchBox(CCanvas& canvas, const SArtContext&)
{
    DrawSearchBox(canvas, look::kMetaText);
}

void ArtPageFrame(CCanvas& canvas, const SArtContext&)
{
    // One pixel round the frame stays unpainted, and the next pixel in is the border left by the
    // white shape.
    const SRect rect = Whole(canvas).Inset(1.0f);
    FillShape(canvas, CPaint::Solid(Rgb(0xB9C4CE)),
              [&](CMask& mask) { DrawRoundRect(mask, rect, look::kRadius); });
    FillShape(canvas, CPaint::Solid(look::kWhite),
              [&](CMask& mask) { DrawRoundRect(mask, rect.Inset(1.0f), look::kRadius - 1.0f); });
}

void ArtWritingBoard(CCanvas& canvas, const SArtContext&)
{
    // The board under the stroke canvas of the write mode: buttons along the top, the white
    // writing area from (11, 71) to (452, 348), the tool panel along the bottom.
    const SRect board = Whole(canvas).Inset(1.0f);
    FillShape(canvas, CPaint::Solid(Rgb(0x9FB0BF)),
              [&](CMask& mask) { DrawRoundRect(mask, board, look::kRadiusLarge); });
    FillShape(canvas, CPaint::Vertical(board.y, board.Bottom(), Rgb(0xDCE5ED), Rgb(0xC9D5E0)),
              [&](CMask& mask) { DrawRoundRect(mask, board.Inset(1.0f), look::kRadiusLarge - 1.0f); });
    // The position is in fixed pixels, not derived from the canvas: 11 + 441 = 452 and 71 + 277 =
    // 348. The area must stay in step with the stroke canvas that lies over it.
    const SRect area{11.0f, 71.0f, 441.0f, 277.0f};
    // A negative inset grows the area by one pixel on each side, so a thin ring remains round the
    // white.
    FillShape(canvas, CPaint::Solid(Rgb(0xA4B3C1)),
              [&](CMask& mask) { DrawRoundRect(mask, area.Inset(-1.0f), 7.0f); });
    FillShape(canvas, CPaint::Solid(look::kWhite),
              [&](CMask& mask) { DrawRoundRect(mask, area, look::kRadiusSmall); });
    // A faint middle guide line for the handwriting.
    const int y = static_cast<int>(area.CentreY());
    // Dashes of 4 with gaps of 5, at least 12 pixels inside the area. They start at x = 23, and
    // the last one starts at 428, since one at 437 would end at 441, beyond the limit of 440.
    for (int x = static_cast<int>(area.x) + 12; x + 4 <= static_cast<int>(area.Right()) - 12; x += 9) {
        canvas.FillRect(x, y, 4, 1, CPaint::Solid(Rgb(0xDCE3E9)));
    }
}

void ArtGridPanel(CCanvas& canvas, const SArtContext&)
{
    const int h = canvas.GetHeight();
    HorizontalLine(canvas, 0, Rgb(0xBDBCBC));
    HorizontalLine(canvas, h - 1, Rgb(0xBDBCBC));
    // The shadow goes first, under the panel. It ends at y = 229 and the panel at 227, so 2 pixels
    // show below; it is a pixel narrower on both sides, so nothing shows beside the panel.
    FillShape(canvas, CPaint::Solid(SColour{0, 0, 0, 22}), [&](CMask& mask) {
        DrawRoundRect(mask, {56.0f, 18.0f, 363.0f, 211.0f}, look::kRadius);
    });
    FillShape(canvas, CPaint::Solid(Rgb(0xF7F7F7)), [&](CMask& mask) {
        DrawRoundRect(mask, {55.0f, 16.0f, 365.0f, 211.0f}, look::kRadius);
    });
}

void ArtFolderCell(CCanvas& canvas, const SArtContext&)
{
    const SRect rect = Whole(canvas).Inset(1.0f);
    FillShape(canvas, CPaint::Vertical(rect.y, rect.Bottom(), Rgb(0x8F9AA4), Rgb(0x66717B)),
              [&](CMask& mask) { DrawRoundRect(mask, rect, look::kRadiusSmall); });
    // A translucent white outline on the same rectangle lightens the rim and lets the gradient
    // show through.
    FillShape(canvas, CPaint::Solid(SColour{255, 255, 255, 50}),
              [&](CMask& mask) { DrawRoundRectOutline(mask, rect, look::kRadiusSmall, 1.0f); });
}

// Paints an empty photo place: a pale box with a dashed border, an orange circle with a plus, and
// the text of the row below it.
void ArtAddPhoto(CCanvas& canvas, const SArtContext& context)
{
    const SRect rect = Whole(canvas).Inset(2.0f);
    FillShape(canvas, CPaint::Solid(Rgb(0xFAFBFC)),
              [&](CMask& mask) { DrawRoundRect(mask, rect, look::kRadius); });
    // A dashed border: short strokes along the outline.
    FillShape(canvas, CPaint::Solid(Rgb(0xA9B5C0)), [&](CMask& mask) {
        const float step = 10.0f;
        // The dashes are 5 long, one every 10 pixels, and keep 10 pixels clear at each end for the
        // corner arcs. From x = 2 to 102 they start at 12, 22 and so on up to 82. Top and bottom
        // are drawn in the same pass, so they line up.
        for (float x = rect.x + 10.0f; x + 5.0f <= rect.Right() - 10.0f; x += step) {
            DrawLine(mask, {x, rect.y + 1.0f}, {x + 5.0f, rect.y + 1.0f}, 2.0f);
            DrawLine(mask, {x, rect.Bottom() - 1.0f}, {x + 5.0f, rect.Bottom() - 1.0f}, 2.0f);
        }
        for (float y = rect.y + 10.0f; y + 5.0f <= rect.Bottom() - 10.0f; y += step) {
            DrawLine(mask, {rect.x + 1.0f, y}, {rect.x + 1.0f, y + 5.0f}, 2.0f);
            DrawLine(mask, {rect.Right() - 1.0f, y}, {rect.Right() - 1.0f, y + 5.0f}, 2.0f);
        }
        // Each centre is 9 pixels in from two sides and the radius is 8, so the arcs meet the
        // dashes, which run 1 pixel inside the box. Angles start at the right and turn clockwise,
        // as y grows downwards: 180 to 270 is the top left corner.
        DrawArc(mask, {rect.x + 9.0f, rect.y + 9.0f}, 8.0f, 180.0f, 270.0f, 2.0f);
        DrawArc(mask, {rect.Right() - 9.0f, rect.y + 9.0f}, 8.0f, 270.0f, 360.0f, 2.0f);
        DrawArc(mask, {rect.Right() - 9.0f, rect.Bottom() - 9.0f}, 8.0f, 0.0f, 90.0f, 2.0f);
        DrawArc(mask, {rect.x + 9.0f, rect.Bottom() - 9.0f}, 8.0f, 90.0f, 180.0f, 2.0f);
    });
    // Raised by 14 to make room for the label. The circle has a radius of 26 and the label starts
    // 32 below its centre, which leaves a gap of 6.
    const SPoint centre{rect.CentreX(), rect.CentreY() - 14.0f};
    FillShape(canvas, CPaint::Solid(look::kOrange), [&](CMask& mask) { DrawCircle(mask, centre, 26.0f); });
    FillShape(canvas, CPaint::Solid(look::kWhite), [&](CMask& mask) {
        DrawIcon(mask, "plus", {centre.x - 16.0f, centre.y - 16.0f, 32.0f, 32.0f});
    });
    DrawLabel(canvas, context.text, context.row.text, {rect.x, centre.y + 32.0f, rect.width, 30.0f}, 20, true,
              look::kMetaText);
}

void ArtRuledLine(CCanvas& canvas, const SArtContext&)
{
    // Dashes of 4 with gaps of 3, as high as the canvas. A dash that would not fit whole is left
    // out: a width of 20 gives dashes at 0, 7 and 14.
    for (int x = 0; x + 4 <= canvas.GetWidth(); x += 7) {
        canvas.FillRect(x, 0, 4, canvas.GetHeight(), CPaint::Solid(Rgb(0xC5D2DE)));
    }
}

void ArtTag(CCanvas& canvas, const SArtContext& context)
{
    // Square and opaque: the program also asks for tags on black.
    const std::string tone = context.recipe.Get("tone", "grey");
    // Grey stays in place for a tone that is not listed below.
    SColour fill = Rgb(0x8C969F);
    if (tone == "green") {
        fill = look::kGreen;
    } else if (tone == "orange") {
        fill = look::kOrange;
    } else if (tone == "blue") {
        fill = look::kLinkBlue;
    }
    canvas.FillRect(0, 0, canvas.GetWidth(), canvas.GetHeight(), CPaint::Solid(fill));
    // A darker line of 2 pixels along the bottom, derived from the fill so that it suits each
    // tone. It must follow the fill, which covers the whole canvas.
    canvas.FillRect(0, canvas.GetHeight() - 2, canvas.GetWidth(), 2, CPaint::Solid(Darker(fill, 0.2f)));
    DrawLabel(canvas, context.text, context.row.text, {2.0f, 0.0f, W(canvas) - 4.0f, H(canvas) - 1.0f}, 16,
              true, look::kWhite);
}

// Draws a comment badge as separate left, middle and right pieces, or as one whole "plus" pill.
// The pieces share the gradient from top to bottom, so they join smoothly only when their heights
// are equal.
void ArtBadge(CCanvas& canvas, const SArtContext& context)
{
    const std::string part = context.recipe.Get("part", "middle");
    const bool pressed = IsPressed(context.row);
    // Pressing moves both ends of the gradient to darker shades, for each of the parts.
    const SColour top = pressed ? look::kOrangeDark : look::kOrangeLight;
    const SColour bottom = pressed ? Darker(look::kOrangeDark, 0.15f) : look::kOrange;
    const CPaint paint = CPaint::Vertical(0.0f, H(canvas), top, bottom);
    const float h = H(canvas);
    const float w = W(canvas);
    if (part == "plus") {
        // The badge of a post without comments: the count badge's pill, as high as the badge (the
        // rows below stay clear), with the bubble and a "+" where the count would stand. The reply
        // buttons of the comment and guestbook rows show it too: add a comment.
        const float pill = static_cast<float>(context.recipe.GetInt("height", canvas.GetHeight()));
        // This gradient runs over the pill, not the canvas, so a pill lower than its canvas still
        // gets the full range of colour.
        const CPaint body = CPaint::Vertical(0.0f, pill, top, bottom);
        FillShape(canvas, body, [&](CMask& mask) {
            DrawRoundRect(mask, {0.0f, 0.0f, w, pill}, pill / 2.0f);
        });
        const float middle = pill / 2.0f;
        const float cross = 38.0f;
        FillShape(canvas, CPaint::Solid(look::kWhite), [&](CMask& mask) {
            // For a pill of 29 the icon starts at 14.5 - 8 = 6.5, the same place as in the left
            // piece, so both kinds of badge show the bubble alike.
            DrawIcon(mask, "sms", {9.0f, middle - 8.0f, 16.0f, 16.0f});
            // The plus is two crossed bars, 13 long and 3 thick, centred on x = 38. They span 31.5
            // to 44.5, so the badge must be wider than that.
            DrawRoundRect(mask, {cross - 6.5f, middle - 1.5f, 13.0f, 3.0f}, 0.0f);
            DrawRoundRect(mask, {cross - 1.5f, middle - 6.5f, 3.0f, 13.0f}, 0.0f);
        });
    } else if (part == "left") {
        // The pill is longer than the canvas by its own height, so its right end falls outside and
        // the cut edge is straight. With w = 30 and h = 29 the right curve begins at 44.5, well
        // past the edge.
        FillShape(canvas, paint, [&](CMask& mask) { DrawRoundRect(mask, {0.0f, 0.0f, w + h, h}, h / 2.0f); });
        // A small speech bubble: the badge counts comments.
        FillShape(canvas, CPaint::Solid(look::kWhite), [&](CMask& mask) {
            DrawIcon(mask, "sms", {9.0f, 6.5f, 16.0f, 16.0f});
        });
    } else if (part == "right") {
        // The mirror of the left piece: the pill starts at -h, so its left curve ends at -h / 2,
        // outside the canvas, and the round right end is at w.
        FillShape(canvas, paint, [&](CMask& mask) { DrawRoundRect(mask, {-h, 0.0f, w + h, h}, h / 2.0f); });
    } else {
        canvas.FillRect(0, 0, canvas.GetWidth(), canvas.GetHeight(), paint);
    }
}

void ArtNewBadge(CCanvas& canvas, const SArtContext& context)
{
    const SRect rect = Whole(canvas).Inset(1.0f);
    FillShape(canvas, CPaint::Vertical(rect.y, rect.Bottom(), look::kOrangeLight, look::kOrangeDark),
              [&](CMask& mask) { DrawRoundRect(mask, rect, 4.0f); });
    // The text height is 0.7 of the badge, cut to a whole number: a badge of 24 gives 16.8 and so
    // 16.
    DrawLabel(canvas, context.text, context.row.text, rect, static_cast<int>(H(canvas) * 0.7f), true,
              look::kWhite);
}

void ArtCaption(CCanvas& canvas, const SArtContext& context)
{
    // The text is 5 pixels lower than its canvas but never below 12: a canvas of 20 gives 15,
    // while one of 14 gives 12 instead of 9.
    const int height = std::max(12, canvas.GetHeight() - 5);
    DrawLabel(canvas, context.text, context.row.text, Whole(canvas), height, true, look::kNavy, EAlign::Left);
}

// Layers a sky gradient, two hills and a faint house. The hills and the house are placed from the
// bottom edge, so a taller canvas gets more sky and the scene keeps its shape.
void ArtLoginBackground(CCanvas& canvas, const SArtContext&)
{
    const int w = canvas.GetWidth();
    const int h = canvas.GetHeight();
    canvas.FillRect(0, 0, w, h, CPaint::Vertical(0.0f, H(canvas), Rgb(0xE8F1F8), look::kWhite));
    // Soft hills along the bottom and a large faint house: the program's mark.
    FillShape(canvas, CPaint::Solid(Rgb(0xEAF2E6)), [&](CMask& mask) {
        // The ellipse is 320 high but starts 150 above the bottom edge, so just its upper part
        // shows, as a hill. The second hill is painted over it.
        DrawEllipse(mask, {-120.0f, H(canvas) - 150.0f, 520.0f, 320.0f});
    });
    FillShape(canvas, CPaint::Solid(Rgb(0xE1ECDB)), [&](CMask& mask) {
        DrawEllipse(mask, {180.0f, H(canvas) - 110.0f, 460.0f, 300.0f});
    });
    FillShape(canvas, CPaint::Solid(SColour{53, 99, 138, 22}), [&](CMask& mask) {
        DrawIcon(mask, "house", {250.0f, H(canvas) - 330.0f, 200.0f, 200.0f});
    });
}

void ArtProgressBackground(CCanvas& canvas, const SArtContext&)
{
    const int w = canvas.GetWidth();
    const int h = canvas.GetHeight();
    canvas.FillRect(0, 0, w, h, CPaint::Vertical(0.0f, H(canvas), Rgb(0x2A5273), Rgb(0x10233A)));
    // The glow fades to alpha 0 at the radius of the circle it fills, so no rim is visible. The
    // centre and the radius appear in both the paint and the circle and must be changed together.
    FillShape(canvas,
              CPaint::Radial(W(canvas) / 2.0f, 366.0f, 260.0f,
                             {{0.0f, SColour{110, 160, 200, 90}}, {1.0f, SColour{110, 160, 200, 0}}}),
              [&](CMask& mask) {
                  DrawCircle(mask, {W(canvas) / 2.0f, 366.0f}, 260.0f);
              });
    FillShape(canvas, CPaint::Solid(SColour{255, 255, 255, 30}), [&](CMask& mask) {
        // Half of the 180 pixel width is taken off the middle, so the house is centred across; its
        // height on the page is fixed.
        DrawIcon(mask, "house", {W(canvas) / 2.0f - 90.0f, 90.0f, 180.0f, 180.0f});
    });
}

void ArtProgress(CCanvas& canvas, const SArtContext& context)
{
    // Nine dots in a row; the dot of the frame is lit and the two before it fade.
    const int frame = context.recipe.GetInt("frame", 0);
    const float spacing = 38.0f;
    // Four steps to the left of the middle puts the fifth dot at the centre. With a width of 480
    // the dots run from 88 to 392.
    const float left = W(canvas) / 2.0f - spacing * 4.0f;
    for (int i = 0; i < 9; ++i) {
        // Counts how many frames ago a dot was lit. Adding 9 keeps the value from going negative
        // and wraps the tail: in frame 0 the lit dot is 0, dot 8 has age 1 and dot 7 has age 2.
        const int age = (frame - i + 9) % 9;
        SColour colour = SColour{164, 191, 210, 110};
        float radius = 6.0f;
        if (age == 0) {
            colour = look::kOrangeLight;
            radius = 11.0f;
        } else if (age == 1) {
            colour = SColour{242, 154, 82, 190};
            radius = 9.0f;
        } else if (age == 2) {
            colour = SColour{242, 154, 82, 120};
            radius = 7.5f;
        }
        FillShape(canvas, CPaint::Solid(colour), [&](CMask& mask) {
            DrawCircle(mask, {left + spacing * static_cast<float>(i), H(canvas) / 2.0f}, radius);
        });
    }
}

// Paints one frame of a ring of eight dots on a dark rounded plate: the lit dot is orange and
// larger, and the white ones behind it fade with age.
void ArtSpinner(CCanvas& canvas, const SArtContext& context)
{
    const int frame = context.recipe.GetInt("frame", 0);
    const SPoint centre{W(canvas) / 2.0f, H(canvas) / 2.0f};
    FillShape(canvas, CPaint::Solid(SColour{20, 38, 56, 190}),
              [&](CMask& mask) { DrawRoundRect(mask, Whole(canvas), 16.0f); });
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees; the quarter turn taken off puts dot 0 at the top, and the dots
        // follow clockwise.
        const float angle =
            static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f - std::numbers::pi_v<float> / 2.0f;
        // The lit dot moves two places per frame, so four frames make a full turn. In frame 1 dot
        // 2 is lit, dot 1 has age 1 and dot 3 has age 7.
        const int age = (frame * 2 - i + 16) % 8;
        // Each step of age takes 40 off, down to 60: age 1 gives 215 and ages 5 to 7 give 60.
        // Without the limit age 7 would be -25, which wraps to a bright value in 8 bits.
        const auto alpha = static_cast<std::uint8_t>(std::max(60, 255 - age * 40));
        FillShape(
            canvas,
            CPaint::Solid(age == 0 ? WithAlpha(look::kOrangeLight, 255) : SColour{255, 255, 255, alpha}),
            [&](CMask& mask) {
                DrawCircle(mask, {centre.x + 22.0f * std::cos(angle), centre.y + 22.0f * std::sin(angle)},
                           age == 0 ? 6.0f : 4.5f);
            });
    }
}

void ArtDots(CCanvas& canvas, const SArtContext& context)
{
    // Three chevrons flowing to the right (from the service to the phone); one is lit per frame.
    const int frame = context.recipe.GetInt("frame", 0);
    for (int i = 0; i < 3; ++i) {
        // The remainder lets frame numbers run on: frame 4 lights the middle chevron, as frame 1
        // does.
        const bool lit = frame % 3 == i;
        FillShape(canvas, CPaint::Solid(lit ? look::kOrange : SColour{111, 141, 166, 150}), [&](CMask& mask) {
            // The chevrons start at 3, 11 and 19, each 5 wide, and their points lie at y = 11.
            const float x = 3.0f + static_cast<float>(i) * 8.0f;
            DrawPolyline(mask, {{x, 5.0f}, {x + 5.0f, 11.0f}, {x, 17.0f}}, 2.6f, false);
        });
    }
}

void ArtLoginGuide(CCanvas& canvas, const SArtContext& context)
{
    const SRect rect = Whole(canvas).Inset(2.0f);
    FillShape(canvas, CPaint::Solid(SColour{255, 255, 255, 225}),
              [&](CMask& mask) { DrawRoundRect(mask, rect, look::kRadiusLarge); });
    // The outline comes after the translucent panel, so its colour is not veiled by the white.
    FillShape(canvas, CPaint::Solid(Rgb(0xC9D5E0)),
              [&](CMask& mask) { DrawRoundRectOutline(mask, rect, look::kRadiusLarge, 1.0f); });
    // The circle spans x = 22 to 66, which leaves 14 pixels before the text at 80. The dot and the
    // stroke drawn on it form an "i".
    const SPoint centre{44.0f, rect.CentreY()};
    FillShape(canvas, CPaint::Solid(look::kNavy), [&](CMask& mask) { DrawCircle(mask, centre, 22.0f); });
    FillShape(canvas, CPaint::Solid(look::kWhite), [&](CMask& mask) {
        DrawCircle(mask, {centre.x, centre.y - 10.0f}, 3.0f);
        DrawLine(mask, {centre.x, centre.y - 2.0f}, {centre.x, centre.y + 11.0f}, 5.0f);
    });
    STextStyle style;
    style.height = 22;
    style.bold = false;
    style.align = EAlign::Left;
    style.minimumHeight = 16;
    // The width is counted from the right edge: 80 + Right - 90 ends the text 10 pixels inside the
    // panel.
    context.text.Draw(canvas, context.row.text, {80.0f, rect.y, rect.Right() - 90.0f, rect.height}, style,
                      CPaint::Solid(look::kBodyText));
}

void ArtBrandBadge(CCanvas& canvas, const SArtContext& context)
{
    const SRect rect = Whole(canvas).Inset(1.0f);
    FillShape(canvas, CPaint::Vertical(rect.y, rect.Bottom(), look::kTitleTop, look::kTitleBottom),
              [&](CMask& mask) { DrawRoundRect(mask, rect, rect.height / 2.0f); });
    FillShape(canvas, CPaint::Solid(look::kOrangeLight), [&](CMask& mask) {
        DrawIcon(mask, "house", {12.0f, rect.CentreY() - 10.0f, 20.0f, 20.0f});
    });
    // The text starts 4 pixels after the house, which ends at 32. On a badge 200 wide the box is
    // 198 and the text gets 154, ending at 190, clear of the round end.
    DrawLabel(canvas, context.text, context.row.text, {36.0f, rect.y, rect.width - 44.0f, rect.height}, 18,
              true, look::kTitleText);
}

} // namespace resgen

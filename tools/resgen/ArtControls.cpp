// Buttons, check boxes, tabs, bars and the other touchable controls.
#include "ArtKit.h"

#include <algorithm>
#include <cmath>

namespace resgen {

namespace {

// Float copies of the size let the layout code halve odd widths without integer truncation: a
// canvas 45 wide has its centre at 22.5, not 22.
float W(const CCanvas& canvas)
{
    return static_cast<float>(canvas.GetWidth());
}

float H(const CCanvas& canvas)
{
    return static_cast<float>(canvas.GetHeight());
}

SRect Whole(const CCanvas& canvas)
{
    return {0.0f, 0.0f, W(canvas), H(canvas)};
}

// Icons are drawn into a mask first and then painted, so one icon outline can take a different
// colour in each state. Call it after the button body, since later drawing lies on top.
void FillIcon(CCanvas& canvas, std::string_view icon, SRect box, const CPaint& paint)
{
    FillShape(canvas, paint, [&](CMask& mask) { DrawIcon(mask, icon, box); });
}

// The label height for text on a button of this height.
int LabelHeight(float buttonHeight)
{
    // The limits are inclusive and are tried from small to large: a height of 54 gives 20, while
    // 54.5 already gives 22. Anything above 63 gets 26.
    if (buttonHeight <= 35.0f) {
        return 16;
    }
    if (buttonHeight <= 54.0f) {
        return 20;
    }
    if (buttonHeight <= 63.0f) {
        return 22;
    }
    return 26;
}

// The three points are fractions of the box width on both axes, so the box should be square. With
// a side of 20 the tick runs (4.4, 10.4), (8.4, 14.4), (15.6, 6). The stroke grows with the box
// but stays at 2.5 for sides up to about 20.8, so a small tick does not become too thin.
void DrawTick(CCanvas& canvas, SRect box, SColour colour)
{
    FillShape(canvas, CPaint::Solid(colour), [&](CMask& mask) {
        const float s = box.width;
        DrawPolyline(mask,
                     {{box.x + s * 0.22f, box.y + s * 0.52f},
                      {box.x + s * 0.42f, box.y + s * 0.72f},
                      {box.x + s * 0.78f, box.y + s * 0.30f}},
                     std::max(2.5f, s * 0.12f), false);
    });
}

} // namespace

// Draws two families of check mark: the round "photo" look, which returns early, and a square one
// for the other looks. Checked is tested before pressed for the fill and the border, so a checked
// mark keeps its orange.
void ArtCheck(CCanvas& canvas, const SArtContext& context)
{
    const std::string look = context.recipe.Get("look", "box");
    const bool checked = IsChecked(context.row);
    // The state must be exactly "pressed" to count here.
    const bool pressed = context.row.state == "pressed";
    if (look == "photo") {
        const SPoint centre{W(canvas) / 2.0f, H(canvas) / 2.0f};
        const float radius = std::min(W(canvas), H(canvas)) / 2.0f - 1.0f;
        // At rest the disc is black at alpha 90 of 255, about a third strength, so the picture
        // under it still shows through. The white ring then marks its edge.
        const SColour fill = checked ? look::kOrange : (pressed ? look::kSoftBlue : SColour{0, 0, 0, 90});
        FillShape(canvas, CPaint::Solid(fill), [&](CMask& mask) { DrawCircle(mask, centre, radius); });
        FillShape(canvas, CPaint::Solid(look::kWhite),
                  [&](CMask& mask) { DrawRing(mask, centre, radius, 2.5f); });
        if (checked || pressed) {
            // The tick is kept well inside the ring: on a 40 by 40 canvas the radius is 19, the
            // inset 6.65 and the tick's box 26.7 wide.
            DrawTick(canvas, Whole(canvas).Inset(radius * 0.35f), look::kWhite);
        }
        return;
    }
    // The "box" look leaves 4 pixels free on each side of the shorter dimension and other looks
    // leave 3. A 48 by 48 canvas gives a box of 40 at (4, 4), or one of 42 at (3, 3).
    const float size = std::min(W(canvas), H(canvas)) - (look == "box" ? 8.0f : 6.0f);
    const SRect box{(W(canvas) - size) / 2.0f, (H(canvas) - size) / 2.0f, size, size};
    SColour border = Rgb(0x8E9BA7);
    SColour top = look::kWhite;
    SColour bottom = Rgb(0xEEF1F4);
    if (checked) {
        border = look::kOrangeDark;
        top = look::kOrangeLight;
        bottom = look::kOrange;
    } else if (pressed) {
        border = look::kNavy;
        top = Rgb(0xDCE8F2);
        bottom = Rgb(0xC5D8E8);
    }
    // The border is a full shape in the border colour with the face laid over it, 2 pixels further
    // in. The face's corner radius is smaller by the same 2 pixels, which keeps the rim equally
    // wide round the corners. Swapping the two fills would hide the face.
    FillShape(canvas, CPaint::Solid(border),
              [&](CMask& mask) { DrawRoundRect(mask, box, look::kRadiusSmall); });
    FillShape(canvas, CPaint::Vertical(box.y, box.Bottom(), top, bottom),
              [&](CMask& mask) { DrawRoundRect(mask, box.Inset(2.0f), look::kRadiusSmall - 2.0f); });
    if (checked) {
        DrawTick(canvas, box, look::kWhite);
    } else if (pressed) {
        // A press on an unchecked box shows a faint tick as a preview of the state to come.
        DrawTick(canvas, box, WithAlpha(look::kNavy, 110));
    }
}

// Builds the mark from stacked discs: border, face, then the dot, each smaller than the one
// before, so their order matters. A 40 by 40 canvas gives radii of 16, 14 and 7.68.
void ArtRadio(CCanvas& canvas, const SArtContext& context)
{
    const SPoint centre{W(canvas) / 2.0f, H(canvas) / 2.0f};
    const float radius = std::min(W(canvas), H(canvas)) / 2.0f - 4.0f;
    const bool checked = IsChecked(context.row);
    const bool pressed = IsPressed(context.row);
    // The border and the dot look at checked first, while the face looks at pressed first. A row
    // that is both gets an orange rim and dot on a blue face.
    FillShape(canvas, CPaint::Solid(checked ? look::kOrangeDark : (pressed ? look::kNavy : Rgb(0x8E9BA7))),
              [&](CMask& mask) { DrawCircle(mask, centre, radius); });
    FillShape(canvas, CPaint::Solid(pressed ? Rgb(0xDCE8F2) : look::kWhite),
              [&](CMask& mask) { DrawCircle(mask, centre, radius - 2.0f); });
    if (checked || pressed) {
        FillShape(canvas, CPaint::Solid(checked ? look::kOrange : WithAlpha(look::kNavy, 120)),
                  [&](CMask& mask) { DrawCircle(mask, centre, radius * 0.48f); });
    }
}

// Both states cover the whole canvas with square corners. The rounded corners of a dialog come
// from the title above and the buttons below, which use the same large radius.
void ArtDialogRow(CCanvas& canvas, const SArtContext& context)
{
    if (IsPressed(context.row)) {
        canvas.FillRect(0, 0, canvas.GetWidth(), canvas.GetHeight(),
                        CPaint::Vertical(0.0f, H(canvas), Rgb(0x3F7299), look::kNavy));
        return;
    }
    canvas.FillRect(0, 0, canvas.GetWidth(), canvas.GetHeight(),
                    CPaint::Vertical(0.0f, H(canvas), look::kWhite, Rgb(0xF6F7F8)));
}

void ArtDialogTitle(CCanvas& canvas, const SArtContext&)
{
    const SRect rect = Whole(canvas);
    // The top corners alone are rounded. Outside them the canvas keeps the background it came
    // with.
    FillShape(canvas, CPaint::Vertical(0.0f, H(canvas), look::kTitleTop, look::kTitleBottom),
              [&](CMask& mask) { DrawRoundRect(mask, rect, SCorners::Top(look::kRadiusLarge)); });
    // The highlight stops 8 pixels short of either side, to keep clear of the rounded corners.
    FillShape(canvas, CPaint::Solid(SColour{255, 255, 255, 60}), [&](CMask& mask) {
        DrawLine(mask, {8.0f, 1.0f}, {W(canvas) - 8.0f, 1.0f}, 1.0f);
    });
}

// Draws one button of a dialog's bottom edge. A single button rounds both lower corners, while one
// of a pair rounds just its outer corner, so that the two join with a straight edge between them.
void ArtDialogButton(CCanvas& canvas, const SArtContext& context)
{
    const std::string position = context.recipe.Get("pos", "single");
    SCorners corners;
    if (position == "single") {
        corners = SCorners::Bottom(look::kRadiusLarge);
    } else if (position == "left") {
        corners.bottomLeft = look::kRadiusLarge;
    } else {
        // Any position other than "single" and "left" ends here and is rounded at the bottom
        // right.
        corners.bottomRight = look::kRadiusLarge;
    }
    const bool pressed = IsPressed(context.row);
    const SRect rect = Whole(canvas);
    const SColour top = pressed ? Rgb(0x3F7299) : look::kWhite;
    const SColour bottom = pressed ? look::kNavy : Rgb(0xE4E9EE);
    FillShape(canvas, CPaint::Vertical(0.0f, H(canvas), top, bottom),
              [&](CMask& mask) { DrawRoundRect(mask, rect, corners); });
    // The separators are drawn after the body, which would otherwise cover them.
    canvas.FillRect(0, 0, canvas.GetWidth(), 1, CPaint::Solid(look::kLightSeparator));
    // The right button alone carries the upright line, so a pair has one line between its halves
    // and not two.
    if (position == "right") {
        canvas.FillRect(0, 0, 1, canvas.GetHeight(), CPaint::Solid(look::kLightSeparator));
    }
}

void ArtDim(CCanvas& canvas, const SArtContext&)
{
    // Near black at alpha 120 of 255, a little under half strength, so what lies beneath stays
    // visible.
    canvas.Clear(SColour{10, 18, 28, 120});
}

// Draws one row of a menu whose frame is split over its rows: each row has the side lines, the
// first adds the orange bar and the last the closing line. The position holds one value, so a row
// cannot get both the bar and the closing line.
void ArtMenuRow(CCanvas& canvas, const SArtContext& context)
{
    const std::string position = context.recipe.Get("pos", "middle");
    const bool pressed = IsPressed(context.row);
    const int w = canvas.GetWidth();
    const int h = canvas.GetHeight();
    canvas.FillRect(0, 0, w, h,
                    pressed ? CPaint::Vertical(0.0f, H(canvas), Rgb(0x3F7299), look::kNavy)
                            : CPaint::Vertical(0.0f, H(canvas), look::kWhite, Rgb(0xF1F4F7)));
    canvas.FillRect(0, 0, 1, h, CPaint::Solid(Rgb(0x9FAEBB)));
    canvas.FillRect(w - 1, 0, 1, h, CPaint::Solid(Rgb(0x9FAEBB)));
    if (position == "first") {
        // The bar runs the full width and covers the top of the side lines. The thin separator of
        // the other rows starts one pixel in and ends one pixel early, so the side lines run on
        // unbroken from row to row.
        canvas.FillRect(0, 0, w, 3, CPaint::Solid(look::kOrange));
    } else {
        canvas.FillRect(1, 0, w - 2, 1, CPaint::Solid(pressed ? Rgb(0x23475F) : Rgb(0xDDE2E7)));
    }
    if (position == "last") {
        canvas.FillRect(0, h - 2, w, 2, CPaint::Solid(Rgb(0x9FAEBB)));
    }
    // A small chevron at the right end of every row.
    FillIcon(canvas, "next", {W(canvas) - 30.0f, H(canvas) / 2.0f - 8.0f, 16.0f, 16.0f},
             CPaint::Solid(pressed ? look::kWhite : Rgb(0xB3BFCA)));
}

// The gradient goes down first and the edge lines over it. The last two pixel rows are a dark line
// and, below it, the orange one, so the orange touches the bottom of the image.
void ArtTitleBar(CCanvas& canvas, const SArtContext&)
{
    const int w = canvas.GetWidth();
    const int h = canvas.GetHeight();
    canvas.FillRect(0, 0, w, h, CPaint::Vertical(0.0f, H(canvas), look::kTitleTop, look::kTitleBottom));
    canvas.FillRect(0, 0, w, 1, CPaint::Solid(Rgb(0x5A87AD)));
    canvas.FillRect(0, h - 2, w, 1, CPaint::Solid(Rgb(0x173047)));
    canvas.FillRect(0, h - 1, w, 1, CPaint::Solid(look::kOrange));
}

// Draws a title bar button, either a plain rounded one or, for the "back" icon, one with an arrow
// point on its left. The outline comes from one function that takes an inset, so the border, the
// face and the pressed shadow keep the same form.
void ArtTitleButton(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    const bool back = context.recipe.Get("icon") == "back";
    const STone tone{Rgb(0x4D7FA8), Rgb(0x2E5A7F), Rgb(0x143048), look::kTitleText};
    // A press turns the gradient upside down and darkens it: the top takes the tone's bottom
    // colour and the bottom its top colour, which makes the button look sunk.
    const SColour top = pressed ? Darker(tone.bottom, 0.25f) : tone.top;
    const SColour bottom = pressed ? Darker(tone.top, 0.15f) : tone.bottom;
    const float w = W(canvas);
    const float h = H(canvas);
    // The body and the arrow go into one mask, so they are painted as a single shape with no seam.
    // With inset 0 the back body spans x from 12 to w - 1, and the arrow from 2 to 17, overlapping
    // it by 5 pixels. Keep that overlap when moving either part, or a gap can open between them.
    const auto shape = [&](CMask& mask, float inset) {
        if (back) {
            DrawRoundRect(mask,
                          {12.0f + inset, 2.0f + inset, w - 13.0f - 2.0f * inset, h - 4.0f - 2.0f * inset},
                          look::kRadius - inset);
            // The tip moves in by 1.6 times the inset because its edges are slanted: a plain shift
            // of 1 would leave the rim thinner along the slopes. For inset 1 the tip goes from x =
            // 2 to 3.6.
            DrawPolygon(mask, {{2.0f + inset * 1.6f, h / 2.0f},
                               {17.0f + inset, 2.0f + inset},
                               {17.0f + inset, h - 2.0f - inset}});
        } else {
            DrawRoundRect(mask,
                          {1.0f + inset, 2.0f + inset, w - 2.0f - 2.0f * inset, h - 4.0f - 2.0f * inset},
                          look::kRadius - inset);
        }
    };
    // Border first with inset 0, then the face with inset 1, which leaves a rim of about one
    // pixel.
    FillShape(canvas, CPaint::Solid(tone.border), [&](CMask& mask) { shape(mask, 0.0f); });
    FillShape(canvas, CPaint::Vertical(2.0f, h - 2.0f, top, bottom), [&](CMask& mask) { shape(mask, 1.0f); });
    if (pressed) {
        // An inner shadow along the top edge that fades from alpha 90 to nothing between y = 3 and
        // y = 7. Using the face's shape keeps it off the border.
        FillShape(canvas, CPaint::Vertical(3.0f, 7.0f, SColour{0, 0, 0, 90}, SColour{0, 0, 0, 0}),
                  [&](CMask& mask) { shape(mask, 1.0f); });
    }
    // For the back button the label starts at 14, so it is centred on the body and not on the
    // arrow point. In both forms its box ends at w - 3.
    const float left = back ? 14.0f : 2.0f;
    DrawLabel(canvas, context.text, context.row.text,
              {left, pressed ? 3.0f : 2.0f, w - left - 3.0f, h - 4.0f}, 20, true, tone.label);
}

// The news bar uses this drawing too, so a change here shows in both bars.
void ArtTabBar(CCanvas& canvas, const SArtContext&)
{
    const int w = canvas.GetWidth();
    const int h = canvas.GetHeight();
    canvas.FillRect(0, 0, w, h, CPaint::Vertical(0.0f, H(canvas), look::kBarTop, look::kBarBottom));
    canvas.FillRect(0, 0, w, 1, CPaint::Solid(Rgb(0x0E1B28)));
    canvas.FillRect(0, 1, w, 1, CPaint::Solid(Rgb(0x3D5F7E)));
}

// Paints no background of its own, so the tab shows whatever the canvas already holds. The
// vertical layout is fixed: icon from 6 to 36, label from 39 to 61, underline from 66 to 69. The
// canvas therefore needs at least 69 rows, and more than 40 columns for the underline to have a
// width.
void ArtTab(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    const bool checked = IsChecked(context.row);
    const float w = W(canvas);
    if (pressed) {
        FillShape(canvas, CPaint::Solid(SColour{255, 255, 255, 46}), [&](CMask& mask) {
            DrawRoundRect(mask, {4.0f, 2.0f, w - 8.0f, 66.0f}, look::kRadius);
        });
    }
    SColour ink = look::kTabIcon;
    // Pressed wins over checked for the ink, but the underline below depends on checked alone, so
    // a selected tab keeps it while pressed.
    if (pressed) {
        ink = look::kWhite;
    } else if (checked) {
        ink = look::kOrangeLight;
    }
    // The icon is centred by its 30-pixel width: on a tab 80 wide it runs from x = 25 to 55.
    FillIcon(canvas, context.recipe.Get("icon"), {w / 2.0f - 15.0f, 6.0f, 30.0f, 30.0f}, CPaint::Solid(ink));
    DrawLabel(canvas, context.text, context.row.text, {2.0f, 39.0f, w - 4.0f, 22.0f}, 18, false, ink);
    if (checked) {
        FillShape(canvas, CPaint::Solid(look::kOrange), [&](CMask& mask) {
            DrawRoundRect(mask, {20.0f, 66.0f, w - 40.0f, 3.0f}, 1.5f);
        });
    }
}

void ArtNewsBar(CCanvas& canvas, const SArtContext& context)
{
    ArtTabBar(canvas, context);
}

void ArtNewsTab(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    // The height is the canvas less the 2 pixels left at the top, so the tab reaches the bottom
    // edge. With its square lower corners it meets what lies below without a gap.
    const SRect rect{1.0f, 2.0f, W(canvas) - 2.0f, H(canvas) - 2.0f};
    const SColour top = pressed ? Rgb(0xC3D3E1) : look::kWhite;
    const SColour bottom = pressed ? Rgb(0xA9BFD2) : Rgb(0xE2E9F0);
    FillShape(canvas, CPaint::Vertical(rect.y, rect.Bottom(), top, bottom),
              [&](CMask& mask) { DrawRoundRect(mask, rect, SCorners::Top(look::kRadiusLarge)); });
    if (!pressed) {
        // A marker 32 pixels wide, centred, with one pixel row left free beneath it. On a tab 120
        // wide it runs from x = 44 to 76.
        canvas.FillRect(static_cast<int>(W(canvas) / 2.0f) - 16, canvas.GetHeight() - 4, 32, 3,
                        CPaint::Solid(look::kOrange));
    }
}

// Built from white at different strengths, with no solid body, so the background gives the button
// its colour. A press raises the body from alpha 40 to 110.
void ArtMoreButton(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    const SRect rect = Whole(canvas).Inset(4.0f);
    // The cast is required: the choice between the two numbers is an int known only at run time,
    // and a braced initialiser does not accept narrowing it to a byte.
    FillShape(canvas, CPaint::Solid(SColour{255, 255, 255, static_cast<std::uint8_t>(pressed ? 110 : 40)}),
              [&](CMask& mask) { DrawRoundRect(mask, rect, look::kRadius); });
    FillShape(canvas, CPaint::Solid(SColour{255, 255, 255, 90}),
              [&](CMask& mask) { DrawRoundRectOutline(mask, rect, look::kRadius, 1.0f); });
    // A direction other than "prev", or a missing one, points forward.
    const std::string icon = context.recipe.Get("dir") == "prev" ? "prev" : "next";
    FillIcon(canvas, icon, {W(canvas) / 2.0f - 11.0f, H(canvas) / 2.0f - 11.0f, 22.0f, 22.0f},
             CPaint::Solid(look::kWhite));
}

void ArtNavButton(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    // The body leaves 7 pixels free above and below. The year button uses the same rectangle, so
    // the two line up on canvases of equal height; change both together.
    const SRect rect{2.0f, 7.0f, W(canvas) - 4.0f, H(canvas) - 14.0f};
    DrawButtonBody(canvas, rect, SCorners::All(look::kRadius), ToneByName(pressed ? "navy" : "light"),
                   pressed, false);
    FillIcon(canvas, context.recipe.Get("icon"),
             {rect.CentreX() - 10.0f, rect.CentreY() - 10.0f, 20.0f, 20.0f},
             CPaint::Solid(pressed ? look::kWhite : look::kNavy));
}

void ArtYearButton(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    const SRect rect{2.0f, 7.0f, W(canvas) - 4.0f, H(canvas) - 14.0f};
    DrawButtonBody(canvas, rect, SCorners::All(look::kRadius), ToneByName(pressed ? "navy" : "light"),
                   pressed, false);
    const bool previous = context.recipe.Get("dir") == "prev";
    // The arrow keeps 5 pixels from the outer edge on its own side. For the next arrow that is 21
    // pixels from the right: 16 for the icon and 5 for the margin.
    const float x = previous ? rect.x + 5.0f : rect.Right() - 21.0f;
    FillIcon(canvas, previous ? "prev" : "next", {x, rect.CentreY() - 8.0f, 16.0f, 16.0f},
             CPaint::Solid(pressed ? look::kWhite : look::kOrange));
}

void ArtPageBar(CCanvas& canvas, const SArtContext&)
{
    // The bar floats within its canvas, 8 pixels from the sides and 12 from the top and bottom,
    // and at alpha 200 it lets a little of the background through.
    const SRect rect{8.0f, 12.0f, W(canvas) - 16.0f, H(canvas) - 24.0f};
    FillShape(canvas, CPaint::Solid(SColour{255, 255, 255, 200}),
              [&](CMask& mask) { DrawRoundRect(mask, rect, look::kRadiusLarge); });
    FillShape(canvas, CPaint::Solid(look::kLightSeparator),
              [&](CMask& mask) { DrawRoundRectOutline(mask, rect, look::kRadiusLarge, 1.0f); });
}

void ArtArrowMark(CCanvas& canvas, const SArtContext& context)
{
    FillShape(canvas, CPaint::Solid(IsPressed(context.row) ? look::kOrange : look::kMetaText),
              [&](CMask& mask) {
                  // The corners are fixed pixels and do not scale with the canvas, which has to be
                  // at least 9 by 9 to hold the whole triangle.
                  DrawPolygon(mask, {{2.0f, 1.0f}, {9.0f, 5.0f}, {2.0f, 9.0f}});
              });
}

// Draws a text button in the tone the recipe names, navy by default. The corner radius and the
// label size both follow from the body's height, so pills of different heights need no settings of
// their own.
void ArtPill(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    const bool disabled = IsDisabled(context.row);
    const STone tone = ToneByName(context.recipe.Get("tone", "navy"));
    const SRect rect = Whole(canvas).Inset(1.0f);
    DrawButtonBody(canvas, rect, SCorners::All(look::ButtonRadius(rect.height)), tone, pressed, disabled);
    const SColour label = disabled ? look::kDisabledText : tone.label;
    SRect box = rect.Inset(4.0f);
    // The label moves down a pixel with the press; the body stays where it is.
    if (pressed) {
        box.y += 1.0f;
    }
    DrawLabel(canvas, context.text, context.row.text, box, LabelHeight(rect.height), true, label);
}

// Stacks an icon over a caption at fixed offsets from the body's top: the icon from 4 to 24, the
// caption from 26 to 43. With the 2-pixel margins the canvas needs about 47 rows.
void ArtIconButton(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    const bool disabled = IsDisabled(context.row);
    const SRect rect{3.0f, 2.0f, W(canvas) - 6.0f, H(canvas) - 4.0f};
    DrawButtonBody(canvas, rect, SCorners::All(look::kRadius), ToneByName(pressed ? "navy" : "light"),
                   pressed, disabled);
    SColour ink = pressed ? look::kWhite : look::kNavy;
    // Tested last, so disabled overrides the ink chosen for pressed.
    if (disabled) {
        ink = look::kDisabledText;
    }
    const float shift = pressed ? 1.0f : 0.0f;
    FillIcon(canvas, context.recipe.Get("icon"),
             {rect.CentreX() - 10.0f, rect.y + 4.0f + shift, 20.0f, 20.0f}, CPaint::Solid(ink));
    DrawLabel(canvas, context.text, context.row.text, {rect.x, rect.y + 26.0f + shift, rect.width, 17.0f}, 15,
              false, ink);
}

void ArtActionRow(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    const bool disabled = IsDisabled(context.row);
    const std::string toneName = context.recipe.Get("tone", "navy");
    // An unavailable row keeps its white caption and icon (the screen draws them): a mid grey
    // still reads as unavailable next to the navy rows, and white still stands out on it.
    const STone unavailable{Rgb(0x878F98), Rgb(0x6E7780), Rgb(0x5E666E), look::kWhite};
    // Just two tones are let through here: a name other than "green" becomes navy, so white
    // captions always get one of these backgrounds or the grey one.
    const STone tone = disabled ? unavailable : ToneByName(toneName == "green" ? "green" : "navy");
    const SRect rect = Whole(canvas).Inset(1.0f);
    // The disabled flag stays false even for an unavailable row, because the grey tone already
    // carries that look.
    DrawButtonBody(canvas, rect, SCorners::All(look::kRadiusLarge), tone, pressed, false);
    FillIcon(canvas, "next", {rect.Right() - 32.0f, rect.CentreY() - 10.0f, 20.0f, 20.0f},
             CPaint::Solid(SColour{255, 255, 255, 170}));
}

// Draws a dark button with an icon, a caption or both. The body is the same in each case; after
// it, an empty caption leads to a larger centred icon, an empty icon name to a centred caption,
// and otherwise the two are centred together as a group.
void ArtDarkButton(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    const SRect rect = Whole(canvas).Inset(2.0f);
    const SColour top = pressed ? Rgb(0x1C1C1C) : Rgb(0x5A5A5A);
    const SColour bottom = pressed ? Rgb(0x3A3A3A) : Rgb(0x2C2C2C);
    // A dark rim one pixel larger than the body, with its radius one larger too so the corners
    // stay parallel. It must come before the body, which covers its middle.
    FillShape(canvas, CPaint::Solid(SColour{0, 0, 0, 200}),
              [&](CMask& mask) { DrawRoundRect(mask, rect.Inset(-1.0f), look::kRadius + 1.0f); });
    FillShape(canvas, CPaint::Vertical(rect.y, rect.Bottom(), top, bottom),
              [&](CMask& mask) { DrawRoundRect(mask, rect, look::kRadius); });
    FillShape(canvas, CPaint::Solid(SColour{255, 255, 255, 60}),
              [&](CMask& mask) { DrawRoundRectOutline(mask, rect, look::kRadius, 1.0f); });
    const std::string icon = context.recipe.Get("icon");
    const SColour ink = pressed ? look::kOrangeLight : look::kWhite;
    const float shift = pressed ? 1.0f : 0.0f;
    if (context.row.text.empty()) {
        FillIcon(canvas, icon, {rect.CentreX() - 12.0f, rect.CentreY() - 12.0f + shift, 24.0f, 24.0f},
                 CPaint::Solid(ink));
        return;
    }
    // The size and weight given here must match those of the label drawn below, or the group would
    // be off centre.
    const int textWidth = context.text.MeasureWidth(context.row.text, 20, true);
    if (icon.empty()) {
        // A caption too long to stand beside an icon on the button stands alone.
        DrawLabel(canvas, context.text, context.row.text, {rect.x, rect.y + shift, rect.width, rect.height},
                  20, true, ink);
        return;
    }
    // Icon 22, gap 6, then the text. A text 72 wide makes a group of 100; on a body centred at x =
    // 60 it starts at 10, with the icon up to 32 and the text from 38. Nothing limits the group to
    // the body's width, so the caption has to be short enough.
    const float groupWidth = 22.0f + 6.0f + static_cast<float>(textWidth);
    const float left = rect.CentreX() - groupWidth / 2.0f;
    FillIcon(canvas, icon, {left, rect.CentreY() - 11.0f + shift, 22.0f, 22.0f}, CPaint::Solid(ink));
    // The text starts 28 pixels in, past the icon and the gap, and is left aligned because the
    // group has already been centred. Its box has 2 pixels to spare over the measured width.
    DrawLabel(canvas, context.text, context.row.text,
              {left + 28.0f, rect.y + shift, static_cast<float>(textWidth) + 2.0f, rect.height}, 20, true,
              ink, EAlign::Left);
}

void ArtRoundArrow(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    const bool disabled = IsDisabled(context.row);
    const SPoint centre{W(canvas) / 2.0f, H(canvas) / 2.0f};
    const float radius = std::min(W(canvas), H(canvas)) / 2.0f - 2.0f;
    SColour border = Rgb(0x8E9BA7);
    SColour fill = look::kWhite;
    SColour ink = look::kNavy;
    // Pressed is tested before disabled. The colours set above are those of the resting state.
    if (pressed) {
        border = Rgb(0x1B3A50);
        fill = look::kNavy;
        ink = look::kWhite;
    } else if (disabled) {
        border = Rgb(0xB9BEC3);
        fill = Rgb(0xE6E8EA);
        ink = Rgb(0xB0B5BA);
    }
    FillShape(canvas, CPaint::Solid(border), [&](CMask& mask) { DrawCircle(mask, centre, radius); });
    FillShape(canvas, CPaint::Solid(fill), [&](CMask& mask) { DrawCircle(mask, centre, radius - 1.5f); });
    FillIcon(canvas, context.recipe.Get("dir") == "prev" ? "prev" : "next",
             {centre.x - 12.0f, centre.y - 12.0f, 24.0f, 24.0f}, CPaint::Solid(ink));
}

void ArtSmallButton(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    // The width is used for both sides, so the body is square whatever the canvas height. A canvas
    // 34 wide gives a body of 28 that ends at y = 33, and rows below that keep their background.
    const SRect rect{3.0f, 5.0f, W(canvas) - 6.0f, W(canvas) - 6.0f};
    DrawButtonBody(canvas, rect, SCorners::All(look::kRadiusSmall), ToneByName(pressed ? "navy" : "light"),
                   pressed, false);
    FillIcon(canvas, context.recipe.Get("icon", "home"), rect.Inset(5.0f),
             CPaint::Solid(pressed ? look::kWhite : look::kLinkBlue));
}

// Draws the closed box of a drop-down list: a one-pixel rim, the face, then the arrow field split
// off at the right. The choice's text is not drawn here.
void ArtCombo(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    const SRect rect = Whole(canvas).Inset(1.0f);
    FillShape(canvas, CPaint::Solid(Rgb(0xAAB6C1)),
              [&](CMask& mask) { DrawRoundRect(mask, rect, look::kRadiusSmall); });
    FillShape(canvas,
              CPaint::Vertical(rect.y, rect.Bottom(), pressed ? Rgb(0xDCE8F2) : look::kWhite,
                               pressed ? Rgb(0xC8DAE9) : Rgb(0xF1F4F7)),
              [&](CMask& mask) { DrawRoundRect(mask, rect.Inset(1.0f), look::kRadiusSmall - 1.0f); });
    // The arrow field is 52 pixels wide and the triangle sits at its middle, 26 from the split. On
    // a canvas 200 wide the body ends near 199, so the line is at 147 and the arrow at 173. Change
    // the 52 and the 26 together.
    const float split = rect.Right() - 52.0f;
    canvas.FillRect(static_cast<int>(split), 8, 1, canvas.GetHeight() - 16, CPaint::Solid(Rgb(0xC6CFD7)));
    FillShape(canvas, CPaint::Solid(look::kNavy), [&](CMask& mask) {
        const float cx = split + 26.0f;
        const float cy = rect.CentreY() + 2.0f;
        DrawPolygon(mask, {{cx - 8.0f, cy - 5.0f}, {cx + 8.0f, cy - 5.0f}, {cx, cy + 5.0f}});
    });
}

void ArtComboRow(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    const int w = canvas.GetWidth();
    const int h = canvas.GetHeight();
    canvas.FillRect(0, 0, w, h,
                    pressed ? CPaint::Vertical(0.0f, H(canvas), Rgb(0x3F7299), look::kNavy)
                            : CPaint::Solid(look::kWhite));
    // The side lines have the colour of the closed box's rim, so the open list looks like its
    // continuation.
    canvas.FillRect(0, 0, 1, h, CPaint::Solid(Rgb(0xAAB6C1)));
    canvas.FillRect(w - 1, 0, 1, h, CPaint::Solid(Rgb(0xAAB6C1)));
    canvas.FillRect(0, h - 1, w, 1, CPaint::Solid(Rgb(0xC6CFD7)));
}

void ArtDropButton(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    // Half a pixel of inset, so that the small button fills nearly the whole canvas. The face lies
    // one pixel further in, with a radius smaller by one to match.
    const SRect rect = Whole(canvas).Inset(0.5f);
    FillShape(canvas, CPaint::Solid(Rgb(0x8DB897)), [&](CMask& mask) { DrawRoundRect(mask, rect, 4.0f); });
    FillShape(canvas, CPaint::Solid(pressed ? Rgb(0xBFDCC3) : look::kMint),
              [&](CMask& mask) { DrawRoundRect(mask, rect.Inset(1.0f), 3.0f); });
    FillShape(canvas, CPaint::Solid(Rgb(0x2F6A3B)), [&](CMask& mask) {
        const float cx = W(canvas) / 2.0f;
        const float cy = H(canvas) / 2.0f + 1.0f;
        DrawPolygon(mask, {{cx - 5.5f, cy - 3.5f}, {cx + 5.5f, cy - 3.5f}, {cx, cy + 3.5f}});
    });
}

void ArtSearchIcon(CCanvas& canvas, const SArtContext& context)
{
    // The left end of the search box, which the icon lies on: over the box it shows only its
    // magnifier, left of where the search field's text starts (45 pixels into the icon).
    const bool active = context.recipe.Get("tone") == "active";
    // A tone other than "active", or none at all, gives the resting colour.
    DrawSearchBox(canvas, active ? look::kOrange : look::kMetaText);
}

// The camera and the caption hang at fixed offsets from the body's top, from 10 to 42 and from 46
// to 68. The body therefore needs at least 68 rows, whatever the canvas size.
void ArtPhotoButton(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    const SRect rect = Whole(canvas).Inset(2.0f);
    DrawButtonBody(canvas, rect, SCorners::All(look::kRadius), ToneByName(pressed ? "navy" : "light"),
                   pressed, false);
    const SColour ink = pressed ? look::kWhite : look::kNavy;
    FillIcon(canvas, "camera", {rect.CentreX() - 16.0f, rect.y + 10.0f, 32.0f, 32.0f}, CPaint::Solid(ink));
    DrawLabel(canvas, context.text, context.row.text, {rect.x, rect.y + 46.0f, rect.width, 22.0f}, 18, true,
              ink);
}

void ArtCloseButton(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    const SPoint centre{W(canvas) / 2.0f, H(canvas) / 2.0f};
    // The disc stays 4 pixels inside the shorter side, while the cross keeps a fixed size of 20,
    // so a much smaller canvas would let the cross touch the ring.
    const float radius = std::min(W(canvas), H(canvas)) / 2.0f - 4.0f;
    FillShape(canvas, CPaint::Solid(pressed ? look::kNavy : Rgb(0x5D6B78)),
              [&](CMask& mask) { DrawCircle(mask, centre, radius); });
    FillShape(canvas, CPaint::Solid(look::kWhite),
              [&](CMask& mask) { DrawRing(mask, centre, radius, 2.0f); });
    FillIcon(canvas, "close", {centre.x - 10.0f, centre.y - 10.0f, 20.0f, 20.0f},
             CPaint::Solid(look::kWhite));
}

void ArtDeleteMark(CCanvas& canvas, const SArtContext&)
{
    // The canvas holds the mark's red already (the catalogue's over colour).
    const int w = canvas.GetWidth();
    const int h = canvas.GetHeight();
    // The edge lines are translucent black, so they are a darker shade of whatever colour the
    // catalogue puts under them and need no change when it does.
    canvas.FillRect(0, 0, w, 1, CPaint::Solid(SColour{0, 0, 0, 60}));
    canvas.FillRect(0, h - 1, w, 1, CPaint::Solid(SColour{0, 0, 0, 60}));
    canvas.FillRect(0, 0, 1, h, CPaint::Solid(SColour{0, 0, 0, 60}));
    canvas.FillRect(w - 1, 0, 1, h, CPaint::Solid(SColour{0, 0, 0, 60}));
    FillIcon(canvas, "close", Whole(canvas).Inset(6.0f), CPaint::Solid(look::kWhite));
}

void ArtRemoveMark(CCanvas& canvas, const SArtContext&)
{
    const SPoint centre{W(canvas) / 2.0f, H(canvas) / 2.0f};
    // The margin of 3 makes room for the shadow, which reaches 2.5 pixels below the disc: 1.5 from
    // its shift and 1 from its larger radius. On a 40 by 40 canvas the disc has radius 17 and the
    // shadow ends at y = 39.5.
    const float radius = std::min(W(canvas), H(canvas)) / 2.0f - 3.0f;
    FillShape(canvas, CPaint::Solid(SColour{0, 0, 0, 70}), [&](CMask& mask) {
        DrawCircle(mask, {centre.x, centre.y + 1.5f}, radius + 1.0f);
    });
    FillShape(canvas, CPaint::Solid(look::kWhite), [&](CMask& mask) { DrawCircle(mask, centre, radius); });
    // The red disc is 2.5 pixels smaller than the white one, and what stays visible of the white
    // is the ring.
    FillShape(canvas, CPaint::Solid(look::kRed),
              [&](CMask& mask) { DrawCircle(mask, centre, radius - 2.5f); });
    FillIcon(canvas, "close", {centre.x - 10.0f, centre.y - 10.0f, 20.0f, 20.0f},
             CPaint::Solid(look::kWhite));
}

// The checked state stands for an open size list. It adds the orange outline and colours the
// arrow; the arrow keeps pointing down.
void ArtSizeBox(CCanvas& canvas, const SArtContext& context)
{
    const bool open = IsChecked(context.row);
    const SRect rect = Whole(canvas).Inset(1.0f);
    DrawButtonBody(canvas, rect, SCorners::All(look::kRadius), ToneByName("light"), false, false);
    if (open) {
        FillShape(canvas, CPaint::Solid(look::kOrange),
                  [&](CMask& mask) { DrawRoundRectOutline(mask, rect, look::kRadius, 2.0f); });
    }
    // The caption on the left; the program draws the size dot to its right.
    const float captionWidth = rect.width * 0.44f;
    DrawLabel(canvas, context.text, context.row.text, {rect.x + 4.0f, rect.y, captionWidth, rect.height}, 18,
              true, look::kNavy);
    FillShape(canvas, CPaint::Solid(open ? look::kOrange : look::kMetaText), [&](CMask& mask) {
        const float cx = rect.Right() - 9.0f;
        const float cy = rect.Bottom() - 9.0f;
        DrawPolygon(mask, {{cx - 5.0f, cy - 3.0f}, {cx + 5.0f, cy - 3.0f}, {cx, cy + 3.0f}});
    });
}

// Draws one choice in the pen size list: a framed cell with a sample stroke. The recipe's size is
// a step counted from 0, not a width in pixels, and a missing one counts as 0.
void ArtPenSize(CCanvas& canvas, const SArtContext& context)
{
    const bool pressed = IsPressed(context.row);
    const int size = context.recipe.GetInt("size", 0);
    // The canvas width alone tells the two modes apart, so resizing the image across 110 pixels
    // also changes the stroke it shows.
    const bool wide = canvas.GetWidth() > 110;
    const int w = canvas.GetWidth();
    const int h = canvas.GetHeight();
    canvas.FillRect(0, 0, w, h,
                    pressed ? CPaint::Vertical(0.0f, H(canvas), Rgb(0x3F7299), look::kNavy)
                            : CPaint::Vertical(0.0f, H(canvas), look::kWhite, Rgb(0xEEF1F4)));
    canvas.FillRect(0, 0, w, 1, CPaint::Solid(Rgb(0xB3BFCA)));
    canvas.FillRect(0, h - 1, w, 1, CPaint::Solid(Rgb(0xB3BFCA)));
    canvas.FillRect(0, 0, 1, h, CPaint::Solid(Rgb(0xB3BFCA)));
    canvas.FillRect(w - 1, 0, 1, h, CPaint::Solid(Rgb(0xB3BFCA)));
    // The stroke shows the pen width: 10, 15, 20 in write mode, 5, 10, 15 on photos, drawn at 60 %.
    const float penWidth = static_cast<float>(wide ? 10 + 5 * size : 5 + 5 * size) * 0.6f;
    FillShape(canvas, CPaint::Solid(pressed ? look::kWhite : look::kText), [&](CMask& mask) {
        DrawLine(mask, {16.0f, H(canvas) / 2.0f}, {W(canvas) - 16.0f, H(canvas) / 2.0f}, penWidth);
    });
}

// Draws just the dot for the chosen pen size, over the background already there. As with the list
// cells, the canvas width picks the scale: from 50 pixels up, steps 0, 1 and 2 give diameters of
// 10, 16 and 22, below that 6, 11 and 16.
void ArtPenIndicator(CCanvas& canvas, const SArtContext& context)
{
    const int size = context.recipe.GetInt("size", 0);
    const bool big = canvas.GetWidth() >= 50;
    const float diameter = static_cast<float>(big ? 10 + 6 * size : 6 + 5 * size);
    FillShape(canvas, CPaint::Solid(look::kText), [&](CMask& mask) {
        DrawCircle(mask, {W(canvas) / 2.0f, H(canvas) / 2.0f}, diameter / 2.0f);
    });
}

void ArtHueTrack(CCanvas& canvas, const SArtContext&)
{
    // The same hue ramp the panels compute for a knob position: red, green, blue, red.
    const int w = canvas.GetWidth();
    std::vector<SGradientStop> stops;
    // Thirteen stops, both ends included, so the last lies exactly at offset 1 and the track
    // closes on red again.
    for (int i = 0; i <= 12; ++i) {
        // The position runs from 0 to 768 in steps of 64. At 128 the colour is (127, 128, 0), at
        // 256 it is (0, 254, 1), at 512 it is (2, 0, 253), and at 768 it is back to (255, 0, 0).
        // If the panels' ramp changes, this one must follow, or the knob will point at a different
        // colour than the one it picks.
        const int v = 768 * i / 12;
        const auto clampChannel = [](int value) { return std::clamp(value, 0, 255); };
        const int red = 255 - std::min(v, 255) + clampChannel(v - 510);
        const int green = std::min(v, 255) - clampChannel(v - 255);
        const int blue = clampChannel(v - 255) - clampChannel(v - 510);
        // The channels already lie between 0 and 255 for these positions, so the mask changes no
        // value.
        stops.push_back(
            {static_cast<float>(i) / 12.0f,
             SColour{static_cast<std::uint8_t>(red & 0xFF), static_cast<std::uint8_t>(green & 0xFF),
                     static_cast<std::uint8_t>(blue & 0xFF), 255}});
    }
    FillShape(canvas, CPaint::Solid(Rgb(0x9A9A9A)),
              [&](CMask& mask) { DrawRoundRect(mask, Whole(canvas), H(canvas) / 2.0f); });
    // The gradient starts and ends one pixel in, like the shape it fills, so the first and last
    // stops fall on the visible ends of the track. The grey below remains as a rim.
    FillShape(canvas, CPaint::Linear(1.0f, 0.0f, static_cast<float>(w - 1), 0.0f, stops),
              [&](CMask& mask) { DrawRoundRect(mask, Whole(canvas).Inset(1.0f), H(canvas) / 2.0f - 1.0f); });
}

void ArtKnob(CCanvas& canvas, const SArtContext&)
{
    const SRect rect = Whole(canvas).Inset(1.0f);
    DrawButtonBody(canvas, rect, SCorners::All(look::kRadiusSmall), ToneByName("light"), false, false);
    // Three short grip lines, 5 pixels apart and 10 long, centred on the knob.
    for (const float y : {H(canvas) / 2.0f - 5.0f, H(canvas) / 2.0f, H(canvas) / 2.0f + 5.0f}) {
        FillShape(canvas, CPaint::Solid(Rgb(0x9AA7B3)), [&](CMask& mask) {
            DrawLine(mask, {W(canvas) / 2.0f - 5.0f, y}, {W(canvas) / 2.0f + 5.0f, y}, 1.5f);
        });
    }
}

// Draws a speech balloon: a body of fixed height with a tail that takes up the rest of the canvas.
// A taller canvas makes a longer tail, not a taller body.
void ArtBalloon(CCanvas& canvas, const SArtContext&)
{
    const float w = W(canvas);
    // Body and tail share one mask, and the tail starts 2 pixels above the body's lower edge, so
    // no line shows between them. For the white face the inset of 1.5 narrows the tail from 14 to
    // 11 and raises its tip by 3, which keeps the rim visible along the slanted sides.
    const auto shape = [&](CMask& mask, float inset) {
        DrawRoundRect(mask, {inset, inset, w - 2.0f * inset, 47.0f - 2.0f * inset},
                      look::kRadiusSmall - inset);
        DrawPolygon(mask, {{w / 2.0f - 7.0f + inset, 45.0f - inset},
                           {w / 2.0f + 7.0f - inset, 45.0f - inset},
                           {w / 2.0f, H(canvas) - 1.0f - inset * 2.0f}});
    };
    FillShape(canvas, CPaint::Solid(Rgb(0x6F7C88)), [&](CMask& mask) { shape(mask, 0.0f); });
    FillShape(canvas, CPaint::Solid(look::kWhite), [&](CMask& mask) { shape(mask, 1.5f); });
}

void ArtToolPanel(CCanvas& canvas, const SArtContext&)
{
    const int w = canvas.GetWidth();
    const int h = canvas.GetHeight();
    canvas.FillRect(0, 0, w, h, CPaint::Vertical(0.0f, H(canvas), Rgb(0xEAEAEA), Rgb(0xD2D2D2)));
    // A dark line with a white one under it gives the panel a raised upper edge. Both lie over the
    // gradient and must follow it.
    canvas.FillRect(0, 0, w, 1, CPaint::Solid(Rgb(0xAFAFAF)));
    canvas.FillRect(0, 1, w, 1, CPaint::Solid(look::kWhite));
}

void ArtSwitchKnob(CCanvas& canvas, const SArtContext&)
{
    const SRect rect = Whole(canvas).Inset(2.0f);
    DrawButtonBody(canvas, rect, SCorners::All(look::kRadiusLarge), ToneByName("navy"), false, false);
}

void ArtSwitchTrack(CCanvas& canvas, const SArtContext&)
{
    const SRect rect = Whole(canvas).Inset(1.0f);
    // The rim's radius is one larger than the face's, which in turn equals the switch knob's, so
    // the knob's corners follow those of the track.
    FillShape(canvas, CPaint::Solid(Rgb(0xAAB6C1)),
              [&](CMask& mask) { DrawRoundRect(mask, rect, look::kRadiusLarge + 1.0f); });
    FillShape(canvas, CPaint::Vertical(rect.y, rect.Bottom(), Rgb(0xDDE3E8), Rgb(0xEEF1F4)),
              [&](CMask& mask) { DrawRoundRect(mask, rect.Inset(1.0f), look::kRadiusLarge); });
}

void ArtSelectBand(CCanvas& canvas, const SArtContext&)
{
    const int w = canvas.GetWidth();
    const int h = canvas.GetHeight();
    canvas.FillRect(0, 0, w, h, CPaint::Solid(look::kPeach));
    // The band has lines at the top and bottom but none at the sides, so it reads as a strip that
    // runs on past both ends.
    canvas.FillRect(0, 0, w, 2, CPaint::Solid(look::kOrange));
    canvas.FillRect(0, h - 2, w, 2, CPaint::Solid(look::kOrange));
}

void ArtHeaderPill(CCanvas& canvas, const SArtContext& context)
{
    const SRect rect = Whole(canvas).Inset(1.0f);
    // A radius of half the height turns both ends into half circles, whatever the size of the
    // canvas.
    FillShape(canvas, CPaint::Vertical(rect.y, rect.Bottom(), look::kTitleTop, look::kTitleBottom),
              [&](CMask& mask) { DrawRoundRect(mask, rect, rect.height / 2.0f); });
    DrawLabel(canvas, context.text, context.row.text, rect, 18, true, look::kTitleText);
}

void ArtEraserCursor(CCanvas& canvas, const SArtContext&)
{
    const SPoint centre{W(canvas) / 2.0f, H(canvas) / 2.0f};
    const float radius = std::min(W(canvas), H(canvas)) / 2.0f - 1.0f;
    // The fill is translucent, so the strokes about to be erased stay visible under the cursor.
    FillShape(canvas, CPaint::Solid(SColour{255, 255, 255, 110}),
              [&](CMask& mask) { DrawCircle(mask, centre, radius); });
    FillShape(canvas, CPaint::Solid(Rgb(0x333333)),
              [&](CMask& mask) { DrawRing(mask, centre, radius, 1.5f); });
    // The white ring lies 1.5 pixels further in, the width of the dark one. With one dark and one
    // light ring side by side, the cursor stands out on both light and dark ground.
    FillShape(canvas, CPaint::Solid(look::kWhite),
              [&](CMask& mask) { DrawRing(mask, centre, radius - 1.5f, 1.0f); });
}

} // namespace resgen

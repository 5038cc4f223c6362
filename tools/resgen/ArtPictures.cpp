// Pictures: placeholders, pictograms in colour, app icons, diary marks, stickers and page
// backgrounds.
#include "ArtKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace resgen {

namespace {

// Returned as float so that halves are kept: a canvas 75 pixels wide has its centre at 37.5, where
// integer division would give 37.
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

// The icon box is in canvas pixels. The result of DrawIcon is not passed on, so a misspelt name
// draws no shape and raises no error here; IsKnownIcon is the way to check a name beforehand.
void FillIcon(CCanvas& canvas, std::string_view icon, SRect box, const CPaint& paint)
{
    FillShape(canvas, paint, [&](CMask& mask) { DrawIcon(mask, icon, box); });
}

// A square of the given size centred in the canvas.
SRect CentredSquare(const CCanvas& canvas, float size)
{
    // A 40 x 30 canvas and size 28 give the square {6, 1, 28, 28}. A size above a canvas side
    // gives a negative offset, so the square then sticks out evenly on both sides.
    return {(W(canvas) - size) / 2.0f, (H(canvas) - size) / 2.0f, size, size};
}

// Soft colours for the sticker and paper families, by index.
SColour FamilyColour(int index)
{
    static constexpr std::array<std::uint32_t, 10> colours{0xF0686B, 0xF5A340, 0xF2CF4A, 0x7CC36E, 0x4FB6C9,
                                                           0x5A8FD8, 0x9B7BD4, 0xE883B9, 0x8C6E5A, 0x4E9A5A};
    // Wraps around, so callers may add numbers freely: index 13 gives entry 3. The conversion to
    // an unsigned type comes before the remainder, which keeps even a negative index inside the
    // table.
    return Rgb(colours[static_cast<std::size_t>(index) % colours.size()]);
}

} // namespace

void ArtPlaceholder(CCanvas& canvas, const SArtContext& context)
{
    const std::string what = context.recipe.Get("what", "photo");
    const int w = canvas.GetWidth();
    const int h = canvas.GetHeight();
    // Background first, then a one-pixel frame on the four edges, then the picture. Only the
    // picture differs between the kinds, so they all share this look.
    canvas.FillRect(0, 0, w, h, CPaint::Vertical(0.0f, H(canvas), Rgb(0xEEF1F4), Rgb(0xDDE3E8)));
    canvas.FillRect(0, 0, w, 1, CPaint::Solid(Rgb(0xC9D1D8)));
    canvas.FillRect(0, h - 1, w, 1, CPaint::Solid(Rgb(0xC9D1D8)));
    canvas.FillRect(0, 0, 1, h, CPaint::Solid(Rgb(0xC9D1D8)));
    canvas.FillRect(w - 1, 0, 1, h, CPaint::Solid(Rgb(0xC9D1D8)));
    const SColour ink = Rgb(0xAEB9C3);
    if (what == "person") {
        // Sized from the shorter side but set from the bottom edge, so the figure stands on the
        // frame in a box of any shape.
        const float size = std::min(W(canvas), H(canvas)) * 0.75f;
        const float cx = W(canvas) / 2.0f;
        const float bottom = H(canvas) - 1.0f;
        FillShape(canvas, CPaint::Solid(ink), [&](CMask& mask) {
            // On a 100 x 100 canvas size is 75 and bottom 99: the head is centred at y = 45 with
            // radius 16.5 and so ends at 61.5. The shoulders are the upper half of a circle
            // centred at 102.75, just below the canvas, with radius 33.75, so they start at 69 and
            // are cropped by the lower edge.
            DrawCircle(mask, {cx, bottom - size * 0.72f}, size * 0.22f);
            DrawPie(mask, {cx, bottom + size * 0.05f}, size * 0.45f, 180.0f, 360.0f);
        });
        return;
    }
    const float size = std::min(W(canvas), H(canvas)) * (what == "broken" ? 0.45f : 0.55f);
    // The broken picture is smaller and 10 pixels higher to make room for its caption. On 100 x
    // 100 its size is 45 and the box runs from y = 17.5 to 62.5, with the caption from 64.5 to
    // 86.5; the plain photo has size 55 and starts at 22.5.
    const SRect box{(W(canvas) - size) / 2.0f, (H(canvas) - size) / 2.0f - (what == "broken" ? 10.0f : 0.0f),
                    size, size};
    FillIcon(canvas, "photo", box, CPaint::Solid(ink));
    if (what == "broken") {
        // Painted after the pictogram so that the stroke lies over it.
        FillShape(canvas, CPaint::Solid(look::kRed), [&](CMask& mask) {
            DrawLine(mask, {box.x + 4.0f, box.y + 4.0f}, {box.Right() - 4.0f, box.Bottom() - 4.0f}, 3.0f);
        });
        // The caption comes from the catalogue row, not from the recipe, so its wording is changed
        // there.
        DrawLabel(canvas, context.text, context.row.text, {0.0f, box.Bottom() + 2.0f, W(canvas), 22.0f}, 16,
                  true, look::kMetaText);
    }
}

// One recipe word picks both the pictogram and the colour of the plate. Words without a branch of
// their own, among them the default "blog", stay green; a new kind needs a branch only if it wants
// another colour.
void ArtKindIcon(CCanvas& canvas, const SArtContext& context)
{
    const std::string icon = context.recipe.Get("icon", "blog");
    SColour fill = look::kGreen;
    if (icon == "blog2") {
        fill = Rgb(0x3C9AA8);
    } else if (icon == "diary") {
        fill = look::kOrange;
    } else if (icon == "photo") {
        fill = look::kLinkBlue;
    } else if (icon == "guestbook") {
        fill = Rgb(0x8A67C2);
    }
    const SRect rect = CentredSquare(canvas, std::min(W(canvas), H(canvas)) - 2.0f);
    FillShape(canvas, CPaint::Vertical(rect.y, rect.Bottom(), Lighter(fill, 0.15f), fill),
              [&](CMask& mask) { DrawRoundRect(mask, rect, look::kRadiusSmall); });
    // The inset leaves a coloured edge around the white pictogram. It is a fixed 5 pixels, so on a
    // small canvas it takes a larger share of the plate.
    FillIcon(canvas, icon, rect.Inset(5.0f), CPaint::Solid(look::kWhite));
}

void ArtWhiteIcon(CCanvas& canvas, const SArtContext& context)
{
    const float size = std::min(W(canvas), H(canvas));
    // No fallback name is passed here, unlike in ArtKindIcon, so the recipe has to supply one.
    FillIcon(canvas, context.recipe.Get("icon"), CentredSquare(canvas, size), CPaint::Solid(look::kWhite));
}

void ArtReplyIcon(CCanvas& canvas, const SArtContext&)
{
    FillIcon(canvas, "reply", CentredSquare(canvas, std::min(W(canvas), H(canvas)) - 2.0f),
             CPaint::Solid(Rgb(0x9AA5AF)));
}

void ArtLockMark(CCanvas& canvas, const SArtContext&)
{
    FillIcon(canvas, "lock", CentredSquare(canvas, std::min(W(canvas), H(canvas))),
             CPaint::Solid(look::kOrange));
}

void ArtFolderIcon(CCanvas& canvas, const SArtContext& context)
{
    const std::string kind = context.recipe.Get("look", "folder");
    const float size = std::min(W(canvas), H(canvas));
    // Sub-folders get a flat blue page and leave early, which keeps the yellow gradient below for
    // real folders. A value other than "sub" or "all" is drawn as a single folder.
    if (kind == "sub") {
        FillIcon(canvas, "document", CentredSquare(canvas, size), CPaint::Solid(look::kLinkBlue));
        return;
    }
    FillIcon(canvas, kind == "all" ? "folders" : "folder", CentredSquare(canvas, size),
             CPaint::Vertical(0.0f, H(canvas), Rgb(0xF5C350), Rgb(0xE29A2C)));
}

void ArtBigFolder(CCanvas& canvas, const SArtContext&)
{
    const float w = W(canvas);
    const float h = H(canvas);
    // The darker back, with its tab, is painted first and the lighter front covers it from y = 12
    // down. What stays visible of the back is the tab and a strip from 7 to 12. Both sheets end at
    // h - 2, since 7 + (h - 9) and 12 + (h - 14) are the same, so a change to one top edge needs a
    // matching change in its height.
    FillShape(canvas, CPaint::Solid(Rgb(0xD9962B)), [&](CMask& mask) {
        DrawRoundRect(mask, {2.0f, 2.0f, w * 0.42f, 12.0f}, 3.0f);
        DrawRoundRect(mask, {2.0f, 7.0f, w - 4.0f, h - 9.0f}, 4.0f);
    });
    FillShape(canvas, CPaint::Vertical(12.0f, h, Rgb(0xF8CF63), Rgb(0xEDAE3A)), [&](CMask& mask) {
        DrawRoundRect(mask, {2.0f, 12.0f, w - 4.0f, h - 14.0f}, 4.0f);
    });
}

void ArtWarning(CCanvas& canvas, const SArtContext&)
{
    FillIcon(canvas, "warning", CentredSquare(canvas, std::min(W(canvas), H(canvas))),
             CPaint::Vertical(0.0f, H(canvas), look::kOrangeLight, look::kOrangeDark));
}

void ArtDownArrow(CCanvas& canvas, const SArtContext&)
{
    const float cx = W(canvas) / 2.0f;
    FillShape(canvas, CPaint::Vertical(0.0f, H(canvas), look::kOrangeLight, look::kOrangeDark),
              [&](CMask& mask) {
                  // Measures are fixed except for the tip, which follows the canvas height: the
                  // shaft is 28 wide down to y = 34 and the head 60 wide there. The canvas must be
                  // taller than 39 pixels for the tip to lie below the head's base, and at least
                  // 60 wide to show all of it.
                  DrawPolygon(mask, {{cx - 14.0f, 6.0f},
                                     {cx + 14.0f, 6.0f},
                                     {cx + 14.0f, 34.0f},
                                     {cx + 30.0f, 34.0f},
                                     {cx, H(canvas) - 5.0f},
                                     {cx - 30.0f, 34.0f},
                                     {cx - 14.0f, 34.0f}});
              });
    FillIcon(canvas, "heart", {cx - 9.0f, 12.0f, 18.0f, 18.0f}, CPaint::Solid(look::kWhite));
}

void ArtHandshake(CCanvas& canvas, const SArtContext&)
{
    // Two friends with a heart between them: the request to become ieum.
    const float h = H(canvas);
    // Painted from left to right, so the heart lies over the left pair and under the right one
    // where they meet. On a canvas 120 wide the boxes run from 4 to 52, 48 to 74 and 68 to 116.
    FillIcon(canvas, "people", {4.0f, h / 2.0f - 24.0f, 48.0f, 48.0f}, CPaint::Solid(look::kLinkBlue));
    FillIcon(canvas, "heart", {W(canvas) / 2.0f - 12.0f, h / 2.0f - 16.0f, 26.0f, 26.0f},
             CPaint::Solid(look::kOrange));
    FillIcon(canvas, "people", {W(canvas) - 52.0f, h / 2.0f - 24.0f, 48.0f, 48.0f},
             CPaint::Solid(look::kNavy));
}

void ArtCloud(CCanvas& canvas, const SArtContext&)
{
    FillIcon(canvas, "cloud", CentredSquare(canvas, std::min(W(canvas), H(canvas))),
             CPaint::Vertical(0.0f, H(canvas), Rgb(0xB9D3E6), Rgb(0x7FA8C8)));
    FillShape(canvas, CPaint::Solid(look::kWhite), [&](CMask& mask) {
        // The pictogram's cloud reaches from x = 3 to 22.5 on its grid, a little right of centre,
        // so the arrow is moved 2 pixels the same way.
        const float cx = W(canvas) / 2.0f + 2.0f;
        // Shaft and head overlap on purpose: on a canvas 100 high the shaft ends at 64 and the
        // head starts at 60, so no seam shows between them.
        DrawLine(mask, {cx, H(canvas) * 0.40f}, {cx, H(canvas) * 0.64f}, 4.0f);
        DrawPolygon(
            mask, {{cx - 8.0f, H(canvas) * 0.60f}, {cx + 8.0f, H(canvas) * 0.60f}, {cx, H(canvas) * 0.74f}});
    });
}

void ArtPhone(CCanvas& canvas, const SArtContext&)
{
    const SRect body{W(canvas) / 2.0f - 20.0f, 2.0f, 40.0f, H(canvas) - 4.0f};
    FillShape(canvas, CPaint::Vertical(body.y, body.Bottom(), Rgb(0x4A5560), Rgb(0x242B31)),
              [&](CMask& mask) { DrawRoundRect(mask, body, 7.0f); });
    FillShape(
        canvas, CPaint::Vertical(body.y + 8.0f, body.Bottom() - 12.0f, Rgb(0xCFE3F2), Rgb(0x8DB6D6)),
        [&](CMask& mask) {
            // The screen starts 8 pixels below the top of the body and, being 20 shorter, ends 12
            // above its bottom. The gradient uses the same two limits, and the button is centred
            // in the 12-pixel strip that remains.
            DrawRoundRect(mask, {body.x + 4.0f, body.y + 8.0f, body.width - 8.0f, body.height - 20.0f}, 2.0f);
        });
    FillShape(canvas, CPaint::Solid(Rgb(0x8E99A3)), [&](CMask& mask) {
        DrawCircle(mask, {body.CentreX(), body.Bottom() - 6.0f}, 2.5f);
    });
}

void ArtAppIcon(CCanvas& canvas, const SArtContext& context)
{
    const std::string app = context.recipe.Get("app", "home");
    // These values are the look of "home", and an app word without a branch keeps them. A new app
    // has to set all four, or it inherits parts of this look.
    SColour top = Rgb(0x4D7FA8);
    SColour bottom = look::kTitleBottom;
    std::string icon = "house";
    SColour ink = look::kOrangeLight;
    if (app == "contacts") {
        top = Rgb(0x74B87F);
        bottom = Rgb(0x3B7845);
        icon = "contacts";
        ink = look::kWhite;
    } else if (app == "snap") {
        top = Rgb(0x5FB3D6);
        bottom = Rgb(0x2E7BA3);
        icon = "camera";
        ink = look::kWhite;
    }
    // The canvas width serves for both sides, so the plate is a square hung from the top. Extra
    // height stays free below it, where the shadow needs it: the shadow sits 3 pixels lower and
    // ends at W + 1.
    const SRect rect{2.0f, 2.0f, W(canvas) - 4.0f, W(canvas) - 4.0f};
    FillShape(canvas, CPaint::Solid(SColour{0, 0, 0, 40}), [&](CMask& mask) {
        DrawRoundRect(mask, {rect.x, rect.y + 3.0f, rect.width, rect.height}, 18.0f);
    });
    FillShape(canvas, CPaint::Vertical(rect.y, rect.Bottom(), top, bottom),
              [&](CMask& mask) { DrawRoundRect(mask, rect, 18.0f); });
    // A fading white layer over the upper half gives the gloss. It is inset by 3 pixels, and its
    // corner radius is 3 less than the plate's 18, which keeps the two curves parallel.
    FillShape(
        canvas,
        CPaint::Vertical(rect.y, rect.CentreY(), SColour{255, 255, 255, 70}, SColour{255, 255, 255, 10}),
        [&](CMask& mask) {
            DrawRoundRect(mask, {rect.x + 3.0f, rect.y + 3.0f, rect.width - 6.0f, rect.height / 2.0f}, 15.0f);
        });
    // One fifth is left free on each side: a canvas 72 wide has a plate of 68 and a pictogram of
    // 40.8.
    FillIcon(canvas, icon, rect.Inset(rect.width * 0.2f), CPaint::Solid(ink));
}

void ArtMood(CCanvas& canvas, const SArtContext& context)
{
    // Twenty-eight faces, each different: a face colour, eyes and a mouth picked from small sets
    // by the mood.
    const int mood = std::max(context.recipe.GetInt("n", 1), 1) - 1;
    static constexpr std::array<std::uint32_t, 4> faces{0xFFD45A, 0xFFB36B, 0xA9D2F0, 0xF59A9A};
    // Seven moods share a face colour: 0 to 6 take the first, 7 to 13 the second, up to 27 for the
    // fourth. From 28 on the colours start again.
    const SColour face = Rgb(faces[static_cast<std::size_t>(mood / 7) % faces.size()]);
    const int eyes = mood % 4;
    // Within one colour, only moods four apart can share their eyes, so the mouth has to differ
    // there. It does: mood 0 has mouth 0, mood 4 has (12 + 1) % 5 = 3, and the index always moves
    // by 13, which is 3 modulo 5. Test any change of this formula against that rule.
    const int mouth = (mood * 3 + mood / 4) % 5;
    const SPoint centre{W(canvas) / 2.0f, H(canvas) / 2.0f};
    // Taken from the height alone, so the canvas must be at least about as wide as it is high, or
    // the sides are cropped.
    const float r = H(canvas) / 2.0f - 2.0f;
    // A dark disc with the face 1.3 pixels smaller on top leaves a thin outline; drawn the other
    // way round it would hide the face.
    FillShape(canvas, CPaint::Solid(Darker(face, 0.35f)), [&](CMask& mask) { DrawCircle(mask, centre, r); });
    FillShape(canvas, CPaint::Solid(face), [&](CMask& mask) { DrawCircle(mask, centre, r - 1.3f); });
    const SColour ink = Rgb(0x4A3B2A);
    FillShape(canvas, CPaint::Solid(ink), [&](CMask& mask) {
        const float ex = r * 0.38f;
        const float ey = centre.y - r * 0.22f;
        // Both eyes come from the same code, with side giving the sign of the horizontal offset,
        // so they keep the same distance from the middle.
        for (const float side : {-1.0f, 1.0f}) {
            const SPoint eye{centre.x + side * ex, ey};
            switch (eyes) {
            case 0:
                DrawCircle(mask, eye, r * 0.13f);
                break;
            case 1:
                // An arc from 200 to 340 degrees lies above its centre, so the centre is moved
                // down a little to keep the eye at the same height as the other kinds. The default
                // case uses the lower arc and moves up instead.
                DrawArc(mask, {eye.x, eye.y + r * 0.08f}, r * 0.14f, 200.0f, 340.0f, 1.4f);
                break;
            case 2:
                DrawLine(mask, {eye.x - r * 0.13f, eye.y}, {eye.x + r * 0.13f, eye.y}, 1.5f);
                break;
            default:
                DrawArc(mask, {eye.x, eye.y - r * 0.08f}, r * 0.14f, 20.0f, 160.0f, 1.4f);
                break;
            }
        }
        const float my = centre.y + r * 0.35f;
        switch (mouth) {
        case 0:
            // The part from 30 to 150 degrees lies below the centre and makes a smile, so the
            // centre is set above the mouth line. The next case takes the upper part, from 210 to
            // 330, with its centre below, for a frown.
            DrawArc(mask, {centre.x, my - r * 0.25f}, r * 0.38f, 30.0f, 150.0f, 1.6f);
            break;
        case 1:
            DrawArc(mask, {centre.x, my + r * 0.22f}, r * 0.34f, 210.0f, 330.0f, 1.6f);
            break;
        case 2:
            DrawLine(mask, {centre.x - r * 0.28f, my}, {centre.x + r * 0.28f, my}, 1.6f);
            break;
        case 3:
            DrawEllipse(mask, {centre.x - r * 0.16f, my - r * 0.14f, r * 0.32f, r * 0.3f});
            break;
        default:
            // From 0 to 180 degrees is the lower half of the disc, an open laughing mouth with its
            // flat side up.
            DrawPie(mask, {centre.x, my - r * 0.12f}, r * 0.36f, 0.0f, 180.0f);
            break;
        }
    });
    // Every third mood (1, 4, 7 up to 25) gets cheeks. They are half transparent, so they tint the
    // face colour instead of covering it.
    if (mood % 3 == 1) {
        FillShape(canvas, CPaint::Solid(SColour{240, 104, 107, 110}), [&](CMask& mask) {
            DrawCircle(mask, {centre.x - r * 0.62f, centre.y + r * 0.18f}, r * 0.16f);
            DrawCircle(mask, {centre.x + r * 0.62f, centre.y + r * 0.18f}, r * 0.16f);
        });
    }
}

void ArtWeather(CCanvas& canvas, const SArtContext& context)
{
    const std::string sky = context.recipe.Get("sky", "sun");
    const float h = H(canvas);
    const float cx = W(canvas) / 2.0f;
    // The two conditions overlap for "suncloud", which passes both: its sun is painted here,
    // smaller and to the left, and the cloud then covers part of it. The order of the two blocks
    // therefore matters.
    if (sky == "sun" || sky == "suncloud") {
        const SRect box =
            sky == "sun" ? SRect{cx - h / 2.0f, 0.0f, h, h} : SRect{cx - 16.0f, 0.0f, h * 0.75f, h * 0.75f};
        FillIcon(canvas, "sun", box, CPaint::Solid(Rgb(0xF2A93B)));
    }
    // A word other than "sun" gets a cloud, so an unknown one shows a plain cloud without rain or
    // snow.
    if (sky != "sun") {
        const SColour cloud = sky == "suncloud" ? Rgb(0xC7D3DD) : Rgb(0x9DAAB6);
        // The grid takes the shorter side, so the cloud is 0.9 h in size and the wider box only
        // centres it on cx. At h = 40 the scale is 1.5 and the cloud's flat base, 19 on its grid,
        // lands on 19 * 1.5 - 1 = 27.5, clear of the rain that starts at h - 9 = 31.
        FillIcon(canvas, "cloud",
                 {cx - h * 0.55f + (sky == "suncloud" ? 4.0f : 0.0f), -1.0f, h * 1.1f, h * 0.9f},
                 CPaint::Solid(cloud));
    }
    if (sky == "rain" || sky == "snow") {
        FillShape(canvas, CPaint::Solid(sky == "rain" ? Rgb(0x4F8FD0) : Rgb(0x7FA8C8)), [&](CMask& mask) {
            // Three marks at cx - 7, cx and cx + 7. Rain is a short stroke leaning to the left at
            // its foot, snow a dot.
            for (int i = -1; i <= 1; ++i) {
                const float x = cx + static_cast<float>(i) * 7.0f;
                if (sky == "rain") {
                    DrawLine(mask, {x + 1.5f, h - 9.0f}, {x - 1.0f, h - 3.0f}, 1.8f);
                } else {
                    DrawCircle(mask, {x, h - 5.0f}, 2.0f);
                }
            }
        });
    }
}

void ArtSticker(CCanvas& canvas, const SArtContext& context)
{
    const int number = context.recipe.GetInt("n", 0);
    const bool thumb = context.recipe.Get("part") == "thumb";
    if (thumb) {
        // A thumbnail puts the sticker on a framed white card and draws it with a wider margin, 12
        // instead of 4, so it stays clear of the frame.
        FillShape(canvas, CPaint::Solid(look::kWhite),
                  [&](CMask& mask) { DrawRoundRect(mask, Whole(canvas).Inset(2.0f), look::kRadius); });
        FillShape(canvas, CPaint::Solid(Rgb(0xD3DAE0)), [&](CMask& mask) {
            DrawRoundRectOutline(mask, Whole(canvas).Inset(2.0f), look::kRadius, 1.0f);
        });
    }
    const SRect art = thumb ? Whole(canvas).Inset(12.0f) : Whole(canvas).Inset(4.0f);
    // Shape and colour both follow from the number, so a number keeps its look as long as these
    // two lines stay. Sticker 1 is shape 1 in colour 1; sticker 9 is shape 1 again, but in colour
    // 9 / 8 + 1 = 2.
    const int family = number % 8;
    const SColour colour = FamilyColour(number / 8 + family);
    const SColour edge = Darker(colour, 0.3f);
    static constexpr std::array<const char*, 11> words{"사랑해",   "고마워", "축하해",  "화이팅",
                                                       "최고",     "안녕",   "좋아요",  "미안해",
                                                       "보고싶어", "행복해", "생일축하"};
    // Paints one shape in three layers: white rim, soft shadow, colour. Whatever the shape
    // function puts into the mask gets a common rim, so a sticker of several parts must draw them
    // in one call, or inner rims would show between the parts.
    const auto outlined = [&](const std::function<void(CMask&)>& shape) {
        CMask outline(canvas.GetWidth(), canvas.GetHeight());
        shape(outline);
        // A white rim two pixels wide around the sticker, as cut-out stickers have.
        CMask rim(canvas.GetWidth(), canvas.GetHeight());
        for (int y = 0; y < rim.GetHeight(); ++y) {
            for (int x = 0; x < rim.GetWidth(); ++x) {
                float coverage = 0.0f;
                for (int dy = -2; dy <= 2; ++dy) {
                    for (int dx = -2; dx <= 2; ++dx) {
                        // Offsets up to 2 pixels make the rim. The limit of 5 lets (2, 1) through
                        // and rejects just the four corners (2, 2) with 8, which rounds the rim
                        // instead of making it square.
                        if (dx * dx + dy * dy <= 5) {
                            // Taking the strongest neighbour keeps the soft edge values of the
                            // shape, so the rim is smooth too. Near the border this reads up to 2
                            // pixels outside the mask, and GetCoverage has to keep accepting such
                            // positions.
                            coverage = std::max(coverage, outline.GetCoverage(x + dx, y + dy));
                        }
                    }
                }
                rim.SetCoverage(x, y, coverage);
            }
        }
        canvas.Fill(rim, CPaint::Solid(look::kWhite));
        CMask shadowMask(canvas.GetWidth(), canvas.GetHeight());
        // The shadow is the shape's own mask moved by (1, 2) and weakened to a quarter, so opaque
        // black comes out as a light shade. It is painted after the rim and before the colour,
        // which leaves it visible only where it peeks out from under the shape.
        shadowMask.AddMask(outline, 1, 2);
        shadowMask.ScaleCoverage(0.25f);
        canvas.Fill(shadowMask, CPaint::Solid(SColour{0, 0, 0, 255}));
        canvas.Fill(outline, CPaint::Vertical(art.y, art.Bottom(), Lighter(colour, 0.25f), colour));
    };
    const SPoint centre{art.CentreX(), art.CentreY()};
    // Heights below are taken from the width as well, so the proportions hold for canvases that
    // are about square.
    const float size = art.width;
    switch (family) {
    case 0:
        outlined([&](CMask& mask) { DrawIcon(mask, "heart", art); });
        break;
    case 1:
        outlined([&](CMask& mask) { DrawIcon(mask, "star", art); });
        break;
    case 2: // a flower: petals around a centre
        outlined([&](CMask& mask) {
            // Five to seven petals, by the remainder of 3: sticker 2 has 7, sticker 10 has 6,
            // sticker 18 has 5. Petals reach 0.27 + 0.2 = 0.47 of the size from the centre and so
            // stay inside the art box.
            const int petals = 5 + number % 3;
            for (int i = 0; i < petals; ++i) {
                const float angle =
                    static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(petals);
                DrawCircle(
                    mask,
                    {centre.x + size * 0.27f * std::cos(angle), centre.y + size * 0.27f * std::sin(angle)},
                    size * 0.2f);
            }
        });
        // The petals leave a hole of radius 0.07 in the middle, which this disc of 0.15 closes. It
        // is filled directly, without a rim, as it lies inside the flower.
        FillShape(canvas, CPaint::Solid(Rgb(0xFFE27A)),
                  [&](CMask& mask) { DrawCircle(mask, centre, size * 0.15f); });
        break;
    case 3: // a smiling face
        outlined([&](CMask& mask) { DrawCircle(mask, centre, size * 0.46f); });
        FillShape(canvas, CPaint::Solid(edge), [&](CMask& mask) {
            DrawCircle(mask, {centre.x - size * 0.15f, centre.y - size * 0.1f}, size * 0.05f);
            DrawCircle(mask, {centre.x + size * 0.15f, centre.y - size * 0.1f}, size * 0.05f);
            // The smile starts at 25, 30 or 35 degrees and ends at 155, so it varies slightly
            // between stickers and becomes a little lopsided.
            DrawArc(mask, {centre.x, centre.y}, size * 0.24f, 25.0f + static_cast<float>(number % 3) * 5.0f,
                    155.0f, size * 0.05f);
        });
        break;
    case 4: // a speech bubble with a word
    case 7: {
        outlined([&](CMask& mask) {
            DrawRoundRect(mask, {art.x, art.y + size * 0.1f, size, size * 0.62f}, size * 0.2f);
            // The tail starts at 0.66 of the size, above the bubble's lower edge at 0.72, so both
            // merge into one outline.
            DrawPolygon(mask, {{art.x + size * 0.22f, art.y + size * 0.66f},
                               {art.x + size * 0.18f, art.Bottom() - size * 0.06f},
                               {art.x + size * 0.45f, art.y + size * 0.68f}});
        });
        // Sticker 12 takes word 3; sticker 44 would need word 11 and wraps around to word 0.
        const char* word = words[static_cast<std::size_t>(number / 4) % words.size()];
        STextStyle style;
        style.height = thumb ? 16 : 20;
        style.bold = true;
        style.minimumHeight = 9;
        // The text box is the bubble without its tail, less 4 pixels on each side, so the word is
        // centred in the bubble and not in the whole art box.
        context.text.Draw(canvas, word, {art.x + 4.0f, art.y + size * 0.1f, size - 8.0f, size * 0.62f}, style,
                          CPaint::Solid(look::kWhite));
        break;
    }
    case 5: // a music note
        outlined([&](CMask& mask) {
            DrawEllipse(mask, {art.x + size * 0.12f, art.y + size * 0.62f, size * 0.34f, size * 0.26f});
            // The stem at 0.43 stands just inside the right edge of the note's head, which ends at
            // 0.46, and the flag begins at 0.40, left of the stem, so the three parts hold
            // together.
            DrawLine(mask, {art.x + size * 0.43f, art.y + size * 0.74f},
                     {art.x + size * 0.43f, art.y + size * 0.12f}, size * 0.08f);
            DrawPolygon(mask, {{art.x + size * 0.40f, art.y + size * 0.08f},
                               {art.x + size * 0.85f, art.y + size * 0.22f},
                               {art.x + size * 0.85f, art.y + size * 0.38f},
                               {art.x + size * 0.40f, art.y + size * 0.26f}});
        });
        break;
    default: // the sun behind a cloud
        outlined([&](CMask& mask) {
            // Both pictograms go into one mask and so share one colour and one rim. Neither has
            // cut parts, so the cloud takes nothing away from the sun.
            DrawIcon(mask, "sun", {art.x + size * 0.35f, art.y, size * 0.65f, size * 0.65f});
            DrawIcon(mask, "cloud", {art.x, art.y + size * 0.3f, size * 0.8f, size * 0.7f});
        });
        break;
    }
}

void ArtPaper(CCanvas& canvas, const SArtContext& context)
{
    // Page backgrounds: a pastel paper per number with one of six patterns; the top carries a
    // decorated band, the middle one ruled line, the bottom a closing border.
    const int number = context.recipe.GetInt("n", 0);
    const std::string part = context.recipe.Get("part", "middle");
    // Steps of 3 through ten colours visit all of them before repeating: papers 0, 1, 2 and 3 take
    // entries 1, 4, 7 and 0. Each further ten uses the same colours 0.12 darker. The other tints
    // are mixed from this accent, so the parts of one paper match.
    const SColour accent = Darker(FamilyColour(number * 3 + 1), static_cast<float>(number / 10) * 0.12f);
    const SColour paper = Mix(accent, look::kWhite, 0.88f);
    const SColour line = Mix(accent, look::kWhite, 0.45f);
    // Patterns 1, 2 and 3 are dots, squares and diagonals. 0, 4 and 5 leave the sheet plain; 4 and
    // 5 show their scallops in the top part.
    const int pattern = number % 6;
    const int w = canvas.GetWidth();
    const int h = canvas.GetHeight();
    canvas.FillRect(0, 0, w, h, CPaint::Solid(paper));
    const auto drawPattern = [&](int top, int bottom, float scale) {
        const SColour mark = Mix(accent, paper, 0.7f);
        // 16 pixels at full size, 6 in the thumbnail (0.4 * 16 = 6.4, cut off). The minimum of 4
        // keeps the loops moving if a very small scale is passed.
        const int step = std::max(4, static_cast<int>(16.0f * scale));
        for (int y = top; y < bottom; y += step) {
            // Odd rows of the dot pattern start half a step in, which staggers the dots. Other
            // patterns run through this loop without drawing.
            for (int x = (pattern == 1 && (y / step) % 2 == 1) ? step / 2 : 0; x < w; x += step) {
                if (pattern == 1) {
                    FillShape(canvas, CPaint::Solid(mark), [&](CMask& mask) {
                        DrawCircle(mask, {static_cast<float>(x) + 2.0f, static_cast<float>(y) + 2.0f},
                                   1.6f * scale + 0.4f);
                    });
                }
            }
            if (pattern == 2) {
                canvas.FillRect(0, y, w, 1, CPaint::Solid(mark));
            }
        }
        // The horizontal lines were drawn row by row above; these uprights complete the squares.
        if (pattern == 2) {
            for (int x = 0; x < w; x += step) {
                canvas.FillRect(x, top, 1, bottom - top, CPaint::Solid(mark));
            }
        }
        if (pattern == 3) {
            // The diagonals rise to the right by the height of the area. Starting at -h lets the
            // first one end at the upper left corner, so no empty triangle stays there.
            for (int x = -h; x < w; x += step) {
                FillShape(canvas, CPaint::Solid(WithAlpha(mark, 120)), [&](CMask& mask) {
                    DrawLine(mask, {static_cast<float>(x), static_cast<float>(bottom)},
                             {static_cast<float>(x + (bottom - top)), static_cast<float>(top)}, 2.0f * scale);
                });
            }
        }
    };
    // A whole page in small, with band, ruled lines and frame in one image, so it returns before
    // the parts below. The pattern goes first because the band has to cover it.
    if (part == "thumb") {
        drawPattern(0, h, 0.4f);
        canvas.FillRect(0, 0, w, 14, CPaint::Solid(accent));
        // Lines stop 6 pixels before the lower edge: a thumbnail 80 high has them at 24, 35, 46,
        // 57 and 68.
        for (int y = 24; y < h - 6; y += 11) {
            canvas.FillRect(6, y, w - 12, 1, CPaint::Solid(line));
        }
        FillShape(canvas, CPaint::Solid(look::kWhite), [&](CMask& mask) {
            DrawIcon(mask, number % 2 == 0 ? "heart" : "star", {w / 2.0f - 5.0f, 2.0f, 10.0f, 10.0f});
        });
        canvas.FillRect(0, 0, w, 1, CPaint::Solid(Darker(accent, 0.2f)));
        canvas.FillRect(0, h - 1, w, 1, CPaint::Solid(Rgb(0xC9D1D8)));
        canvas.FillRect(0, 0, 1, h, CPaint::Solid(Rgb(0xC9D1D8)));
        canvas.FillRect(w - 1, 0, 1, h, CPaint::Solid(Rgb(0xC9D1D8)));
        return;
    }
    // The pattern starts afresh at y = 0 in each part. Stacked parts therefore join without a jump
    // only where the part above has a height that is a multiple of 16, or of 32 for the staggered
    // dots.
    drawPattern(0, h, 1.0f);
    if (part == "top") {
        canvas.FillRect(0, 0, w, 30, CPaint::Vertical(0.0f, 30.0f, Lighter(accent, 0.1f), accent));
        if (pattern == 4 || pattern == 5) {
            // Scallops under the band.
            for (int x = 0; x < w + 20; x += 20) {
                FillShape(canvas, CPaint::Solid(accent), [&](CMask& mask) {
                    DrawCircle(mask, {static_cast<float>(x) + 10.0f, 30.0f}, 10.0f);
                });
            }
        }
        for (int i = 0; i < 3; ++i) {
            FillShape(canvas, CPaint::Solid(WithAlpha(look::kWhite, 200)), [&](CMask& mask) {
                // Three marks at w - 90, w - 64 and w - 38, the last ending 18 pixels from the
                // edge. They are 20 high from y = 5 and so stay inside the 30-pixel band.
                DrawIcon(mask, number % 2 == 0 ? "heart" : "star",
                         {static_cast<float>(w) - 90.0f + static_cast<float>(i) * 26.0f, 5.0f, 20.0f, 20.0f});
            });
        }
        canvas.FillRect(0, h - 1, w, 1, CPaint::Solid(line));
    } else if (part == "bottom") {
        canvas.FillRect(0, h - 12, w, 12, CPaint::Solid(accent));
        // A thin rule from h - 16 to h - 14, with two pixels of paper between it and the closing
        // band.
        canvas.FillRect(0, h - 16, w, 2, CPaint::Solid(line));
    } else {
        // The middle part, and a part word not known here. Its one line is on the last row, so
        // repeating the image down a page rules it evenly at the height of the image.
        canvas.FillRect(10, h - 1, w - 20, 1, CPaint::Solid(line));
    }
}

} // namespace resgen

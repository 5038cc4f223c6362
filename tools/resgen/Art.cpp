/*
 * Finds the drawing function for an image by its recipe name and holds helpers for tones, image
 * states, shapes, button bodies and labels. DrawArt and IsKnownArt read the same table, so a name
 * known to one can be drawn by the other. The helpers build on FillShape, which draws a shape into
 * a mask and then paints the canvas through it; DrawButtonBody stacks several such fills, and the
 * order of them makes the picture.
 */
#include "Art.h"

#include "ArtKit.h"

#include <map>

namespace resgen {

namespace {

using ArtFunction = void (*)(CCanvas&, const SArtContext&);

// Built on the first call and kept until the program ends. A new recipe needs an entry here, or
// DrawArt returns false for it. The transparent std::less<> allows look-ups with other string
// types without making a std::string first.
const std::map<std::string, ArtFunction, std::less<>>& GetRecipes()
{
    static const std::map<std::string, ArtFunction, std::less<>> recipes{
        {"neutral", ArtNeutral},
        {"check", ArtCheck},
        {"radio", ArtRadio},
        {"row", ArtDialogRow},
        {"dialogtitle", ArtDialogTitle},
        {"dialogbutton", ArtDialogButton},
        {"dim", ArtDim},
        {"menurow", ArtMenuRow},
        {"titlebar", ArtTitleBar},
        {"titlebutton", ArtTitleButton},
        {"tabbar", ArtTabBar},
        {"tab", ArtTab},
        {"newsbar", ArtNewsBar},
        {"newstab", ArtNewsTab},
        {"morebutton", ArtMoreButton},
        {"navbutton", ArtNavButton},
        {"yearbutton", ArtYearButton},
        {"pagebar", ArtPageBar},
        {"arrowmark", ArtArrowMark},
        {"pill", ArtPill},
        {"iconbutton", ArtIconButton},
        {"actionrow", ArtActionRow},
        {"darkbutton", ArtDarkButton},
        {"roundarrow", ArtRoundArrow},
        {"smallbutton", ArtSmallButton},
        {"combo", ArtCombo},
        {"comborow", ArtComboRow},
        {"dropbutton", ArtDropButton},
        {"searchicon", ArtSearchIcon},
        {"photobutton", ArtPhotoButton},
        {"closebutton", ArtCloseButton},
        {"deletemark", ArtDeleteMark},
        {"removemark", ArtRemoveMark},
        {"sizebox", ArtSizeBox},
        {"pensize", ArtPenSize},
        {"penindicator", ArtPenIndicator},
        {"huetrack", ArtHueTrack},
        {"knob", ArtKnob},
        {"balloon", ArtBalloon},
        {"toolpanel", ArtToolPanel},
        {"switchknob", ArtSwitchKnob},
        {"switchtrack", ArtSwitchTrack},
        {"selectband", ArtSelectBand},
        {"headerpill", ArtHeaderPill},
        {"erasercursor", ArtEraserCursor},
        {"strip", ArtStrip},
        {"headerrow", ArtHeaderRow},
        {"card", ArtCard},
        {"cardbottom", ArtCardBottom},
        {"divider", ArtDivider},
        {"listrow", ArtListRow},
        {"field", ArtField},
        {"namebox", ArtNameBox},
        {"textbox", ArtTextBox},
        {"frame", ArtFrame},
        {"roundbox", ArtRoundBox},
        {"panel", ArtPanel},
        {"searchbox", ArtSearchBox},
        {"pageframe", ArtPageFrame},
        {"writingboard", ArtWritingBoard},
        {"gridpanel", ArtGridPanel},
        {"foldercell", ArtFolderCell},
        {"addphoto", ArtAddPhoto},
        {"ruledline", ArtRuledLine},
        {"tag", ArtTag},
        {"badge", ArtBadge},
        {"newbadge", ArtNewBadge},
        {"caption", ArtCaption},
        {"placeholder", ArtPlaceholder},
        {"kindicon", ArtKindIcon},
        {"whiteicon", ArtWhiteIcon},
        {"replyicon", ArtReplyIcon},
        {"lockmark", ArtLockMark},
        {"foldericon", ArtFolderIcon},
        {"bigfolder", ArtBigFolder},
        {"warning", ArtWarning},
        {"downarrow", ArtDownArrow},
        {"handshake", ArtHandshake},
        {"cloud", ArtCloud},
        {"phone", ArtPhone},
        {"appicon", ArtAppIcon},
        {"mood", ArtMood},
        {"weather", ArtWeather},
        {"sticker", ArtSticker},
        {"paper", ArtPaper},
        {"spinner", ArtSpinner},
        {"dots", ArtDots},
        {"progress", ArtProgress},
        {"loginbackground", ArtLoginBackground},
        {"progressbackground", ArtProgressBackground},
        {"loginguide", ArtLoginGuide},
        {"brandbadge", ArtBrandBadge},
    };
    return recipes;
}

} // namespace

// The name must match an entry exactly, letter case included. For an unknown one the canvas is
// left untouched and the caller gets false.
bool DrawArt(CCanvas& canvas, const SArtContext& context)
{
    const auto& recipes = GetRecipes();
    const auto found = recipes.find(context.recipe.GetName());
    if (found == recipes.end()) {
        return false;
    }
    found->second(canvas, context);
    return true;
}

bool IsKnownArt(const std::string& name)
{
    return GetRecipes().contains(name);
}

// A name that is not listed, an empty or misspelt one included, gives the navy tone at the end and
// no error. The comparison is by exact name.
STone ToneByName(std::string_view name)
{
    if (name == "orange") {
        return {Rgb(0xF5A460), Rgb(0xDC6E2C), Rgb(0xB9561D), look::kWhite};
    }
    if (name == "light") {
        return {Rgb(0xFFFFFF), Rgb(0xE6EBF0), Rgb(0xB3BFCA), look::kNavy};
    }
    if (name == "grey") {
        return {Rgb(0xA3ACB5), Rgb(0x7D8792), Rgb(0x646E78), look::kWhite};
    }
    if (name == "green") {
        // Deep enough for white labels.
        return {Rgb(0x4F9A5B), Rgb(0x3A7B46), Rgb(0x2E6038), look::kWhite};
    }
    if (name == "menu") {
        return {Rgb(0xFFFFFF), Rgb(0xEDF1F5), Rgb(0xC0CAD3), look::kBodyText};
    }
    if (name == "white") {
        return {Rgb(0xFFFFFF), Rgb(0xFFFFFF), look::kSeparator, look::kText};
    }
    if (name == "dark") {
        return {Rgb(0x5C5C5C), Rgb(0x383838), Rgb(0x202020), look::kWhite};
    }
    // DrawButtonBody puts this tone in place of the caller's when a button is disabled.
    if (name == "disabled") {
        return {look::kDisabledFill, look::kDisabledFill, Rgb(0xAEB3B8), look::kDisabledText};
    }
    // navy
    return {Rgb(0x3F7299), look::kNavy, Rgb(0x1B3A50), look::kWhite};
}

// The state "checked-pressed" counts here and in IsChecked as well, so a caller can test the two
// independently and combine their effects.
bool IsPressed(const SImageRow& row)
{
    return row.state == "pressed" || row.state == "checked-pressed";
}

bool IsChecked(const SImageRow& row)
{
    return row.state == "checked" || row.state == "checked-pressed";
}

// A state of its own: a selected image is neither checked nor pressed for the tests above.
bool IsSelected(const SImageRow& row)
{
    return row.state == "selected";
}

bool IsDisabled(const SImageRow& row)
{
    return row.state == "disabled";
}

// The mask has the size of the whole canvas, so the shape is drawn in canvas coordinates. The
// shape is called before this returns, which is why callers may capture their local variables by
// reference.
void FillShape(CCanvas& canvas, const CPaint& paint, const std::function<void(CMask&)>& shape)
{
    CMask mask(canvas.GetWidth(), canvas.GetHeight());
    shape(mask);
    canvas.Fill(mask, paint);
}

// Paints from back to front: the full rectangle in the border colour, then the body one pixel
// smaller on each side, which leaves the border showing as a thin rim, and last a shadow when
// pressed or a highlight when not. Drawing the body first would let the border fill cover it.
void DrawButtonBody(CCanvas& canvas, SRect rect, SCorners radii, const STone& tone, bool pressed,
                    bool disabled)
{
    const STone used = disabled ? ToneByName("disabled") : tone;
    FillShape(canvas, CPaint::Solid(used.border), [&](CMask& mask) { DrawRoundRect(mask, rect, radii); });
    const SRect inner = rect.Inset(1.0f);
    // The inner corners are one pixel tighter so that the rim keeps its width around the bend. The
    // floor at zero keeps square corners valid: a radius of 6 becomes 5, while 0.5 and 0 both
    // become 0.
    const SCorners innerRadii{std::max(radii.topLeft - 1.0f, 0.0f), std::max(radii.topRight - 1.0f, 0.0f),
                              std::max(radii.bottomRight - 1.0f, 0.0f),
                              std::max(radii.bottomLeft - 1.0f, 0.0f)};
    // Pressing turns the gradient upside down, with the bottom colour at the top, and darkens both
    // ends, so the button looks sunken and not just darker.
    const SColour top = pressed ? Darker(used.bottom, 0.12f) : used.top;
    const SColour bottom = pressed ? Darker(used.top, 0.06f) : used.bottom;
    FillShape(canvas, CPaint::Vertical(inner.y, inner.Bottom(), top, bottom),
              [&](CMask& mask) { DrawRoundRect(mask, inner, innerRadii); });
    // A disabled button stays flat, with neither the shadow nor the highlight.
    if (disabled) {
        return;
    }
    if (pressed) {
        // The inner shadow of a pushed button: dark at the top edge, gone four pixels down.
        FillShape(canvas,
                  CPaint::Vertical(inner.y, inner.y + 4.0f, SColour{0, 0, 0, 90}, SColour{0, 0, 0, 0}),
                  [&](CMask& mask) { DrawRoundRect(mask, inner, innerRadii); });
        return;
    }
    // Keeps the highlight line clear of the rounded upper corners. The larger of the two inner
    // radii counts for both ends: with 5 and 3 the inset is 5 * 0.7 + 1, so 4.5 pixels on the left
    // and on the right.
    const float inset = std::max(innerRadii.topLeft, innerRadii.topRight) * 0.7f + 1.0f;
    FillShape(canvas, CPaint::Solid(SColour{255, 255, 255, 110}), [&](CMask& mask) {
        DrawLine(mask, {inner.x + inset, inner.y + 1.0f}, {inner.Right() - inset, inner.y + 1.0f}, 1.0f);
    });
}

// An empty label draws nothing. Otherwise the arguments are gathered into a text style and the
// renderer places the label in the box.
void DrawLabel(CCanvas& canvas, const CTextRenderer& text, std::string_view label, SRect box, int height,
               bool bold, SColour colour, EAlign align)
{
    if (label.empty()) {
        return;
    }
    STextStyle style;
    style.height = height;
    style.bold = bold;
    style.align = align;
    // The minimum must not exceed the height asked for: a height of 20 gets a minimum of 12, a
    // height of 10 gets 10.
    style.minimumHeight = std::min(12, height);
    text.Draw(canvas, label, box, style, CPaint::Solid(colour));
}

void ArtNeutral(CCanvas& canvas, const SArtContext&)
{
    // Unused ids: a quiet grey square with a lighter centre (the canvas already holds the grey).
    const float w = static_cast<float>(canvas.GetWidth());
    const float h = static_cast<float>(canvas.GetHeight());
    // Starts one pixel in and is two pixels smaller each way, so a rim of the canvas's own colour
    // remains: on a canvas of 20 by 10 it covers 18 by 8.
    FillShape(canvas, CPaint::Solid(look::kScreen), [&](CMask& mask) {
        DrawRoundRect(mask, {1.0f, 1.0f, w - 2.0f, h - 2.0f}, 1.0f);
    });
}

} // namespace resgen

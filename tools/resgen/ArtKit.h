// Shared pieces of the art recipes: the button look, labels, pictograms and the recipe
// functions of the art files.
#pragma once

#include "Art.h"
#include "Look.h"
#include "Shapes.h"

#include <functional>
#include <string_view>

namespace resgen {

// The colours of a button or surface family.
struct STone
{
    SColour top;    // gradient top at rest
    SColour bottom; // gradient bottom at rest
    SColour border;
    SColour label;
};

// The tones by name: navy, orange, light, grey, green, menu, white, dark.
STone ToneByName(std::string_view name);

// State words of the catalogue.
bool IsPressed(const SImageRow& row);
bool IsChecked(const SImageRow& row);
bool IsSelected(const SImageRow& row);
bool IsDisabled(const SImageRow& row);

// A mask the size of the canvas, filled by the shape function, filled with the paint.
void FillShape(CCanvas& canvas, const CPaint& paint, const std::function<void(CMask&)>& shape);
// The standard button body (border, gradient, highlight, pressed inset) in the rectangle.
void DrawButtonBody(CCanvas& canvas, SRect rect, SCorners radii, const STone& tone, bool pressed,
                    bool disabled);
// A label centred in the box; shrinks to fit the width down to 12 pixels.
// The friend search box (image 291, 450 x 58) with its magnifier, from its top-left corner: a
// smaller canvas holds its left end, which is what the search icon (images 776 and 777, at the same corner)
// shows.
void DrawSearchBox(CCanvas& canvas, SColour magnifier);
void DrawLabel(CCanvas& canvas, const CTextRenderer& text, std::string_view label, SRect box, int height,
               bool bold, SColour colour, EAlign align = EAlign::Centre);

// Pictograms on a 24-unit grid, scaled into the box. Returns false for an unknown name.
bool DrawIcon(CMask& mask, std::string_view name, SRect box);
bool IsKnownIcon(std::string_view name);

// Recipe functions (Art*.cpp).
void ArtNeutral(CCanvas& canvas, const SArtContext& context);
// Controls
void ArtCheck(CCanvas& canvas, const SArtContext& context);
void ArtRadio(CCanvas& canvas, const SArtContext& context);
void ArtDialogRow(CCanvas& canvas, const SArtContext& context);
void ArtDialogTitle(CCanvas& canvas, const SArtContext& context);
void ArtDialogButton(CCanvas& canvas, const SArtContext& context);
void ArtDim(CCanvas& canvas, const SArtContext& context);
void ArtMenuRow(CCanvas& canvas, const SArtContext& context);
void ArtTitleBar(CCanvas& canvas, const SArtContext& context);
void ArtTitleButton(CCanvas& canvas, const SArtContext& context);
void ArtTabBar(CCanvas& canvas, const SArtContext& context);
void ArtTab(CCanvas& canvas, const SArtContext& context);
void ArtNewsBar(CCanvas& canvas, const SArtContext& context);
void ArtNewsTab(CCanvas& canvas, const SArtContext& context);
void ArtMoreButton(CCanvas& canvas, const SArtContext& context);
void ArtNavButton(CCanvas& canvas, const SArtContext& context);
void ArtYearButton(CCanvas& canvas, const SArtContext& context);
void ArtPageBar(CCanvas& canvas, const SArtContext& context);
void ArtArrowMark(CCanvas& canvas, const SArtContext& context);
void ArtPill(CCanvas& canvas, const SArtContext& context);
void ArtIconButton(CCanvas& canvas, const SArtContext& context);
void ArtActionRow(CCanvas& canvas, const SArtContext& context);
void ArtDarkButton(CCanvas& canvas, const SArtContext& context);
void ArtRoundArrow(CCanvas& canvas, const SArtContext& context);
void ArtSmallButton(CCanvas& canvas, const SArtContext& context);
void ArtCombo(CCanvas& canvas, const SArtContext& context);
void ArtComboRow(CCanvas& canvas, const SArtContext& context);
void ArtDropButton(CCanvas& canvas, const SArtContext& context);
void ArtSearchIcon(CCanvas& canvas, const SArtContext& context);
void ArtPhotoButton(CCanvas& canvas, const SArtContext& context);
void ArtCloseButton(CCanvas& canvas, const SArtContext& context);
void ArtDeleteMark(CCanvas& canvas, const SArtContext& context);
void ArtRemoveMark(CCanvas& canvas, const SArtContext& context);
// Tools of the composer
void ArtSizeBox(CCanvas& canvas, const SArtContext& context);
void ArtPenSize(CCanvas& canvas, const SArtContext& context);
void ArtPenIndicator(CCanvas& canvas, const SArtContext& context);
void ArtHueTrack(CCanvas& canvas, const SArtContext& context);
void ArtKnob(CCanvas& canvas, const SArtContext& context);
void ArtBalloon(CCanvas& canvas, const SArtContext& context);
void ArtToolPanel(CCanvas& canvas, const SArtContext& context);
void ArtSwitchKnob(CCanvas& canvas, const SArtContext& context);
void ArtSwitchTrack(CCanvas& canvas, const SArtContext& context);
void ArtSelectBand(CCanvas& canvas, const SArtContext& context);
void ArtHeaderPill(CCanvas& canvas, const SArtContext& context);
void ArtEraserCursor(CCanvas& canvas, const SArtContext& context);
// Surfaces
void ArtStrip(CCanvas& canvas, const SArtContext& context);
void ArtHeaderRow(CCanvas& canvas, const SArtContext& context);
void ArtCard(CCanvas& canvas, const SArtContext& context);
void ArtCardBottom(CCanvas& canvas, const SArtContext& context);
void ArtDivider(CCanvas& canvas, const SArtContext& context);
void ArtListRow(CCanvas& canvas, const SArtContext& context);
void ArtField(CCanvas& canvas, const SArtContext& context);
void ArtNameBox(CCanvas& canvas, const SArtContext& context);
void ArtTextBox(CCanvas& canvas, const SArtContext& context);
void ArtFrame(CCanvas& canvas, const SArtContext& context);
void ArtRoundBox(CCanvas& canvas, const SArtContext& context);
void ArtPanel(CCanvas& canvas, const SArtContext& context);
void ArtSearchBox(CCanvas& canvas, const SArtContext& context);
void ArtPageFrame(CCanvas& canvas, const SArtContext& context);
void ArtWritingBoard(CCanvas& canvas, const SArtContext& context);
void ArtGridPanel(CCanvas& canvas, const SArtContext& context);
void ArtFolderCell(CCanvas& canvas, const SArtContext& context);
void ArtAddPhoto(CCanvas& canvas, const SArtContext& context);
void ArtRuledLine(CCanvas& canvas, const SArtContext& context);
void ArtTag(CCanvas& canvas, const SArtContext& context);
void ArtBadge(CCanvas& canvas, const SArtContext& context);
void ArtNewBadge(CCanvas& canvas, const SArtContext& context);
void ArtCaption(CCanvas& canvas, const SArtContext& context);
// Pictures
void ArtPlaceholder(CCanvas& canvas, const SArtContext& context);
void ArtKindIcon(CCanvas& canvas, const SArtContext& context);
void ArtWhiteIcon(CCanvas& canvas, const SArtContext& context);
void ArtReplyIcon(CCanvas& canvas, const SArtContext& context);
void ArtLockMark(CCanvas& canvas, const SArtContext& context);
void ArtFolderIcon(CCanvas& canvas, const SArtContext& context);
void ArtBigFolder(CCanvas& canvas, const SArtContext& context);
void ArtWarning(CCanvas& canvas, const SArtContext& context);
void ArtDownArrow(CCanvas& canvas, const SArtContext& context);
void ArtHandshake(CCanvas& canvas, const SArtContext& context);
void ArtCloud(CCanvas& canvas, const SArtContext& context);
void ArtPhone(CCanvas& canvas, const SArtContext& context);
void ArtAppIcon(CCanvas& canvas, const SArtContext& context);
void ArtMood(CCanvas& canvas, const SArtContext& context);
void ArtWeather(CCanvas& canvas, const SArtContext& context);
void ArtSticker(CCanvas& canvas, const SArtContext& context);
void ArtPaper(CCanvas& canvas, const SArtContext& context);
void ArtSpinner(CCanvas& canvas, const SArtContext& context);
void ArtDots(CCanvas& canvas, const SArtContext& context);
void ArtProgress(CCanvas& canvas, const SArtContext& context);
void ArtLoginBackground(CCanvas& canvas, const SArtContext& context);
void ArtProgressBackground(CCanvas& canvas, const SArtContext& context);
void ArtLoginGuide(CCanvas& canvas, const SArtContext& context);
void ArtBrandBadge(CCanvas& canvas, const SArtContext& context);

} // namespace resgen

// Small pieces every list row uses: the program's fonts by height, the image source's images, a
// transparent label drawn through a row's text style, and a picture's size.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CImage;
class CLabel;
class CTextStyle;

// The font table's font of that height (18, 20, 22, 24 ...; null for another height).
HFONT GetRowFont(int height);
// Gives the style the colour, format, ellipsis and line spacing and makes it transparent, then
// has the label draw its text through it in the font, on no background.
void SetUpRowLabel(CLabel& label, CTextStyle& style, HFONT font, COLORREF color, UINT format, int ellipsis,
                   int lineSpacing, const CString& text);
// Width and height, 0 and 0 for none.
SIZE GetImageSize(CImage* image);
// Gives the destination a copy of the source image of that id (asked on colour 0) scaled to the
// size; leaves it empty when there is no such image.
void ScaleSourceImage(int id, CImage* destination, int width, int height);

// Small pieces the list rows and bars share: styling a row's label, giving a button a pair of
// pictures of the image resource store, and the 480 x 72 bar at the top of the news screens.
#pragma once
#include "ui/Container.h"
#include "ui/FontTable.h"
#include "ui/ImageButton.h"
#include "ui/Label.h"
#include "ui/TextStyle.h"

#include <initializer_list>

// The label draws its text transparently in the font table's font of that height getter.
void StyleRowLabel(CLabel& label, HFONT& (CFontTable::*font)(), COLORREF color, UINT format, int ellipsis);
// Normal and pressed pictures of the image store asked on the colour (selected and disabled
// fall back to them).
void SetButtonImagePair(CImageButton& button, int normalId, int pressedId, COLORREF color);
// The news screens' bars lie across the top of the screen: (0, 0), 480 x 72.
bool PlaceBar(CControl& bar, int id);
// The bar background (image 316, drawn with its own transparency), then the children.
void PaintBarBackground(CContainer& bar, CDC* dc, const RECT* clip, int x, int y);
// How many lines the style draws the text in at that width in the font (breaks included); 0 for
// an empty text or when it cannot be measured.
int CountStyledLines(CTextStyle& style, HFONT font, int width, const CString& text);
// Adds the children in the order given; false when one could not be added.
bool AddChildren(CContainer& container, std::initializer_list<CControl*> children);

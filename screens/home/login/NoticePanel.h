// The parts of the full-screen notices of the login path (the data-charge notice, the upgrade
// prompt): a title strip, the light body, a heading, a separator line, a note and the two
// dialog buttons under the body. Every part is made into the control list and added to the
// given container.
#pragma once

#include "ui/TitleBar.h"

#include "platform/Types.h"

class CContainer;
class CControlList;
class CLabel;
class CTextButton;
class CTextStyle;

CLabel* AddNoticeLabel(CControlList& controls, CContainer& parent, int x, int y, int width, int height);
// Image 21 with the title in font 28 over it.
CLabel* AddNoticeTitle(CControlList& controls, CContainer& parent, LPCWSTR title);
// The body (0xF1F1F1) from the title strip down to the height given.
CLabel* AddNoticeBody(CControlList& controls, CContainer& parent, int height);
CLabel* AddNoticeSeparator(CControlList& controls, CContainer& parent);
// Transparent text in the font given, drawn through the style when one is given.
CLabel* AddNoticeText(CControlList& controls, CContainer& parent, const RECT& rect, LPCWSTR text, HFONT font,
                      COLORREF color, UINT format, CTextStyle* style);
// The caption styles of the dialog buttons: brown, white when pressed.
void SetNoticeButtonStyles(CTextStyle& normal, CTextStyle& pressed);
// The dialog buttons' pictures: OK and Cancel side by side, and OK alone across the row.
inline constexpr CImagePair kNoticeOkImages{24, 25};
inline constexpr CImagePair kNoticeCancelImages{26, 27};
inline constexpr CImagePair kNoticeWideOkImages{22, 23};

// A button on the row under the body (y 536, 72 high) with the images and caption styles given.
CTextButton* AddNoticeButton(CControlList& controls, CContainer& parent, int id, int x, int width,
                             LPCWSTR caption, const CImagePair& images, const CTextStyle& normal,
                             CTextStyle* pressed);

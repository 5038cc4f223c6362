/*
 * Builds the shared pieces of the login path's notices at fixed pixel positions. Each helper goes
 * through the same steps: the new control is entered in the caller's control list, positioned,
 * then made a child of the container. The returned pointer lets the caller adjust the control
 * further, and it must not be used once the list has deleted its controls.
 */
#include "screens/home/login/NoticePanel.h"

#include "ui/Container.h"
#include "ui/ControlList.h"
#include "ui/FontTable.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/TextButton.h"
#include "ui/TextFormats.h"
#include "ui/TextStyle.h"

namespace {

// The three channels are equal, so COLORREF's blue-green-red order makes no difference here.
constexpr COLORREF kBodyColor = 0xF1F1F1;
constexpr int kTitleImage = 21;

} // namespace

CLabel* AddNoticeLabel(CControlList& controls, CContainer& parent, int x, int y, int width, int height)
{
    auto* label = controls.Add(new CLabel);
    label->CreateAutoId(x, y, width, height);
    parent.AddChild(label);
    return label;
}

CLabel* AddNoticeTitle(CControlList& controls, CContainer& parent, LPCWSTR title)
{
    CLabel* label = AddNoticeLabel(controls, parent, 53, 195, 375, 58);
    label->SetImage(GetSourceImage(kTitleImage, kUndecodedColor));
    label->m_text = title;
    label->m_transparent = 1;
    label->SetStyle(CFontTable::GetInstance()->GetFont28(), kPaleText, kCentredLine, 0, 0, 0, 0);
    return label;
}

CLabel* AddNoticeBody(CControlList& controls, CContainer& parent, int height)
{
    // The top, 253, is where the title strip ends (195 + 58). A height of 283 reaches 536, the top
    // of the button row, so changing either position means changing the others.
    CLabel* body = AddNoticeLabel(controls, parent, 53, 253, 375, height);
    body->m_backgroundColor = kBodyColor;
    return body;
}

CLabel* AddNoticeSeparator(CControlList& controls, CContainer& parent)
{
    // The position is fixed and ignores the body's height; the line lies on the body only if that
    // height is at least 125 (253 + 125 = 378).
    CLabel* line = AddNoticeLabel(controls, parent, 53, 377, 375, 1);
    line->m_backgroundColor = kLightSeparatorColor;
    return line;
}

CLabel* AddNoticeText(CControlList& controls, CContainer& parent, const RECT& rect, LPCWSTR text, HFONT font,
                      COLORREF color, UINT format, CTextStyle* style)
{
    // Edges become a size here: RECT{63, 280, 418, 360} gives a label 355 wide and 80 high.
    CLabel* label =
        AddNoticeLabel(controls, parent, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    label->m_text = text;
    label->m_transparent = 1;
    label->SetStyle(font, color, format, 0, 0, 0, 0);
    if (style != nullptr) {
        label->SetTextStyle(style);
    }
    return label;
}

void SetNoticeButtonStyles(CTextStyle& normal, CTextStyle& pressed)
{
    normal.Set(kNoticeBrown, kCentredLine, false, 0);
    normal.m_transparent = 1;
    pressed.Set(kWhiteText, kCentredLine, false, 0);
    pressed.m_transparent = 1;
}

CTextButton* AddNoticeButton(CControlList& controls, CContainer& parent, int id, int x, int width,
                             LPCWSTR caption, const CImagePair& images, const CTextStyle& normal,
                             CTextStyle* pressed)
{
    auto* button = controls.Add(new CTextButton);
    button->m_caption = caption;
    button->m_font = CFontTable::GetInstance()->GetFont28();
    button->SetImages(GetSourceImage(images.normal, kUndecodedColor),
                      GetSourceImage(images.pressed, kUndecodedColor), nullptr, nullptr);
    button->SetTextStyles(normal, pressed, nullptr, nullptr);
    // Callers choose x and width to fill the 375 wide panel: 187 at 53 and 188 at 240 meet without
    // a gap and end at 428.
    button->Place(id, x, 536, width, 72);
    parent.AddChild(button);
    return button;
}

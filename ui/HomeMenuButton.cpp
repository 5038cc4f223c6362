/*
 * Paints a caption in pieces so that the new count can have its own colour. Setup stores the
 * texts, and Paint measures the whole caption to choose between one line and two. Each drawn piece
 * returns where the next one starts, so the pieces must be drawn from left to right.
 */
#include "ui/HomeMenuButton.h"

#include "ui/BlogMenuButton.h"
#include "ui/MenuButtonText.h"
#include "ui/Palette.h"

namespace {

// A COLORREF is 0x00BBGGRR, so this is red 0x55, green 0x56 and blue 0x57.
constexpr COLORREF kGrey = 0x575655;

// The format must hold exactly one %s, since a single string pointer is passed for it.
CString FormatPiece(const WCHAR* format, const CString& value)
{
    CString text;
    text.Format(format, value.GetString());
    return text;
}

} // namespace

bool CHomeMenuButton::OnCreate()
{
    SetMenuButtonImages(this);
    return true;
}

int CHomeMenuButton::Setup(int id, int x, int y, const CString& name, const CString& newCount,
                           const CString& total, int wide)
{
    // OnCreate needs only the images, so the texts can be stored after this call.
    Create(id, x, y, CBlogMenuButton::kWidth, CBlogMenuButton::kHeight);
    m_name = name;
    m_newCount = newCount;
    m_total = total;
    m_wide = wide;
    return 1;
}

CString CHomeMenuButton::GetCaption() const
{
    // Must spell the same text as the three one-line pieces in Paint, which is centred by this
    // caption's width: "A (2/10)" is drawn as "A (", "2" and "/10)".
    CString caption;
    caption.Format(u"%s (%s/%s)", m_name.GetString(), m_newCount.GetString(), m_total.GetString());
    return caption;
}

void CHomeMenuButton::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    CImageButton::Paint(dc, clip, x, y);
    const CMenuCaptionFont font(dc);
    const int width = MeasureCaptionPiece(dc, GetCaption()) + (m_wide != 0 ? CBlogMenuButton::kWideExtra : 0);
    const int right = x + GetWidth();
    const int bottom = y + GetHeight();
    const CString newPiece = FormatPiece(u"%s", m_newCount);
    const CString totalPiece = FormatPiece(u"/%s)", m_total);
    if (width <= CBlogMenuButton::kOneLineWidth) {
        const UINT format = DT_SINGLELINE | DT_VCENTER;
        // A wide caption's extra is part of width, so it moves the text left by half of that
        // extra.
        int at = x + (GetWidth() - width) / 2;
        at = DrawCaptionPiece(dc, FormatPiece(u"%s (", m_name), kGrey, format, at, y, right, bottom);
        at = DrawCaptionPiece(dc, newPiece, kLinkBlue, format, at, y, right, bottom);
        DrawCaptionPiece(dc, totalPiece, kGrey, format, at, y, right, bottom);
        return;
    }
    DrawCaptionPiece(dc, m_name, kGrey, DT_SINGLELINE | DT_CENTER, x, y + 15, right, bottom);
    CString pair;
    pair.Format(u"(%s/%s)", m_newCount.GetString(), m_total.GetString());
    // The counts are centred by their own width, without the wide extra.
    const int at = x + (GetWidth() - MeasureCaptionPiece(dc, pair)) / 2;
    const int after = DrawCaptionPiece(dc, FormatPiece(u"(%s", m_newCount), kLinkBlue, DT_SINGLELINE, at,
                                       y + 39, right, bottom);
    DrawCaptionPiece(dc, totalPiece, kGrey, DT_SINGLELINE | DT_VCENTER, after, y + 39, right, bottom);
}

/*
 * Carries out the GDI text calls: making fonts, keeping text colours and background mode,
 * measuring and drawing. Calls that take an HDC reach its device context through the handle table
 * or a CDrawCall, and give their failure value when there is none. The colours and mode stay in
 * the device context until DrawTextW and ExtTextOutW read them. Both measure the text with the
 * context's font, paint the background, then render glyphs over it. The extent calls and
 * FitWordBrokenLine use the same font but draw nothing.
 */
#include "platform/GdiText.h"

#include "gdi/DeviceContext.h"
#include "gdi/DrawCall.h"
#include "gdi/FontLibrary.h"
#include "gdi/FontObject.h"
#include "gdi/GdiHandleTable.h"
#include "gdi/Raster.h"
#include "gdi/TextLayout.h"
#include "gdi/TextRender.h"
#include "platform/Error.h"
#include "platform/TextBreak.h"
#include "platform/WideString.h"

#include <algorithm>
#include <memory>
#include <numeric>

using platform::CDeviceContext;
using platform::CDrawCall;
using platform::CDrawTarget;
using platform::CFontInstance;
using platform::CGdiHandleTable;
using platform::CTextLine;

namespace {

constexpr WCHAR kEllipsis[] = u"...";
constexpr int kEllipsisLength = 3;

// The sized face of the device context's font; sets an error when there is none (font files
// missing).
CFontInstance* GetFontOf(const CDeviceContext& dc)
{
    // The raw pointer does not own the face; callers use it only within their own call, while they
    // hold the device context.
    CFontInstance* font = dc.GetFont()->GetInstance().get();
    if (font == nullptr) {
        SetLastError(ERROR_FILE_NOT_FOUND);
    }
    return font;
}

// Fills the cell behind a line of text with the background colour when the mode is opaque.
void FillTextBackground(const CDeviceContext& dc, const CDrawTarget& target, const RECT& cell,
                        const RECT& clip)
{
    // FillSolid limits itself to the target's clip, but the clip passed in can be narrower:
    // DrawTextW narrows it to its rectangle unless DT_NOCLIP is set.
    if (dc.GetBkMode() == OPAQUE) {
        platform::FillSolid(target, platform::IntersectRects(cell, clip), dc.GetBkColor());
    }
}

// Left edge of a line within rect; DT_CENTER wins over DT_RIGHT when both are set. For a rectangle
// from 0 to 100, a line of 40 starts at 30 centred and at 60 right-aligned. A line of 120 starts
// at -10 centred, so it sticks out on both sides and the clip decides what shows.
int PlaceLineX(const RECT& rect, int lineWidth, UINT format)
{
    if ((format & DT_CENTER) != 0) {
        return rect.left + (rect.right - rect.left - lineWidth) / 2;
    }
    if ((format & DT_RIGHT) != 0) {
        return rect.right - lineWidth;
    }
    return rect.left;
}

// Top of the first line. Vertical placement applies to DT_SINGLELINE only; other text starts at
// the top whatever the flags. For a rectangle from 0 to 100 and a line height of 16, DT_VCENTER
// gives 42 and DT_BOTTOM gives 84.
int PlaceFirstLineY(const RECT& rect, int lineHeight, UINT format)
{
    if ((format & DT_SINGLELINE) == 0) {
        return rect.top;
    }
    if ((format & DT_VCENTER) != 0) {
        return rect.top + (rect.bottom - rect.top - lineHeight) / 2;
    }
    if ((format & DT_BOTTOM) != 0) {
        return rect.bottom - lineHeight;
    }
    return rect.top;
}

} // namespace

HFONT CreateFontIndirectW(const LOGFONTW* font)
{
    if (font == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Weight and height alone choose the face. It is looked up before the object is made, so a
    // failure adds no handle to the table.
    auto instance = platform::CFontLibrary::GetInstance().GetFont(font->lfWeight, font->lfHeight);
    if (!instance) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    auto object = std::make_shared<platform::CFontObject>(*font, std::move(instance));
    return static_cast<HFONT>(CGdiHandleTable::GetInstance().Add(object));
}

COLORREF SetTextColor(HDC hdc, COLORREF color)
{
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    if (!dc) {
        return CLR_INVALID;
    }
    const COLORREF previous = dc->GetTextColor();
    // Clearing the top byte keeps the stored colour from equalling CLR_INVALID, which callers read
    // as failure when it comes back as the previous colour.
    dc->SetTextColor(color & 0xFFFFFFu);
    return previous;
}

COLORREF GetTextColor(HDC hdc)
{
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    return dc ? dc->GetTextColor() : CLR_INVALID;
}

COLORREF SetBkColor(HDC hdc, COLORREF color)
{
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    if (!dc) {
        return CLR_INVALID;
    }
    const COLORREF previous = dc->GetBkColor();
    dc->SetBkColor(color & 0xFFFFFFu);
    return previous;
}

COLORREF GetBkColor(HDC hdc)
{
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    return dc ? dc->GetBkColor() : CLR_INVALID;
}

int SetBkMode(HDC hdc, int mode)
{
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    if (!dc) {
        return 0;
    }
    // Both accepted modes are nonzero, which leaves 0 free as the failure value.
    if (mode != TRANSPARENT && mode != OPAQUE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int previous = dc->GetBkMode();
    dc->SetBkMode(mode);
    return previous;
}

int GetBkMode(HDC hdc)
{
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    return dc ? dc->GetBkMode() : 0;
}

int DrawTextW(HDC hdc, LPCWSTR text, int count, LPRECT rect, UINT format)
{
    if (text == nullptr || rect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Any negative count, not just -1, means the text ends at its terminating null.
    if (count < 0) {
        count = static_cast<int>(wcslen(text));
    }
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    if (!dc) {
        return 0;
    }
    CFontInstance* font = GetFontOf(*dc);
    if (font == nullptr) {
        return 0;
    }
    const TEXTMETRICW& metrics = font->GetMetrics();
    // This height spaces the lines and also enters the returned height, so DT_EXTERNALLEADING
    // changes both drawing and DT_CALCRECT.
    const int lineHeight =
        metrics.tmHeight + ((format & DT_EXTERNALLEADING) != 0 ? metrics.tmExternalLeading : 0);
    const int width = rect->right - rect->left;
    const platform::CMeasuredText measured = platform::MeasureText(*font, text, count);
    const std::vector<int>& advances = measured.advances;
    std::vector<CTextLine> lines = platform::BreakTextLines(text, count, advances, format, width);
    const bool ellipses = (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) != 0;
    const platform::CMeasuredText ellipsis =
        ellipses ? platform::MeasureText(*font, kEllipsis, kEllipsisLength) : platform::CMeasuredText{};
    // The ellipsis is measured once for all lines. Fitting has to come before the line widths are
    // used below, both for DT_CALCRECT and for placing lines.
    if (ellipses) {
        const int ellipsisWidth = std::accumulate(ellipsis.advances.begin(), ellipsis.advances.end(), 0);
        for (CTextLine& line : lines) {
            platform::FitLineWithEllipsis(line, text, advances, ellipsisWidth, width);
        }
    }
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;
    if ((format & DT_CALCRECT) != 0) {
        int widest = 0;
        for (const CTextLine& line : lines) {
            widest = std::max(widest, line.width);
        }
        rect->right = rect->left + widest;
        rect->bottom = rect->top + textHeight;
        return textHeight;
    }

    CDrawCall call(hdc);
    if (!call.IsValid()) {
        return 0;
    }
    const CDrawTarget& target = call.GetTarget();
    const RECT bounds = target.ToSurface(*rect);
    // The rectangle is already in surface coordinates here, like the target's clip, so the two can
    // be intersected. DT_NOCLIP lifts only the limit of the text rectangle; the target's own clip
    // still holds.
    const RECT clip = (format & DT_NOCLIP) != 0 ? target.clip : platform::IntersectRects(bounds, target.clip);
    const int firstY = PlaceFirstLineY(bounds, lineHeight, format);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const CTextLine& line = lines[i];
        const int x = PlaceLineX(bounds, line.width, format);
        const int y = firstY + static_cast<int>(i) * lineHeight;
        // The background goes first, as it would cover the glyphs otherwise. Glyphs and advances
        // are parallel arrays over the whole text, so both are offset by the line's start.
        FillTextBackground(*dc, target, RECT{x, y, x + line.width, y + lineHeight}, clip);
        platform::RenderText(target, *font, x, y, measured.glyphs.data() + line.start, line.length,
                             advances.data() + line.start, dc->GetTextColor(), clip);
        if (line.ellipsis) {
            // The dots follow the characters the line keeps, so their place comes from the
            // advances of those characters and not from line.width.
            const int ellipsisX = x + platform::SumAdvances(advances, line.start, line.length);
            platform::RenderText(target, *font, ellipsisX, y, ellipsis.glyphs.data(), kEllipsisLength,
                                 ellipsis.advances.data(), dc->GetTextColor(), clip);
        }
    }
    // For a line placed vertically the result runs from the rectangle's top to the line's bottom.
    // With a rectangle 100 high and a line height of 16, DT_VCENTER returns 42 + 16 = 58, while
    // top-aligned text returns 16.
    const bool placedVertically = (format & DT_SINGLELINE) != 0 && (format & (DT_VCENTER | DT_BOTTOM)) != 0;
    return placedVertically ? firstY - bounds.top + lineHeight : textHeight;
}

BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                 const INT* dx)
{
    if (text == nullptr && count > 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    CDrawCall call(hdc);
    if (!call.IsValid()) {
        return FALSE;
    }
    const CDeviceContext& dc = call.GetDc();
    const CDrawTarget& target = call.GetTarget();
    RECT clip = target.clip;
    if (rect != nullptr) {
        const RECT box = target.ToSurface(*rect);
        // This fill does not depend on the background mode, and it comes before the test for an
        // empty text, so a call with count 0 can be used just to paint a rectangle.
        if ((options & ETO_OPAQUE) != 0) {
            platform::FillSolid(target, box, dc.GetBkColor());
        }
        if ((options & ETO_CLIPPED) != 0) {
            clip = platform::IntersectRects(clip, box);
        }
    }
    if (count == 0) {
        return TRUE;
    }
    CFontInstance* font = GetFontOf(dc);
    if (font == nullptr) {
        return FALSE;
    }
    const int length = static_cast<int>(count);
    const platform::CMeasuredText measured = platform::MeasureText(*font, text, length);
    // The caller's dx, when given, must hold count entries. It replaces the font's advances both
    // here, for the background's width, and in rendering, so the two agree.
    const int width = dx != nullptr ? std::accumulate(dx, dx + length, 0)
                                    : platform::SumAdvances(measured.advances, 0, length);
    const POINT origin = target.ToSurface(x, y);
    FillTextBackground(
        dc, target, RECT{origin.x, origin.y, origin.x + width, origin.y + font->GetMetrics().tmHeight}, clip);
    platform::RenderText(target, *font, origin.x, origin.y, measured.glyphs.data(), length,
                         dx != nullptr ? dx : measured.advances.data(), dc.GetTextColor(), clip);
    return TRUE;
}

BOOL GetTextExtentExPointW(HDC hdc, LPCWSTR text, int count, int maxExtent, LPINT fit, LPINT dx, LPSIZE size)
{
    if (count < 0 || (text == nullptr && count > 0) || size == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    if (!dc) {
        return FALSE;
    }
    CFontInstance* font = GetFontOf(*dc);
    if (font == nullptr) {
        return FALSE;
    }
    const std::vector<int> advances = platform::MeasureAdvances(*font, text, count);
    int extent = 0;
    int fitting = 0;
    // The test fitting == i lets the count grow only while every earlier character fitted. With
    // advances 5, 6, 4 and maxExtent 11, the running extents are 5, 11, 15 and fit is 2. The loop
    // goes on past the limit because dx and size cover the whole text.
    for (int i = 0; i < count; ++i) {
        extent += advances[static_cast<std::size_t>(i)];
        if (extent <= maxExtent && fitting == i) {
            fitting = i + 1;
        }
        if (dx != nullptr) {
            dx[i] = extent;
        }
    }
    if (fit != nullptr) {
        *fit = fitting;
    }
    size->cx = extent;
    size->cy = font->GetMetrics().tmHeight;
    return TRUE;
}

BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, LPSIZE size)
{
    // The maximum extent of 0 affects only the fit count, which is not asked for; size still gets
    // the full width.
    return GetTextExtentExPointW(hdc, text, count, 0, nullptr, nullptr, size);
}

BOOL GetTextMetricsW(HDC hdc, LPTEXTMETRICW metrics)
{
    if (metrics == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    if (!dc) {
        return FALSE;
    }
    CFontInstance* font = GetFontOf(*dc);
    if (font == nullptr) {
        return FALSE;
    }
    *metrics = font->GetMetrics();
    return TRUE;
}

int platform::FitWordBrokenLine(HDC hdc, LPCWSTR text, int count, int width)
{
    if (text == nullptr || count <= 0) {
        return 0;
    }
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    if (!dc) {
        return 0;
    }
    CFontInstance* font = GetFontOf(*dc);
    if (font == nullptr) {
        return 0;
    }
    // Every character but a trailing surrogate advances a pixel or more: a line's break lies
    // within the first width + 2 units or so, and only a little more than that is measured.
    for (int window = std::min(count, std::max(width, 0) + 2);; window = std::min(count, 2 * window)) {
        const std::vector<int> advances = platform::MeasureAdvances(*font, text, window);
        const std::vector<CTextLine> lines =
            platform::BreakTextLines(text, window, advances, DT_WORDBREAK, width);
        // A second line proves that the first one's break lies inside the window; with a single
        // line the window doubles until it reaches count. For a width of 100 and a long text the
        // windows are 102, 204, 408 and so on.
        if (lines.size() > 1 || window == count) {
            int taken = lines.front().length;
            // Spaces after the break belong to the taken line, so the next one starts with a word:
            // "aaa  bbb" broken after "aaa" gives 5. The scan uses the full text, as the spaces
            // may run past the window.
            while (taken < count && text[taken] == u' ') {
                ++taken;
            }
            return taken;
        }
    }
}

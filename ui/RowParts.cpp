/*
 * Gives rows and bars shared helpers for label style, button pictures, bar placing and painting,
 * adding children and counting lines. They work on the objects passed in and keep nothing between
 * calls. Line counting borrows the main window's device context for the measurement.
 */
#include "ui/RowParts.h"

#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/MainWindow.h"

#include "platform/Paint.h"

namespace {

constexpr int kImageBarBackground = 316;
constexpr int kBarWidth = 480;
constexpr int kBarHeight = 72;

} // namespace

void StyleRowLabel(CLabel& label, HFONT& (CFontTable::*font)(), COLORREF color, UINT format, int ellipsis)
{
    label.SetStyle(GetTableFont(font), color, format, ellipsis, 0, 0, 0);
    label.m_transparent = 1;
}

void SetButtonImagePair(CImageButton& button, int normalId, int pressedId, COLORREF color)
{
    button.SetImages(GetSourceImage(normalId, color), GetSourceImage(pressedId, color), nullptr, nullptr);
}

bool PlaceBar(CControl& bar, int id)
{
    return bar.Create(id, 0, 0, kBarWidth, kBarHeight);
}

void PaintBarBackground(CContainer& bar, CDC* dc, const RECT* clip, int x, int y)
{
    if (CImage* background = GetSourceImage(kImageBarBackground, kUndecodedColor)) {
        background->Draw(dc, x, y, 0);
    }
    // The qualified name bypasses virtual dispatch; a bar whose own Paint calls this helper would
    // otherwise recurse without end.
    bar.CContainer::Paint(dc, clip, x, y);
}

bool AddChildren(CContainer& container, std::initializer_list<CControl*> children)
{
    bool added = true;
    for (CControl* child : children) {
        // AddChild stands first so that it still runs for the remaining children after one has
        // failed.
        added = container.AddChild(child) && added;
    }
    return added;
}

int CountStyledLines(CTextStyle& style, HFONT font, int width, const CString& text)
{
    if (text.IsEmpty()) {
        return 0;
    }
    HWND window = GetMainWindow();
    HDC dc = ::GetDC(window);
    if (dc == nullptr) {
        return 0;
    }
    // The previous font is kept so that it can be selected again before the device context is
    // released.
    const HGDIOBJ previous = ::SelectObject(dc, font);
    const int lines = style.CountLines(dc, width, text);
    ::SelectObject(dc, previous);
    ::ReleaseDC(window, dc);
    return lines;
}

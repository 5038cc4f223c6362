/*
 * Composes the picture of the whole device in an off-screen bitmap: the program's screen is copied
 * in, then the status bar, input panel and message box are drawn over it. Call Compose before
 * GetPixel or SavePng, which read the bitmap's surface as the last drawing left it. Panel, done
 * button and box are not remembered between frames but read anew from CDeviceState and
 * CSystemMessageBoxes.
 */
#include "display/DeviceFrame.h"

#include "platform/Brush.h"
#include "platform/Font.h"
#include "platform/GdiBitmap.h"
#include "platform/GdiBlit.h"
#include "platform/GdiDc.h"
#include "platform/GdiObjects.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"
#include "platform/Pen.h"
#include "platform/Shell.h"
#include "platform/Time.h"
#include "platform/Window.h"

#include "device/DeviceLayout.h"
#include "device/DeviceState.h"
#include "device/SipGeometry.h"
#include "device/SystemMessageBoxes.h"
#include "gdi/BitmapObject.h"
#include "gdi/GdiHandleTable.h"
#include "gdi/ScreenSurface.h"
#include "window/RectMath.h"

#include <cstdio>

namespace platform {

namespace {

constexpr COLORREF kBarColor = RGB(24, 28, 34);
constexpr COLORREF kBarInk = RGB(236, 240, 244);
constexpr COLORREF kBarDim = RGB(110, 118, 128);
constexpr COLORREF kPanelColor = RGB(58, 62, 70);
constexpr COLORREF kPanelInk = RGB(200, 206, 214);
constexpr COLORREF kBoxColor = RGB(250, 250, 250);
constexpr COLORREF kBoxTitleColor = RGB(40, 72, 120);
constexpr COLORREF kBoxButtonColor = RGB(226, 230, 236);

// Pads both numbers to two digits, so 9:05 becomes "09:05". The remainders hold the text to five
// characters plus the terminator, and those five are widened one by one.
std::u16string ClockText()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char text[8];
    std::snprintf(text, sizeof text, "%02u:%02u", static_cast<unsigned>(now.wHour) % 100u,
                  static_cast<unsigned>(now.wMinute) % 100u);
    return std::u16string(text, text + 5);
}

} // namespace

CDeviceFrame::CDeviceFrame()
{
    HDC screen = CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr);
    m_dc = CreateCompatibleDC(screen);
    // Made from the screen's DC, not from m_dc: a new memory DC holds a monochrome bitmap, and a
    // bitmap compatible with it would be monochrome too.
    m_bitmap = CreateCompatibleBitmap(screen, kScreenWidth, kScreenHeight);
    DeleteDC(screen);
    // The DC's first bitmap is kept so that the destructor can put it back.
    m_previous = SelectObject(m_dc, m_bitmap);
    if (auto bitmap = CGdiHandleTable::GetInstance().FindAs<CBitmapObject>(m_bitmap, EGdiKind::Bitmap)) {
        m_surface = bitmap->GetSurface();
    }
}

CDeviceFrame::~CDeviceFrame()
{
    // GDI does not delete a bitmap that is selected into a DC, so ours is taken out first.
    SelectObject(m_dc, m_previous);
    DeleteObject(m_bitmap);
    DeleteDC(m_dc);
}

void CDeviceFrame::Compose()
{
    HDC screen = CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr);
    // The order sets what lies on top: the copy replaces the whole previous frame, and the message
    // box comes last so it covers the input panel.
    BitBlt(m_dc, 0, 0, kScreenWidth, kScreenHeight, screen, 0, 0, SRCCOPY);
    DeleteDC(screen);
    DrawStatusBar();
    DrawInputPanel();
    DrawMessageBox();
}

COLORREF CDeviceFrame::GetPixel(int x, int y) const
{
    // Valid coordinates end one short of the width and height; outside them the result is
    // CLR_INVALID, as with GDI's own GetPixel.
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) {
        return CLR_INVALID;
    }
    // Held during the read, so a drawing that takes the same lock cannot change the pixel midway.
    std::lock_guard lock(m_surface->GetLock());
    return m_surface->ReadColor(x, y);
}

bool CDeviceFrame::SavePng(const std::string& path) const
{
    return SaveSurfacePng(*m_surface, path);
}

void CDeviceFrame::Fill(const RECT& rect, COLORREF color)
{
    CBrush brush;
    brush.CreateSolidBrush(color);
    FillRect(m_dc, &rect, brush);
}

void CDeviceFrame::Frame(const RECT& rect, COLORREF color)
{
    CPen pen;
    pen.CreatePen(PS_SOLID, 2, color);
    HGDIOBJ oldPen = SelectObject(m_dc, pen);
    // The null brush leaves the inside untouched, so a frame can go around content already drawn.
    HGDIOBJ oldBrush = SelectObject(m_dc, GetStockObject(NULL_BRUSH));
    ::Rectangle(m_dc, rect.left, rect.top, rect.right, rect.bottom);
    // Both old objects go back before the pen is destroyed at the end of the scope, since a
    // selected pen must not be deleted.
    SelectObject(m_dc, oldBrush);
    SelectObject(m_dc, oldPen);
}

// The rectangle is taken by value because DrawTextW gets a pointer to it and may change it. Colour
// and background mode stay set in the DC, which is harmless as each call sets its own.
void CDeviceFrame::DrawText(const std::u16string& text, RECT rect, UINT format, int height, bool bold,
                            COLORREF color)
{
    LOGFONTW logFont{};
    logFont.lfHeight = height;
    logFont.lfWeight = bold ? FW_BOLD : 0;
    logFont.lfCharSet = DEFAULT_CHARSET;
    const char16_t face[] = u"Samsung Gothic";
    // The range includes the terminating zero, so the name ends properly in the fixed field.
    std::copy(std::begin(face), std::end(face), logFont.lfFaceName);
    CFont font;
    font.CreateFontIndirect(&logFont);
    HGDIOBJ oldFont = SelectObject(m_dc, font);
    SetBkMode(m_dc, TRANSPARENT);
    SetTextColor(m_dc, color);
    DrawTextW(m_dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
    SelectObject(m_dc, oldFont);
}

void CDeviceFrame::DrawStatusBar()
{
    auto& device = CDeviceState::GetInstance();
    Fill(kStatusBarRect, kBarColor);

    // Signal: four bars of growing height.
    for (int bar = 0; bar < 4; ++bar) {
        // Bars stand 10 pixels apart and grow by 8: the first is 8 high, the fourth starts 30 to
        // the right and is 32 high.
        const LONG left = kSignalRect.left + bar * 10;
        const LONG top = kSignalRect.bottom - 8 - bar * 8;
        Fill(RECT{left, top, left + 6, kSignalRect.bottom}, kBarInk);
    }
    DrawText(ClockText(), kClockRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 28, true, kBarInk);

    // The input panel's button: a small keyboard, lit while the panel is shown.
    const bool sipShown = device.IsSipShown();
    const COLORREF keyInk = sipShown ? kBarInk : kBarDim;
    Frame(kSipButtonRect, keyInk);
    for (int row = 0; row < 3; ++row) {
        for (int key = 0; key < 5; ++key) {
            // Keys are 5 pixels square at a step of 8, so the fifth column spans 40 to 45 from the
            // button's left edge.
            const LONG left = kSipButtonRect.left + 8 + key * 8;
            const LONG top = kSipButtonRect.top + 9 + row * 8;
            Fill(RECT{left, top, left + 5, top + 5}, keyInk);
        }
    }

    const HWND foreground = GetForegroundWindow();
    // The done button belongs to the foreground window; without one it counts as hidden, and
    // nothing is drawn.
    const DWORD done = foreground ? device.GetDoneButton(foreground) : SHDB_HIDE;
    if (done == SHDB_SHOW) {
        Frame(kDoneButtonRect, kBarInk);
        DrawText(u"ok", kDoneButtonRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 26, true, kBarInk);
    } else if (done == SHDB_SHOWCANCEL) {
        Frame(kDoneButtonRect, kBarInk);
        CPen pen;
        pen.CreatePen(PS_SOLID, 3, kBarInk);
        HGDIOBJ oldPen = SelectObject(m_dc, pen);
        const LONG middleX = (kDoneButtonRect.left + kDoneButtonRect.right) / 2;
        const LONG middleY = (kDoneButtonRect.top + kDoneButtonRect.bottom) / 2;
        // LineTo leaves out its end point, so going from -9 to +10 draws up to +9 and keeps the
        // cross centred.
        MoveToEx(m_dc, middleX - 9, middleY - 9, nullptr);
        LineTo(m_dc, middleX + 10, middleY + 10);
        MoveToEx(m_dc, middleX + 9, middleY - 9, nullptr);
        LineTo(m_dc, middleX - 10, middleY + 10);
        SelectObject(m_dc, oldPen);
    }
}

void CDeviceFrame::DrawInputPanel()
{
    if (!CDeviceState::GetInstance().IsSipShown()) {
        return;
    }
    Fill(kSipRect, kPanelColor);
    // A strip 2 pixels high marks the panel's upper edge against the program's screen.
    Fill(RECT{kSipRect.left, kSipRect.top, kSipRect.right, kSipRect.top + 2}, kBarDim);
    RECT upper{kSipRect.left, kSipRect.top + 120, kSipRect.right, kSipRect.top + 180};
    DrawText(u"키보드로 입력하세요", upper, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 30, true, kPanelInk);
    RECT lower{kSipRect.left, kSipRect.top + 190, kSipRect.right, kSipRect.top + 230};
    DrawText(u"F1: 입력 패널", lower, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 22, false, kBarDim);
}

void CDeviceFrame::DrawMessageBox()
{
    // GetShown returns a copy, so the drawing below runs without the message boxes' lock and is
    // unaffected if the box is answered meanwhile.
    const auto box = CSystemMessageBoxes::GetInstance().GetShown();
    if (!box) {
        return;
    }
    // The shadow is painted first and the box over it, which leaves 6 pixels showing at the right
    // and bottom.
    Fill(OffsetOf(kBoxRect, 6, 6), RGB(60, 60, 60));
    Fill(kBoxRect, kBoxColor);
    Fill(kBoxTitleRect, kBoxTitleColor);
    RECT title = kBoxTitleRect;
    title.left += 16;
    DrawText(box->title, title, DT_LEFT | DT_VCENTER | DT_SINGLELINE, 26, true, RGB(255, 255, 255));
    DrawText(box->text, kBoxTextRect, DT_CENTER | DT_WORDBREAK, 24, false, RGB(20, 20, 20));
    const auto drawButton = [this](const RECT& rect, const std::u16string& label) {
        Fill(rect, kBoxButtonColor);
        Frame(rect, RGB(150, 156, 166));
        DrawText(label, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 26, true, RGB(20, 20, 20));
    };
    // An empty second label means a one-button box, which has its own button position.
    if (box->button2.empty()) {
        drawButton(kBoxSingleButtonRect, box->button1);
    } else {
        drawButton(kBoxFirstButtonRect, box->button1);
        drawButton(kBoxSecondButtonRect, box->button2);
    }
    // Drawn after the fills, which would otherwise paint over the inner part of the border.
    Frame(kBoxRect, RGB(90, 96, 106));
}

} // namespace platform

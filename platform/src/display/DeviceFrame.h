// The picture of the whole device: the screen the program draws on, with what the device draws
// over it: the status bar (signal, clock, input-panel button, done button), the input panel
// while it is shown, and the message box the device shows. The program never draws on these
// parts, so removing them needs no repaint.
//
// A frame belongs to one thread at a time (the display's thread, or the test driver's).
#pragma once

#include "gdi/Surface.h"
#include "platform/Types.h"

#include <memory>
#include <string>

namespace platform {

class CDeviceFrame
{
public:
    CDeviceFrame();
    ~CDeviceFrame();
    CDeviceFrame(const CDeviceFrame&) = delete;
    CDeviceFrame& operator=(const CDeviceFrame&) = delete;

    // Copies the screen and draws the device's parts over it, as they are now.
    void Compose();
    // The frame's pixels (x8r8g8b8, rows top-down), as composed last.
    const CSurface& GetSurface() const { return *m_surface; }
    COLORREF GetPixel(int x, int y) const;
    bool SavePng(const std::string& path) const;

private:
    void DrawStatusBar();
    void DrawInputPanel();
    void DrawMessageBox();
    void DrawText(const std::u16string& text, RECT rect, UINT format, int height, bool bold, COLORREF color);
    void Fill(const RECT& rect, COLORREF color);
    void Frame(const RECT& rect, COLORREF color);

    HDC m_dc = nullptr;                  // owned memory device context
    HBITMAP m_bitmap = nullptr;          // owned, selected into m_dc
    HGDIOBJ m_previous = nullptr;        // not owned: the device context's first bitmap, put back at the end
    std::shared_ptr<CSurface> m_surface; // the bitmap's pixels
};

} // namespace platform

// CBusyIndicator: the program's nested busy count and the animation shown while it is above 0.
//
// Screen transitions and requests raise the count when they start (Start) and lower it when they
// end (Stop); the rest of the program reads "busy" as a count above 0: the navigation manager
// drops pen input and immediate redraws, the tab bar ignores taps, and a command line handed
// over by another program is put aside.
//
// Requests reach the indicator through the program's IBusyIndication (BusyIndication.h), which
// GetInstance registers: it forwards to the indicator while one exists and does nothing once
// DeleteInstance has run, so a request that ends after shutdown neither touches a deleted
// indicator nor makes a new one.
//
// Threads: Start and Stop come from the UI thread and from request workers; the count is changed
// with interlocked operations and never goes below 0. The first Start (0 to 1) starts the
// animation thread unless one still runs. That thread draws the next of the four frames (images
// 532 to 535 of the image resource file) in the middle of the main window, straight onto the
// window, every 400 ms of the platform clock while the count is above 0 and the indicator is
// enabled; then, when it drew a frame, it invalidates the main window so that the screens paint
// over the last frame, and ends. A thread that drew nothing (the indicator disabled) leaves the
// window alone. A Start that comes while the thread is in its last wait keeps that thread going. The
// thread's wait can be cut short: EndAnimation wakes it, waits for it to end and lets no new one
// start, so that the shell can delete the image store (whose images the frames are) and the
// indicator itself safely at shutdown.
#pragma once

#include "shell/VirtualBase.h"
#include "ui/UiObject.h"

#include "platform/CriticalSection.h"
#include "platform/Types.h"

class CImage;

class CBusyIndicator : public CUiObject, public CVirtualBase
{
public:
    static constexpr int kFrameCount = 4;
    static constexpr int kFirstFrameImage = 532;
    static constexpr DWORD kFrameInterval = 400;

    // The program's indicator, made on first use (from any thread).
    static CBusyIndicator* GetInstance();
    // The program's indicator when one exists; never makes one.
    static CBusyIndicator* FindInstance();
    // Deletes the program's indicator (at shutdown, after EndAnimation); a later GetInstance
    // makes a new one.
    static void DeleteInstance();

    CBusyIndicator();
    // Ends a running animation thread first.
    ~CBusyIndicator() override;
    CBusyIndicator(const CBusyIndicator&) = delete;
    CBusyIndicator& operator=(const CBusyIndicator&) = delete;

    // Raises the count by one; the first raise fetches the frames (once) and starts the animation
    // thread unless one still runs.
    void Start();
    // Lowers the count by one when it is above 0.
    void Stop();
    // The animation thread draws only while the flag is set. Clearing it ends a running thread
    // after its current wait; setting it again starts none until the count has gone to 0 and up.
    void SetEnabled(int enabled);

    LONG GetCount() const;
    bool IsBusy() const { return GetCount() > 0; }
    bool IsEnabled() const;
    // The frame drawn last, 0 to 3.
    int GetFrameIndex() const;
    // Whether an animation thread runs now, and how many were started so far.
    bool IsAnimating() const;
    int GetThreadStarts() const;

    // Wakes and waits for the animation thread and lets no new one start. Start and Stop still
    // count afterwards.
    void EndAnimation();

private:
    static DWORD ThreadProc(LPVOID indicator);
    void RunAnimation();
    // True while the thread should draw another frame.
    bool ShouldAnimate() const;
    // Ends the thread's run unless a Start came in the meantime; true when it ends.
    bool FinishRun();
    void LoadFrames();
    // Draws the next frame onto the main window; false when there was no window or frame to draw.
    bool DrawFrame(HWND mainWindow);

    volatile LONG m_frameIndex = 0;
    volatile LONG m_count = 0;
    volatile LONG m_enabled = 0;
    volatile LONG m_ending = 0; // EndAnimation was called: no new thread, the running one stops

    // Guarded by m_lock: the thread's handle (kept to wait for it; closed when the next thread
    // starts or the indicator ends), whether it runs, and the frames.
    mutable CRITICAL_SECTION m_lock;
    HANDLE m_thread = nullptr; // owned
    bool m_threadRunning = false;
    int m_threadStarts = 0;
    bool m_framesLoaded = false;
    CImage* m_frames[kFrameCount] = {}; // not owned: the image store's cache holds them
    HANDLE m_wake = nullptr;            // owned: an event that cuts the thread's wait short
};

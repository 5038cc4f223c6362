#include "shell/BusyIndicator.h"

#include "service/api/BusyIndication.h"
#include "shell/ImageResourceStore.h"
#include "ui/Image.h"
#include "ui/MainWindow.h"

#include "platform/Interlocked.h"
#include "platform/Paint.h"
#include "platform/Sync.h"
#include "platform/Thread.h"
#include "platform/Window.h"

#include <atomic>
#include <mutex>
#include <new>

namespace {

std::atomic<CBusyIndicator*> g_instance{nullptr}; // owned: made by GetInstance, deleted by DeleteInstance
std::mutex g_instanceLock;

class CSectionLock
{
public:
    explicit CSectionLock(CRITICAL_SECTION& section) : m_section(section)
    {
        EnterCriticalSection(&m_section);
    }
    ~CSectionLock() { LeaveCriticalSection(&m_section); }
    CSectionLock(const CSectionLock&) = delete;
    CSectionLock& operator=(const CSectionLock&) = delete;

private:
    CRITICAL_SECTION& m_section;
};

LONG ReadShared(const volatile LONG& value)
{
    return __atomic_load_n(&value, __ATOMIC_SEQ_CST);
}

// What requests are handed: it reaches the indicator while one exists and does nothing once it
// has been deleted at shutdown, so a request still running then neither touches a deleted
// indicator nor makes a new one.
class CIndicatorForwarder : public IBusyIndication
{
public:
    void Start() override
    {
        std::lock_guard lock(g_instanceLock);
        if (CBusyIndicator* indicator = g_instance.load()) {
            indicator->Start();
        }
    }
    void Stop() override
    {
        std::lock_guard lock(g_instanceLock);
        if (CBusyIndicator* indicator = g_instance.load()) {
            indicator->Stop();
        }
    }
};

CIndicatorForwarder g_forwarder;

} // namespace

CBusyIndicator* CBusyIndicator::GetInstance()
{
    if (CBusyIndicator* indicator = g_instance.load()) {
        return indicator;
    }
    {
        std::lock_guard lock(g_instanceLock);
        if (!g_instance.load()) {
            g_instance.store(new (std::nothrow) CBusyIndicator);
        }
    }
    SetBusyIndication(&g_forwarder);
    return g_instance.load();
}

CBusyIndicator* CBusyIndicator::FindInstance()
{
    return g_instance.load();
}

void CBusyIndicator::DeleteInstance()
{
    std::lock_guard lock(g_instanceLock);
    delete g_instance.exchange(nullptr);
}

CBusyIndicator::CBusyIndicator()
{
    InitializeCriticalSection(&m_lock);
    m_wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
}

CBusyIndicator::~CBusyIndicator()
{
    EndAnimation();
    if (m_thread) {
        CloseHandle(m_thread);
    }
    if (m_wake) {
        CloseHandle(m_wake);
    }
    DeleteCriticalSection(&m_lock);
}

void CBusyIndicator::Start()
{
    // The count goes up before a thread is made, so that the new thread sees it.
    if (InterlockedIncrement(&m_count) != 1) {
        return;
    }
    CSectionLock lock(m_lock);
    LoadFrames();
    if (m_threadRunning || ReadShared(m_ending)) {
        return;
    }
    if (m_thread) {
        // The last thread has ended its run; only its handle is left.
        WaitForSingleObject(m_thread, INFINITE);
        CloseHandle(m_thread);
        m_thread = nullptr;
    }
    InterlockedExchange(&m_frameIndex, 0);
    m_thread = CreateThread(nullptr, 0, &CBusyIndicator::ThreadProc, this, 0, nullptr);
    if (m_thread) {
        m_threadRunning = true;
        ++m_threadStarts;
    }
}

void CBusyIndicator::Stop()
{
    // Lowered only from a value above 0, also when two threads stop at once.
    LONG count = ReadShared(m_count);
    while (count > 0) {
        const LONG seen = InterlockedCompareExchange(&m_count, count - 1, count);
        if (seen == count) {
            return;
        }
        count = seen;
    }
}

void CBusyIndicator::SetEnabled(int enabled)
{
    InterlockedExchange(&m_enabled, enabled ? 1 : 0);
}

LONG CBusyIndicator::GetCount() const
{
    return ReadShared(m_count);
}

bool CBusyIndicator::IsEnabled() const
{
    return ReadShared(m_enabled) != 0;
}

int CBusyIndicator::GetFrameIndex() const
{
    return ReadShared(m_frameIndex);
}

bool CBusyIndicator::IsAnimating() const
{
    CSectionLock lock(m_lock);
    return m_threadRunning;
}

int CBusyIndicator::GetThreadStarts() const
{
    CSectionLock lock(m_lock);
    return m_threadStarts;
}

void CBusyIndicator::EndAnimation()
{
    InterlockedExchange(&m_ending, 1);
    HANDLE thread = nullptr;
    {
        CSectionLock lock(m_lock);
        thread = m_thread;
    }
    if (!thread) {
        return;
    }
    SetEvent(m_wake);
    // Only this thread and Start (which makes no thread once m_ending is set) touch the handle.
    WaitForSingleObject(thread, INFINITE);
}

DWORD CBusyIndicator::ThreadProc(LPVOID indicator)
{
    static_cast<CBusyIndicator*>(indicator)->RunAnimation();
    return 0;
}

bool CBusyIndicator::ShouldAnimate() const
{
    return ReadShared(m_count) > 0 && ReadShared(m_enabled) != 0 && ReadShared(m_ending) == 0;
}

void CBusyIndicator::RunAnimation()
{
    do {
        bool drewFrame = false;
        while (ShouldAnimate()) {
            drewFrame = DrawFrame(GetMainWindow()) || drewFrame;
            WaitForSingleObject(m_wake, kFrameInterval);
        }
        // The screens paint over the last frame. A run that drew none (the animation disabled)
        // has nothing to repair, and repainting the whole window would cost every transition
        // and request a full redraw.
        if (drewFrame) {
            InvalidateMainWindow();
        }
    } while (!FinishRun());
}

bool CBusyIndicator::FinishRun()
{
    CSectionLock lock(m_lock);
    if (ShouldAnimate()) {
        // A Start came after the loop had ended: it relies on this thread.
        return false;
    }
    m_threadRunning = false;
    return true;
}

void CBusyIndicator::LoadFrames()
{
    if (m_framesLoaded) {
        return;
    }
    m_framesLoaded = true;
    CImageResourceStore* store = CImageResourceStore::GetInstance();
    for (int i = 0; i < kFrameCount; ++i) {
        m_frames[i] = store ? store->GetImage(kFirstFrameImage + i, kUndecodedColor) : nullptr;
    }
}

bool CBusyIndicator::DrawFrame(HWND mainWindow)
{
    RECT client{};
    if (!mainWindow || !GetClientRect(mainWindow, &client)) {
        return false;
    }
    HDC dc = GetDC(mainWindow);
    if (!dc) {
        return false;
    }
    const int next = (ReadShared(m_frameIndex) + 1) % kFrameCount;
    CImage* frame = nullptr;
    {
        CSectionLock lock(m_lock);
        frame = m_frames[next];
    }
    if (frame) {
        SIZE size{};
        frame->GetSize(&size);
        const int width = client.right - client.left;
        const int height = client.bottom - client.top;
        frame->DrawToDC(dc, (width - size.cx) / 2, (height - size.cy) / 2, 0);
        InterlockedExchange(&m_frameIndex, next);
    }
    ReleaseDC(mainWindow, dc);
    return frame != nullptr;
}

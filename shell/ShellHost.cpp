/*
 * Passes the calls that lower layers make through three interfaces on to the shell's own objects,
 * looking the target up again on each call instead of keeping a pointer to it. InstallShellHost
 * hands the one host object to the three setters, which is how those layers come to reach the
 * shell.
 */
#include "shell/ShellHost.h"

#include "shell/Application.h"
#include "shell/BusyIndicator.h"
#include "shell/CacheQueue.h"
#include "shell/ImageResourceStore.h"
#include "shell/WebPictureDownload.h"

CShellHost* CShellHost::GetInstance()
{
    // Made on the first call and never deleted, so the pointers InstallShellHost hands out stay
    // valid during static destruction too.
    static auto* host = new CShellHost;
    return host;
}

HWND CShellHost::GetMainWindow()
{
    return CApplication::GetInstance()->GetMainWindow();
}

RECT CShellHost::GetMainClientRect()
{
    return CApplication::GetInstance()->GetMainClientRect();
}

CPage* CShellHost::GetTopScreen()
{
    return GetScreenManager()->GetTopScreen();
}

int CShellHost::OpenOverlay(CPage* page, CNavArg* argument)
{
    return GetScreenManager()->OpenOverlay(page, argument);
}

int CShellHost::CloseOverlay()
{
    return GetScreenManager()->CloseOverlay();
}

int CShellHost::CompleteTransition()
{
    return GetScreenManager()->CompleteTransition();
}

void CShellHost::RedrawControl(CControl* control)
{
    GetScreenManager()->RedrawControl(control);
}

bool CShellHost::ScrollControl(CControl* control, int dy, const RECT* repaint, int repaintCount)
{
    return GetScreenManager()->ScrollControl(control, dy, repaint, repaintCount);
}

bool CShellHost::IsBusy()
{
    const CBusyIndicator* busy = CBusyIndicator::FindInstance();
    // No indicator counts as not busy.
    return busy != nullptr && busy->IsBusy();
}

CImage* CShellHost::GetImage(int id, COLORREF color)
{
    CImageResourceStore* store = CImageResourceStore::GetInstance();
    return store != nullptr ? store->GetImage(id, color) : nullptr;
}

bool CShellHost::Enqueue(const CCacheJob& job)
{
    CCacheQueue* queue = CCacheQueue::GetInstance();
    // False means either no queue or a job the queue did not take; the caller cannot tell which.
    return queue != nullptr && queue->Enqueue(job);
}

void CShellHost::Reset()
{
    if (CCacheQueue* queue = CCacheQueue::GetInstance()) {
        queue->Reset();
    }
}

void CShellHost::WithdrawJobs(void* owner)
{
    // A static call, so it needs no queue object and no null test.
    CCacheQueue::WithdrawJobsOfOwner(owner);
}

void InstallShellHost()
{
    CShellHost* host = CShellHost::GetInstance();
    SetScreenHost(host);
    SetImageSource(host);
    SetUrlCache(host);
    InstallWebPictureDownloads();
}

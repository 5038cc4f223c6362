// CShellHost: the shell's side of the interfaces that the layers below it declare, so that they
// never include the shell:
// - IScreenHost (ui/ScreenHost.h): the main window, the navigation manager and the busy state,
//   from the application object and the busy indicator;
// - IImageSource (ui/ImageSource.h): the toolkit's pictures, from the image resource store;
// - IUrlCache (service/api/UrlCache.h): the request managers' URL cache, the cache queue.
// Each call goes to the shell's singleton of the moment (the store and the queue are made on
// first use and deleted at shutdown), so the host itself never dangles.
//
// InstallShellHost is the first step of start-up (WinMain) and is safe to call again.
#pragma once

#include "service/api/UrlCache.h"
#include "ui/ImageSource.h"
#include "ui/ScreenHost.h"

class CShellHost : public IScreenHost, public IImageSource, public IUrlCache
{
public:
    // The program's host; it lives until the process ends.
    static CShellHost* GetInstance();

    HWND GetMainWindow() override;
    RECT GetMainClientRect() override;
    CPage* GetTopScreen() override;
    int OpenOverlay(CPage* page, CNavArg* argument) override;
    int CloseOverlay() override;
    int CompleteTransition() override;
    void RedrawControl(CControl* control) override;
    bool ScrollControl(CControl* control, int dy, const RECT* repaint, int repaintCount) override;
    bool IsBusy() override;

    CImage* GetImage(int id, COLORREF color) override;

    bool Enqueue(const CCacheJob& job) override;
    void Reset() override;
    void WithdrawJobs(void* owner) override;

private:
    CShellHost() = default;
};

// Installs the program's host as the screen host, the image source and the URL cache, and the
// downloads of the toolkit's web picture cells.
void InstallShellHost();

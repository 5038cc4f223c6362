#include "window/RemoteWindows.h"

namespace platform {

class CRemoteWindow
{};

void PublishWindow(HWND)
{}
void UpdatePublishedWindow(HWND)
{}
void UnpublishWindow(HWND)
{}

HWND FindRemoteWindow(const std::optional<std::u16string>&, const std::optional<std::u16string>&)
{
    return nullptr;
}

bool RaiseRemoteWindow(const CRemoteWindow&)
{
    return false;
}

bool PostToRemoteWindow(const CRemoteWindow&, UINT, WPARAM, LPARAM)
{
    return false;
}

LRESULT SendToRemoteWindow(const CRemoteWindow&, UINT, WPARAM, LPARAM)
{
    return 0;
}

} // namespace platform

// Top-level windows shared with the other copies of the program that run for the same user on
// the same device: each copy publishes its top-level windows under a socket folder, FindWindowW
// looks there after the local windows, and a found window is a local stand-in handle whose
// SetForegroundWindow, WM_COPYDATA and plain posted messages travel to the owning copy.
#pragma once

#include "platform/Types.h"

#include <optional>
#include <string>

namespace platform {

class CRemoteWindow;

void PublishWindow(HWND window);
void UpdatePublishedWindow(HWND window);
void UnpublishWindow(HWND window);

HWND FindRemoteWindow(const std::optional<std::u16string>& className,
                      const std::optional<std::u16string>& title);
bool RaiseRemoteWindow(const CRemoteWindow& window);
bool PostToRemoteWindow(const CRemoteWindow& window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendToRemoteWindow(const CRemoteWindow& window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace platform

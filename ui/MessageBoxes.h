// The common text dialogs in one call: a message box with a text, a title and a button set, shown
// over the current screen.
#pragma once

#include "ui/MessageBox.h"

// A text dialog (a null title shows "알림"); the callback and user pointer are kept when not
// null. Returns what CScreenManager::OpenOverlay returns.
int ShowMessageBox(MessageBoxCallback callback, void* user, LPCWSTR text, LPCWSTR title, int buttons);
// An OK dialog (a null title shows "로그인실패") that closes itself after 3 seconds with result 1.
int ShowTimedMessageBox(MessageBoxCallback callback, void* user, LPCWSTR text, LPCWSTR title);

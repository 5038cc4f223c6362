// Where a launch goes: the screen opened for a command line when the program starts or another
// program hands one over, the check of a notification line at start-up, and a line put aside
// while the program is busy.
//
// The start screen and the notification launcher, which decide where the member goes and ask
// about a notification, are not part of the program yet. Until they are, a launch opens the
// first screen (FirstScreen.h) with the command line, a notification line is checked for its
// five fields, and a line put aside is opened once the transition under way has been handled.
#pragma once

#include "platform/CString.h"

class CPage;

// Makes the screen a launch opens; the start screen unless another factory is installed.
using LaunchScreenFactory = CPage* (*)(int autoLogin, const CString& commandLine);
// Null restores the start screen. For tests of the main window that open a probe instead.
void SetLaunchScreenFactory(LaunchScreenFactory factory);

// The screen to open for a launch with this command line (without a notification line's
// prefix); autoLogin is 1 unless the member turned automatic login off. Null when it cannot be
// made.
CPage* CreateLaunchScreen(int autoLogin, const CString& commandLine);

// 1 unless the member turned automatic login off ("AutoLoginOrivo" is "False").
int GetAutoLoginFlag();

// Whether a notification command line, its 16-character prefix included, holds the five fields
// a notification needs ("|" separates them; a "|" at the very end separates nothing).
bool CheckNotificationLine(const CString& line);

// Keeps the line and opens it after the next screen-navigation message has been handled.
void DeferLaunch(const CString& commandLine);
// At shutdown: a line put aside is dropped and the navigation manager calls nothing for it.
void ForgetDeferredLaunch();

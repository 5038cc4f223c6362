// Where a launch goes: the screen opened for a command line when the program starts or another
// program hands one over, the check of a notification line at start-up, and a notification line
// put aside while the program is busy.
//
// The start screen, which checks the login and routes deep links, is not part of the program
// yet. Until it is, a launch opens the first screen (FirstScreen.h) with the command line; the
// first screen hands a notification line to the notification launcher (shell/NotificationLauncher.h).
#pragma once

#include "platform/CString.h"

class CPage;

// The screen to open for a launch with this command line (without a notification line's
// prefix); autoLogin is 1 unless the member turned automatic login off. Null when it cannot be
// made.
CPage* CreateLaunchScreen(int autoLogin, const CString& commandLine);

// 1 unless the member turned automatic login off ("AutoLoginOrivo" is "False").
int GetAutoLoginFlag();

// Whether a notification command line, its 16-character prefix included, is one the notification
// launcher accepts (five fields, every id checked).
bool CheckNotificationLine(const CString& line);

// Hands the line to the notification launcher, which asks about it after the next
// screen-navigation message has been handled.
void DeferLaunch(const CString& commandLine);
// At shutdown: a line put aside is dropped and the navigation manager calls nothing for it.
void ForgetDeferredLaunch();

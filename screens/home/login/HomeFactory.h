// CreateHomeScreen: the navigation manager's home factory, the screen built when the member goes
// back past the history. With no user value: the news screen. With one (the deep link's
// CHmydHomeArg): the member's blog home when "TidBlogMe" is set, else the home page.
//
// The shell gives the home page as a CHmydHomeArg (a deep link, a notification, the factory's user
// value, a screen handing the page back): ReadHomeOpening is where the program reads it as the
// page's opening.
#pragma once

#include "screens/common/ScreenFactory.h"

#include "platform/CString.h"

class CHmydHomeArg;
class CNavArg;
class CPage;

CPage* CreateHomeScreen(CNavArg* userValue, CNavArg* argument);
// The home page the shell opens with its argument; a page that names nobody (no CHmydHomeArg)
// ends its opening at once.
CPage* NewHomeScreenFor(const CNavArg* argument);
SHomeOpening ReadHomeOpening(const CHmydHomeArg& home);
// Installs the home factory with the deep link's home page as its user value; the value lives
// for the run, as the navigation manager keeps it.
void InstallDeepLinkHomeFactory(const CString& ownerId);

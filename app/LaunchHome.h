// The home the shell opens with an argument of its own: the navigation manager's home factory
// (shell/ScreenManager.h), the screen built when the member goes back past the history or a
// launch opens the home factory's screen. The shell hands it a bare CNavArg; the program reads
// it as the home page's opening (app/LaunchOpenings.h), so that no screen casts a navigation
// argument.
#pragma once

class CNavArg;
class CPage;

// With no user value: the news screen. With one (the deep link's home page, a CHmydHomeArg): the
// member's blog home when "TidBlogMe" is set, else the home page the argument names, or the user
// value's when going back past the history hands no argument.
CPage* CreateHomeScreen(CNavArg* userValue, CNavArg* argument);

// CreateHomeScreen: the navigation manager's home factory, the screen built when the member goes
// back past the history. With no user value: the news screen. With one (the deep link's
// CHmydHomeArg): the member's blog home when "TidBlogMe" is set, else the home page.
#pragma once

class CNavArg;
class CPage;

CPage* CreateHomeScreen(CNavArg* userValue, CNavArg* argument);

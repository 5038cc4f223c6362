// The bottom tabs of the friend request screens: the news, the member's own home page (opened
// with the screen's own kind) and the friend list, each as the only screen.
#pragma once

class CHmydHomeArg;

// Tabs other than 0, 1 and 2 open nothing. The home argument is the screen's own, refilled here.
void OpenIeumScreenTab(int tab, CHmydHomeArg& home, int homeKind);

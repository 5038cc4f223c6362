// How popups and the controls that open them reach the screen navigation manager: the one place
// where they do.
#pragma once

class CPage;

// Shows the page as an overlay over the top page; the manager owns it from here (without a
// manager it is deleted at once). False when nothing was posted.
bool OpenPopupOverlay(CPage* popup);
// Asks the manager to close the top page.
void ClosePopupOverlay();
// The popup has built itself: the pending transition completes.
void CompletePopupTransition();

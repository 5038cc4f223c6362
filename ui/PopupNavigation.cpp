/*
 * Passes popup requests on to the screen manager; without a manager, closing and completing do
 * nothing.
 */
#include "ui/PopupNavigation.h"

#include "ui/MainWindow.h"
#include "ui/Page.h"

#include "shell/ScreenManager.h"

bool OpenPopupOverlay(CPage* popup)
{
    CScreenManager* manager = GetScreenManager();
    if (manager == nullptr) {
        // The caller has already given the page away, so it is freed here rather than leaked.
        delete popup;
        return false;
    }
    return manager->OpenOverlay(popup, nullptr) != 0;
}

void ClosePopupOverlay()
{
    if (CScreenManager* manager = GetScreenManager()) {
        manager->CloseOverlay();
    }
}

void CompletePopupTransition()
{
    if (CScreenManager* manager = GetScreenManager()) {
        manager->CompleteTransition();
    }
}

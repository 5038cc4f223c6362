/*
 * Sets up a cancellable two-item message box completely, then hands it to the screen manager as an
 * overlay.
 */
#include "screens/album/PhotoSourcePopup.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"

void ShowPhotoSourcePopup(MessageBoxCallback callback, void* user)
{
    auto* popup = new CMessageBox;
    popup->SetLayout(MSGBOX_LAYOUT_ITEMS);
    popup->SetTitle(u"사진선택");
    // Order matters: the first item answers 0, the second 1.
    popup->AddItem(u"폰앨범");
    popup->AddItem(u"사진찍기");
    popup->SetButtons(MSGBOX_BUTTONS_CANCEL);
    popup->SetCallback(callback, user);
    GetScreenManager()->OpenOverlay(popup, nullptr);
}

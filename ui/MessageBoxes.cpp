/*
 * Both calls fill a text dialog completely before handing it to the screen host, since opening it
 * may build the layout at once.
 */
#include "ui/MessageBoxes.h"

#include "ui/ScreenHost.h"

namespace {

int OpenTextBox(MessageBoxCallback callback, void* user, LPCWSTR text, LPCWSTR title, int buttons,
                int autoClose)
{
    IScreenHost* host = GetScreenHost();
    // Checked before the dialog is created, so a missing host returns 0 with nothing to free.
    if (host == nullptr) {
        return 0;
    }
    auto* box = new CMessageBox();
    // A user pointer without a callback is still stored.
    if (callback != nullptr || user != nullptr) {
        box->SetCallback(callback, user);
    }
    box->SetText(text);
    box->SetTitle(title);
    box->SetLayout(MSGBOX_LAYOUT_TEXT);
    box->SetButtons(buttons);
    box->m_autoClose = autoClose;
    return host->OpenOverlay(box, nullptr);
}

} // namespace

int ShowMessageBox(MessageBoxCallback callback, void* user, LPCWSTR text, LPCWSTR title, int buttons)
{
    return OpenTextBox(callback, user, text, title != nullptr ? title : u"알림", buttons, 0);
}

int ShowTimedMessageBox(MessageBoxCallback callback, void* user, LPCWSTR text, LPCWSTR title)
{
    return OpenTextBox(callback, user, text, title != nullptr ? title : u"로그인실패", MSGBOX_BUTTONS_OK, 1);
}

// CNoticeHelper: kept by screens to show their notices and yes/no questions. Each call makes a
// new message box, remembers it as the last dialog and opens it over the current screen; the
// navigation manager owns the dialog from then on. The helper itself is never shown.
#pragma once

#include "ui/MessageBox.h"

class CNoticeHelper : public CPage
{
public:
    CNoticeHelper() = default;
    ~CNoticeHelper() override;

    // Title "알림", OK.
    int ShowNotice(LPCWSTR text);
    int ShowNoticeTitled(LPCWSTR text, LPCWSTR title);
    // Title "알림", Yes and No.
    int AskYesNo(MessageBoxCallback callback, void* user, LPCWSTR text);
    int ShowNoticeWithCallback(MessageBoxCallback callback, void* user, LPCWSTR text);
    // Title "알리미", the text and a smaller second text, Yes and No.
    int AskWithDetail(MessageBoxCallback callback, void* user, LPCWSTR text, LPCWSTR secondText);
    // Hands the callback to the last dialog while it is still there.
    void SetCallback(MessageBoxCallback callback, void* user);

    // The last dialog, or null once it has been closed and deleted.
    CMessageBox* GetLastDialog() const { return m_lastDialog; }

private:
    int Open(LPCWSTR title, int layout, int buttons, LPCWSTR text, LPCWSTR secondText,
             MessageBoxCallback callback, void* user);
    void ForgetLastDialog();

    CMessageBox* m_lastDialog = nullptr; // not owned: the navigation manager owns it once opened;
                                         // cleared when it is deleted
};

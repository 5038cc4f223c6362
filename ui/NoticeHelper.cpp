/*
 * Builds every message box in Open; the public calls differ only in the title, layout, buttons,
 * texts and callback they pass. m_lastDialog follows the newest box, and that box holds the
 * field's address so that it can clear it on deletion. The link is therefore cut before another
 * box is remembered and when the helper is destroyed.
 */
#include "ui/NoticeHelper.h"

#include "ui/ScreenHost.h"

namespace {

const WCHAR kNoticeTitle[] = u"알림";
const WCHAR kQuestionTitle[] = u"알리미";

} // namespace

int CNoticeHelper::Open(LPCWSTR title, int layout, int buttons, LPCWSTR text, LPCWSTR secondText,
                        MessageBoxCallback callback, void* user)
{
    IScreenHost* host = GetScreenHost();
    // Tested before the box is allocated, so without a host nothing is left to free and the result
    // is 0.
    if (host == nullptr) {
        return 0;
    }
    auto* box = new CMessageBox();
    box->SetTitle(title);
    box->SetLayout(layout);
    box->SetButtons(buttons);
    box->SetText(text);
    box->SetSecondText(secondText);
    if (callback != nullptr) {
        box->SetCallback(callback, user);
    }
    // The helper remembers the dialog only while it exists: the manager deletes it when it closes.
    ForgetLastDialog();
    m_lastDialog = box;
    // Linked before OpenOverlay, so the pointer is cleared even if the box is deleted during that
    // call.
    box->ClearOnDeletion(&m_lastDialog);
    return host->OpenOverlay(box, nullptr);
}

int CNoticeHelper::ShowNotice(LPCWSTR text)
{
    return Open(kNoticeTitle, MSGBOX_LAYOUT_TEXT, MSGBOX_BUTTONS_OK, text, nullptr, nullptr, nullptr);
}

int CNoticeHelper::ShowNoticeTitled(LPCWSTR text, LPCWSTR title)
{
    return Open(title, MSGBOX_LAYOUT_TEXT, MSGBOX_BUTTONS_OK, text, nullptr, nullptr, nullptr);
}

int CNoticeHelper::AskYesNo(MessageBoxCallback callback, void* user, LPCWSTR text)
{
    return Open(kNoticeTitle, MSGBOX_LAYOUT_TEXT, MSGBOX_BUTTONS_YES_NO, text, nullptr, callback, user);
}

int CNoticeHelper::ShowNoticeWithCallback(MessageBoxCallback callback, void* user, LPCWSTR text)
{
    return Open(kNoticeTitle, MSGBOX_LAYOUT_TEXT, MSGBOX_BUTTONS_OK, text, nullptr, callback, user);
}

int CNoticeHelper::AskWithDetail(MessageBoxCallback callback, void* user, LPCWSTR text, LPCWSTR secondText)
{
    return Open(kQuestionTitle, MSGBOX_LAYOUT_TWO_TEXTS, MSGBOX_BUTTONS_YES_NO, text, secondText, callback,
                user);
}

CNoticeHelper::~CNoticeHelper()
{
    // A box still open would otherwise write into the destroyed helper's field when it is deleted.
    ForgetLastDialog();
}

// Only the link is cut: the box stays open and keeps its callback.
void CNoticeHelper::ForgetLastDialog()
{
    if (m_lastDialog != nullptr) {
        m_lastDialog->ClearOnDeletion(nullptr);
        m_lastDialog = nullptr;
    }
}

void CNoticeHelper::SetCallback(MessageBoxCallback callback, void* user)
{
    if (m_lastDialog != nullptr) {
        m_lastDialog->SetCallback(callback, user);
    }
}

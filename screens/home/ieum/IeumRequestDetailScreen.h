// CIeumRequestDetailScreen: one friend request ("이음 신청") another member sent: who asks, the
// names the two would carry and the message. The member accepts it, rejects it after a question,
// leaves it for later, or visits the requester's home. A request flagged as a change of names is
// accepted and rejected through the change calls.
//
// The answer is brought to the UI thread by the screen's hand-over; popups and navigation run
// there. A failed call leaves the member on the screen to try again.
#pragma once

#include "screens/home/ieum/IeumRequestArg.h"
#include "shell/HmydHomeArg.h"
#include "shell/RequestHandover.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "service/api/IeumAcceptRequest.h"
#include "service/api/IeumRejectRequest.h"

class CLabel;

class CIeumRequestDetailScreen : public CScreen
{
public:
    enum EControlId
    {
        ID_TITLE_BAR = 1,
        ID_REQUESTER_HOME = 5,
        ID_MESSAGE = 6,
        ID_REQUESTER_LINE = 9,
        ID_OWN_LINE = 13,
        ID_ACCEPT = 17,
        ID_LATER = 18,
        ID_REJECT = 19,
        ID_TAB_BAR = 20,
    };
    enum EPopup
    {
        POPUP_NONE = 0,
        POPUP_REJECT_QUESTION = 1,
        POPUP_ACCEPT_DONE = 2,
        POPUP_REJECT_DONE = 3,
    };

    CIeumRequestDetailScreen() : m_handover(this, &CIeumRequestDetailScreen::OnRequestDone) {}
    ~CIeumRequestDetailScreen() override;

    void Release() override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    void OnArgs(CNavArg* argument) override;

    const CIeumRequestArg& GetRecord() const { return m_record; }
    const CHmydHomeArg& GetHomeArg() const { return m_homeArg; }
    int GetPopup() const { return m_popup; }
    int GetControlCount() const { return m_controls.GetCount(); }

private:
    static void OnRequestDone(void* screen, CApiRequest* request);
    static void OnPopupResult(int result, void* screen);
    void OnAnswer(CApiRequest* request);
    void HandlePopupResult(int result);
    void BuildLayout();
    CLabel* AddLabel(int id, int x, int y, int width, int height);
    CLabel* AddText(int id, int x, int y, int width, int height, const CString& text, HFONT font,
                    COLORREF color, UINT format);
    void AddButton(int id, int x, int y, int width, int height, int normal, int pressed);
    void AddTabs();
    void Send(CApiRequest& request);
    void ShowPopup(int popup, LPCWSTR text, LPCWSTR title, int buttons);
    void OpenRequesterHome();
    void OnTab(int tab);

    CIeumRequestArg m_record;
    CIeumAcceptRequest m_acceptRequest;
    CIeumRejectRequest m_rejectRequest;
    CRequestHandover m_handover;
    int m_popup = POPUP_NONE;
    CControlList m_controls; // owned: every control of the page, made anew at each build
    CHmydHomeArg m_homeArg;
};

// CIeumRequestSendScreen: asks another member to become friends ("이음신청하기"). The entry page
// takes the two names (what each calls the other) and a message; the confirm page shows them and
// sends the request. Each step replaces the screen with a new one in the other mode.
//
// The answer is brought to the UI thread by the screen's hand-over. Every notice the answer
// brings goes back to the screen that opened the entry page when it is closed.
#pragma once

#include "screens/home/ieum/IeumSendArg.h"
#include "shell/HmydHomeArg.h"
#include "shell/RequestHandover.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "service/api/IeumSendRequest.h"

class CContainer;
class CEditField;
class CLabel;
class CVerticalPanel;

class CIeumRequestSendScreen : public CScreen
{
public:
    enum EControlId
    {
        ID_TITLE_BAR = 1,
        ID_LIST_AREA = 2,
        ID_PANEL = 3,
        ID_TAB_BAR = 4,
        ID_TARGET_NAME = 6,
        ID_RELATION_TO = 18,
        ID_RELATION_FROM = 19,
        ID_MESSAGE = 25,
    };

    CIeumRequestSendScreen() : m_handover(this, &CIeumRequestSendScreen::OnRequestDone) {}
    ~CIeumRequestSendScreen() override;

    void Release() override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    void OnArgs(CNavArg* argument) override;

    bool IsConfirmMode() const { return m_arg.m_confirm != 0; }
    CEditField* GetField(int id) const;
    const CIeumSendArg& GetArg() const { return m_arg; }

private:
    static void OnRequestDone(void* screen, CApiRequest* request);
    static void GoBackOnClose(int result, void* screen);
    void OnSendDone(CApiRequest* request);
    void ShowSendFailed(LPCWSTR text);
    void BuildLayout();
    void AddConfirmBand();
    CContainer* AddNamesBlock(CVerticalPanel* panel);
    void AddNameLine(CContainer* block, int y, const CString& first, const CString& second);
    CEditField* AddField(CContainer* block, int id, int x, int y, int width, int height, const CString& hint);
    CLabel* AddLabel(CContainer* parent, int id, int x, int y, int width, int height);
    CLabel* AddText(CContainer* parent, int id, int x, int y, int width, int height, const CString& text,
                    HFONT font, COLORREF color);
    void AddTabs();
    void ReopenScreen(int confirm);
    void SendRequest();
    void OnTab(int tab);

    CIeumSendRequest m_request;
    CRequestHandover m_handover;
    CControlList m_controls;                   // owned: every control of the page
    CEditField* m_relationToField = nullptr;   // not owned: in m_controls
    CEditField* m_relationFromField = nullptr; // not owned: in m_controls
    CEditField* m_messageField = nullptr;      // not owned: in m_controls
    CIeumSendArg m_arg;                        // this screen's copy of its opening argument
    CIeumSendArg m_nextArg;                    // refilled for the screen that replaces this one
    CHmydHomeArg m_homeArg;
};

// CIeumRequestSendScreen: asks another member to become friends ("이음신청하기"). The entry page
// takes the two names (what each calls the other) and a message; the confirm page shows them and
// sends the request. Each step replaces the screen with a new one in the other mode.
//
// The call goes through the screen's CScreenCalls. Every notice its answer brings goes back to the
// screen that opened the entry page when it is closed.
#pragma once

#include "screens/common/AnswerPolicy.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/MemberTabBar.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "screens/home/HomeOpenings.h"
#include "shell/NavKinds.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"

#include "service/api/IeumSendRequest.h"

class CContainer;
class CEditField;
class CLabel;
class CVerticalPanel;

inline constexpr const char16_t* kIeumRequestSentText =
    u"이음맺기를 수행하였습니다 상대편에서 동의하셔야 이음이 성립됩니다.";

class CIeumRequestSendScreen : public CTypedScreen<CScreen, SIeumSendOpening>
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

    // The news, the member's own home page and the friend list, each as the only screen; the
    // menu's picture on a tab that does nothing.
    static constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::News},
                 {.action = ETabAction::OwnHomePage,
                  .homeKind = EHomeKind::FromContact,
                  .place = EScreenPlace::Alone},
                 {ETabAction::FriendList},
                 {ETabAction::Nothing}},
        .ownHome = EOwnHomeTab::HomePage,
    };
    // Sending: every answer but a 204 ends in a notice that goes back when closed: the request
    // sent; the service's description for its own refusals (empty when it gave none); the generic
    // text otherwise. A blocked member is sent to the service-blocked screen, as by every other
    // call of the program, so that the block can be lifted.
    static constexpr SAnswerRow kSendAnswers[] = {
        {.statuses = ANSWER_200,
         .step = EAnswerStep::Box,
         .text = kIeumRequestSentText,
         .textChoice = EBoxText::RowText,
         .close = EBoxClose::GoesBack},
        {.statuses = ANSWER_204, .step = EAnswerStep::Quiet},
        {.statuses = ANSWER_SERVICE, .step = EAnswerStep::Box, .text = u"", .close = EBoxClose::GoesBack},
        {.statuses = ANSWER_FAILED,
         .step = EAnswerStep::Box,
         .textChoice = EBoxText::RowText,
         .close = EBoxClose::GoesBack},
    };

    explicit CIeumRequestSendScreen(SIeumSendOpening opening) : CTypedScreen(std::move(opening)) {}
    ~CIeumRequestSendScreen() override;

    void Release() override;

    bool IsConfirmMode() const { return GetOpening().page == ESendPage::Confirm; }
    CEditField* GetField(int id) const;

protected:
    void OnOpening(const SIeumSendOpening& opening) override;
    void OnShownAgain() override;

private:
    // Every row of the send call ends in the kit's notice or in nothing: none hands an answer here.
    void OnSent() {}
    void BuildLayout();
    void AddConfirmBand();
    CContainer* AddNamesBlock(CVerticalPanel* panel);
    void AddNameLine(CContainer* block, int y, const CString& first, const CString& second);
    CEditField* AddField(CContainer* block, int id, int x, int y, int width, int height, const CString& hint);
    CLabel* AddLabel(CContainer* parent, int id, int x, int y, int width, int height);
    CLabel* AddText(CContainer* parent, int id, int x, int y, int width, int height, const CString& text,
                    HFONT font, COLORREF color);
    // The left button goes back (to the names from the confirmation); the right one goes on to the
    // confirmation with both names given, and sends from it.
    void OnBack();
    void OnNext();
    void ReopenScreen(ESendPage page);
    void SendRequest();

    CIeumSendRequest m_request;
    CScreenCalls<CIeumRequestSendScreen> m_calls{*this};
    CControlList m_controls;                   // owned: every control of the page
    CEditField* m_relationToField = nullptr;   // not owned: in m_controls
    CEditField* m_relationFromField = nullptr; // not owned: in m_controls
    CEditField* m_messageField = nullptr;      // not owned: in m_controls
};

// CIeumRequestDetailScreen: one friend request ("이음 신청") another member sent: who asks, the
// names the two would carry and the message. The member accepts it, rejects it after a question,
// leaves it for later, or visits the requester's home. A request flagged as a change of names is
// accepted and rejected through the change calls.
//
// The calls go through the screen's CScreenCalls; popups and navigation run on the UI thread. A
// failed call leaves the member on the screen to try again.
#pragma once

#include "screens/common/KitOpenings.h"
#include "screens/common/LiveLink.h"
#include "screens/common/MemberTabBar.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "screens/home/HomeOpenings.h"
#include "shell/NavKinds.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "service/api/IeumAcceptRequest.h"
#include "service/api/IeumRejectRequest.h"

class CImageButton;
class CLabel;

class CIeumRequestDetailScreen : public CTypedScreen<CScreen, SIeumRequestOpening>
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
    // The news, the member's own home page and the friend list, each as the only screen; the
    // upload tool's picture on a tab that does nothing.
    static constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::News},
                 {.action = ETabAction::OwnHomePage,
                  .homeKind = EHomeKind::ById,
                  .place = EScreenPlace::Alone},
                 {ETabAction::FriendList},
                 {ETabAction::Nothing}},
        .ownHome = EOwnHomeTab::HomePage,
        .fourth = EFourthTab::UploadTool,
    };
    // Accepting and rejecting: the result's popup; any failure shows its status before the generic
    // text, and the member stays to try again. A blocked member is sent to the service-blocked
    // screen, as by every other call of the program, so that the block can be lifted.
    static constexpr SAnswerRow kDecisionAnswers[] = {
        {.statuses = ANSWER_200, .step = EAnswerStep::Content},
        {.statuses = ANSWER_FAILED,
         .step = EAnswerStep::Box,
         .text = kServiceUnavailableStatusFirstText,
         .textChoice = EBoxText::RowTextWithStatus},
    };

    explicit CIeumRequestDetailScreen(SIeumRequestOpening opening) : CTypedScreen(std::move(opening)) {}
    ~CIeumRequestDetailScreen() override;

    void Release() override;

    // The requester's home page the member visits; leaving it comes back here.
    SHomeOpening GetRequesterHome() const
    {
        return {.kind = EHomeKind::FromIeumRequest, .ownerId = GetOpening().requesterId};
    }
    int GetPopup() const { return m_popup; }
    int GetControlCount() const { return m_controls.GetCount(); }

protected:
    void OnOpening(const SIeumRequestOpening& opening) override;
    void OnShownAgain() override;

private:
    void OnAccepted();
    void OnRejected();
    void BuildLayout();
    CLabel* AddLabel(int id, int x, int y, int width, int height);
    CLabel* AddText(int id, int x, int y, int width, int height, const CString& text, HFONT font,
                    COLORREF color, UINT format);
    CImageButton* AddButton(int id, int x, int y, int width, int height, int normal, int pressed);
    void Send(CIeumRelationRequest& request, void (CIeumRequestDetailScreen::*answered)());
    // The popup on show (for GetPopup), with the function that hears its answer.
    void ShowPopup(EPopup popup, const SBoxTexts& texts, EBoxButtons buttons, TBoxAnswer onAnswer);
    void OpenRequesterHome();

    CIeumAcceptRequest m_acceptRequest;
    CIeumRejectRequest m_rejectRequest;
    CScreenCalls<CIeumRequestDetailScreen> m_calls{*this};
    int m_popup = POPUP_NONE;
    CControlList m_controls; // owned: every control of the page, made anew at each build
    CScreenBox m_box;
};

/*
 * Shows one received request and carries out the member's decision. Both opening and coming back
 * rebuild the whole page from GetOpening(), so no control outlives a rebuild. Accept and reject
 * share Send, which fills the request object and submits it with the method to run on success;
 * that method opens a popup whose answer decides where to go next. m_popup records which of these
 * popups was opened, and m_controls owns the controls of the page.
 */
#include "screens/home/ieum/IeumRequestDetailScreen.h"

#include "screens/common/PageControls.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/home/HomeOpenings.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/FontTable.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/TabBar.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"

#include "platform/WideFormat.h"

namespace {

constexpr UINT kRightMiddle = DT_RIGHT | DT_VCENTER; // 6
constexpr LPCWSTR kRejectTitle = u"이음 신청 거절";

} // namespace

CIeumRequestDetailScreen::~CIeumRequestDetailScreen()
{
    CIeumRequestDetailScreen::Release();
}

void CIeumRequestDetailScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
}

void CIeumRequestDetailScreen::OnOpening(const SIeumRequestOpening& /*opening*/)
{
    OnShownAgain();
}

void CIeumRequestDetailScreen::OnShownAgain()
{
    // Opened or shown again (back from the requester's home): the same request.
    BuildLayout();
    GetScreenManager()->CompleteTransition();
}

void CIeumRequestDetailScreen::BuildLayout()
{
    // Each build starts from nothing: the controls of the last one go.
    RemoveAllChildren();
    // Must follow RemoveAllChildren, or the page would still list children that are already freed.
    m_controls.DeleteAll();
    auto* titleBar = m_controls.Add(new CTitleBar);
    titleBar->Setup(ID_TITLE_BAR, u"이음신청", &kBackButtonImages, nullptr);
    SetBackTitleActions(*titleBar);
    AddChild(titleBar);

    CFontTable* fonts = CFontTable::GetInstance();
    AddLabel(2, 0, 71, 480, 122)->SetImage(GetSourceImage(704, kUndecodedColor));
    // Both texts are right-aligned in boxes that start at x = 0, so the name ends at 115 and the
    // phrase at 273, and the button after them begins at 286.
    AddText(3, 0, 71, 115, 122, GetOpening().requesterName, fonts->GetFont28(), kDarkText, kRightMiddle);
    AddText(4, 0, 71, 273, 122, u"님의 이음 신청", fonts->GetFont24(), kPromptText, kRightMiddle);
    AddButton(ID_REQUESTER_HOME, 286, 107, 135, 51, 633, 634)
        ->m_clicked.Bind(*this, &CIeumRequestDetailScreen::OpenRequesterHome);
    AddText(ID_MESSAGE, 20, 220, 440, 26, GetOpening().message, fonts->GetFont24(), kDarkText, kCentred);
    AddLabel(8, 38, 280, 404, 59)->SetImage(GetSourceImage(684, kScreenGrey));
    // Takes the same rectangle as the picture label before it, so the text lies on the picture.
    // Name A with requesterIeumName B reads A(B); the own line further down is made the same way.
    AddText(ID_REQUESTER_LINE, 38, 280, 404, 59,
            GetOpening().requesterName + u"(" + GetOpening().requesterIeumName + u")", fonts->GetFont24(),
            kDarkText, kCentred);
    // The two name boxes and this picture stack without a gap: 280 + 59 = 339, and 339 + 67 = 406,
    // where the second box starts. Moving one means moving the others.
    AddLabel(11, 189, 339, 107, 67)->SetImage(GetSourceImage(690, kScreenGrey));
    AddLabel(12, 38, 406, 404, 59)->SetImage(GetSourceImage(684, kScreenGrey));
    AddText(ID_OWN_LINE, 38, 406, 404, 59, GetOpening().ownName + u"(" + GetOpening().ownIeumName + u")",
            fonts->GetFont24(), kDarkText, kCentred);
    AddLabel(15, 16, 492, 450, 9)->SetImage(GetSourceImage(665, kScreenGrey));
    AddText(16, 20, 528, 440, 26, u"이음을 맺으시겠습니까?", fonts->GetFont24(), kPromptText, kCentred);
    // Accepting sends at once, with no question first; rejecting asks before it sends.
    AddButton(ID_ACCEPT, 75, 581, 102, 51, 594, 595)->m_clicked.Set([this] {
        Send(m_acceptRequest, &CIeumRequestDetailScreen::OnAccepted);
    });
    AddButton(ID_LATER, 190, 581, 102, 51, 590, 591)->m_clicked.Set([] {
        GetScreenManager()->GoBack(0, nullptr);
    });
    AddButton(ID_REJECT, 303, 581, 102, 51, 592, 593)->m_clicked.Set([this] {
        ShowPopup(POPUP_REJECT_QUESTION, {u"이음 신청을 거절하시겠습니까?", kRejectTitle}, EBoxButtons::YesNo,
                  [this](EBoxAnswer answer) {
                      if (answer != EBoxAnswer::No) {
                          Send(m_rejectRequest, &CIeumRequestDetailScreen::OnRejected);
                      } else {
                          // Send clears m_popup itself, so only the No branch has to do it here.
                          m_popup = POPUP_NONE;
                      }
                  });
    });
    AddMemberTabBar(m_controls, *this, ID_TAB_BAR, kTabs, CString());
}

// The label belongs to m_controls and is a child of the page; the returned pointer is good until
// the next build or Release.
CLabel* CIeumRequestDetailScreen::AddLabel(int id, int x, int y, int width, int height)
{
    auto* label = m_controls.Add(new CLabel);
    label->m_transparent = 1;
    label->Create(id, x, y, width, height);
    AddChild(label);
    return label;
}

CLabel* CIeumRequestDetailScreen::AddText(int id, int x, int y, int width, int height, const CString& text,
                                          HFONT font, COLORREF color, UINT format)
{
    CLabel* label = AddLabel(id, x, y, width, height);
    label->m_text = text;
    label->SetStyle(font, color, format, 0, 0, 0, 0);
    return label;
}

// normal and pressed are image numbers for GetSourceImage; the other two image slots of the button
// stay empty.
CImageButton* CIeumRequestDetailScreen::AddButton(int id, int x, int y, int width, int height, int normal,
                                                  int pressed)
{
    auto* button = m_controls.Add(new CImageButton);
    button->SetImages(GetSourceImage(normal, kScreenGrey), GetSourceImage(pressed, kScreenGrey), nullptr,
                      nullptr);
    button->Create(id, x, y, width, height);
    AddChild(button);
    return button;
}

// Works on the base type, so accept and reject differ only in the object and the method handed in.
// Both objects are members of the screen and are refilled here at each send, so a retry after a
// failure starts from current values.
void CIeumRequestDetailScreen::Send(CIeumRelationRequest& request,
                                    void (CIeumRequestDetailScreen::*answered)())
{
    request.SetMyMemberId(ReadSettingValue(kSettingMyId).GetString());
    request.SetOtherMemberId(GetOpening().requesterId.GetString());
    // Flags 1 and 3 send 1; flag 2, for example, sends 0.
    request.SetChange(GetOpening().IsChange() ? 1 : 0);
    // No popup of this screen is open while the call runs; a failure's box is the kit's.
    m_popup = POPUP_NONE;
    // kDecisionAnswers lets only a 200 reach answered; the failure row ends in a box.
    m_calls.Submit(request, kDecisionAnswers, answered);
}

void CIeumRequestDetailScreen::OnAccepted()
{
    const std::u16string text = FormatWide(u"축하합니다. %s님과 이음이 되었습니다. 홈뜰에 방문하시겠습니까?",
                                           GetOpening().requesterName.GetString());
    ShowPopup(POPUP_ACCEPT_DONE, {text.c_str(), u"이음 신청 수락"}, EBoxButtons::YesNo,
              [this](EBoxAnswer answer) {
                  if (answer == EBoxAnswer::Yes) {
                      OpenRequesterHome();
                  } else {
                      GetScreenManager()->GoBack(0, nullptr);
                  }
              });
}

void CIeumRequestDetailScreen::OnRejected()
{
    ShowPopup(POPUP_REJECT_DONE, {u"이음 신청을 거절하였습니다", kRejectTitle}, EBoxButtons::Ok,
              [](EBoxAnswer) { GetScreenManager()->GoBack(0, nullptr); });
}

void CIeumRequestDetailScreen::ShowPopup(EPopup popup, const SBoxTexts& texts, EBoxButtons buttons,
                                         TBoxAnswer onAnswer)
{
    m_popup = popup;
    m_box.Show(texts, buttons, std::move(onAnswer));
}

void CIeumRequestDetailScreen::OpenRequesterHome()
{
    // OpenScreen leaves this screen underneath, so coming back from the home runs OnShownAgain and
    // the page is built again.
    GetScreenManager()->OpenScreen(NewScreen(GetRequesterHome()), nullptr);
}

CPage* CreateIeumRequestDetailScreen(SIeumRequestOpening opening)
{
    return new CIeumRequestDetailScreen(std::move(opening));
}

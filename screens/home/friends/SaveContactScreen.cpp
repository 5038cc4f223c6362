#include "screens/home/friends/SaveContactScreen.h"

#include "screens/common/AnswerHandling.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/home/HomeOpenings.h"
#include "shell/Application.h"
#include "shell/ContactManager.h"
#include "shell/ScreenManager.h"

#include "service/api/IeumProfileRequest.h"

namespace {

// The service-blocked screen opens in place of the opening, which is cancelled first; a refusal
// shows the service's description, any other failure the generic text.
constexpr SAnswerRow kProfileAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Quiet, .block = EBlockNotice::CancelThenOpen},
    {.statuses = ANSWER_SERVICE | ANSWER_410,
     .step = EAnswerStep::Box,
     .block = EBlockNotice::CancelThenOpen},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::CancelThenOpen},
};

constexpr LPCWSTR kHeaderText = u"님을  필로콘택트에 저장합니다.";

} // namespace

const SContactFormLook CSaveContactScreen::kLook{
    .headerText = kHeaderText,
    .rowNames = {u"이름", u"전화번호", u"이메일", u"홈뜰", u"생일"},
    .savedTitle = u"필로콘택트에 추가",
    .checkedPressedImage = 0,
    .wakeRunningContacts = true,
    .birthdayIsAWay = true,
};

CIeumProfileRequest& GetSharedProfileRequest()
{
    static CIeumProfileRequest request;
    return request;
}

CSaveContactScreen::CSaveContactScreen(SSaveContactOpening opening) : CTypedScreen(std::move(opening))
{
    CContactManager::GetInstance()->OpenStores();
}

CSaveContactScreen::~CSaveContactScreen()
{
    m_controls.DeleteAll();
}

void CSaveContactScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    m_form.Forget();
}

void CSaveContactScreen::OnOpening(const SSaveContactOpening& opening)
{
    const bool known = opening.kind == ESaveContactKind::FromFriendList ||
                       opening.kind == ESaveContactKind::FromContactScreen;
    if (!known || opening.memberId.IsEmpty()) {
        // Nobody to ask for: the opening ends and the screen below stays usable.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    m_memberId = opening.memberId;
    LoadProfile();
}

void CSaveContactScreen::OnShownAgain()
{
    // Shown again, the screen has nothing to take: the change ends and the form stays as it was.
    EndPendingTransition(EPending::Cancel);
}

void CSaveContactScreen::LoadProfile()
{
    CIeumProfileRequest& request = GetSharedProfileRequest();
    request.SetMemberId(m_memberId.GetString());
    m_calls.Submit(request, kProfileAnswers, &CSaveContactScreen::OnProfile);
}

void CSaveContactScreen::OnProfile(CIeumProfileRequest& request, EAnswerStep /*step*/)
{
    const CIeumProfileResult& profile = request.GetProfile();
    if (profile.profile_name.IsEmpty()) {
        // An answer without the friend's name is no profile: nothing to save.
        ShowErrorNotice(nullptr);
        return;
    }
    m_form.SetValues({profile.profile_name, profile.profile_cellphone, profile.profile_email,
                      profile.profile_hmyd_address, profile.profile_birthday},
                     m_memberId);
    m_form.Build(m_controls);
    GetScreenManager()->CompleteTransition();
}

CPage* CreateSaveContactScreen(SSaveContactOpening opening)
{
    return new CSaveContactScreen(std::move(opening));
}

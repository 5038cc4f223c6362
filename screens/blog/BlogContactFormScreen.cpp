#include "screens/blog/BlogContactFormScreen.h"

#include "screens/blog/BlogFailureRows.h"
#include "screens/common/AnswerPolicy.h"
#include "shell/Application.h"
#include "shell/ContactManager.h"
#include "shell/ScreenManager.h"

#include "service/http/RequestEncoding.h"

#include "platform/DeviceConfig.h"

#include <utility>

namespace {

// A block notice opens the blocked screen over the completed opening; the service's refusals show
// its description, a blog whose menu is switched off its own text, anything else the generic text.
constexpr SAnswerRow kProfileAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204 | ANSWER_306 | ANSWER_400 | ANSWER_401 | ANSWER_503,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableTabbedText},
    kBlogMenuOffRow,
    kBlogCallFailedRow,
};

// The blog's address: the service's web address, then the blog's own part of it, encoded as a
// path, so that no text of the answer changes what the saved address names.
CString BlogAddress(const CString& domain)
{
    const CString path = EncodePathSegments(domain.GetString());
    if (path.IsEmpty()) {
        return CString();
    }
    return CString(u"http://") + platform::GetDeviceConfig().GetServiceHost() + u"/" + path;
}

} // namespace

const SContactFormLook CBlogContactFormScreen::kLook{
    .headerText = u"님을 PiloContacts에 저장합니다.",
    .rowNames = {u"이름", u"전화번호", u"이메일", u"블로그", u"생일"},
    .savedTitle = u"필로 콘택트 추가",
    .checkedPressedImage = 4,
    .wakeRunningContacts = false,
    .birthdayIsAWay = false,
    .rowButtons = true,
};

CBlogContactFormScreen::CBlogContactFormScreen(SBlogContactFormOpening opening)
    : CTypedScreen(std::move(opening))
{
    CContactManager::GetInstance()->OpenStores();
}

CBlogContactFormScreen::~CBlogContactFormScreen()
{
    m_controls.DeleteAll();
}

void CBlogContactFormScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    m_form.Forget();
}

CImageCheckBox* CBlogContactFormScreen::GetCheckBox(int row) const
{
    if (row < 0 || row >= CContactForm::ROW_COUNT) {
        return nullptr;
    }
    return m_form.GetCheckBox(static_cast<CContactForm::ERow>(row));
}

void CBlogContactFormScreen::OnOpening(const SBlogContactFormOpening& /*opening*/)
{
    OnShownAgain();
}

void CBlogContactFormScreen::OnShownAgain()
{
    if (GetOpening().blogId.IsEmpty()) {
        // No blog to ask for: the opening ends and the screen below stays usable.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    RequestBlogProfile();
}

void CBlogContactFormScreen::RequestBlogProfile()
{
    m_profileRequest.SetOwnerId(GetOpening().blogId.GetString());
    m_calls.Submit(m_profileRequest, kProfileAnswers, &CBlogContactFormScreen::OnProfile);
}

void CBlogContactFormScreen::OnProfile()
{
    const CBlogProfileResult& profile = m_profileRequest.GetProfile();
    m_form.SetValues(
        {profile.name, profile.hcellphone, profile.email, BlogAddress(profile.yard_domain), profile.birth},
        GetOpening().ownerHomeId);
    m_form.Build(m_controls);
    GetScreenManager()->CompleteTransition();
}

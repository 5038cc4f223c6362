#include "screens/home/gate/CaptchaScreen.h"

#include "screens/common/AnswerHandling.h"
#include "screens/home/gate/BlockReleasedScreen.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "shell/SettingsStore.h"
#include "ui/ControlFocus.h"
#include "ui/EditField.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/VerticalPanel.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr LPCWSTR kEmptyAnswerText = u"입력좀..";
constexpr LPCWSTR kServiceUnavailableSpaced =
    u"일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오.";
constexpr LPCWSTR kReleasedReturnType = u"1";

CString ReadAuthKey()
{
    CSettingsStore* settings = CSettingsStore::GetInstance();
    return settings != nullptr ? settings->GetValue(u"AuthorityKeyOrivo") : CString();
}

bool IsSuccess(int status)
{
    return status >= 200 && status < 300;
}

// The statuses whose notice is the service's own description.
bool CarriesDescription(int status)
{
    switch (status) {
    case 306:
    case 400:
    case 401:
    case 403:
    case 503:
        return true;
    default:
        return false;
    }
}

} // namespace

CCaptchaScreen::CCaptchaScreen(const CString& blockCode, const CString& imagePath)
    : CBlockFrameScreen(90, 130), m_blockCode(blockCode), m_imagePath(imagePath)
{}

CCaptchaScreen::~CCaptchaScreen() = default;

void CCaptchaScreen::Release()
{
    CBlockFrameScreen::Release();
    m_answerField = nullptr;
    m_picture.reset();
}

void CCaptchaScreen::OnArgs(CNavArg* /*argument*/)
{
    if (m_picture) {
        BuildLayout();
        GetScreenManager()->CompleteTransition();
        return;
    }
    RequestImage();
}

void CCaptchaScreen::RequestImage()
{
    m_imageRequest.SetAuthToken(ReadAuthKey().GetString());
    m_imageRequest.TakeParam1NonEmpty(m_imagePath);
    if (!m_handover.Submit(&m_imageRequest, 1)) {
        ShowSubmitRefused();
    }
}

void CCaptchaScreen::OnRequestDone(void* screen, CApiRequest* request)
{
    auto* self = static_cast<CCaptchaScreen*>(screen);
    if (request == &self->m_imageRequest) {
        if (request->GetStatus() == 200) {
            self->OnImageArrived();
        } else {
            self->ShowCaptchaError(*request);
        }
    } else if (request == &self->m_submitRequest) {
        self->OnAnswerReply();
    }
}

void CCaptchaScreen::OnImageArrived()
{
    const CDownloadResult& bytes = m_imageRequest.GetDownload();
    auto picture = std::make_unique<CImage>(bytes.GetData(), bytes.GetLength());
    SIZE size{};
    picture->GetSize(&size);
    if (size.cx <= 0 || size.cy <= 0) {
        // Bytes that are no picture: nothing the member could read.
        ShowErrorNotice(kServiceUnavailableSpaced);
        return;
    }
    picture->ResizeByThumbnail(kPictureWidth, kPictureHeight);
    m_picture = std::move(picture);
    BuildLayout();
    GetScreenManager()->CompleteTransition();
}

void CCaptchaScreen::BuildLayout()
{
    BuildFrame();
    AddText(4, RECT{44, 100, 433, 150},
            u"차단된 서비스를 정상적으로 이용하기 위해\n아래에 보이는 글자를 입력창에 넣어 주십시오.", 20,
            m_instructionStyle, kDarkText, DT_CENTER | DT_VCENTER, 7);
    CLabel* picture = AddPicture(kPictureId, RECT{163, 160, 163 + kPictureWidth, 160 + kPictureHeight}, 0);
    picture->SetImage(m_picture.get());
    AddPicture(6, RECT{0, 245, 480, 317}, 778);
    AddText(4, RECT{17, 270, 61, 296}, u"입력", 24, m_captionStyle, kDarkText, DT_VCENTER, 7);
    AddPicture(8, RECT{75, 250, 375, 302}, 786);
    m_answerField = m_controls.Add(new CEditField);
    m_answerField->SetBorderColor(kWhite);
    m_answerField->m_notify = 1;
    m_answerField->SetHintText(u"");
    m_answerField->SetCaretColor(0x000000);
    m_answerField->SetTransparent(true);
    m_answerField->SetMultiLine(false);
    m_answerField->SetMaxChars(kMaxAnswerChars);
    m_answerField->SetFont(CFontTable::GetInstance()->GetFont24());
    m_answerField->m_blinkEnabled = 0;
    m_answerField->Create(kAnswerId, 85, 270, 280, 48);
    GetPanel()->AddChild(m_answerField);
    AddButton(kSubmitId, RECT{385, 252, 464, 312}, 782, 784);
    SetFocusControl(m_answerField);
}

void CCaptchaScreen::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (sender != nullptr && sender->m_id == kSubmitId && m_answerField != nullptr) {
        SubmitAnswer();
    }
}

void CCaptchaScreen::SubmitAnswer()
{
    const CString text = m_answerField->GetText();
    if (text.IsEmpty()) {
        ShowErrorNotice(kEmptyAnswerText);
        return;
    }
    m_submitRequest.SetAuthToken(ReadAuthKey().GetString());
    m_submitRequest.SetParam2(m_blockCode.GetString());
    m_submitRequest.SetParam1(text.GetString());
    if (!m_handover.Submit(&m_submitRequest, 1)) {
        ShowSubmitRefused();
    }
}

void CCaptchaScreen::OnAnswerReply()
{
    // The service may tell a right answer with any success status, or, as it documents, with
    // ReturnType "1" in the error information of another status.
    if (IsSuccess(m_submitRequest.GetStatus()) ||
        m_submitRequest.GetErrorInfo().ReturnType == CString(kReleasedReturnType)) {
        OpenReleased();
        return;
    }
    ShowCaptchaError(m_submitRequest);
}

void CCaptchaScreen::OpenReleased()
{
    if (m_answerField != nullptr) {
        m_answerField->HideInputMenuBar();
    }
    GetScreenManager()->OpenScreen(new CBlockReleasedScreen, nullptr);
}

void CCaptchaScreen::ShowCaptchaError(const CApiRequest& request)
{
    const CApiErrorInfo& error = request.GetErrorInfo();
    CScreenManager* screens = GetScreenManager();
    if (IsBlockAnswer(error)) {
        // A new picture: the service-blocked screen takes the new code and address.
        if (!screens->IsIdle()) {
            screens->CompleteTransition();
        }
        m_backArg.Clear();
        m_backArg.m_blockCode = error.Code;
        m_backArg.m_imagePath = error.ImagePath;
        screens->GoBack(0, &m_backArg);
        return;
    }
    const int status = request.GetStatus();
    ShowErrorNotice(CarriesDescription(status) ? error.Description.GetString() : kServiceUnavailableSpaced);
}

void CCaptchaScreen::OnInputPanelHidden()
{
    if (m_answerField != nullptr) {
        m_answerField->HideInputMenuBar();
    }
}

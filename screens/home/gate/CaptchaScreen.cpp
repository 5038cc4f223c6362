/*
 * Fetches the captcha picture, lays out the screen around it and sends what the member types.
 * Opening leads to RequestImage, and the transition stays pending until OnImageArrived has a
 * usable picture and builds the layout. SubmitAnswer then sends the text, and OnSubmitted either
 * opens the released screen or hands a new block back. m_picture doubles as the sign that the
 * download succeeded: while it is null, showing the screen fetches again.
 */
#include "screens/home/gate/CaptchaScreen.h"

#include "screens/common/AnswerHandling.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/HomeOpenings.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ControlFocus.h"
#include "ui/EditField.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageButton.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/TextFormats.h"
#include "ui/VerticalPanel.h"

#include "service/xml/ApiErrorInfo.h"

namespace {

constexpr int kTextId = 4;
constexpr int kBandId = 6;
constexpr int kFieldFrameId = 8;
constexpr int kBandImage = 778;
constexpr int kFieldFrameImage = 786;
constexpr CImagePair kSubmitImages{782, 784};
constexpr COLORREF kCaretColor = 0x000000;
constexpr LPCWSTR kEmptyAnswerText = u"입력좀..";

// ReturnType is text and is compared as such. The answer table and OnSubmitted share this test, so
// the row that lets an answer through and the branch that handles it agree.
bool IsReleaseAnswer(const CApiRequest& request)
{
    return request.GetErrorInfo().ReturnType == CString(u"1");
}

bool CarriesNewPicture(const CApiRequest& request)
{
    return IsBlockAnswer(request.GetErrorInfo());
}

// Both calls fail alike: an answer with a new picture goes back to the blocked screen with it; the
// service's refusals show its description (the generic text when it gave none); anything else the
// generic text with a space. The picture shows the screen once it has come.
constexpr SAnswerRow kPictureAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED, .step = EAnswerStep::Content, .when = &CarriesNewPicture},
    {.statuses = ANSWER_306 | ANSWER_400 | ANSWER_401 | ANSWER_403 | ANSWER_503,
     .step = EAnswerStep::Box,
     .block = EBlockNotice::NotExamined},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableSpacedText,
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::NotExamined},
};

// The typed answer releases the member only when the error information says ReturnType "1",
// whatever the status; a 200 (which carries none) fails like any other answer.
constexpr SAnswerRow kSubmitAnswers[] = {
    {.statuses = ANSWER_ANY, .step = EAnswerStep::Content, .when = &IsReleaseAnswer},
    {.statuses = ANSWER_ANY, .step = EAnswerStep::Content, .when = &CarriesNewPicture},
    {.statuses = ANSWER_306 | ANSWER_400 | ANSWER_401 | ANSWER_403 | ANSWER_503,
     .step = EAnswerStep::Box,
     .block = EBlockNotice::NotExamined},
    {.statuses = ANSWER_ANY,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableSpacedText,
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::NotExamined},
};

} // namespace

// The box's stretched middle runs from 94 to 224, around the instruction (100 to 150) and the
// picture (160 to 212).
CCaptchaScreen::CCaptchaScreen(SCaptchaOpening opening)
    : CTypedScreen(opening, 90, 130), m_blockCode(opening.blockCode), m_imagePath(opening.imagePath)
{}

// Defined here, where Image.h is included, because deleting the picture needs the complete CImage.
CCaptchaScreen::~CCaptchaScreen() = default;

void CCaptchaScreen::Release()
{
    // The base goes first: it deletes the label that shows m_picture before the picture itself is
    // freed.
    CBlockFrameScreen::Release();
    m_answerField = nullptr;
    m_picture.reset();
}

void CCaptchaScreen::OnOpening(const SCaptchaOpening& /*opening*/)
{
    OnShownAgain();
}

void CCaptchaScreen::OnShownAgain()
{
    // A picture already fetched still belongs to m_blockCode, so it is used again without a call;
    // the answer field is made anew.
    if (m_picture) {
        BuildLayout();
        GetScreenManager()->CompleteTransition();
        return;
    }
    RequestImage();
}

void CCaptchaScreen::RequestImage()
{
    m_imageRequest.SetUrl(m_imagePath);
    m_calls.Submit(m_imageRequest, kPictureAnswers, &CCaptchaScreen::OnPicture);
}

void CCaptchaScreen::OnSubmitted(CApiRequest& request, EAnswerStep step)
{
    // The release is tested first. The other content row of kSubmitAnswers requires a new picture,
    // so from here OnPicture takes its first branch and not the one for a downloaded image.
    if (IsReleaseAnswer(request)) {
        OpenReleased();
    } else {
        OnPicture(request, step);
    }
}

void CCaptchaScreen::OnPicture(CApiRequest& request, EAnswerStep /*step*/)
{
    if (CarriesNewPicture(request)) {
        ReturnWithNewPicture(request.GetErrorInfo());
    } else {
        OnImageArrived();
    }
}

void CCaptchaScreen::OnImageArrived()
{
    const CDownloadResult& bytes = m_imageRequest.GetDownload();
    auto picture = std::make_unique<CImage>(bytes.GetData(), bytes.GetLength());
    SIZE size{};
    picture->GetSize(&size);
    // The size is how undecodable bytes are noticed. m_picture is set only after this check, so a
    // failed picture is not kept and the next showing asks again.
    if (size.cx <= 0 || size.cy <= 0) {
        // Bytes that are no picture: nothing the member could read.
        ShowErrorNotice(kServiceUnavailableSpacedText);
        return;
    }
    picture->ResizeByThumbnail(kPictureWidth, kPictureHeight);
    // The member must be set before BuildLayout, which takes the picture from it.
    m_picture = std::move(picture);
    BuildLayout();
    GetScreenManager()->CompleteTransition();
}

void CCaptchaScreen::BuildLayout()
{
    BuildFrame();
    AddText(kTextId, RECT{44, 100, 433, 150},
            u"차단된 서비스를 정상적으로 이용하기 위해\n아래에 보이는 글자를 입력창에 넣어 주십시오.", 20,
            m_instructionStyle, kDarkText, kCentred, 7);
    CLabel* picture = AddPicture(kPictureId, RECT{163, 160, 163 + kPictureWidth, 160 + kPictureHeight}, 0);
    // The label only borrows the picture; m_picture keeps it and must outlast the label's use of
    // it.
    picture->SetImage(m_picture.get());
    AddPicture(kBandId, RECT{0, 245, 480, 317}, kBandImage);
    AddText(kTextId, RECT{17, 270, 61, 296}, u"입력", 24, m_captionStyle, kDarkText, kMiddle, 7);
    AddPicture(kFieldFrameId, RECT{75, 250, 375, 302}, kFieldFrameImage);
    m_answerField = m_controls.Add(new CEditField);
    m_answerField->SetBorderColor(kWhiteBackground);
    m_answerField->m_notify = 1;
    m_answerField->SetHintText(u"");
    m_answerField->SetCaretColor(kCaretColor);
    m_answerField->SetTransparent(true);
    m_answerField->SetMultiLine(false);
    m_answerField->SetMaxChars(kMaxAnswerChars);
    m_answerField->SetFont(CFontTable::GetInstance()->GetFont24());
    m_answerField->m_blinkEnabled = 0;
    // The field runs from 85 to 365 inside the frame image's 75 to 375, leaving 10 on each side;
    // it is transparent so that the frame shows through.
    m_answerField->Create(kAnswerId, 85, 270, 280, 48);
    GetPanel()->AddChild(m_answerField);
    AddButton(kSubmitId, RECT{385, 252, 464, 312}, kSubmitImages)->m_clicked.Set([this] {
        // Release sets the field to null, and SubmitAnswer reads it without a check of its own.
        if (m_answerField != nullptr) {
            SubmitAnswer();
        }
    });
    SetFocusControl(m_answerField);
}

void CCaptchaScreen::SubmitAnswer()
{
    const CString text = m_answerField->GetText();
    // Only an empty text is stopped here; blanks are sent as typed.
    if (text.IsEmpty()) {
        ShowErrorNotice(kEmptyAnswerText);
        return;
    }
    // The code is the one that came with the picture on show. It does not change while this screen
    // lives, since a new code goes back to the blocked screen.
    m_submitRequest.SetBlockCode(m_blockCode.GetString());
    m_submitRequest.SetTypedText(text.GetString());
    m_calls.Submit(m_submitRequest, kSubmitAnswers, &CCaptchaScreen::OnSubmitted);
}

void CCaptchaScreen::OpenReleased()
{
    if (m_answerField != nullptr) {
        m_answerField->HideInputMenuBar();
    }
    GetScreenManager()->OpenScreen(NewScreen(SBlockReleasedOpening{}), nullptr);
}

void CCaptchaScreen::ReturnWithNewPicture(const CApiErrorInfo& error)
{
    // The picture call can bring a new block while the opening is still pending, so that
    // transition is ended before the result is handed back.
    EndPendingTransition(EPending::Complete);
    HandBack(0, SNewBlock{.blockCode = error.Code, .imagePath = error.ImagePath});
}

void CCaptchaScreen::OnInputPanelHidden()
{
    // There is no field until the picture has arrived and the layout is built.
    if (m_answerField != nullptr) {
        m_answerField->HideInputMenuBar();
    }
}

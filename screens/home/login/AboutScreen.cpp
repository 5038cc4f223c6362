/*
 * Shows the name, version and icon of one of three programs, chosen by the application id in the
 * opening, and checks on request for a newer version. SetApplication must run before BuildLayout,
 * which draws the members it filled. The button sends the id and version; OnVersion keeps the
 * returned download address in m_downloadUrl and asks the member, and a Yes opens the update
 * screen with that address and the launch mode of the program.
 */
#include "screens/home/login/AboutScreen.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/LaunchModes.h"
#include "screens/common/PageControls.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/HomeOpenings.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/FontTable.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/TitleBar.h"

namespace {

// Stored as blue, green, red from the high byte down: red 0x55, green 0x38, blue 0x57.
constexpr COLORREF kNoticeText = 0x573855;
// DT_LEFT and DT_TOP are both 0, so no flag needs to be set.
constexpr UINT kLeftTop = 0;
constexpr int kPanelImage = 209;
constexpr int kCheckButtonImage = 310;
constexpr int kCheckButtonPressedImage = 311;
constexpr LPCWSTR kBuildDate = u" [2010.03.08]";
constexpr LPCWSTR kMakerNotice = u"Copyright (c) 2010 Orivo Co., Ltd.\nAll rights reserved.";

// The check for a newer version. The service's refusals show its description as it gave it (an
// empty notice when it gave none); any other answer the generic text; nothing (204) shows nothing.
constexpr SAnswerRow kVersionAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Quiet},
    {.statuses = ANSWER_SERVICE,
     .step = EAnswerStep::Box,
     .text = u"",
     .block = EBlockNotice::CancelThenOpen},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::CancelThenOpen},
};

// One program the page can describe. appId is the key compared with the opening's id; version is
// both shown on the page and sent with the check, so the two cannot differ.
struct SApplication
{
    LPCWSTR appId;
    CAboutScreen::EKind kind;
    LPCWSTR name;
    LPCWSTR version;
    int iconImage;
};

constexpr SApplication kApplications[] = {
    {u"W61MO10", CAboutScreen::KIND_THIS_PROGRAM, u"홈뜰", u"1.1", 318},
    {u"W61PC10", CAboutScreen::KIND_CONTACTS, u"필로콘텍트", u"1.1.1", 317},
    {u"W61ST10", CAboutScreen::KIND_UPLOAD_TOOL, u"Snap업로드", u"1.1", 319},
};

// Takes edges and turns them into a size: {46, 159, 434, 289} makes a label 388 wide and 130 high.
// controls owns the label; parent only shows it.
CLabel* AddLabel(CControlList& controls, CContainer& parent, const RECT& rect)
{
    auto* label = controls.Add(new CLabel);
    label->CreateAutoId(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    parent.AddChild(label);
    return label;
}

void SetText(CLabel* label, const CString& text, HFONT font, COLORREF color, UINT format)
{
    label->m_text = text;
    label->m_transparent = 1;
    label->SetStyle(font, color, format, 0, 0, 0, 0);
}

} // namespace

// The base gets a copy, not a moved value, because opening is read again for m_appId after it.
CAboutScreen::CAboutScreen(SAboutOpening opening) : CTypedScreen(opening), m_appId(opening.appId)
{}

CAboutScreen::~CAboutScreen()
{
    m_controls.DeleteAll();
}

void CAboutScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
}

int CAboutScreen::GetDownloadMode(EKind kind)
{
    switch (kind) {
    case KIND_THIS_PROGRAM:
        return LAUNCH_DOWNLOAD_THIS_PROGRAM;
    case KIND_CONTACTS:
        return LAUNCH_DOWNLOAD_CONTACTS;
    case KIND_UPLOAD_TOOL:
        return LAUNCH_DOWNLOAD_UPLOAD_TOOL;
    default:
        // No launch mode; OpenDownload takes a negative value as nothing to open.
        return -1;
    }
}

void CAboutScreen::SetApplication()
{
    // The ids are compared in row order and the first match ends the search. An id found in no row
    // leaves all these members as they were.
    for (const SApplication& application : kApplications) {
        if (m_appId == application.appId) {
            m_kind = application.kind;
            m_name = application.name;
            m_version = application.version;
            m_iconImage = application.iconImage;
            m_buildDate = kBuildDate;
            return;
        }
    }
}

void CAboutScreen::OnOpening(const SAboutOpening& /*opening*/)
{
    OnShownAgain();
}

void CAboutScreen::OnShownAgain()
{
    SetApplication();
    BuildLayout();
    GetScreenManager()->CompleteTransition();
}

void CAboutScreen::BuildLayout()
{
    RemoveAllChildren();
    m_controls.DeleteAll();
    CFontTable* fonts = CFontTable::GetInstance();
    auto* titleBar = m_controls.Add(new CTitleBar);
    titleBar->Setup(kTitleBarId, u"버전정보", &kAboutBackButtonImages, nullptr);
    SetBackTitleActions(*titleBar);
    AddChild(titleBar);
    AddLabel(m_controls, *this, RECT{46, 159, 434, 289})->SetImage(GetSourceImage(kPanelImage, kScreenGrey));
    CLabel* icon = AddLabel(m_controls, *this, RECT{75, 179, 163, 270});
    icon->m_transparent = 1;
    // 0 stands for no icon: the label is still made but gets no picture.
    if (m_iconImage != 0) {
        icon->SetImage(GetSourceImage(m_iconImage, kUndecodedColor));
    }
    SetText(AddLabel(m_controls, *this, RECT{185, 195, 397, 225}), m_name, fonts->GetFont28(), kDarkText,
            kLeftTop);
    SetText(AddLabel(m_controls, *this, RECT{185, 229, 397, 255}),
            CString(u"ver.") + m_version + u" " + m_buildDate, fonts->GetFont24(), kDarkText, kLeftTop);
    SetText(AddLabel(m_controls, *this, RECT{93, 319, 397, 372}), CString(kMakerNotice), fonts->GetFont20(),
            kNoticeText, DT_CENTER);
    auto* check = m_controls.Add(new CImageButton);
    check->SetImages(GetSourceImage(kCheckButtonImage, kScreenGrey),
                     GetSourceImage(kCheckButtonPressedImage, kScreenGrey), nullptr, nullptr);
    check->Create(kCheckButtonId, 123, 510, 234, 60);
    check->m_clicked.Bind(*this, &CAboutScreen::RequestLastVersion);
    AddChild(check);
}

void CAboutScreen::RequestLastVersion()
{
    m_versionRequest.SetAppId(m_appId.GetString());
    m_versionRequest.SetVersion(m_version.GetString());
    // Only a 200 reaches OnVersion; the other rows of kVersionAnswers end in a box or in silence.
    m_calls.Submit(m_versionRequest, kVersionAnswers, &CAboutScreen::OnVersion);
}

void CAboutScreen::OnVersion()
{
    const CFourStringResult& answer = m_versionRequest.GetVersion();
    // Kept in a member because OpenDownload runs later, once the box is answered.
    m_downloadUrl = answer.text3;
    EndPendingTransition(EPending::Cancel);
    // Only the text "true" offers a download; anything else, an empty text included, says that the
    // version is current.
    const bool newer = answer.text4 == CString(u"true");
    m_box.Show({newer ? u"최신 버젼 홈뜰\n어플리케이션이 있습니다.\n지금 다운로드 하시겠습니까?"
                      : u"현재 최신 버젼을\n사용하고 계십니다.",
                u"최신 버젼 받기"},
               newer ? EBoxButtons::YesNo : EBoxButtons::Ok, [this](EBoxAnswer pressed) {
                   if (pressed == EBoxAnswer::Yes) {
                       OpenDownload();
                   }
               });
}

void CAboutScreen::OpenDownload()
{
    const int mode = GetDownloadMode(m_kind);
    if (mode < 0) {
        return;
    }
    GetScreenManager()->OpenScreen(NewScreen(SUpdateOpening{.launchMode = mode, .text = m_downloadUrl}),
                                   nullptr);
}

CPage* CreateAboutScreen(SAboutOpening opening)
{
    return new CAboutScreen(std::move(opening));
}

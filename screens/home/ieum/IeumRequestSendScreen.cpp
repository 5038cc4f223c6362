#include "screens/home/ieum/IeumRequestSendScreen.h"
#include "screens/common/SettingValue.h"
#include "screens/home/ieum/IeumScreenTabs.h"
#include "screens/home/news/NotificationScreen.h"
#include "screens/home/page/HomeScreen.h"

#include "screens/common/AnswerHandling.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/ieum/IeumListScreen.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "shell/SettingsStore.h"
#include "ui/EditField.h"
#include "ui/FontTable.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/MessageBoxes.h"
#include "ui/Palette.h"
#include "ui/ScreenDrawing.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include "service/xml/ApiErrorInfo.h"

namespace {

constexpr COLORREF kPageGrey = 0xF3F3F3;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kNoteText = 0x969593;
constexpr int kTitleHeight = 72;
constexpr int kConfirmTop = 217;
constexpr int kEntryTop = 95;
constexpr CImagePair kBackButton{179, 180};
constexpr CImagePair kNextButton{193, 194};
constexpr LPCWSTR kNamesMissingText = u"이음명을 입력해주세요.";
constexpr LPCWSTR kSentText = u"이음맺기를 수행하였습니다 상대편에서 동의하셔야 이음이 성립됩니다.";

// The statuses whose answers carry a description the member should read.
bool HasDescribedFailure(int status)
{
    for (int described : {306, 400, 403, 409, 500, 503}) {
        if (status == described) {
            return true;
        }
    }
    return false;
}

} // namespace

CIeumRequestSendScreen::~CIeumRequestSendScreen()
{
    CIeumRequestSendScreen::Release();
}

void CIeumRequestSendScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    m_relationToField = m_relationFromField = m_messageField = nullptr;
}

CEditField* CIeumRequestSendScreen::GetField(int id) const
{
    switch (id) {
    case ID_RELATION_TO:
        return m_relationToField;
    case ID_RELATION_FROM:
        return m_relationFromField;
    case ID_MESSAGE:
        return m_messageField;
    default:
        return nullptr;
    }
}

void CIeumRequestSendScreen::OnArgs(CNavArg* argument)
{
    if (const auto* send = dynamic_cast<const CIeumSendArg*>(argument);
        send != nullptr && send->m_kind == 49) {
        m_arg = *send;
    }
    BuildLayout();
    GetScreenManager()->CompleteTransition();
}

void CIeumRequestSendScreen::BuildLayout()
{
    RemoveAllChildren();
    m_controls.DeleteAll();
    auto* area = m_controls.Add(new CScrollView);
    area->Create(ID_LIST_AREA, 0, 0, GetWidth(), GetHeight() - kTitleHeight);
    area->m_paintMode = PAINT_OVER_COPY;
    auto* panel = m_controls.Add(new CVerticalPanel);
    panel->Create(ID_PANEL, 0, 0, area->GetWidth(), area->GetHeight() - kTitleHeight);
    area->SetContent(panel);
    AddChild(area);

    auto* titleBar = m_controls.Add(new CTitleBar);
    titleBar->Setup(ID_TITLE_BAR, IsConfirmMode() ? u"이음신청하기" : u"이음명", &kBackButton, &kNextButton);
    AddChild(titleBar);
    if (IsConfirmMode()) {
        AddConfirmBand();
    }
    AddNamesBlock(panel);

    auto* note = m_controls.Add(new CContainer);
    note->CreateAutoId(0, 0, 480, 10);
    note->m_postPaint = &DrawBottomSeparator;
    AddText(note, 26, 30, 20, 480, 70, u"상대방이 동의하시면 이음이 맺어집니다.",
            CFontTable::GetInstance()->GetFont24(), kNoteText);
    panel->AppendChild(note);
    AddTabs();
}

void CIeumRequestSendScreen::AddConfirmBand()
{
    CFontTable* fonts = CFontTable::GetInstance();
    AddLabel(this, 5, 0, 72, 480, 122)->SetImage(GetSourceImage(704, kPageGrey));
    AddLabel(this, 8, 357, 92, 116, 70)->SetImage(GetSourceImage(689, kPageGrey));
    CLabel* name =
        AddText(this, ID_TARGET_NAME, 86, 68, 80, 120, m_arg.m_targetName, fonts->GetFont28(), kDarkText);
    AddText(this, 7, name->m_rect.right + 10, 71, 240, 120, u"님께이음을신청합니다.", fonts->GetFont24(),
            kPromptText);
}

CContainer* CIeumRequestSendScreen::AddNamesBlock(CVerticalPanel* panel)
{
    const int b = IsConfirmMode() ? kConfirmTop : kEntryTop;
    const CString ownName = ReadSettingValue(u"UserName");
    const CString nameHint = IsConfirmMode() ? CString() : CString(u"이음 이름");
    auto* block = m_controls.Add(new CContainer);
    block->CreateAutoId(0, 0, 480, 10);

    AddNameLine(block, b, m_arg.m_targetName, ownName);
    AddLabel(block, 16, 252, b - 14, 210, 50)->SetImage(GetSourceImage(692, kPageGrey));
    m_relationToField =
        AddField(block, ID_RELATION_TO, 265, b - 5, 190, 50, IsConfirmMode() ? m_arg.m_relationTo : nameHint);
    AddNameLine(block, b + 65, ownName, m_arg.m_targetName);
    AddLabel(block, 17, 252, b + 51, 210, 50)->SetImage(GetSourceImage(692, kPageGrey));
    m_relationFromField = AddField(block, ID_RELATION_FROM, 265, b + 60, 190, 50,
                                   IsConfirmMode() ? m_arg.m_relationFrom : nameHint);

    CLabel* frame = AddLabel(block, 20, 15, b + 116, 450, 9);
    frame->SetImage(GetSourceImage(695, kPageGrey));
    for (int i = 0; i < 2; ++i) {
        frame = AddLabel(block, 21, 15, frame->m_rect.bottom, 450, 33);
        frame->SetImage(GetSourceImage(694, kPageGrey));
    }
    AddLabel(block, 23, 15, frame->m_rect.bottom, 450, 9)->SetImage(GetSourceImage(693, kPageGrey));
    CString messageHint = u"메세지를 입력하세요";
    if (IsConfirmMode()) {
        messageHint = m_arg.m_message.IsEmpty() ? CString(u"내용없음") : m_arg.m_message;
    }
    m_messageField = AddField(block, ID_MESSAGE, 31, b + 125, 480, 66, messageHint);
    panel->AppendChild(block);
    return block;
}

// "first님을 second님의": whose name for whom the field beside it holds.
void CIeumRequestSendScreen::AddNameLine(CContainer* block, int y, const CString& first,
                                         const CString& second)
{
    CFontTable* fonts = CFontTable::GetInstance();
    CLabel* label = AddText(block, 11, 19, y, 65, 26, first, fonts->GetFont24(), kPromptText);
    label = AddText(block, 12, label->m_rect.right, y, 40, 26, u"님을", fonts->GetFont20(), kPromptText);
    label = AddText(block, 13, label->m_rect.right + 10, y, 65, 26, second, fonts->GetFont24(), kPromptText);
    AddText(block, 14, label->m_rect.right, y, 40, 26, u"님의", fonts->GetFont20(), kPromptText);
}

CEditField* CIeumRequestSendScreen::AddField(CContainer* block, int id, int x, int y, int width, int height,
                                             const CString& hint)
{
    auto* field = m_controls.Add(new CEditField);
    field->SetFont(CFontTable::GetInstance()->GetFont24());
    field->SetBackColor(kWhite);
    field->SetBorderColor(kWhite);
    field->SetTransparent(true);
    field->SetMultiLine(false);
    field->SetCaretColor(0);
    field->SetHintText(hint.GetString());
    field->SetHintShown(true);
    field->m_notify = 1;
    field->Create(id, x, y, width, height);
    block->AddChild(field);
    return field;
}

CLabel* CIeumRequestSendScreen::AddLabel(CContainer* parent, int id, int x, int y, int width, int height)
{
    auto* label = m_controls.Add(new CLabel);
    label->m_transparent = 1;
    label->Create(id, x, y, width, height);
    parent->AddChild(label);
    return label;
}

CLabel* CIeumRequestSendScreen::AddText(CContainer* parent, int id, int x, int y, int width, int height,
                                        const CString& text, HFONT font, COLORREF color)
{
    CLabel* label = AddLabel(parent, id, x, y, width, height);
    label->m_text = text;
    label->SetStyle(font, color, DT_SINGLELINE | DT_VCENTER, 0, 0, 0, 0);
    return label;
}

void CIeumRequestSendScreen::AddTabs()
{
    auto* tabs = m_controls.Add(new CTabBar);
    tabs->SetTabCount(4);
    for (const CImagePair& tab :
         {CImagePair{122, 123}, CImagePair{125, 126}, CImagePair{128, 129}, CImagePair{109, 110}}) {
        tabs->AddTab(GetSourceImage(tab.normal, kUndecodedColor),
                     GetSourceImage(tab.pressed, kUndecodedColor), nullptr, nullptr);
    }
    tabs->PlaceAtBottom(ID_TAB_BAR);
    AddChild(tabs);
}

void CIeumRequestSendScreen::OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t /*b*/)
{
    if (sender == nullptr) {
        return;
    }
    if (sender->m_id == ID_TITLE_BAR && code == 1) {
        if (IsConfirmMode()) {
            ReopenScreen(0);
        } else {
            GetScreenManager()->GoBack(0, nullptr);
        }
    } else if (sender->m_id == ID_TITLE_BAR && code == 2) {
        if (IsConfirmMode()) {
            SendRequest();
        } else if (!m_relationToField->GetText().IsEmpty() && !m_relationFromField->GetText().IsEmpty()) {
            ReopenScreen(1);
        } else {
            ShowMessageBox(nullptr, nullptr, kNamesMissingText, kNoticeTitle, MSGBOX_BUTTONS_OK);
        }
    } else if (sender->m_id == ID_TAB_BAR) {
        OnTab(static_cast<int>(a));
    }
}

void CIeumRequestSendScreen::OnTab(int tab)
{
    OpenIeumScreenTab(tab, m_homeArg, 49);
}

void CIeumRequestSendScreen::ReopenScreen(int confirm)
{
    m_nextArg.m_kind = 49;
    m_nextArg.m_targetId = m_arg.m_targetId;
    m_nextArg.m_targetName = m_arg.m_targetName;
    m_nextArg.m_confirm = confirm;
    if (confirm != 0) {
        m_nextArg.m_relationTo = m_relationToField->GetText();
        m_nextArg.m_relationFrom = m_relationFromField->GetText();
        m_nextArg.m_message = m_messageField->GetText();
    } else {
        m_nextArg.Clear();
    }
    GetScreenManager()->ReplaceTopScreen(new CIeumRequestSendScreen, &m_nextArg);
}

// Sends the texts entered on the entry page, not what the confirm page's fields hold.
void CIeumRequestSendScreen::SendRequest()
{
    m_request.SetAuthToken(ReadSettingValue(u"AuthorityKeyOrivo").GetString());
    m_request.SetParam1OrEmpty(ReadSettingValue(u"TidOrivoMe").GetString());
    m_request.SetParam2OrEmpty(m_arg.m_targetId.GetString());
    m_request.SetParam4OrEmpty(m_arg.m_relationTo.GetString());
    m_request.SetParam5OrEmpty(m_arg.m_relationFrom.GetString());
    m_request.SetParam6OrEmpty(m_arg.m_message.GetString());
    if (!m_handover.Submit(&m_request, 1)) {
        ShowSubmitRefused();
    }
}

void CIeumRequestSendScreen::OnRequestDone(void* screen, CApiRequest* request)
{
    static_cast<CIeumRequestSendScreen*>(screen)->OnSendDone(request);
}

void CIeumRequestSendScreen::OnSendDone(CApiRequest* request)
{
    const int status = request->GetStatus();
    if (status == 200) {
        ShowMessageBox(&CIeumRequestSendScreen::GoBackOnClose, this, kSentText, kNoticeTitle,
                       MSGBOX_BUTTONS_OK);
    } else if (status == 204) {
        // Nothing to tell: the confirm page stays as it is.
    } else if (IsBlockAnswer(request->GetErrorInfo())) {
        OpenServiceBlockedScreen(request->GetErrorInfo());
    } else if (HasDescribedFailure(status)) {
        ShowSendFailed(request->GetErrorInfo().Description.GetString());
    } else {
        ShowSendFailed(kServiceUnavailableText);
    }
}

void CIeumRequestSendScreen::ShowSendFailed(LPCWSTR text)
{
    CancelPendingTransition();
    ShowMessageBox(&CIeumRequestSendScreen::GoBackOnClose, this, text, kNoticeTitle, MSGBOX_BUTTONS_OK);
}

void CIeumRequestSendScreen::GoBackOnClose(int /*result*/, void* /*screen*/)
{
    GetScreenManager()->GoBack(0, nullptr);
}

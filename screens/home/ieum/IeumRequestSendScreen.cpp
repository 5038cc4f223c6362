/*
 * Runs the two steps of asking a member for a relation with one class: the opening's page value
 * decides whether it acts as the entry page or the confirm page. OnNext on the entry page checks
 * the names, and ReopenScreen copies the field texts into a new opening and replaces the screen
 * with one in confirm mode. That page shows the texts as hints and sends them from the opening,
 * not from its fields. The field pointers refer to controls owned by m_controls and are renewed at
 * each build.
 */
#include "screens/home/ieum/IeumRequestSendScreen.h"

#include "screens/common/PageControls.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/home/HomeOpenings.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/EditField.h"
#include "ui/FontTable.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/ScreenDrawing.h"
#include "ui/TabBar.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

namespace {

// COLORREF keeps blue in the high byte: this is red 0x93, green 0x95, blue 0x96, a mid grey.
constexpr COLORREF kNoteText = 0x969593;
constexpr int kTitleHeight = 72;
// The names block starts 122 lower on the confirm page (217 - 95), exactly the height of the band
// AddConfirmBand puts above it.
constexpr int kConfirmTop = 217;
constexpr int kEntryTop = 95;
constexpr LPCWSTR kNamesMissingText = u"이음명을 입력해주세요.";

} // namespace

CIeumRequestSendScreen::~CIeumRequestSendScreen()
{
    CIeumRequestSendScreen::Release();
}

void CIeumRequestSendScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    // They point into m_controls, so they are cleared with it; GetField then returns null instead
    // of a freed field.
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

void CIeumRequestSendScreen::OnOpening(const SIeumSendOpening& /*opening*/)
{
    OnShownAgain();
}

void CIeumRequestSendScreen::OnShownAgain()
{
    BuildLayout();
    GetScreenManager()->CompleteTransition();
}

void CIeumRequestSendScreen::BuildLayout()
{
    RemoveAllChildren();
    // From here until AddNamesBlock sets them, the three field pointers no longer refer to live
    // controls and must not be used.
    m_controls.DeleteAll();
    const int areaHeight = GetHeight() - kTitleHeight;
    CVerticalPanel* panel =
        AddScrollPanel(m_controls, *this, ID_LIST_AREA, ID_PANEL, RECT{0, 0, GetWidth(), areaHeight}, nullptr,
                       areaHeight - kTitleHeight);

    auto* titleBar = m_controls.Add(new CTitleBar);
    titleBar->Setup(ID_TITLE_BAR, IsConfirmMode() ? u"이음신청하기" : u"이음명", &kBackButtonImages,
                    &kDoneButtonImages);
    // Back needs its own action here because on the confirm page it leads to the entry page, not
    // to the previous screen.
    titleBar->SetButtonActions([this] { OnBack(); }, [this] { OnNext(); });
    AddChild(titleBar);
    // The band is a child of the screen itself, while the names block and the note go into the
    // panel.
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
    AddMemberTabBar(m_controls, *this, ID_TAB_BAR, kTabs, CString());
}

void CIeumRequestSendScreen::AddConfirmBand()
{
    CFontTable* fonts = CFontTable::GetInstance();
    AddLabel(this, 5, 0, 72, 480, 122)->SetImage(GetSourceImage(704, kScreenGrey));
    AddLabel(this, 8, 357, 92, 116, 70)->SetImage(GetSourceImage(689, kScreenGrey));
    CLabel* name = AddText(this, ID_TARGET_NAME, 86, 68, 80, 120, GetOpening().targetName, fonts->GetFont28(),
                           kDarkText);
    // Placed from the name's right edge: with the rectangle as created, 86 + 80 = 166, so the
    // phrase starts at 176.
    AddText(this, 7, name->m_rect.right + 10, 71, 240, 120, u"님께이음을신청합니다.", fonts->GetFont24(),
            kPromptText);
}

CContainer* CIeumRequestSendScreen::AddNamesBlock(CVerticalPanel* panel)
{
    // Every y in the block counts from b. With b = 95 the fields lie at 90, 155 and 220; with b =
    // 217 they lie at 212, 277 and 342.
    const int b = IsConfirmMode() ? kConfirmTop : kEntryTop;
    const CString ownName = ReadSettingValue(kSettingUserName);
    const CString nameHint = IsConfirmMode() ? CString() : CString(u"이음 이름");
    auto* block = m_controls.Add(new CContainer);
    block->CreateAutoId(0, 0, 480, 10);

    AddNameLine(block, b, GetOpening().targetName, ownName);
    AddLabel(block, 16, 252, b - 14, 210, 50)->SetImage(GetSourceImage(692, kScreenGrey));
    // In confirm mode the entered name is only the hint, not the field's text, which is why
    // SendRequest reads the opening instead.
    m_relationToField = AddField(block, ID_RELATION_TO, 265, b - 5, 190, 50,
                                 IsConfirmMode() ? GetOpening().relationTo : nameHint);
    AddNameLine(block, b + 65, ownName, GetOpening().targetName);
    AddLabel(block, 17, 252, b + 51, 210, 50)->SetImage(GetSourceImage(692, kScreenGrey));
    m_relationFromField = AddField(block, ID_RELATION_FROM, 265, b + 60, 190, 50,
                                   IsConfirmMode() ? GetOpening().relationFrom : nameHint);

    // The frame is built from slices, each starting at the bottom of the one before: 9 high, twice
    // 33, then 9. With b = 95 they start at 211, 220, 253 and 286 and end at 295, so the message
    // field at 220, 66 high, covers the two middle slices exactly.
    CLabel* frame = AddLabel(block, 20, 15, b + 116, 450, 9);
    frame->SetImage(GetSourceImage(695, kScreenGrey));
    for (int i = 0; i < 2; ++i) {
        frame = AddLabel(block, 21, 15, frame->m_rect.bottom, 450, 33);
        frame->SetImage(GetSourceImage(694, kScreenGrey));
    }
    AddLabel(block, 23, 15, frame->m_rect.bottom, 450, 9)->SetImage(GetSourceImage(693, kScreenGrey));
    CString messageHint = u"메세지를 입력하세요";
    if (IsConfirmMode()) {
        // The text shown for an empty message is for display alone; the message sent stays empty.
        messageHint = GetOpening().message.IsEmpty() ? CString(u"내용없음") : GetOpening().message;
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
    // Each piece starts at the right edge of the one before, the third after a gap of 10: as
    // created, x is 19, 84, 134 and 199.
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
    field->SetBackColor(kWhiteBackground);
    field->SetBorderColor(kWhiteBackground);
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
    label->SetStyle(font, color, kLeftLine, 0, 0, 0, 0);
    return label;
}

void CIeumRequestSendScreen::OnBack()
{
    if (IsConfirmMode()) {
        // Only the member's id and name go along, so the names and the message have to be entered
        // again.
        ReopenScreen(ESendPage::Entry);
    } else {
        GetScreenManager()->GoBack(0, nullptr);
    }
}

void CIeumRequestSendScreen::OnNext()
{
    if (IsConfirmMode()) {
        // Both names are required; the message may stay empty.
        SendRequest();
    } else if (!m_relationToField->GetText().IsEmpty() && !m_relationFromField->GetText().IsEmpty()) {
        ReopenScreen(ESendPage::Confirm);
    } else {
        ShowNotice({kNamesMissingText, kNoticeTitle});
    }
}

void CIeumRequestSendScreen::ReopenScreen(ESendPage page)
{
    SIeumSendOpening next{
        .targetId = GetOpening().targetId, .targetName = GetOpening().targetName, .page = page};
    // The confirm page is reached only from the entry page, so the fields hold what the member
    // typed. They are read before ReplaceTopScreen puts the new screen in this one's place.
    if (page == ESendPage::Confirm) {
        next.relationTo = m_relationToField->GetText();
        next.relationFrom = m_relationFromField->GetText();
        next.message = m_messageField->GetText();
    }
    GetScreenManager()->ReplaceTopScreen(NewScreen(std::move(next)), nullptr);
}

// Sends the texts entered on the entry page, not what the confirm page's fields hold.
void CIeumRequestSendScreen::SendRequest()
{
    m_request.SetMyMemberId(ReadSettingValue(kSettingMyId).GetString());
    m_request.SetOtherMemberId(GetOpening().targetId.GetString());
    m_request.SetRelationTo(GetOpening().relationTo.GetString());
    m_request.SetRelationFrom(GetOpening().relationFrom.GetString());
    m_request.SetMessage(GetOpening().message.GetString());
    // An answer of 204 shows nothing and leaves the confirm page as it is.
    m_calls.Submit(m_request, kSendAnswers, &CIeumRequestSendScreen::OnSent);
}

CPage* CreateIeumRequestSendScreen(SIeumSendOpening opening)
{
    return new CIeumRequestSendScreen(std::move(opening));
}

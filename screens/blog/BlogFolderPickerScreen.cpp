/*
 * Shows the page first and fills it afterwards. Opening and being shown again take the same path:
 * set up the request, build the frame, complete the transition, then submit the call. When the
 * answer comes, the folders that may be offered are copied into m_rowFolders, and one row is built
 * for each. A touched row finds its folder by its index there, so the vector and the rows must
 * keep the same order.
 */
#include "screens/blog/BlogFolderPickerScreen.h"

#include "screens/blog/BlogWritePickerPage.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/Container.h"
#include "ui/FontTable.h"
#include "ui/Label.h"
#include "ui/MainWindow.h"
#include "ui/TextMeasure.h"
#include "ui/VerticalPanel.h"

namespace {

// The page is already shown: a failed folder list leaves it without rows, with the notice.
constexpr SAnswerRow kFolderAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .pending = EPending::Complete,
     .textChoice = EBoxText::RowText},
};

constexpr const char16_t* kGuestbookFolder = u"방명록";
constexpr const char16_t* kKeptOutType = u"1";
// A COLORREF holds blue in its high byte, so this is red 0x9B, green 0x99, blue 0xB2.
constexpr COLORREF kScopeColor = 0xB2999B;
constexpr int kScopeGap = 6;
constexpr int kScopeHeight = 26;
constexpr int kShownRowGap = 2;

} // namespace

CBlogFolderPickerScreen::CBlogFolderPickerScreen(SBlogFolderPickerOpening opening)
    : CTypedScreen(opening), m_ownerId(opening.ownerId), m_menu(opening.menu),
      m_currentFolderName(opening.currentFolderName)
{}

CBlogFolderPickerScreen::~CBlogFolderPickerScreen()
{
    m_controls.DeleteAll();
}

// m_panel points into m_controls, so it is cleared once the controls are deleted; AddRows takes
// null to mean there is no page to fill.
void CBlogFolderPickerScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    m_panel = nullptr;
}

// Only 0, 1 and 4 have labels of their own; any other number, 2 or 3 for example, gets the default
// one.
const char16_t* CBlogFolderPickerScreen::LabelScope(int open)
{
    switch (open) {
    case 0:
        return u"(비공개)";
    case 1:
        return u"(전체공개)";
    case 4:
        return u"(이음공개)";
    default:
        return u"(없음)";
    }
}

void CBlogFolderPickerScreen::OnOpening(const SBlogFolderPickerOpening& /*opening*/)
{
    OnShownAgain();
}

void CBlogFolderPickerScreen::OnShownAgain()
{
    CString menuNo;
    menuNo.Format(u"%d", m_menu.lmenu_seq);
    m_folderRequest.SetOwnerId(m_ownerId);
    m_folderRequest.SetMenuNo(menuNo);
    m_folderRequest.SetPage(u"");
    m_folderRequest.SetPerPage(u"");
    BuildFrame();
    GetScreenManager()->CompleteTransition();
    Invalidate();
    m_calls.Submit(m_folderRequest, kFolderAnswers, &CBlogFolderPickerScreen::OnFolders);
}

void CBlogFolderPickerScreen::BuildFrame()
{
    // The children are detached before their controls are deleted, so the screen keeps no pointer
    // to a deleted control.
    RemoveAllChildren();
    m_controls.DeleteAll();
    const int top = AddPickerHead(m_controls, *this, u"폴더", u"컨텐츠 저장 할 폴더를 선택해 주세요.",
                                  [this] { LeaveUnchosen(); });
    CContainer* menuRow = AddPickerShownRow(m_controls, *this, top, kPickerMenuIcon, m_menu.menu_nm);
    const int panelTop = menuRow->m_rect.bottom + kShownRowGap;
    m_panel = AddPickerPanel(m_controls, *this, panelTop);
}

void CBlogFolderPickerScreen::OnFolders()
{
    m_rowFolders.clear();
    const CSimpleArray<CBlogFolderRecord>& folders = m_folderRequest.GetFolders().folders;
    for (int i = 0; i < folders.GetSize(); ++i) {
        // A folder must pass both tests. From A, the guestbook and B, the rows are A and B, so B
        // is row 1 although it was at index 2 in the answer.
        if (folders[i].menu_nm != kGuestbookFolder && folders[i].menu_type != kKeptOutType) {
            m_rowFolders.push_back(folders[i]);
        }
    }
    AddRows();
    Invalidate();
}

void CBlogFolderPickerScreen::AddRows()
{
    if (m_panel == nullptr) {
        return;
    }
    const HFONT font = GetTableFont(&CFontTable::GetFont24);
    for (std::size_t n = 0; n < m_rowFolders.size(); ++n) {
        const CBlogFolderRecord& folder = m_rowFolders[n];
        CLabel* name = nullptr;
        // The handler captures the index, not the loop's reference, and looks the folder up when
        // touched.
        CContainer* row = AddPickerRow(
            m_controls, *m_panel, kPickerFirstRowId + static_cast<int>(n), kPickerFolderIcon, folder.menu_nm,
            0, folder.menu_nm == m_currentFolderName, [this, n] { ChooseFolder(n); }, &name);
        const CString scope = LabelScope(folder.open);
        auto* label = m_controls.Add(new CLabel);
        label->SetStyle(font, kScopeColor, 0, 0, 0, 0, 0);
        label->m_text = scope;
        label->m_transparent = 1;
        // The scope follows the name as laid out: a name ending at x = 200 puts it at 206.
        const int left = name->m_rect.right + kScopeGap;
        label->CreateAutoId(left, name->m_rect.top, GetTextWidth(GetMainWindow(), font, scope), kScopeHeight);
        row->AddChild(label);
    }
}

void CBlogFolderPickerScreen::LeaveUnchosen()
{
    HandBack(0, SBlogFolderPickerResult{});
}

void CBlogFolderPickerScreen::ChooseFolder(std::size_t row)
{
    if (row >= static_cast<std::size_t>(GetRowCount())) {
        return;
    }
    // The result holds its own copy of the record, independent of m_rowFolders.
    HandBack(0, SBlogFolderPickerResult{.folder = m_rowFolders[row]});
}

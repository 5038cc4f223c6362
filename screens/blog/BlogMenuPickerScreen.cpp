/*
 * Fetches a blog's menus, lists the selectable ones as rows and hands one back to the opener. A
 * first opening and a return to the screen both submit the request anew; its answer refills
 * m_rowMenus, the page is built from that, and then the transition is completed. A row's click
 * carries its index into m_rowMenus, so the vector and the page must be rebuilt together.
 */
#include "screens/blog/BlogMenuPickerScreen.h"

#include "screens/blog/BlogWritePickerPage.h"
#include "screens/common/ScreenFactory.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/VerticalPanel.h"

namespace {

// A failed menu list: the picker does not open, the notice tells why.
constexpr SAnswerRow kMenuAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::CancelThenOpen},
};

constexpr int kRequireHidden = 1;
constexpr int kRequireGuestbook = 2;

} // namespace

CBlogMenuPickerScreen::CBlogMenuPickerScreen(SBlogMenuPickerOpening opening)
    : CTypedScreen(opening), m_ownerId(opening.ownerId), m_currentMenuName(opening.currentMenuName),
      m_back(opening.back)
{}

CBlogMenuPickerScreen::~CBlogMenuPickerScreen()
{
    m_controls.DeleteAll();
}

void CBlogMenuPickerScreen::Release()
{
    // The base class lets go of the screen while its controls still exist; they are deleted
    // afterwards.
    CScreen::Release();
    m_controls.DeleteAll();
}

void CBlogMenuPickerScreen::OnOpening(const SBlogMenuPickerOpening& /*opening*/)
{
    OnShownAgain();
}

void CBlogMenuPickerScreen::OnShownAgain()
{
    m_menuRequest.SetOwnerId(m_ownerId);
    m_calls.Submit(m_menuRequest, kMenuAnswers, &CBlogMenuPickerScreen::OnMenus);
}

void CBlogMenuPickerScreen::OnMenus()
{
    m_rowMenus.clear();
    const CSimpleArray<CBlogMenuRecord>& menus = m_menuRequest.GetMenus().menus;
    // Row numbers differ from list positions once a menu is skipped: types 0, 1, 2, 0 give two
    // rows, and row 1 is the fourth menu.
    for (int i = 0; i < menus.GetSize(); ++i) {
        if (menus[i].require_type != kRequireHidden && menus[i].require_type != kRequireGuestbook) {
            m_rowMenus.push_back(menus[i]);
        }
    }
    BuildPage();
    GetScreenManager()->CompleteTransition();
    Invalidate();
}

void CBlogMenuPickerScreen::BuildPage()
{
    // Detach the children before deleting them, or the page would be left pointing at freed
    // controls.
    RemoveAllChildren();
    m_controls.DeleteAll();
    const int top = AddPickerHead(m_controls, *this, u"메뉴", u"컨텐츠 저장 할 메뉴를 선택해 주세요.",
                                  [this] { LeaveUnchosen(); });
    CVerticalPanel* panel = AddPickerPanel(m_controls, *this, top);
    constexpr int kNameWidth = 400;
    for (std::size_t n = 0; n < m_rowMenus.size(); ++n) {
        const CBlogMenuRecord& menu = m_rowMenus[n];
        AddPickerRow(m_controls, *panel, kPickerFirstRowId + static_cast<int>(n), kPickerMenuIcon,
                     menu.menu_nm, kNameWidth, menu.menu_nm == m_currentMenuName,
                     [this, n] { ChooseMenu(n); });
    }
}

void CBlogMenuPickerScreen::LeaveUnchosen()
{
    // Looks in the full answer, not in m_rowMenus, so the second menu counts even if it has no
    // row. With fewer than two menus the result is empty.
    const CSimpleArray<CBlogMenuRecord>& menus = m_menuRequest.GetMenus().menus;
    if (m_back == EBlogMenuPickerBack::SecondMenu && menus.GetSize() >= 2) {
        HandBack(0, SBlogMenuPickerResult{.menu = menus[1]});
        return;
    }
    HandBack(0, SBlogMenuPickerResult{});
}

void CBlogMenuPickerScreen::ChooseMenu(std::size_t row)
{
    if (row >= static_cast<std::size_t>(GetRowCount())) {
        return;
    }
    HandBack(0, SBlogMenuPickerResult{.menu = m_rowMenus[row]});
}

CPage* CreateBlogMenuPickerScreen(SBlogMenuPickerOpening opening)
{
    return new CBlogMenuPickerScreen(std::move(opening));
}

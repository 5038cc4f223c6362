/*
 * Collects menu entries, each a text with a function, and shows them as a popup whose chosen row
 * runs the matching function. Entries are added before Show, which hands their texts to the popup
 * in order, so a row number is also an index into the entries. The popup reports back through a
 * live link number instead of the menu's address.
 */
#include "screens/common/OptionsMenu.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/Logout.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/common/SnapUploadPrompt.h"
#include "shell/Application.h"
#include "shell/PhoneServices.h"
#include "shell/ScreenManager.h"
#include "ui/FontTable.h"
#include "ui/Palette.h"
#include "ui/PopupMenu.h"
#include "ui/TextFormats.h"

namespace {

// A menu reaching above the screen keeps its bottom edge and is cut to the whole rows that fit
// below the screen's top; its rows then scroll inside it.
void FitOnScreen(CPopupMenu& menu, int rowHeight)
{
    RECT& rect = menu.m_popupRect;
    // The row height is a divisor below, so zero must leave here.
    if (rect.top >= 0 || rowHeight <= 0) {
        return;
    }
    // Integer division drops the partial row: with the bottom at 740 and rows of 64, 11 rows fit,
    // so the top becomes 740 - 704 = 36.
    rect.top = rect.bottom - rect.bottom / rowHeight * rowHeight;
    menu.m_cutToFit = 1;
}

} // namespace

void COptionsMenu::Clear()
{
    m_entries.clear();
}

void COptionsMenu::Add(const CString& text, std::function<void()> chosen)
{
    m_entries.push_back({text, std::move(chosen)});
}

void COptionsMenu::AddClosingEntries(const SLogoutTexts& logout, EGuideEntry guide,
                                     const char16_t* versionText)
{
    Add(u"  Snap 업로드", [] { ShowSnapUploadPrompt(ReadSettingValue(kSettingMyId)); });
    // Stays empty unless the guide is to open; the row is still shown, and choosing it does
    // nothing.
    std::function<void()> openGuide;
    if (guide == EGuideEntry::OpensGuide) {
        openGuide = [] { OpenGuidePage(); };
    }
    Add(u"  알리미 설정", std::move(openGuide));
    Add(versionText,
        [] { GetScreenManager()->OpenScreen(NewScreen(SAboutOpening{.appId = kProgramAppId}), nullptr); });
    // The texts are a constant.
    Add(u"  로그아웃", [texts = &logout] { AskLogout(*texts); });
}

void COptionsMenu::Show(int screenHeight, int plannedRows, int bottomGap, int rowHeight)
{
    // The height follows the planned rows, not the number of entries, so the caller keeps the two
    // in step.
    const int height = rowHeight * plannedRows;
    auto* menu = new CPopupMenu;
    menu->SetRect(kLeft, screenHeight - bottomGap - height, kWidth, height);
    menu->SetTextColors(kDarkText, kWhiteText);
    menu->SetFont(CFontTable::GetInstance()->GetFont24(), kLeftLine);
    menu->LoadItemImages();
    menu->SetItemSize(kWidth, rowHeight);
    for (const SEntry& entry : m_entries) {
        menu->AddItem(entry.text.GetString());
    }
    // Needs the rectangle set above, and must come before the popup is opened.
    FitOnScreen(*menu, rowHeight);
    menu->m_callback = &COptionsMenu::OnItem;
    // A screen may be destroyed while its popup is still open; the number then finds nothing in
    // OnItem and the choice is ignored.
    menu->m_user = m_link.GetUserValue();
    GetScreenManager()->OpenOverlay(menu, nullptr);
}

void COptionsMenu::OnItem(int item, void* link)
{
    if (auto* self = CLiveLink::FindAs<COptionsMenu>(link)) {
        self->Choose(item);
    }
}

void COptionsMenu::Choose(int index)
{
    // The entries may have been cleared or rebuilt since the popup was filled, so the row is
    // checked against the present table.
    if (index < 0 || index >= GetEntryCount()) {
        return;
    }
    // A copy: the function may clear the table (a screen building its page anew).
    const std::function<void()> chosen = m_entries[static_cast<std::size_t>(index)].chosen;
    if (chosen) {
        chosen();
    }
}

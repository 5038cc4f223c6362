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
// below the screen's top.
void FitOnScreen(RECT& rect, int rowHeight)
{
    if (rect.top >= 0 || rowHeight <= 0) {
        return;
    }
    rect.top = rect.bottom - rect.bottom / rowHeight * rowHeight;
}

} // namespace

COptionsMenu::COptionsMenu(IOptionsMenuHost& host) : m_host(host)
{}

void COptionsMenu::Clear()
{
    m_entries.clear();
}

void COptionsMenu::Add(const CString& text, int action)
{
    m_entries.push_back({text, action});
}

void COptionsMenu::AddClosingEntries(const SLogoutTexts& logout, EGuideEntry guide,
                                     const char16_t* versionText)
{
    m_logout = &logout;
    Add(u"  Snap 업로드", ACTION_UPLOAD_TOOL);
    Add(u"  알리미 설정", guide == EGuideEntry::OpensGuide ? ACTION_GUIDE : ACTION_NOTHING);
    Add(versionText, ACTION_VERSION);
    Add(u"  로그아웃", ACTION_LOGOUT);
}

void COptionsMenu::Show(int screenHeight, int plannedRows, int bottomGap, int rowHeight)
{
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
    FitOnScreen(menu->m_popupRect, rowHeight);
    menu->m_callback = &COptionsMenu::OnItem;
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
    if (index < 0 || index >= GetEntryCount()) {
        return;
    }
    const int action = m_entries[static_cast<std::size_t>(index)].action;
    switch (action) {
    case ACTION_UPLOAD_TOOL:
        ShowSnapUploadPrompt(ReadSettingValue(kSettingMyId));
        break;
    case ACTION_GUIDE:
        OpenGuidePage();
        break;
    case ACTION_VERSION:
        GetScreenManager()->OpenScreen(NewScreen(SAboutOpening{.appId = kProgramAppId}), nullptr);
        break;
    case ACTION_LOGOUT:
        AskLogout(*m_logout);
        break;
    case ACTION_NOTHING:
        break;
    default:
        m_host.OnMenuAction(action);
        break;
    }
}

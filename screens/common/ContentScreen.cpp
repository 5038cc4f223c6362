/*
 * Runs what content screens share: whose page is shown, the tab bar and the options menu. A tapped
 * tab goes through OnContentTab and RunContentTab to RunMemberTab, and the menu's tab ends in
 * OnOwnTab, which opens the menu. ShowOptionsMenu rebuilds the entries at each opening, and an
 * owner entry chosen there reaches OpenOwnerBoard. The owner id decides which entries are shown,
 * how they are worded and whose board opens.
 */
#include "screens/common/ContentScreen.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/MainHome.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/TabBar.h"

bool CContentScreen::IsOwnPage() const
{
    return m_ownerId == ReadSettingValue(kSettingMyId);
}

void CContentScreen::SetOwner(const CString& id, const CString& name)
{
    m_ownerId = id;
    m_ownerName = name;
}

CTabBar* CContentScreen::AddContentTabBar(CControlList& controls, int id)
{
    m_tabBarId = id;
    CTabBar* bar = AddMemberTabBar(controls, *this, id, GetTabBar(), m_ownerId, GetSelectedTab());
    bar->m_tabChosen.Set([this](int tab) { OnContentTab(tab); });
    return bar;
}

void CContentScreen::RunContentTab(int tab)
{
    RunMemberTab(tab, GetTabBar(), *this);
}

// The bar is looked up by id at each use; the result is null until AddContentTabBar has set the
// id, or if the child found is no tab bar, so callers check it.
CTabBar* CContentScreen::FindContentTabBar() const
{
    return m_tabBarId < 0 ? nullptr : dynamic_cast<CTabBar*>(FindChild(m_tabBarId));
}

void CContentScreen::OnOwnTab(int tab)
{
    if (tab != kMenuTab) {
        return;
    }
    // The flag is set before the menu opens, so the next activation of the screen finds it and
    // puts the screen's own tab back.
    if (SelectsMenuTab()) {
        if (CTabBar* bar = FindContentTabBar()) {
            bar->SelectTab(kMenuTab, true);
        }
        m_reselectTab = true;
    }
    OpenOptionsMenu();
}

void CContentScreen::OnActivate(bool active)
{
    if (!active || !m_reselectTab) {
        return;
    }
    // Cleared at once, so one opening of the menu gives one reselection and later activations
    // leave the bar alone.
    m_reselectTab = false;
    CTabBar* bar = FindContentTabBar();
    if (bar != nullptr && GetSelectedTab() >= 0) {
        bar->SelectTab(GetSelectedTab(), true);
        bar->Invalidate();
    }
}

CString CContentScreen::GetOwnerWord() const
{
    return IsOwnPage() ? CString(u"내") : m_ownerName;
}

bool CContentScreen::IsEntryShown(const SOwnerEntry& entry) const
{
    switch (entry.shown) {
    case EEntryShown::Always:
        return true;
    case EEntryShown::OnOthersPages:
        return !IsOwnPage();
    case EEntryShown::OffMembersMainHome:
        return !IsMembersMainHome(m_ownerId);
    case EEntryShown::OnOwnPage:
        return IsOwnPage();
    }
    return false;
}

void CContentScreen::ShowOptionsMenu()
{
    // The menu object is reused, so the entries of the last opening go first. Show comes last
    // because the default GetPlannedMenuRows reads the entry count.
    m_menu.Clear();
    AddLeadingMenuEntries(m_menu);
    if (m_menuSource != nullptr) {
        m_menuSource->AddMenuEntries(m_menu);
    } else {
        AddOwnerEntries();
    }
    const SMenuPlacement placement = GetMenuPlacement();
    m_menu.AddClosingEntries(GetLogoutTexts(), placement.guide, placement.versionText);
    m_menu.Show(GetHeight(), GetPlannedMenuRows(), placement.bottomGap, placement.rowHeight);
}

void CContentScreen::AddOwnerEntries()
{
    for (const SOwnerEntry& entry : GetOwnerEntries()) {
        if (!IsEntryShown(entry)) {
            continue;
        }
        // With the owner word, an entry on the member's own page reads two spaces, "내", then its
        // text; without it, the text stands alone and unindented.
        const CString text =
            entry.ownerWord ? CString(u"  ") + GetOwnerWord() + entry.text : CString(entry.text);
        // The entry is captured by value, as the function runs after this loop has ended.
        m_menu.Add(text, [this, entry] { OpenOwnerBoard(entry); });
    }
}

void CContentScreen::OpenOwnerBoard(const SOwnerEntry& entry)
{
    switch (entry.board) {
    // BoardKind takes the entry's kind only if it holds this board's enum; an entry with none, or
    // with another board's, gets the fallback.
    case EOwnerBoard::HomePage: {
        // An entry that opens the home page by id opens the blog home by id too.
        const EHomeKind homeKind = BoardKind(entry, EHomeKind::FromContent);
        OpenMainHomeOf(m_ownerId, homeKind,
                       homeKind == EHomeKind::ById ? EBlogHomeKind::ById : EBlogHomeKind::FromContent);
        break;
    }
    case EOwnerBoard::HomeOnly:
        OpenHomePageOf(m_ownerId, BoardKind(entry, EHomeKind::FromContent));
        break;
    // Goes through the virtual OpenOwnerAlbum, so a screen can open the list its own way. Without
    // handsName the name stays empty and the id alone tells the owner.
    case EOwnerBoard::Album:
        OpenOwnerAlbum(
            SAlbumListOpening{.kind = BoardKind(entry, EAlbumListKind::FromContent),
                              .ownerId = m_ownerId,
                              .ownerName = entry.handsName ? GetEntryOwnerName(entry) : CString()});
        break;
    case EOwnerBoard::Diary:
        GetScreenManager()->OpenScreen(
            NewScreen(SDiaryListOpening{.kind = BoardKind(entry, EDiaryListKind::FromContent),
                                        .ownerId = m_ownerId,
                                        .ownerName = entry.handsName ? GetEntryOwnerName(entry) : CString()}),
            nullptr);
        break;
    case EOwnerBoard::Contact:
        OpenOwnerContact();
        break;
    case EOwnerBoard::Guestbook:
        GetScreenManager()->OpenScreen(
            NewScreen(SGuestbookOpening{.kind = BoardKind(entry, EGuestbookKind::Page),
                                        .ownerId = m_ownerId,
                                        .ownerName = entry.handsName ? GetEntryOwnerName(entry) : CString()}),
            nullptr);
        break;
    }
}

void CContentScreen::OpenOwnerAlbum(SAlbumListOpening album)
{
    GetScreenManager()->OpenScreen(NewScreen(std::move(album)), nullptr);
}

// Runs when the entry is chosen, so a named setting gives its value at that moment.
CString CContentScreen::GetEntryOwnerName(const SOwnerEntry& entry) const
{
    return entry.nameSetting == nullptr ? m_ownerName : ReadSettingValue(entry.nameSetting);
}

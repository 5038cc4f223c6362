/*
 * Plugs the blog menu into the content frame as its menu source and gives it the shown blog's
 * owner at each opening.
 */
#include "screens/blog/BlogContentScreen.h"

#include "screens/common/MainHome.h"

// The look is kept by reference, so it must outlive the screen.
CBlogContentScreen::CBlogContentScreen(const SBlogMenuLook& look, EBlogOwnTest ownTest)
    : m_blogMenu(*this, look), m_look(look), m_ownTest(ownTest)
{
    SetMenuSource(m_blogMenu);
}

int CBlogContentScreen::GetSelectedTab() const
{
    return IsMembersMainHome(m_ownerId) ? kHomeTab : kFriendsTab;
}

void CBlogContentScreen::OpenOptionsMenu()
{
    // Set before Open, because the owner members can change after construction.
    m_blogMenu.SetOwner(m_ownerId, m_ownerName, m_ownerHomeId);
    m_blogMenu.Open();
}

SMenuPlacement CBlogContentScreen::GetMenuPlacement() const
{
    return {.rowHeight = m_look.rowHeight, .bottomGap = m_look.bottomGap, .guide = m_look.guide};
}

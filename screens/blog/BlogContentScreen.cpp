#include "screens/blog/BlogContentScreen.h"

#include "screens/common/MainHome.h"

int CBlogContentScreen::GetSelectedTab() const
{
    return IsMembersMainHome(m_ownerId) ? kHomeTab : kFriendsTab;
}

void CBlogContentScreen::OpenOptionsMenu()
{
    m_blogMenu.SetOwner(m_ownerId, m_ownerName, m_ownerHomeId);
    m_blogMenu.Open();
}

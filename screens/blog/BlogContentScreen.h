// CBlogContentScreen: the content frame of the blog screens whose fourth tab opens the blog's
// options menu. The tab fetches the blog's menus anew each time and their answer opens the menu
// (CBlogOptionsMenu); the menu's look, whose blog counts as the member's own and the logout's
// words among it, is the screen's constant. The tab bar shows the member's own main home selected
// on it, else the friends' tab, and keeps it while the menu is open.
#pragma once

#include "screens/blog/BlogOptionsMenu.h"
#include "screens/common/ContentScreen.h"

class CBlogContentScreen : public CContentScreen, public IBlogMenuHost
{
public:
    static constexpr int kHomeTab = 1;
    static constexpr int kFriendsTab = 2;

    CBlogOptionsMenu& GetBlogMenu() { return m_blogMenu; }
    int GetSelectedTab() const override;

protected:
    explicit CBlogContentScreen(const SBlogMenuLook& look) : m_blogMenu(*this, *this, look), m_look(look) {}
    ~CBlogContentScreen() override = default;

    // The menu for the blog the screen shows, fetched.
    void OpenOptionsMenu() override;
    const SLogoutTexts& GetLogoutTexts() const override { return *m_look.logout; }
    bool SelectsMenuTab() const override { return false; }

private:
    CBlogOptionsMenu m_blogMenu;
    const SBlogMenuLook& m_look; // not owned: the screen's constant
};

// CBlogContentScreen: the content frame of the blog screens whose fourth tab opens the blog's
// options menu. The tab fetches the blog's menus anew each time and their answer opens the frame's
// one menu with them in the owner's boards' place (CBlogOptionsMenu, the menu's source); the
// menu's look, whose blog counts as the member's own and the logout's words among it, is the
// screen's constant. The tab bar shows the member's own main home selected on it, else the
// friends' tab, and keeps it while the menu is open.
//
// Whether the blog shown is the member's own is asked here (IsOwnBlog), by the test the screen
// gives: its menu's unless it names another.
#pragma once

#include "screens/blog/BlogOptionsMenu.h"
#include "screens/common/ContentScreen.h"

class CBlogContentScreen : public CContentScreen, private IBlogMenuHost
{
public:
    static constexpr int kHomeTab = 1;
    static constexpr int kFriendsTab = 2;

    CBlogOptionsMenu& GetBlogMenu() { return m_blogMenu; }
    int GetSelectedTab() const override;
    // The blog shown is the member's own, by the screen's test.
    bool IsOwnBlog() const { return ::IsOwnBlog(m_ownerId, m_ownTest); }

protected:
    explicit CBlogContentScreen(const SBlogMenuLook& look) : CBlogContentScreen(look, look.ownTest) {}
    // The screen takes the blog as the member's own by a test of its own, the menu by the look's.
    CBlogContentScreen(const SBlogMenuLook& look, EBlogOwnTest ownTest);
    ~CBlogContentScreen() override = default;

    // The menu for the blog the screen shows, fetched.
    void OpenOptionsMenu() override;
    const SLogoutTexts& GetLogoutTexts() const override { return *m_look.logout; }
    SMenuPlacement GetMenuPlacement() const override;
    bool SelectsMenuTab() const override { return false; }

private:
    void ShowBlogMenu() override { ShowOptionsMenu(); }
    void OpenBlogContact() override { OpenOwnerContact(); }

    CBlogOptionsMenu m_blogMenu;
    const SBlogMenuLook& m_look; // not owned: the screen's constant
    EBlogOwnTest m_ownTest;
};

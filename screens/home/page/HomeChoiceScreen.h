// CHomeChoiceScreen: tells the member that a person's default home is not the page a comment
// belongs to ("기본홈이 홈뜰로 설정되어 있습니다." or "...블로그로..."), under a title naming the person
// and the board, with the member tabs. Opened on top for a person (id, name, board label, whether
// the person's home is the blog); shown again it rebuilds the same page. Its own-home tab leads to the
// member's home page or blog home.
#pragma once

#include "screens/common/KitOpenings.h"
#include "screens/common/MemberTabBar.h"
#include "screens/common/TypedScreen.h"
#include "screens/home/HomeOpenings.h"
#include "shell/NavKinds.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"

class CTabBar;
class CTitleBar;

class CHomeChoiceScreen : public CTypedScreen<CScreen, SHomeChoiceOpening>, public IMemberTabHost
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kTabBarId = 2;
    static constexpr int kInfoId = 3;
    // The news, the own main home and the friend list as the only screen, the choice's own info.
    static constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::News},
                 {ETabAction::OwnMainHome, EHomeKind::ById, EBlogHomeKind::Blog, EScreenPlace::Alone},
                 {.action = ETabAction::FriendList, .listKind = EIeumListKind::FromContent},
                 {ETabAction::ScreensOwn}},
        .ownHomePressedOnOwnPage = true,
    };

    explicit CHomeChoiceScreen(SHomeChoiceOpening opening) : CTypedScreen(std::move(opening)) {}
    ~CHomeChoiceScreen() override;

    void Release() override;

    // "기본홈이 %s로 설정되어 있습니다." filled in for the person.
    CString GetInfoText() const;
    // The fourth tab: the info text in a box.
    void OnOwnTab(int tab) override;

protected:
    void OnOpening(const SHomeChoiceOpening& opening) override;
    void OnShownAgain() override;

private:
    // 1 when the opening names a person.
    int TakePerson(const SHomeChoiceOpening& opening);
    void BuildPage();
    void BuildTitle();
    void BuildTabBar();
    bool IsOwnPage() const;

    CControlList m_controls; // owned: every control of the page
    CTextStyle m_infoStyle;
    CTabBar* m_tabBar = nullptr;     // not owned: in m_controls
    CTitleBar* m_titleBar = nullptr; // not owned: in m_controls
    CString m_boardLabel;
    CString m_personName;
    CString m_personId;
    EMainHome m_mainHome = EMainHome::HomePage;
};

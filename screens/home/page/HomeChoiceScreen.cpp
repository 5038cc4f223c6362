/*
 * Shows one notice page built from four values copied out of the opening, with no service request
 * of its own. An opening that names a person and every later showing share the same rebuild, and
 * the pending transition is completed only after it. Whether the person is the member decides both
 * the title and a tab bar argument.
 */
#include "screens/home/page/HomeChoiceScreen.h"

#include "screens/common/PageControls.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/SettingValue.h"
#include "screens/home/HomeOpenings.h"
#include "shell/Application.h"
#include "shell/BlogId.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/FontTable.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/TabBar.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"

CHomeChoiceScreen::~CHomeChoiceScreen()
{
    m_controls.DeleteAll();
}

void CHomeChoiceScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    m_tabBar = nullptr;
    m_titleBar = nullptr;
}

// All four values are copied before the id is tested, so even a refused opening replaces what was
// held.
int CHomeChoiceScreen::TakePerson(const SHomeChoiceOpening& opening)
{
    m_personId = opening.personId;
    m_personName = opening.personName;
    m_boardLabel = opening.boardLabel;
    m_mainHome = opening.mainHome;
    return m_personId.IsEmpty() ? 0 : 1;
}

void CHomeChoiceScreen::OnOpening(const SHomeChoiceOpening& opening)
{
    if (TakePerson(opening) == 0) {
        // Nobody to tell about: the opening ends and the screen below stays usable.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    OnShownAgain();
}

void CHomeChoiceScreen::OnShownAgain()
{
    BuildPage();
    GetScreenManager()->CompleteTransition();
}

CString CHomeChoiceScreen::GetInfoText() const
{
    CString text;
    text.Format(u"기본홈이 %s로 설정되어 있습니다.", m_mainHome == EMainHome::Blog ? u"블로그" : u"홈뜰");
    return text;
}

// A person is known by a blog id or a member id, so the id is compared with the member's own id of
// the same sort.
bool CHomeChoiceScreen::IsOwnPage() const
{
    const bool blogId = IsBlogId(m_personId);
    return m_personId == ReadSettingValue(blogId ? kSettingMyBlogId : kSettingMyId);
}

void CHomeChoiceScreen::BuildPage()
{
    // The children are detached first, because DeleteAll deletes the very controls the screen
    // still lists.
    RemoveAllChildren();
    m_controls.DeleteAll();
    BuildTitle();

    auto* info = m_controls.Add(new CLabel);
    // The label is given this style by address, hence a member and not a local.
    m_infoStyle.Set(kMutedText, kCentred, false, 15);
    m_infoStyle.m_transparent = 1;
    info->m_text = GetInfoText();
    info->m_transparent = 1;
    info->SetStyle(GetTableFont(&CFontTable::GetFont24), kMutedText, kCentred, 0, 0, 0, 0);
    info->SetTextStyle(&m_infoStyle);
    info->Create(kInfoId, 0, 187, 480, 241);
    AddChild(info);

    BuildTabBar();
}

void CHomeChoiceScreen::BuildTitle()
{
    CString title = m_boardLabel;
    if (!IsOwnPage()) {
        // With a name and no board label, another person's title ends in "님의 방명록"; the own page
        // shows the label as it is.
        const CString board = m_boardLabel.IsEmpty() ? CString(u"방명록") : m_boardLabel;
        title = m_personName.IsEmpty() ? board : m_personName + u"님의 " + board;
    }
    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(kTitleBarId, title.GetString(), &kBackButtonImages, nullptr);
    SetBackTitleActions(*m_titleBar);
    AddChild(m_titleBar);
}

void CHomeChoiceScreen::BuildTabBar()
{
    m_tabBar = AddMemberTabBar(m_controls, *this, kTabBarId, kTabs, m_personId, IsOwnPage() ? 1 : 2, this);
}

void CHomeChoiceScreen::OnOwnTab(int /*tab*/)
{
    ShowNotice({GetInfoText().GetString()});
}

CPage* CreateHomeChoiceScreen(SHomeChoiceOpening opening)
{
    return new CHomeChoiceScreen(std::move(opening));
}

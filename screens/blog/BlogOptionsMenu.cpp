#include "screens/blog/BlogOptionsMenu.h"

#include "screens/blog/BlogOpenings.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "shell/Application.h"
#include "shell/BlogId.h"
#include "shell/ScreenManager.h"

bool IsOwnBlog(const CString& ownerId, EBlogOwnTest test)
{
    const bool byBlog = test == EBlogOwnTest::BlogIdOnly || IsBlogId(ownerId);
    const CString own = ReadSettingValue(byBlog ? kSettingMyBlogId : kSettingMyId);
    return !own.IsEmpty() && ownerId == own;
}

CBlogOptionsMenu::CBlogOptionsMenu(IBlogMenuHost& host, const SBlogMenuLook& look)
    : m_host(host), m_look(look)
{}

void CBlogOptionsMenu::SetOwner(const CString& id, const CString& name, const CString& homeId)
{
    m_ownerId = id;
    m_ownerName = name;
    m_ownerHomeId = homeId;
    m_entryLabel = name;
}

bool CBlogOptionsMenu::Open()
{
    m_request.SetOwnerId(m_ownerId.GetString());
    return m_calls.Submit(m_request, m_look.answers, &CBlogOptionsMenu::OnMenusFetched,
                          {.boxClosed = &CBlogOptionsMenu::OnFetchBoxClosed});
}

void CBlogOptionsMenu::OnMenusFetched(EAnswerStep step)
{
    if (step == EAnswerStep::Content) {
        m_host.ShowBlogMenu();
    } else if (step == EAnswerStep::Empty) {
        m_host.OnBlogMenusEmpty();
    }
}

// Every entry is planned a row, the hidden ones too (the frame's menu plans one per entry): the
// popup moves its top down a row for each entry it does not show, so its bottom stays on the tab
// bar. The count is that of the entries added, not the menus less one when any is hidden: with two
// hidden menus that count would plan a row for a menu not listed and leave the menu a row above
// the tab bar.
void CBlogOptionsMenu::AddMenuEntries(COptionsMenu& menu)
{
    const bool own = IsOwn();
    const CString label = own ? CString(u"내") : m_entryLabel;
    if (!own) {
        menu.Add(CString(u"  ") + m_ownerName + u"  블로그 홈", [this] { OpenBlogHome(); });
    }
    const CSimpleArray<CBlogMenuRecord>& menus = m_request.GetMenus().menus;
    for (int i = 0; i < menus.GetSize(); ++i) {
        const bool listed =
            m_look.boardsOnly ? menus[i].require_type == 0 : menus[i].require_type != kRequireHidden;
        if (listed) {
            menu.Add(CString(u"  ") + label + u"  " + menus[i].menu_nm, [this, i] { OpenMenu(i); });
        }
    }
    if (m_look.contactEntry && !own) {
        menu.Add(u"  연락하기", [this] { m_host.OpenBlogContact(); });
    }
}

void CBlogOptionsMenu::OpenBlogHome()
{
    const bool onTop = m_look.blogHome != EBlogHomeOpening::OnlyScreen;
    const CString name = m_look.blogHome == EBlogHomeOpening::OnTopWithName ? m_ownerName : CString();
    CPage* screen = IsBlogId(m_ownerId)
                        ? NewScreen(SBlogHomeOpening{
                              .kind = EBlogHomeKind::Blog, .ownerId = m_ownerId, .ownerName = name})
                        : NewScreen(SHomeOpening{.kind = EHomeKind::ById, .ownerId = m_ownerId});
    if (onTop) {
        GetScreenManager()->OpenScreen(screen, nullptr);
    } else {
        GetScreenManager()->OpenScreenClearHistory(screen, nullptr);
    }
}

void CBlogOptionsMenu::OpenMenu(int record)
{
    const CSimpleArray<CBlogMenuRecord>& menus = m_request.GetMenus().menus;
    if (record < 0 || record >= menus.GetSize()) {
        return;
    }
    const CBlogMenuRecord& menu = menus[record];
    // The blog's guestbook is its last menu of the guestbook kind; an earlier one is a board.
    int guestbook = -1;
    for (int i = 0; i < menus.GetSize(); ++i) {
        if (menus[i].require_type == kRequireGuestbook) {
            guestbook = i;
        }
    }
    if (record == guestbook) {
        GetScreenManager()->OpenScreen(NewScreen(SBlogGuestbookOpening{.kind = EBlogGuestbookKind::Blog,
                                                                       .ownerId = m_ownerId,
                                                                       .ownerName = m_ownerName,
                                                                       .ownerHomeId = m_ownerHomeId}),
                                       nullptr);
        return;
    }
    CString menuNo;
    menuNo.Format(u"%d", menu.lmenu_seq);
    GetScreenManager()->OpenScreen(NewScreen(SBlogPostListOpening{.blogId = m_ownerId,
                                                                  .menuNo = menuNo,
                                                                  .menuName = menu.menu_nm,
                                                                  .page = 1,
                                                                  .ownerName = m_ownerName,
                                                                  .ownerHomeId = m_ownerHomeId}),
                                   nullptr);
}

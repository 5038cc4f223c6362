// The album screens against the local service: an album list opened as its openers open it, over
// a page that records what comes back, and what the test reads of it: the page as a control-tree
// table, the thumbnails, the folder field, the calls the service received.
#pragma once

#include "screens/CallRecords.h"
#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"

#include "screens/album/AlbumListScreen.h"
#include "screens/common/KitOpenings.h"
#include "shell/BoardItemArg.h"
#include "shell/NavKinds.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"
#include "ui/WebImageGrid.h"

#include <algorithm>
#include <string>
#include <vector>

// The album list opened for the opening's kind, as the opener of that kind opens it: the kinds
// whose way back hands the opener something in their typed openings, the others plainly.
inline CAlbumListScreen* NewAlbumList(const SAlbumListOpening& list)
{
    switch (list.kind) {
    case EAlbumListKind::ById:
        return new CAlbumListScreen(SAlbumListFor<EAlbumListKind::ById>{.list = list});
    case EAlbumListKind::FromContent:
        return new CAlbumListScreen(SAlbumListFor<EAlbumListKind::FromContent>{.list = list});
    case EAlbumListKind::FromDiary:
        return new CAlbumListScreen(SAlbumListFor<EAlbumListKind::FromDiary>{.list = list});
    default:
        return new CAlbumListScreen(list);
    }
}

class CAlbumFixture : public CScreenTest
{
protected:
    // The member's view of the owner's album, opened with the kind over a page of the test's own.
    CAlbumListScreen* Open(const SMember& member, const char16_t* ownerId, const char16_t* ownerName,
                           int kind = NavKind(EAlbumListKind::FromContent), const char16_t* folderNo = u"",
                           int page = 0)
    {
        LogInOverOpener(member);
        EXPECT_TRUE(OpenAndSettle(NewAlbumList({.kind = static_cast<EAlbumListKind>(kind),
                                                .ownerId = ownerId,
                                                .ownerName = ownerName,
                                                .folderNo = folderNo,
                                                .page = page}),
                                  nullptr));
        return Album();
    }
    CAlbumListScreen* Album() { return dynamic_cast<CAlbumListScreen*>(TopPage()); }
    // The album list that replaced the shown one, once its page is there.
    CAlbumListScreen* Settled()
    {
        EXPECT_TRUE(WaitForRequests());
        EXPECT_TRUE(WaitForScreen(u"CAlbumListScreen"));
        EXPECT_TRUE(WaitFor([this] { return Manager().IsIdle(); }));
        return Album();
    }
    CTitleBar* TitleBar() { return dynamic_cast<CTitleBar*>(FindById(CAlbumListScreen::ID_TITLE_BAR)); }
    CTabBar* Tabs() { return dynamic_cast<CTabBar*>(FindById(CAlbumListScreen::ID_TAB_BAR)); }
    CScrollView* View() { return dynamic_cast<CScrollView*>(FindById(CAlbumListScreen::ID_SCROLL_VIEW)); }
    // The scrolled panel, or null.
    CControl* Content()
    {
        CScrollView* view = View();
        return view != nullptr ? view->m_content : nullptr;
    }
    // A control of the scrolled panel, or null.
    CControl* InPanel(int id)
    {
        CControl* content = Content();
        return content != nullptr ? FindById(id, content) : nullptr;
    }
    CWebImageGrid* Grid() { return dynamic_cast<CWebImageGrid*>(InPanel(CAlbumListScreen::ID_GRID)); }

    // The calls of the web service with their queries, without the logins and the pictures.
    std::vector<std::string> ServiceCalls() const { return callrecords::ServiceCalls(ReceivedCallRecords()); }
    std::vector<std::string> CallsSince(std::size_t count) const
    {
        return callrecords::CallsSince(ServiceCalls(), count);
    }
    // The member logged in, over a page of the test's own that keeps the CBoardItemArg handed back.
    void LogInOverOpener(const SMember& member)
    {
        LogInAs(member);
        m_opener = new CResultReceiverPage;
        m_opener->Keep<CBoardItemArg>();
        ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
};

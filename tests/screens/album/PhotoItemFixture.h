// The photo item against the local service: a photo opened as the album list opens it, over a
// page that records what comes back, and the album's photos as the service lists them.
#pragma once

#include "AlbumFixture.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/album/PhotoItemScreen.h"
#include "ui/CountBadge.h"
#include "ui/TabBar.h"

#include "service/api/AlbumListRequest.h"

#include <string>
#include <vector>

// The photo item opened for the opening's kind, as its opener of that kind opens it.
inline CPhotoItemScreen* NewPhotoItem(const SOpenedPhotoItem& opened)
{
    const auto make = [&opened]<EPhotoItemKind kKind>() {
        return new CPhotoItemScreen(
            SPhotoItemOpening<kKind>{.key = opened.key, .shown = opened.shown, .list = opened.list});
    };
    switch (opened.kind) {
    case EPhotoItemKind::FromIeumUpdates:
        return make.template operator()<EPhotoItemKind::FromIeumUpdates>();
    case EPhotoItemKind::ById:
        return make.template operator()<EPhotoItemKind::ById>();
    case EPhotoItemKind::FromAlbumList:
        return make.template operator()<EPhotoItemKind::FromAlbumList>();
    case EPhotoItemKind::FromUpload:
        return make.template operator()<EPhotoItemKind::FromUpload>();
    case EPhotoItemKind::FromComments:
        return make.template operator()<EPhotoItemKind::FromComments>();
    }
    return nullptr;
}

class CPhotoItemFixture : public CAlbumFixture
{
protected:
    struct SListedPhoto
    {
        CString number;
        CString title;
        int comments;
    };

    // The photos of the owner's album as the member sees them, newest first, every page.
    std::vector<SListedPhoto> ListPhotos(const SMember& member, const char16_t* owner,
                                         const char16_t* folder = u"")
    {
        std::vector<SListedPhoto> photos;
        for (int page = 1; page < 10; ++page) {
            CAlbumListRequest list;
            list.SetAuthToken(KeyOf(member));
            list.SetOwnerId(owner);
            list.SetFolderNo(folder);
            list.SetPageNumber(page);
            if (!Exchange(list) || list.GetStatus() != 200) {
                break;
            }
            const CAlbumListResult& result = list.GetList();
            for (int i = 0; i < result.photos.GetSize(); ++i) {
                photos.push_back(
                    {result.photos[i].pph_no, result.photos[i].pph_title, result.photos[i].reply_cnt});
            }
            if (page >= result.tot_page) {
                break;
            }
        }
        return photos;
    }

    // The member's photo of the owner opened over a page of the test's own, as the album list
    // opens it (every folder: "0").
    CPhotoItemScreen* OpenPhoto(const SMember& member, const char16_t* owner, const CString& number,
                                int kind = NavKind(EPhotoItemKind::FromAlbumList),
                                const char16_t* folder = u"0")
    {
        LogInOverOpener(member);
        EXPECT_TRUE(OpenAndSettle(
            NewPhotoItem(
                {.kind = static_cast<EPhotoItemKind>(kind),
                 .key = {.ownerId = owner, .ownerName = u"주인", .folderNo = folder, .itemNo = number},
                 .shown = {.folderName = u"전체보기"},
                 .list = {.page = 1, .listFolderNo = CString(folder) == u"0" ? CString() : CString(folder)}}),
            nullptr));
        return Photo();
    }
    CPhotoItemScreen* Photo() { return dynamic_cast<CPhotoItemScreen*>(TopPage()); }
    CTabBar* Tabs() { return dynamic_cast<CTabBar*>(FindById(CPhotoItemScreen::ID_TAB_BAR)); }
    CCountBadge* Badge() { return dynamic_cast<CCountBadge*>(InPhoto(CPhotoItemScreen::ID_BADGE)); }
    CTitleBar* PhotoTitleBar() { return dynamic_cast<CTitleBar*>(FindById(CPhotoItemScreen::ID_TITLE_BAR)); }
    CScrollView* PhotoView()
    {
        return dynamic_cast<CScrollView*>(FindById(CPhotoItemScreen::ID_SCROLL_VIEW));
    }
    CControl* PhotoPanel()
    {
        CScrollView* view = PhotoView();
        return view != nullptr ? view->m_content : nullptr;
    }
    CControl* InPhoto(int id)
    {
        CControl* panel = PhotoPanel();
        return panel != nullptr ? FindById(id, panel) : nullptr;
    }
    CString ShownTitle() { return PhotoTitleBar() != nullptr ? PhotoTitleBar()->m_title.m_text : CString(); }
    // Taps a tab and waits until the photo it leads to is in.
    void TapTab(int tab)
    {
        Tap(Tabs()->GetTab(tab));
        EXPECT_TRUE(WaitForRequests());
        EXPECT_TRUE(WaitFor([this] { return Manager().IsIdle(); }));
    }
};

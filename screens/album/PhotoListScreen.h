// CPhotoListScreen: one page of the photo-album launch's photos as thumbnails, three to a row,
// with the page navigator under them: a folder of the member's home-page album (owner, folder
// number and name, page) or a menu of the member's blog (menu number and name, page; the blog is
// "TidBlogMe"). A tapped thumbnail's picture is downloaded and
// shown a second later in the photo detail view; a second tap meanwhile opens no second view. A
// blog menu without pictures says so. Another page replaces the screen.
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "ui/ControlList.h"
#include "ui/PageNavigator.h"
#include "ui/Screen.h"
#include "ui/WebImageGrid.h"

#include "service/api/AlbumListRequest.h"
#include "service/api/BlogThumbnailRequest.h"
#include "service/api/DownloadRequest.h"

#include "platform/CString.h"

#include <vector>

class CTitleBar;

class CPhotoListScreen : public CTypedScreen<CScreen, SPhotoListOpening>
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kPanelId = 3;
    static constexpr int kScrollViewId = 5;
    static constexpr int kGridId = 17;
    static constexpr int kNavigatorId = 18;
    static constexpr int kBlogPerPage = 15;
    // The timers: no pictures on a blog page; the downloaded picture shown.
    static constexpr UINT kNoPicturesTimer = 1234;
    static constexpr UINT kNoPicturesDelay = 100;
    static constexpr UINT kDetailTimer = 5000;
    static constexpr UINT kDetailDelay = 1000;

    explicit CPhotoListScreen(SPhotoListOpening opening);
    ~CPhotoListScreen() override;

    void Release() override;
    void OnTimer(UINT id) override;

    ELaunchPhotoSource GetMode() const { return m_mode; }
    int GetPage() const { return m_page; }
    UINT GetArmedTimer() const { return m_armedTimer; }

protected:
    void OnOpening(const SPhotoListOpening& opening) override;
    void OnShownAgain() override;

private:
    void OnCellChosen(const CWebImageGrid::CClickPosition& cell);
    void OnPageChosen(CPageChoice choice);
    void RequestPage();
    void BuildPage(const CSimpleArray<CString>& thumbnails, int total, int pageCount, const CString& name);
    void OnPageAnswer();
    void OnPicturesAnswer();
    void OnPictureAnswer();
    void ArmTimer(UINT baseId, UINT delay);
    void DownloadPicture(int index);
    void ReopenOnPage(int page);
    int GetPageCount();

    ELaunchPhotoSource m_mode;
    int m_page = 1;
    UINT m_armedTimer = 0;
    CControlList m_controls;
    CTitleBar* m_titleBar = nullptr;       // not owned: kept in m_controls
    CWebImageGrid* m_grid = nullptr;       // not owned: kept in m_controls
    CPageNavigator* m_navigator = nullptr; // not owned: kept in m_controls
    std::vector<BYTE> m_picture;
    CAlbumListRequest m_listRequest;
    CBlogThumbnailRequest m_thumbnailRequest;
    CDownloadRequest m_pictureRequest;
    // After the requests: its destructor cancels a call still under way.
    CScreenCalls<CPhotoListScreen> m_calls{*this};
};

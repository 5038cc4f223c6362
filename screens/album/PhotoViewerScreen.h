// CPhotoViewerScreen: one decoded picture alone on a dark background over the whole screen,
// between a translucent top bar with a close button and a translucent bottom bar with a select
// button; either button goes back to the opener with no result.
// The viewer shows its own copy of the opener's picture, brought to the screen's width when it is
// wider, so the opener's picture stays as it was. It makes no web-service call.
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/common/TypedScreen.h"
#include "ui/ControlList.h"
#include "ui/Image.h"
#include "ui/Screen.h"

#include <memory>

class CImageButton;
class CScrollView;
class CVerticalPanel;

class CPhotoViewerScreen : public CTypedScreen<CScreen, SPhotoViewerOpening>
{
public:
    static constexpr int kScrollViewId = 1;
    static constexpr int kPanelId = 2;
    static constexpr int kTopBarId = 3;
    static constexpr int kBottomBarId = 4;
    static constexpr int kStageId = 5;
    static constexpr int kPictureId = 6;
    static constexpr int kCloseButtonId = 1;
    static constexpr int kSelectButtonId = 100;
    static constexpr int kBarHeight = 81;

    explicit CPhotoViewerScreen(SPhotoViewerOpening opening) : CTypedScreen(opening) {}
    ~CPhotoViewerScreen() override;

    void Release() override;
    virtual void Build();

    // The picture as shown (null when none was given or it held no picture) and where.
    CImage* GetPicture() const { return m_picture.get(); }
    RECT GetPictureRect() const;

protected:
    void OnOpening(const SPhotoViewerOpening& opening) override;
    void OnShownAgain() override;

private:
    void CopyPicture(CImage* source);
    void Close();

    CControlList m_controls;
    CScrollView* m_scrollView = nullptr;     // not owned: kept in m_controls
    CVerticalPanel* m_panel = nullptr;       // not owned: kept in m_controls
    CVerticalPanel* m_stage = nullptr;       // not owned: kept in m_controls
    CImageButton* m_pictureButton = nullptr; // not owned: kept in m_controls
    std::unique_ptr<CImage> m_picture;       // the copy shown
};

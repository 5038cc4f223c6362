// CAttachPreviewScreen: one picture of a phone album picker's folder shown full width, with tabs
// to step to the previous and next picture of the folder and to go back to the picker. The right
// title button attaches the shown picture: it goes back past every picker to the screen that
// opened the first one with an SPhoneAlbumPicked of one path. A picture reached with the next tab
// that is wider than 400 pixels is attached as a 400-pixel-wide JPEG copy in a temporary file.
#pragma once

#include "screens/common/TypedScreen.h"
#include "screens/writing/pickers/PhoneAlbumPicked.h"

#include "shell/TempImageFile.h"
#include "ui/ControlList.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

#include <memory>

class CScrollView;
class CTabBar;

// The picture of a phone album picker's folder shown first, its place in allPaths (the picker's
// sub-folders, then pictures), and the depth of the picker that opens the preview. The picture
// attached goes past the pickers to the screen that opened the first one.
struct SAttachPreviewOpening
{
    CString path;
    int index = 0;
    CSimpleArray<CString> allPaths;
    int depth = 0;

    using TResults = SResultList<SPhoneAlbumPicked>;
};

class CAttachPreviewScreen : public CTypedScreen<CScreen, SAttachPreviewOpening>
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kTabBarId = 2;
    static constexpr int kScrollViewId = 3;
    static constexpr int kPreviewWidth = 480;
    static constexpr int kAttachWidth = 400;

    explicit CAttachPreviewScreen(SAttachPreviewOpening opening);
    ~CAttachPreviewScreen() override;

    void Release() override;

    // The path the right title button attaches.
    const CString& GetAttachedPath() const { return m_attachedPath; }
    int GetIndex() const { return m_index; }
    CTitleBar* GetTitleBar() const { return m_titleBar; }
    CScrollView* GetScrollView() const { return m_scrollView; }
    CLabel* GetPictureLabel() const { return m_pictureLabel.get(); }

protected:
    // Opened or shown again: the picture shown.
    void OnOpening(const SAttachPreviewOpening& opening) override;
    void OnShownAgain() override;

private:
    // The title bar's right button (its left goes back to the picker): the shown picture attached.
    void HandBackAttached();
    // Previous, back to the picker, next.
    void OnTab(int index);
    void LoadPreview();
    void ShowPrevious();
    void ShowNext();
    // The entry as the attached path, or its 400-pixel-wide copy when it is wider.
    CString MakeAttachment(const CString& entry);
    void SetAttachedPath(const CString& path);

    CControlList m_ownedControls;      // owned: title bar, scroll view, tab bar
    CTitleBar* m_titleBar = nullptr;   // not owned: in the owned controls
    std::unique_ptr<CImage> m_picture; // the picture shown
    CString m_attachedPath;            // what the right title button attaches
    int m_index = 0;
    CSimpleArray<CString> m_allPaths;
    CScrollView* m_scrollView = nullptr;    // not owned: in the owned controls
    std::unique_ptr<CLabel> m_pictureLabel; // the scroll view's content
    CTabBar* m_tabBar = nullptr;            // not owned: in the owned controls
    int m_depth = 0;
    CTempImageFile m_tempFile;
};

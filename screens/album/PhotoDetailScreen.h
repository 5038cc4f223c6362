// CPhotoDetailScreen: one picture on the dark background, fitted to the area under the title bar,
// with a selection box of at most 200 x 200 pixels that the member drags over it: the picture
// outside the box is dimmed and the box has a blue frame. The right title button saves the screen
// under the box as a picture file and hands its path (an SPhotoPath) to the screen registered
// under kPhotoSelectionReceiverId, the one that began the photo-album pick (the first phone album
// picker in album mode); the left one goes back.
//
// Two kinds of opening (EPhotoDetailKind): a picture file of the phone (the phone album picker in
// album mode), titled by the file's name; a downloaded picture, titled "상세보기".
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/common/TypedScreen.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/compose/PhotoPathResult.h"
#include "ui/ControlList.h"
#include "ui/Image.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"

#include "platform/CString.h"

#include <memory>

class CContainer;
class CImageButton;

// A picture file of the phone, or a downloaded picture.
using TPhotoDetailOpening = std::variant<SPhotoDetailOpening, SDownloadedPhotoOpening>;

class CPhotoDetailScreen : public CTypedScreen<CScreen, TPhotoDetailOpening>
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kSelectionId = 4;
    static constexpr int kContainerId = 5;
    static constexpr int kMaxSelection = 200;
    // The status bar and the title bar, which the picture's area leaves out of the screen's height;
    // the picture's area starts below the title bar.
    static constexpr int kReservedHeight = 133;
    static constexpr int kAreaTop = 81;
    static constexpr BYTE kDimAlpha = 150;
    static constexpr COLORREF kFrameColor = 0x3472DB;

    // A picture file of the phone, loaded when the screen is built.
    explicit CPhotoDetailScreen(SPhotoDetailOpening opening);
    // A downloaded picture, decoded and fitted at once from the bytes, which the screen keeps no
    // copy of.
    explicit CPhotoDetailScreen(SDownloadedPhotoOpening opening);
    ~CPhotoDetailScreen() override;

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    int OnPenMove(const POINT* point) override;
    virtual void Build();

    // The size a picture is shown at: within the screen's width and its height less the bars,
    // never enlarged.
    static SIZE FitPicture(SIZE picture);

    const CString& GetTitle() const { return m_title; }
    const CString& GetPath() const { return m_path; }
    CImage* GetPicture() const { return m_picture.get(); }
    CContainer* GetPictureContainer() const { return m_container; }
    CTitleBar* GetTitleBar() const { return m_titleBar; }
    CImageButton* GetSelection() const { return m_selection; }
    const CString& GetSavedPath() const { return m_savedPath; }

protected:
    // Opened or shown again: built.
    void OnOpening(const TPhotoDetailOpening& opening) override;
    void OnShownAgain() override;

private:
    void LoadPicture(std::unique_ptr<CImage> picture);
    // Where the picture (and its container) lies on the screen.
    RECT GetPictureRect() const;
    void SaveSelection();
    static void PaintSelection(CControl* control, CDC* dc, const RECT* clip, int x, int y);

    EPhotoDetailKind m_mode;
    CString m_path;
    CString m_title;
    CControlList m_controls;
    CTitleBar* m_titleBar = nullptr;     // not owned: kept in m_controls
    CContainer* m_container = nullptr;   // not owned: kept in m_controls
    CImageButton* m_selection = nullptr; // not owned: kept in m_controls
    std::unique_ptr<CImage> m_picture;
    CString m_savedPath;
};

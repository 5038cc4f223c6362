/*
 * Shows one picture fitted to the display and lets the pen choose the part of it that is saved.
 * Build makes the title bar, a container lying exactly over the picture and the selection box
 * inside it, and runs again on each showing. Paint draws the picture, after which the container's
 * hook PaintSelection darkens what lies outside the box; OnPenMove shifts the box and redraws.
 * SaveSelection takes its pixels from the display, so the saved file has the shown size and not
 * the source's resolution.
 */
#include "screens/album/PhotoDetailScreen.h"

#include "screens/common/PageControls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/writing/WritingOpenings.h"

#include "shell/Application.h"
#include "shell/BusyIndicator.h"
#include "shell/ScreenManager.h"
#include "shell/TempImageFile.h"
#include "ui/ButtonImages.h"
#include "ui/Container.h"
#include "ui/ControlDrawing.h"
#include "ui/ImageButton.h"
#include "ui/ImageFileName.h"
#include "ui/Palette.h"
#include "ui/PictureFit.h"
#include "ui/ScreenHost.h"
#include "ui/TitleBar.h"

#include "platform/DeviceMetrics.h"
#include "platform/File.h"
#include "platform/Window.h"

#include <algorithm>

CPage* CreatePhotoDetailScreen(SPhotoDetailOpening opening)
{
    return new CPhotoDetailScreen(std::move(opening));
}

CPage* CreateDownloadedPhotoScreen(SDownloadedPhotoOpening opening)
{
    return new CPhotoDetailScreen(std::move(opening));
}

CPhotoDetailScreen::CPhotoDetailScreen(SPhotoDetailOpening opening)
    : CTypedScreen(opening), m_mode(opening.kind), m_path(opening.path)
{}

// The base class gets an empty opening, so the bytes are read here and nowhere later. Build skips
// loading in the Downloaded mode and relies on the picture and title set here.
CPhotoDetailScreen::CPhotoDetailScreen(SDownloadedPhotoOpening opening)
    : CTypedScreen(SDownloadedPhotoOpening{}), m_mode(EPhotoDetailKind::Downloaded), m_title(u"상세보기")
{
    LoadPicture(std::make_unique<CImage>(opening.bytes.data(), static_cast<int>(opening.bytes.size())));
}

CPhotoDetailScreen::~CPhotoDetailScreen()
{
    CPhotoDetailScreen::Release();
}

void CPhotoDetailScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    m_titleBar = nullptr;
    m_container = nullptr;
    m_selection = nullptr;
}

// On a 480 x 800 display the area is 480 x 667, so a picture of 960 x 1000 comes out as 480 x 500.
SIZE CPhotoDetailScreen::FitPicture(SIZE picture)
{
    const SIZE area{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) - kReservedHeight};
    return FitSizeWithin(picture, area);
}

void CPhotoDetailScreen::LoadPicture(std::unique_ptr<CImage> picture)
{
    // The old picture goes first, so a failure below leaves none. m_picture is set only after the
    // size test and any resize have succeeded, which lets Paint and GetPictureRect take a non-null
    // picture as ready at its shown size.
    m_picture.reset();
    SIZE size{};
    if (!picture || picture->GetSize(&size)->cx < 1 || size.cy < 1) {
        return; // no picture: the dark screen with its title bar
    }
    const SIZE fitted = FitPicture(size);
    if ((fitted.cx != size.cx || fitted.cy != size.cy) &&
        picture->ResizeByThumbnail(fitted.cx, fitted.cy) == 0) {
        return;
    }
    m_picture = std::move(picture);
}

void CPhotoDetailScreen::OnOpening(const TPhotoDetailOpening& /*opening*/)
{
    OnShownAgain();
}

void CPhotoDetailScreen::OnShownAgain()
{
    Build();
    CBusyIndicator::GetInstance()->SetEnabled(0);
}

// Without a picture the rectangle is empty, and so are the container and the box made from it. On
// a 480 x 800 display a 480 x 360 picture gets top (800 - 360 - 133) / 2 + 81 = 234 and bottom
// 594.
RECT CPhotoDetailScreen::GetPictureRect() const
{
    SIZE size{};
    if (m_picture) {
        m_picture->GetSize(&size);
    }
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const int left = (screenWidth - size.cx) / 2;
    const int top = (screenHeight - size.cy - kReservedHeight) / 2 + kAreaTop;
    return RECT{left, top, left + size.cx, top + size.cy};
}

void CPhotoDetailScreen::Build()
{
    // The children are unlinked before the controls they point to are deleted.
    RemoveAllChildren();
    m_controls.DeleteAll();
    if (m_mode != EPhotoDetailKind::Downloaded) {
        m_title = CImageFileName(m_path).GetBaseName();
        LoadPicture(std::make_unique<CImage>(CImageFileName(m_path)));
    }
    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(kTitleBarId, m_title.GetString(), &kCancelButtonImages, &kDoneButtonImages);
    SetBackTitleActions(*m_titleBar, [this] { SaveSelection(); });

    const RECT place = GetPictureRect();
    m_container = m_controls.Add(new CContainer);
    m_container->CreateFromRect(kContainerId, &place);
    m_container->m_prePaint = &CPhotoDetailScreen::PaintSelection;

    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    // The box is at most as large as the picture and starts centred, in container coordinates:
    // over a 480 x 120 picture it is 200 x 120 at 140, 0.
    const int boxWidth = std::min(width, kMaxSelection);
    const int boxHeight = std::min(height, kMaxSelection);
    m_selection = m_controls.Add(new CImageButton);
    m_selection->Create(kSelectionId, (width - boxWidth) / 2, (height - boxHeight) / 2, boxWidth, boxHeight);
    m_container->AddChild(m_selection);

    AddChild(m_titleBar);
    AddChild(m_container);
    GetScreenManager()->CompleteTransition();
    Invalidate();
}

// The base call comes last: the dimming is blended over what is already drawn, so the picture has
// to be there before the container is painted.
void CPhotoDetailScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    FillSolidRect(dc, clip, kViewerBackground);
    if (m_picture) {
        const RECT place = GetPictureRect();
        m_picture->Draw(dc, x + place.left, y + place.top, 0);
    }
    CContainer::Paint(dc, clip, x, y);
}

void CPhotoDetailScreen::PaintSelection(CControl* control, CDC* dc, const RECT* /*clip*/, int x, int y)
{
    auto* container = dynamic_cast<CContainer*>(control);
    CControl* box = container != nullptr ? container->FindChild(kSelectionId) : nullptr;
    if (box == nullptr) {
        return;
    }
    const int width = control->GetWidth();
    const int height = control->GetHeight();
    const RECT edges{x + box->m_rect.left, y + box->m_rect.top, x + box->m_rect.right,
                     y + box->m_rect.bottom};
    // The four strips around the box: above, left, right, below.
    const RECT strips[] = {
        {x, y, x + width, edges.top},
        {x, edges.top, edges.left, edges.bottom},
        {edges.right, edges.top, x + width, edges.bottom},
        {x, edges.bottom, x + width, y + height},
    };
    // The side strips span only the box's height, so no strip overlaps another and no pixel is
    // dimmed twice.
    for (const RECT& strip : strips) {
        BlendSolidRect(dc, strip, kViewerBackground, kDimAlpha);
    }
    constexpr int kFrameWidth = 3;
    const int left = edges.left;
    const int top = edges.top;
    const int right = edges.right;
    const int bottom = edges.bottom;
    DrawLine(dc, POINT{left - 2, top - 2}, right + 3, top - 2, kFrameColor, kFrameWidth);
    DrawLine(dc, POINT{right + 1, top - 2}, right + 1, bottom + 3, kFrameColor, kFrameWidth);
    DrawLine(dc, POINT{right + 1, bottom + 1}, left - 3, bottom + 1, kFrameColor, kFrameWidth);
    DrawLine(dc, POINT{left - 2, bottom + 1}, left - 2, top - 3, kFrameColor, kFrameWidth);
}

int CPhotoDetailScreen::OnPenMove(const POINT* point)
{
    if (m_container != nullptr && m_selection != nullptr && point != nullptr) {
        int containerX = 0;
        int containerY = 0;
        m_container->GetWindowOrigin(&containerX, &containerY);
        const int boxWidth = m_selection->GetWidth();
        const int boxHeight = m_selection->GetHeight();
        // The box is centred on the pen and kept inside the container. With a 200 wide box in a
        // 480 wide container at 0, pen x 50 gives -50 and becomes 0, while 460 gives 360 and
        // becomes 280. The inner max keeps the upper bound from falling below 0, which std::clamp
        // requires.
        const int left = std::clamp(point->x - boxWidth / 2 - containerX, 0,
                                    std::max(m_container->GetWidth() - boxWidth, 0));
        const int top = std::clamp(point->y - boxHeight / 2 - containerY, 0,
                                   std::max(m_container->GetHeight() - boxHeight, 0));
        m_selection->m_rect = RECT{left, top, left + boxWidth, top + boxHeight};
        RedrawNow();
    }
    return CScreen::OnPenMove(point);
}

void CPhotoDetailScreen::SaveSelection()
{
    if (!m_picture || m_selection == nullptr) {
        return;
    }
    CTempImageFile file;
    if (!file.Create(u".jpg")) {
        return;
    }
    const CString path = file.GetPath();
    file.CloseFile();
    // The box's place on the display: its place in the main window, moved by where the window lies.
    POINT corner{};
    int windowX = 0;
    int windowY = 0;
    m_selection->GetWindowOrigin(&windowX, &windowY);
    corner = POINT{windowX, windowY};
    ::ClientToScreen(GetScreenHost()->GetMainWindow(), &corner);
    if (m_picture->SaveScreenArea(path, corner.x, corner.y, m_selection->GetWidth(),
                                  m_selection->GetHeight()) == 0) {
        ::DeleteFileW(path.GetString());
        return;
    }
    // Recorded before the hand-back and emptied if nobody takes it; once taken, the file is left
    // to the receiver and no longer deleted here.
    m_savedPath = path;
    if (HandBackToRegistered<SPhotoSelectionReceiver>(SPhotoPath{.path = path}) == 0) {
        // Nobody takes the selection: no file is left behind.
        ::DeleteFileW(path.GetString());
        m_savedPath.Empty();
    }
}

#include "screens/album/PhotoPreviewScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/ChosenPhoto.h"
#include "screens/common/ScreenFactory.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/FontTable.h"
#include "ui/ImageDecoding.h"
#include "ui/ImageFileName.h"
#include "ui/Palette.h"
#include "ui/PictureFit.h"
#include "ui/ScreenDrawing.h"
#include "ui/TextFormats.h"

namespace {

// The first line of the box that refuses such a photo (ChosenPhoto.h), so that the member reads
// at once what the done button would tell.
constexpr const char16_t* kUnreadableText = u"사진을 불러올 수 없습니다.";

} // namespace

CPhotoPreviewScreen::CPhotoPreviewScreen(SPhotoPreviewOpening opening)
    : CTypedScreen(std::move(opening)), m_depth(GetOpening().depth), m_origin(GetOpening().origin)
{}

CPhotoPreviewScreen::~CPhotoPreviewScreen()
{
    Release();
}

void CPhotoPreviewScreen::Release()
{
    CScreen::Release();
    m_picture.reset();
}

int CPhotoPreviewScreen::GetKind() const
{
    return GetOpening().inFirstPickerPlace ? NavKind(EPhotoPickerKind::FromAlbumList)
                                           : NavKind(EPhotoPickerKind::SubFolder);
}

void CPhotoPreviewScreen::OnOpening(const SPhotoPreviewOpening& /*opening*/)
{
    OnShownAgain();
}

void CPhotoPreviewScreen::OnShownAgain()
{
    // Opened or shown again: the same picture.
    RemoveAllChildren();
    LoadPicture();
    const CImageFileName file(GetOpening().picturePath);
    m_titleBar.Setup(kTitleBarId, file.GetBaseName().GetString(), &kBackButtonImages, &kDoneButtonImages);
    m_titleBar.SetButtonActions([this] { GoBackToPicker(); }, [this] { HandOnPicture(); });
    AddChild(&m_titleBar);
    if (m_picture == nullptr) {
        AddUnreadableLabel();
    }
    GetScreenManager()->CompleteTransition();
    Invalidate();
}

void CPhotoPreviewScreen::LoadPicture()
{
    // Decoded at the size it is shown at: a large photo is never held whole. A file that holds
    // no picture, or one cut short, leaves none, and the screen says so.
    m_picture = DecodeWholeImageFileToSize(GetOpening().picturePath,
                                           [](SIZE size) { return FitSizeToWidth(size, kShownWidth); });
}

// Centred where the picture would be, on the whole screen.
void CPhotoPreviewScreen::AddUnreadableLabel()
{
    m_unreadableLabel.m_text = kUnreadableText;
    m_unreadableLabel.m_transparent = 1;
    m_unreadableLabel.SetStyle(GetTableFont(&CFontTable::GetFont24), kMutedText, kCentredLine, 0, 0, 0, 0);
    m_unreadableLabel.Create(kUnreadableLabelId, 0, (GetHeight() - kUnreadableLabelHeight) / 2, GetWidth(),
                             kUnreadableLabelHeight);
    AddChild(&m_unreadableLabel);
}

RECT CPhotoPreviewScreen::GetPictureRect()
{
    SIZE size{};
    if (m_picture) {
        m_picture->GetSize(&size);
    }
    const int left = (GetWidth() - size.cx) / 2;
    const int top = (GetHeight() - size.cy) / 2;
    return RECT{left, top, left + size.cx, top + size.cy};
}

void CPhotoPreviewScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    FillScreenBackground(dc, clip);
    if (m_picture) {
        const RECT place = GetPictureRect();
        m_picture->Draw(dc, x + place.left, y + place.top, 0);
    }
    // The title bar over the picture.
    CContainer::Paint(dc, clip, x, y);
}

void CPhotoPreviewScreen::GoBackToPicker()
{
    if (!GetOpening().inFirstPickerPlace) {
        GetScreenManager()->GoBack(0, nullptr);
        return;
    }
    // The preview took the first picker's place: a new one takes the preview's.
    ReplaceWith(
        SPhotoPickerOpening{.origin = EPhotoPickerKind::FromAlbumList, .ownerId = GetOpening().ownerId});
}

void CPhotoPreviewScreen::HandOnPicture()
{
    if (m_picture == nullptr) {
        // The file holds no picture the device decodes (its preview stayed grey): it is refused
        // as the forms refuse it, and the member stays here to go back to the folder.
        ShowPhotoRefused();
        return;
    }
    m_picture.reset();
    const SPhotoPicked picked{.ownerId = GetOpening().ownerId, .photoPath = GetOpening().picturePath};
    if (m_origin != EPhotoPickerKind::FromAlbumList) {
        // Past the pickers left below, to the screen that opened the first one.
        HandBack(m_depth + 1, picked);
    } else if (m_depth < 0) {
        ReplaceWith(SPhotoUploadOpening{.ownerId = picked.ownerId, .photoPath = picked.photoPath});
    } else {
        // Back to the first picker, which hands the picture on to the upload screen in its place
        // (going back depth + 1 screens, no upload form would ever get it).
        HandBack(m_depth, picked);
    }
}

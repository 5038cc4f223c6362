// CPhotoPreviewScreen: one picture of the phone album picker (CPhotoPickerScreen) shown in the
// middle of the screen, at most 400 pixels wide, under a title bar naming it (the file's name
// without folder and extension). Its right button hands the picture on as an SPhotoPicked
// (PhotoPickerResult.h): back past the pickers to the screen that opened the first one, or, when
// the album list asked for it, to the photo upload screen, which takes the place of the pickers
// and of the preview. Its back button returns to the picker (a new first picker in its place when
// the album list asked). A file that holds no whole picture the device decodes (none at all, or
// one cut short) says so at once where the picture would be: "사진을 불러올 수 없습니다.".
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/album/PhotoPickerResult.h"
#include "screens/common/TypedScreen.h"
#include "shell/NavKinds.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"

#include "platform/CString.h"

#include <memory>

// The picture a picker shows, the owner handed on with it, and whether the preview took the place
// of the first picker (the album list asked). depth: that of the picker the preview stands on, the
// deepest one left between it and the screen that opened the first picker (-1 when none is left);
// origin: the kind the first picker was opened with.
// It stands for the pickers toward the screen that opened the first one, and hands back what they
// hand back.
struct SPhotoPreviewOpening
{
    CString ownerId{};
    CString picturePath{};
    bool inFirstPickerPlace = false;
    int depth = 0;
    EPhotoPickerKind origin{};

    using TResults = SResultList<SPhotoPicked, SPhotoPickerLeft>;
};

class CPhotoPreviewScreen : public CTypedScreen<CScreen, SPhotoPreviewOpening>
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kUnreadableLabelId = 7; // past the title bar's own ids
    static constexpr int kShownWidth = 400;
    static constexpr int kUnreadableLabelHeight = 60;

    explicit CPhotoPreviewScreen(SPhotoPreviewOpening opening);
    ~CPhotoPreviewScreen() override;

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    const CString& GetPath() const { return GetOpening().picturePath; }
    // The album list's kind where the preview took the first picker's place, else the folder kind.
    int GetKind() const;
    int GetDepth() const { return m_depth; }
    CTitleBar& GetTitleBar() { return m_titleBar; }
    // The picture as shown, null when the file held none.
    CImage* GetPicture() const { return m_picture.get(); }
    // Where the picture is drawn: centred on the screen.
    RECT GetPictureRect();

protected:
    void OnOpening(const SPhotoPreviewOpening& opening) override;
    void OnShownAgain() override;

private:
    void LoadPicture();
    void AddUnreadableLabel();
    void GoBackToPicker();
    void HandOnPicture();

    CTitleBar m_titleBar;
    CLabel m_unreadableLabel; // shown instead of a picture the file does not hold
    std::unique_ptr<CImage> m_picture;
    int m_depth = 0;
    EPhotoPickerKind m_origin{};
};

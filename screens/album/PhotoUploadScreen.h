// CPhotoUploadScreen ("사진올리기"): the form with which the member puts one photo into a folder of
// their own album: the photo (picked from the phone album or taken with the camera), a title, the
// folder and a private option. Its right button makes the picture at most 400 pixels wide,
// uploads it to the photo upload host, posts the album entry with the name and size the upload
// answered and shows the new photo in its place.
//
// Opened with the owner and the picture (the phone album's preview or picker, the camera); handed
// back the title's line input result, the folder screen's choice, the picker's return and the
// decorated picture, each taken by the function named when the child was opened. A failed upload
// or post leaves the form as it was; the scaled copy of a picture goes after every upload and with
// the screen.
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/album/PhotoWriteForm.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "screens/common/UploadPicture.h"

#include "service/api/AlbumFolderListRequest.h"
#include "service/api/PhotoPostRequest.h"
#include "service/api/PhotoUploadRequest.h"

#include "platform/CString.h"
#include "platform/Types.h"

class CControl;
class CInputResult;
class CVerticalPanel;

class CPhotoUploadScreen : public CTypedScreen<CPhotoWriteForm, SPhotoUploadOpening>
{
public:
    enum EControlId
    {
        ID_TITLE_BAR = 1,
        ID_PHOTO_ROW = 2,
        ID_TITLE_ROW = 3,
        ID_FOLDER_ROW = 4,
        ID_PRIVATE_ROW = 5,
        ID_SCROLL_VIEW = 6,
        ID_PANEL = 8,
    };
    // The privacy values of the post.
    static constexpr const char16_t* kPrivate = u"0";
    static constexpr const char16_t* kOpenToAll = u"1";
    static constexpr const char16_t* kFolderScope = u"4";

    explicit CPhotoUploadScreen(SPhotoUploadOpening opening);

    const CString& GetOwnerId() const { return m_ownerId; }
    const CString& GetTitleText() const { return m_title; }
    // The attached photo's path, empty without one.
    CString GetPhotoPath() const;
    const CString& GetFolderNo() const { return m_folderNo; }
    const CString& GetFolderName() const { return m_folderName; }
    const CString& GetPrivacy() const { return m_privacy; }
    // The size a picture of that size is uploaded at: unchanged up to 400 pixels wide, else 400
    // wide and its height scaled by the same factor.
    static SIZE GetUploadSize(SIZE picture);
    // The name of the file the path names, without its folder and its extension.
    static CString GetBaseName(const CString& path);

protected:
    // Opened with the photo, the folders asked for; shown again, the form as it was.
    void OnOpening(const SPhotoUploadOpening& opening) override;
    void OnShownAgain() override;

private:
    // The calls.
    void RequestFolders();
    void Upload();
    void Post();
    void OnPosted();
    void OnUploadArrived();
    void OnFolders();
    void OnUploaded();

    // Children's answers.
    void TakePhoto(const CString& path);
    void TakePicked(const SPhotoPicked& picked);
    void OnTitleInput(const CInputResult& input);

    // Commands.
    void OnPrivateToggled(bool checked) override;
    void OpenTitleInput();
    void OpenFolders();
    void AskCancel();
    void AskRemovePhoto();
    void OpenPicker() override;
    void TakeCameraPicture() override;
    void LeaveForm() override { AskCancel(); }
    void SendForm() override { Upload(); }
    void RemovePhoto();
    void GoBackToAlbumList();

    // The form.
    void BuildForm() override;

    CPhotoPostRequest m_postRequest;
    CAlbumFolderListRequest m_folderRequest;
    CPhotoUploadRequest m_uploadRequest;

    CString m_ownerId;
    CString m_folderNo;
    CString m_folderName;
    CString m_title;
    CString m_attachName;
    CString m_attachSize;
    CString m_privacy{kFolderScope};
    int m_folderOpen = 0;     // the chosen folder's board_bopen
    CUploadPicture m_picture; // the scaled copy of the photo while it is uploaded

    CScreenBox m_box;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CPhotoUploadScreen> m_calls{*this};
};

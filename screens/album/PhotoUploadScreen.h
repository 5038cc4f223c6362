// CPhotoUploadScreen ("사진올리기"): the form with which the member puts one photo into a folder of
// their own album: the photo (picked from the phone album or taken with the camera), a title, the
// folder and a private option. Its right button makes the picture at most 400 pixels wide,
// uploads it to the photo upload host, posts the album entry with the name and size the upload
// answered and shows the new photo in its place.
//
// Opened by the phone album's preview (the picture chosen) and by the camera; handed back the
// title's line input result, the folder screen's choice and the picker's return. A failed upload
// or post leaves the form as it was; the scaled copy of a picture goes after every upload and with
// the screen.
#pragma once

#include "screens/common/ScreenCalls.h"
#include "screens/common/UploadPicture.h"
#include "screens/writing/compose/PhotoDecoration.h"
#include "shell/BoardItemArg.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "service/api/AlbumFolderListRequest.h"
#include "service/api/PhotoPostRequest.h"
#include "service/api/PhotoUploadRequest.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "platform/Types.h"

#include <memory>

class CImage;
class CInputResult;
class CTitleBar;
class CVerticalPanel;

class CPhotoUploadScreen : public CScreen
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

    CPhotoUploadScreen();
    ~CPhotoUploadScreen() override;

    void Release() override;
    void OnArgs(CNavArg* argument) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    const CString& GetOwnerId() const { return m_ownerId; }
    const CString& GetTitleText() const { return m_title; }
    const CString& GetPhotoPath() const { return m_photoPath; }
    const CString& GetFolderNo() const { return m_folderNo; }
    const CString& GetFolderName() const { return m_folderName; }
    const CString& GetPrivacy() const { return m_privacy; }
    // The size a picture of that size is uploaded at: unchanged up to 400 pixels wide, else 400
    // wide and its height scaled by the same factor.
    static SIZE GetUploadSize(SIZE picture);
    // The name of the file the path names, without its folder and its extension.
    static CString GetBaseName(const CString& path);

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
    void Rebuild(bool complete);
    void OnTitleInput(const CInputResult& input);
    void OpenDecorate();
    void TakeDecorated(const CString& path);

    // Commands.
    void OnPhotoRowCommand(int code);
    void OnPrivateToggled(bool checked);
    void AskCancel();
    void AskRemovePhoto();
    void ShowPhotoPopup();
    void TakeCameraPicture();
    static void OnBoxClosed(int result, void* link);
    static void OnPhotoChoice(int result, void* link);

    // The form.
    void BuildForm();
    CVerticalPanel* AddPanel();
    void AddPhotoRow(CVerticalPanel& panel);
    void AddTitleRow(CVerticalPanel& panel);
    void AddFolderRow(CVerticalPanel& panel);
    void AddPrivateRow(CVerticalPanel& panel);

    enum EWaitingFor
    {
        WAIT_NONE,
        WAIT_TITLE,
        WAIT_FOLDER,
        WAIT_PICKER,
        WAIT_DECORATE,
    };
    enum EQuestion
    {
        QUESTION_NONE,
        QUESTION_CANCEL,
        QUESTION_REMOVE_PHOTO,
    };

    CPhotoPostRequest m_postRequest;
    CAlbumFolderListRequest m_folderRequest;
    CPhotoUploadRequest m_uploadRequest;

    CControlList m_controls;         // owned: every control of the form
    CTitleBar* m_titleBar = nullptr; // not owned: in m_controls

    CString m_ownerId;
    CString m_folderNo;
    CString m_folderName;
    CString m_title;
    CString m_photoPath;
    CString m_attachName;
    CString m_attachSize;
    CString m_privacy{kFolderScope};
    int m_folderOpen = 0; // the chosen folder's board_bopen
    bool m_private = false;
    CSimpleArray<CString> m_attached; // the photo, at most one
    CUploadPicture m_picture;         // the scaled copy of the photo while it is uploaded
    CPhotoDecoration m_decoration;    // the decorate step; its picture goes with the screen
    EWaitingFor m_waiting = WAIT_NONE;
    EQuestion m_question = QUESTION_NONE;
    bool m_popupAfterBuild = false;
    int m_uploadMark = 0;

    CBoardItemArg m_itemArg;
    CLiveLink m_link{this};
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CPhotoUploadScreen> m_calls{*this};
};

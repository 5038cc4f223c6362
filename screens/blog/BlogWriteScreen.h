// CBlogWriteScreen ("블로그 쓰기"): the form with which the member writes a post into their blog:
// the menu and the folder it goes to (the blog write pickers), a title of at most 100 characters,
// the content, photos from the phone album or the camera (the last one shown, and decorated on
// request) and the private option. Opened by the blog post screen with the blog and the menu to
// preselect (none: the first board menu), it opens on that menu and its first folder.
//
// Registering uploads the photos, as the phone stores them, to the blog picture host in one call
// (one photo: call 173, several: call 174), then posts the entry naming the stored pictures, and
// goes back with the new post's number (an SBlogPostWritten). A failed upload or post leaves the form
// as it was with its photos and posts nothing; the photos already stored are not sent again when
// the member registers once more.
#pragma once

#include "screens/album/PhotoPickerResult.h"
#include "screens/blog/BlogFolderPickerResult.h"
#include "screens/blog/BlogMenuPickerResult.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/PhotoSourcePopup.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "screens/writing/compose/PhotoDecoration.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"
#include "ui/TitleBar.h"

#include "service/api/BlogFolderListRequest.h"
#include "service/api/BlogImageUploadRequest.h"
#include "service/api/BlogMenuListRequest.h"
#include "service/api/BlogPostWriteRequest.h"

#include "platform/CString.h"

#include <functional>
#include <memory>
#include <vector>

class CButton;
class CContainer;
class CImage;
class CImageButton;
class CInputResult;
class CVerticalPanel;

// What the write screen hands back once the post is registered: the blog and the new post's number.
struct SBlogPostWritten
{
    CString blogId{};
    CString postNo{};
};

class CBlogWriteScreen : public CTypedScreen<CScreen, SBlogWriteOpening>
{
public:
    enum EControlId
    {
        ID_TITLE_BAR = 1,
        ID_SCROLL_VIEW = 2,
        ID_PANEL = 3,
        ID_MENU_FIELD = 12,
        ID_FOLDER_FIELD = 13,
        ID_TITLE_FIELD = 14,
        ID_CONTENT_FIELD = 15,
        ID_PHOTO_BUTTON = 16,
        ID_PHOTO_DELETE = 17,
        ID_PHOTO_DECORATE = 18,
        ID_PRIVATE_ROW = 19,
    };
    static constexpr int kTitleMaxChars = 100;
    static constexpr int kPhotoWidth = 258;
    static constexpr int kPhotoHeight = 193;

    // What the form holds.
    struct SDraft
    {
        CString menuName;
        int menuNo = 0;
        CString folderName;
        int folderNo = 0;
        CString title;
        CString content;
    };
    // A photo of the form and, once the picture host stored it, the name and size it answered.
    struct SPhoto
    {
        CString path;
        CString storedName;
        int storedSize = 0;
    };

    explicit CBlogWriteScreen(SBlogWriteOpening opening);
    ~CBlogWriteScreen() override;

    void Release() override;

    const CString& GetBlogId() const { return m_blogId; }
    const SDraft& GetDraft() const { return m_draft; }
    const std::vector<SPhoto>& GetPhotos() const { return m_photos; }
    bool IsPrivate() const { return m_private; }
    // How many characters the text holds (a pair of surrogates is one character).
    static int CountCharacters(const CString& text);

protected:
    // Opened, the blog's menus asked for; shown again, the form as it was.
    void OnOpening(const SBlogWriteOpening& opening) override;
    void OnShownAgain() override;

private:
    // How the menu answer chooses the menu.
    enum class EMenuChoice
    {
        First,    // the first board menu
        ByNumber, // the menu of the number the screen was opened with
        ByName,   // the menu of the draft's name
    };

    // The calls.
    void RequestMenus(EMenuChoice choice);
    void OnMenus();
    void RequestFolders(const CBlogMenuRecord& menu);
    void OnFolders();
    void Register();
    void UploadPhotos();
    void OnUploaded();
    void PostEntry();
    void OnPosted();

    // Commands.
    void RemovePhotosShown();

    // Children.
    void TakeMenuPick(const SBlogMenuPickerResult& picked);
    void TakeFolderPick(const SBlogFolderPickerResult& picked);
    void TakeTitle(const CInputResult& input);
    void TakeContent(const CInputResult& input);
    // The phone album's picture, or none when the member left the picker.
    void TakeAlbumPhoto(const CString& path);
    void TakeDecorated(const CString& path);
    // The photo at the form's size; null, with the box that refuses it, when it cannot be decoded.
    static std::unique_ptr<CImage> DecodePhotoPicture(const CString& path);
    // A photo the device cannot decode is not attached (the box says so); the photos stay.
    void AttachPhoto(const CString& path);
    void RemovePhotos();
    void OpenMenuPicker();
    void OpenFolderPicker();
    void OpenTextInput(const char16_t* title, const CString& text,
                       void (CBlogWriteScreen::*take)(const CInputResult&));
    void OpenDecorate();
    void TakePhotoSource(EPhotoSource source);
    void TakeCameraPicture();

    // The form (BlogWriteScreenPage.cpp).
    void Rebuild();
    void BuildForm();
    void AddFieldRow(CVerticalPanel& panel, int id, const char16_t* caption, const CString& text, bool arrow,
                     const std::function<void()>& tapped);
    void AddContentRow(CVerticalPanel& panel);
    void AddPhotoRow(CVerticalPanel& panel);
    void AddPrivateRow(CVerticalPanel& panel);
    void ShowPhotoButtons();

    CBlogPostWriteRequest m_postRequest;
    CBlogMenuListRequest m_menuRequest;
    CBlogImageUploadRequest m_uploadRequest;
    CBlogFolderListRequest m_folderRequest;

    CString m_blogId;
    CString m_menuNo; // the menu to preselect, decimal; empty: none
    EMenuChoice m_menuChoice = EMenuChoice::First;
    SDraft m_draft;
    CBlogMenuRecord m_chosenMenu;
    CBlogFolderRecord m_chosenFolder;
    bool m_private = false;
    std::vector<SPhoto> m_photos;           // in the order they were attached
    std::unique_ptr<CImage> m_photoPicture; // the last photo at the form's size; null when none
    std::vector<std::size_t> m_uploading;   // the photos of the upload under way, by place
    CPhotoDecoration m_decoration;

    CControlList m_controls;               // owned: every control of the form
    CTitleBar* m_titleBar = nullptr;       // not owned: in m_controls
    CImageButton* m_photoButton = nullptr; // not owned: in m_controls
    CButton* m_deleteButton = nullptr;     // not owned: in m_controls
    CButton* m_decorateButton = nullptr;   // not owned: in m_controls
    CContainer* m_photoRow = nullptr;      // not owned: in m_controls
    CTextStyle m_fieldStyle;
    CTextStyle m_hintStyle;

    CScreenBox m_box;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CBlogWriteScreen> m_calls{*this};
};

// CDiaryWriteScreen ("다이어리쓰기"): the form with which the member writes an entry into their own
// diary: a date, the content, a folder, a photo (typed mode) and a private option. In the typed
// mode (0) the content is text; in the handwriting mode (1) it is a page drawn on the composer and
// uploaded like a photo. The right button uploads the picture when there is one (its own file, at
// its own size), posts the entry with what the upload stored, tells "등록이 완료되었습니다." and
// goes back to the diary list.
//
// Opened by the diary list with its owner; every later opening is a child's answer, each taken
// by the function named when the child was opened: the date picker, the text input or the
// composer, the folder screen, the phone album picker, the camera confirmation, the photo
// decoration. A failed upload or post leaves the form as it was; the pictures the form made (the
// handwriting, a decorated photo) go with it.
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/album/PhotoWriteForm.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "screens/writing/compose/ComposedPictureResult.h"

#include "service/api/DiaryFolderListRequest.h"
#include "service/api/DiaryWriteRequest.h"
#include "service/api/PhotoUploadRequest.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

class CControl;
class CVerticalPanel;

// What the form hands the diary list once the entry is written: the folder it went into.
struct SDiaryWritten
{
    CString ownerId{};
    CString folderNo{};
    CString folderName{};
};

class CDiaryWriteScreen : public CTypedScreen<CPhotoWriteForm, SDiaryWriteOpening>
{
public:
    enum EControlId
    {
        ID_TITLE_BAR = 1,
        ID_SCROLL_VIEW = 2,
        ID_PANEL = 3,
        ID_PRIVATE_ROW = 4,
        ID_PHOTO_ROW = 5,
        ID_DATE_ROW = 11,
        ID_CONTENT_ROW = 12,
        ID_FOLDER_ROW = 13,
        ID_HANDWRITING_PICTURE = 1000,
    };

    explicit CDiaryWriteScreen(SDiaryWriteOpening opening);
    ~CDiaryWriteScreen() override;

    EDiaryWriteMode GetMode() const { return m_mode; }
    const CString& GetDateText() const { return m_dateText; }
    const CString& GetContent() const { return m_content; }
    const CString& GetFolderNo() const { return m_folderNo; }
    const CString& GetFolderName() const { return m_folderName; }
    const CString& GetHandwritingPath() const { return m_handwritingPath; }
    // The open scope posted: 0 private; else 1 for a folder open to all, 4 otherwise.
    int GetOpenScope() const;
    // The folder's name followed by its scope's label.
    static CString LabelFolder(const CString& name, int scope);

protected:
    // Opened, the owner's folders asked for; shown again, the form as it was.
    void OnOpening(const SDiaryWriteOpening& opening) override;
    void OnShownAgain() override;

private:
    // The calls.
    void RequestFolders();
    void Submit();
    void Upload(const CString& picture);
    void Post();
    void OnWritten();
    void OnFolders();
    void OnUploaded();
    // Back to the diary list, which shows the folder the entry was written into.
    void GoBackToList();

    // Children.
    void OpenDate();
    void OpenContent();
    void OpenHandwriting();
    void OpenFolders();
    void OpenPicker() override;
    void TakeCameraPicture() override;
    void LeaveForm() override;
    void SendForm() override { Submit(); }
    void OnPhotoRemoved(int index, int photoRowBottom);
    void TakeHandwriting(const SComposedPicture& picture);
    void KeepMadePicture(CString& slot, const CString& path);

    // The form.
    void DeleteForm() override;
    void BuildForm() override;
    void AddDateRow(CVerticalPanel& panel);
    void AddContentRow(CVerticalPanel& panel);
    void AddFolderRow(CVerticalPanel& panel);

    CDiaryWriteRequest m_writeRequest;
    CPhotoUploadRequest m_uploadRequest;
    CDiaryFolderListRequest m_folderRequest;

    CControl* m_spacer = nullptr; // not owned: in m_controls

    EDiaryWriteMode m_mode = EDiaryWriteMode::Typed;
    CString m_ownerId;
    CString m_dateText;
    CString m_content;
    CString m_folderNo;
    CString m_folderName; // with its scope's label
    int m_folderScope = 0;
    CString m_handwritingPath; // the composer's picture, the handwriting mode's content
    CSimpleArray<CString> m_attachNames;
    CSimpleArray<int> m_attachSizes;

    CScreenBox m_box;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CDiaryWriteScreen> m_calls{*this};
};

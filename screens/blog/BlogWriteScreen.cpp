#include "screens/blog/BlogWriteScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/blog/BlogFolderPickerScreen.h"
#include "screens/blog/BlogMenuPickerScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/AnswerHandling.h"
#include "screens/common/ChosenPhoto.h"
#include "screens/common/PhotoSourcePopup.h"
#include "screens/common/ScreenFactory.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/InputResult.h"
#include "shell/Application.h"
#include "shell/NavKinds.h"
#include "shell/ScreenManager.h"
#include "ui/Image.h"
#include "ui/TitleBar.h"

namespace {

// The menus and the folders: a failure cancels what waited for them, with the notice.
constexpr SAnswerRow kListAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::CancelThenOpen},
};

// The post: every failure is told as a failed registering ("등록이 실패하였습니다."), not only a
// refusal of the service's 500 and no answer at all. A post the service refused otherwise (a
// 400, a 204, an answer cut short) and met with silence would leave the member in front of the
// form as if the post had gone out, while nothing was posted.
constexpr AnswerTable kPostAnswers = kRegisterAnswers;

// The picture host's answer: one photo is stored when the answer names the stored file and no
// error; several when it names a stored file for each photo sent.
bool StoredNothing(const CApiRequest& request)
{
    auto& upload = const_cast<CBlogImageUploadRequest&>(static_cast<const CBlogImageUploadRequest&>(request));
    const int sent = upload.GetFiles().GetSize();
    if (sent > 1) {
        const CSimpleArray<CBlogImageAttachItem>& stored = upload.GetSeveralFilesResult().attachments;
        if (stored.GetSize() < sent) {
            return true;
        }
        for (int i = 0; i < sent; ++i) {
            if (stored[i].name.IsEmpty()) {
                return true;
            }
        }
        return false;
    }
    const CBlogImageResult& stored = upload.GetOneFileResult();
    const bool error = !stored.errcode.IsEmpty() && stored.errcode != u"0";
    return error || stored.attachname.IsEmpty();
}

constexpr int kRequireHidden = 1;
constexpr int kRequireGuestbook = 2;
constexpr const char16_t* kGuestbookFolder = u"방명록";
constexpr const char16_t* kKeptOutType = u"1";
constexpr const char16_t* kOpenToAll = u"1";
constexpr const char16_t* kPrivate = u"0";

// The number the text is, 0 when it is none.
int ReadNumber(const CString& text)
{
    int number = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const WCHAR c = text[i];
        if (c < u'0' || c > u'9') {
            return 0;
        }
        number = number * 10 + (c - u'0');
    }
    return number;
}

CString NumberText(int number)
{
    CString text;
    text.Format(u"%d", number);
    return text;
}

} // namespace

CBlogWriteScreen::CBlogWriteScreen(SBlogWriteOpening opening)
    : CTypedScreen(opening), m_blogId(opening.ownerId), m_menuNo(opening.menuNo)
{}

CBlogWriteScreen::~CBlogWriteScreen()
{
    m_controls.DeleteAll();
}

void CBlogWriteScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    m_titleBar = nullptr;
    m_photoButton = nullptr;
    m_deleteButton = nullptr;
    m_decorateButton = nullptr;
    m_photoRow = nullptr;
}

int CBlogWriteScreen::CountCharacters(const CString& text)
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const WCHAR c = text[i];
        const bool secondHalf =
            c >= 0xDC00 && c <= 0xDFFF && i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF;
        if (!secondHalf) {
            ++count;
        }
    }
    return count;
}

// Opening and the children's answers.

void CBlogWriteScreen::OnOpening(const SBlogWriteOpening& /*opening*/)
{
    RequestMenus(m_menuNo.IsEmpty() ? EMenuChoice::First : EMenuChoice::ByNumber);
}

void CBlogWriteScreen::OnShownAgain()
{
    // Shown again without an answer it waits for: the form as it was.
    Rebuild();
}

void CBlogWriteScreen::TakeMenuPick(const SBlogMenuPickerResult& picked)
{
    // Whatever the member did there, the folder is chosen anew for the menu.
    m_draft.folderName.Empty();
    if (picked.menu) {
        m_chosenMenu = *picked.menu;
        m_draft.menuName = m_chosenMenu.menu_nm;
        m_draft.menuNo = m_chosenMenu.lmenu_seq;
    }
    // The menu is found again by its name and its first folder chosen. Should that fail, the
    // picker stays, and its next answer comes here again.
    RequestMenus(EMenuChoice::ByName);
}

void CBlogWriteScreen::TakeFolderPick(const SBlogFolderPickerResult& picked)
{
    if (picked.folder) {
        m_chosenFolder = *picked.folder;
        m_draft.folderName = m_chosenFolder.menu_nm;
        m_draft.folderNo = m_chosenFolder.smenu_seq;
    }
    Rebuild();
}

void CBlogWriteScreen::TakeTitle(const CInputResult& input)
{
    if (input.m_code == INPUT_RESULT_CONFIRMED && CountCharacters(input.m_text) > kTitleMaxChars) {
        // The text input stays with its text; its answer comes here again.
        EndPendingTransition(EPending::Cancel);
        ShowErrorNotice(u"제목이 100자를 넘었습니다.");
        return;
    }
    if (input.m_code == INPUT_RESULT_CONFIRMED) {
        m_draft.title = input.m_text;
    }
    Rebuild();
}

void CBlogWriteScreen::TakeContent(const CInputResult& input)
{
    if (input.m_code == INPUT_RESULT_CONFIRMED) {
        m_draft.content = input.m_text;
    }
    Rebuild();
}

void CBlogWriteScreen::TakeAlbumPhoto(const CString& path)
{
    if (path.IsEmpty()) {
        // Left without a photo: the form has none.
        RemovePhotos();
    } else {
        AttachPhoto(path);
    }
    Rebuild();
}

void CBlogWriteScreen::TakeDecorated(const CString& path)
{
    if (!path.IsEmpty() && !m_photos.empty()) {
        // The decorated picture takes the place of the photo it was drawn over, the last one.
        if (std::unique_ptr<CImage> picture = DecodePhotoPicture(path)) {
            m_photos.back() = SPhoto{.path = path, .storedName = {}, .storedSize = 0};
            m_photoPicture = std::move(picture);
        }
    }
    Rebuild();
}

std::unique_ptr<CImage> CBlogWriteScreen::DecodePhotoPicture(const CString& path)
{
    // Decoded at the form's size, never whole; a photo the device cannot decode is refused with a
    // box that says so.
    return DecodeChosenPhoto(path, [](SIZE) { return SIZE{kPhotoWidth, kPhotoHeight}; });
}

void CBlogWriteScreen::AttachPhoto(const CString& path)
{
    std::unique_ptr<CImage> picture = DecodePhotoPicture(path);
    if (picture == nullptr) {
        return;
    }
    m_photoPicture = std::move(picture);
    m_photos.push_back(SPhoto{.path = path, .storedName = {}, .storedSize = 0});
}

void CBlogWriteScreen::RemovePhotos()
{
    m_photos.clear();
    m_photoPicture.reset();
}

// The calls.

void CBlogWriteScreen::RequestMenus(EMenuChoice choice)
{
    m_menuChoice = choice;
    m_menuRequest.SetOwnerId(m_blogId);
    m_calls.Submit(m_menuRequest, kListAnswers, &CBlogWriteScreen::OnMenus);
}

void CBlogWriteScreen::OnMenus()
{
    const CSimpleArray<CBlogMenuRecord>& menus = m_menuRequest.GetMenus().menus;
    const int number = ReadNumber(m_menuNo);
    const CBlogMenuRecord* found = nullptr;
    for (int i = 0; i < menus.GetSize() && found == nullptr; ++i) {
        const CBlogMenuRecord& menu = menus[i];
        switch (m_menuChoice) {
        case EMenuChoice::First:
            if (menu.require_type != kRequireHidden && menu.require_type != kRequireGuestbook) {
                found = &menu;
            }
            break;
        case EMenuChoice::ByNumber:
            if (menu.lmenu_seq == number) {
                found = &menu;
            }
            break;
        case EMenuChoice::ByName:
            if (menu.menu_nm == m_draft.menuName) {
                found = &menu;
            }
            break;
        }
    }
    if (found == nullptr) {
        // No menu to open on: the form shows none, and the member picks one.
        m_chosenMenu.Clear();
        m_draft.menuName.Empty();
        m_draft.menuNo = 0;
        Rebuild();
        return;
    }
    m_chosenMenu = *found;
    m_draft.menuName = found->menu_nm;
    m_draft.menuNo = found->lmenu_seq;
    RequestFolders(m_chosenMenu);
}

void CBlogWriteScreen::RequestFolders(const CBlogMenuRecord& menu)
{
    m_folderRequest.SetOwnerId(m_blogId);
    m_folderRequest.SetMenuNo(NumberText(menu.lmenu_seq));
    m_folderRequest.SetPage(u"");
    m_folderRequest.SetPerPage(u"");
    m_calls.Submit(m_folderRequest, kListAnswers, &CBlogWriteScreen::OnFolders);
}

void CBlogWriteScreen::OnFolders()
{
    // The first folder the folder picker would offer.
    m_chosenFolder.Clear();
    m_draft.folderName.Empty();
    m_draft.folderNo = 0;
    const CSimpleArray<CBlogFolderRecord>& folders = m_folderRequest.GetFolders().folders;
    for (int i = 0; i < folders.GetSize(); ++i) {
        if (folders[i].menu_nm != kGuestbookFolder && folders[i].menu_type != kKeptOutType) {
            m_chosenFolder = folders[i];
            m_draft.folderName = m_chosenFolder.menu_nm;
            m_draft.folderNo = m_chosenFolder.smenu_seq;
            break;
        }
    }
    Rebuild();
}

void CBlogWriteScreen::Register()
{
    if (m_draft.menuName.IsEmpty()) {
        ShowErrorNotice(u"메뉴를 선택하세요.");
    } else if (m_draft.folderName.IsEmpty()) {
        ShowErrorNotice(u"폴더를 선택하세요.");
    } else if (m_draft.title.IsEmpty()) {
        ShowErrorNotice(u"제목을 입력하세요.");
    } else if (m_draft.content.IsEmpty()) {
        ShowErrorNotice(u"내용을 입력하세요.");
    } else {
        UploadPhotos();
    }
}

void CBlogWriteScreen::UploadPhotos()
{
    // Every photo not stored yet (an earlier registering may have stored them), in one call, as
    // the phone keeps them.
    m_uploading.clear();
    CSimpleArray<CString> files;
    for (std::size_t i = 0; i < m_photos.size(); ++i) {
        if (m_photos[i].storedName.IsEmpty()) {
            m_uploading.push_back(i);
            files.Add(m_photos[i].path);
        }
    }
    if (m_uploading.empty()) {
        PostEntry();
        return;
    }
    // A photo cut short or removed since it was chosen is refused before any call.
    if (!AcceptPhotosToRegister(files)) {
        m_uploading.clear();
        return;
    }
    m_uploadRequest.RemoveFiles();
    m_uploadRequest.AddFiles(files);
    m_uploadRequest.SetBlogId(m_blogId.GetString());
    m_calls.Submit(m_uploadRequest, kRegisterUploadAnswers<&StoredNothing>, &CBlogWriteScreen::OnUploaded);
}

void CBlogWriteScreen::OnUploaded()
{
    if (m_uploading.size() == 1) {
        const CBlogImageResult& stored = m_uploadRequest.GetOneFileResult();
        m_photos[m_uploading.front()].storedName = stored.attachname;
        m_photos[m_uploading.front()].storedSize = ReadNumber(stored.attachsize);
    } else {
        // The stored files in the order they were sent.
        const CSimpleArray<CBlogImageAttachItem>& stored =
            m_uploadRequest.GetSeveralFilesResult().attachments;
        for (std::size_t i = 0; i < m_uploading.size(); ++i) {
            m_photos[m_uploading[i]].storedName = stored[static_cast<int>(i)].name;
            m_photos[m_uploading[i]].storedSize = ReadNumber(stored[static_cast<int>(i)].size);
        }
    }
    m_uploading.clear();
    PostEntry();
}

void CBlogWriteScreen::PostEntry()
{
    CSimpleArray<CString> names;
    CSimpleArray<CString> sizes;
    for (const SPhoto& photo : m_photos) {
        names.Add(photo.storedName);
        sizes.Add(NumberText(photo.storedSize));
    }
    m_postRequest.SetBlogId(m_blogId);
    m_postRequest.SetMenuNo(NumberText(m_draft.menuNo));
    m_postRequest.SetFolderNo(NumberText(m_draft.folderNo));
    m_postRequest.SetTitle(m_draft.title);
    m_postRequest.SetContent(m_draft.content);
    m_postRequest.SetCommentAuth(nullptr);
    m_postRequest.SetOpenScope(m_private ? kPrivate : kOpenToAll);
    m_postRequest.SetAttachNames(names);
    m_postRequest.SetAttachSizes(sizes);
    m_calls.Submit(m_postRequest, kPostAnswers, &CBlogWriteScreen::OnPosted);
}

void CBlogWriteScreen::OnPosted()
{
    HandBack(0, SBlogPostWritten{.blogId = m_blogId,
                                 .postNo = NumberText(m_postRequest.GetWriteResult().response_no)});
}

// Commands.

void CBlogWriteScreen::RemovePhotosShown()
{
    RemovePhotos();
    ShowPhotoButtons();
}

void CBlogWriteScreen::OpenMenuPicker()
{
    m_results.OpenForResult(SBlogMenuPickerOpening{.ownerId = m_blogId, .currentMenuName = m_draft.menuName},
                            [this](const SBlogMenuPickerResult& picked) { TakeMenuPick(picked); });
}

void CBlogWriteScreen::OpenTextInput(const char16_t* title, const CString& text,
                                     void (CBlogWriteScreen::*take)(const CInputResult&))
{
    m_results.OpenForResult(
        STextInputOpening{.handBack = EHandBack::ToOpener, .title = title, .initialText = text},
        [this, take](const CInputResult& input) { (this->*take)(input); });
}

void CBlogWriteScreen::OpenFolderPicker()
{
    if (m_draft.menuName.IsEmpty()) {
        ShowErrorNotice(u"메뉴를 선택하세요.");
        return;
    }
    m_results.OpenForResult(SBlogFolderPickerOpening{.menu = m_chosenMenu,
                                                     .ownerId = m_blogId,
                                                     .currentFolderName = m_draft.folderName},
                            [this](const SBlogFolderPickerResult& picked) { TakeFolderPick(picked); });
}

// The decorator draws over the photo the form shows, the last one attached, and its picture takes
// that photo's place alone: every other photo attached stays as it was and is uploaded with the
// post. Drawing over the first and putting the result in place of every photo would upload a photo
// the member never saw on the form and drop the others without a word.
void CBlogWriteScreen::OpenDecorate()
{
    if (m_photos.empty()) {
        return;
    }
    m_decoration.Open(m_results, m_photos.back().path,
                      [this](const CString& decorated) { TakeDecorated(decorated); });
}

void CBlogWriteScreen::TakePhotoSource(EPhotoSource source)
{
    if (source == EPhotoSource::PhoneAlbum) {
        m_results.OpenForResult(
            SPhotoPickerOpening{.origin = EPhotoPickerKind::ForUpload, .ownerId = m_blogId},
            [this](const SPhotoPicked& picked) { TakeAlbumPhoto(picked.photoPath); },
            // The phone album's first picker left without a photo.
            [this](const SPhotoPickerLeft& /*left*/) { TakeAlbumPhoto(CString()); });
    } else if (source == EPhotoSource::Camera) {
        TakeCameraPicture();
    }
}

void CBlogWriteScreen::TakeCameraPicture()
{
    CString path;
    if (!TakeCameraPhoto(path, u"사진촬영")) {
        return;
    }
    AttachPhoto(path);
    ShowPhotoButtons();
}

CPage* CreateBlogWriteScreen(SBlogWriteOpening opening)
{
    return new CBlogWriteScreen(std::move(opening));
}

#include "screens/album/AlbumListScreen.h"
#include "screens/common/PhotoSourcePopup.h"

#include "screens/album/AlbumFolderScreen.h"
#include "screens/album/AlbumOpenings.h"
#include "screens/album/PhotoUploadScreen.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/TitleBar.h"
#include "ui/WebImageGrid.h"

#include <algorithm>

namespace {

constexpr const char16_t* kMenuOffText =
    u"해당 메뉴를 사용하지 않고 계십니다. 메뉴 사용설정은 유선 블로그를 통해 하실 수 있습니다.";
constexpr const char16_t* kCameraTitle = u"사진촬영";

// The folders and a page of photos answer alike: the album, or its empty page (204); a closed
// album (403, 503); the service's refusal of the board in its own words; anything else the
// generic text. A block notice shows the screen and opens the service-blocked screen over it:
// the change the notice meets is the album's own opening or return, and the navigation manager
// makes one change at a time, so that left pending it would hold the blocked screen back for ever
// with the member in front of a screen that takes nothing.
constexpr SAnswerRow kAlbumAnswers[] = {
    {.statuses = ANSWER_200 | ANSWER_204, .step = EAnswerStep::Content},
    {.statuses = ANSWER_403 | ANSWER_503, .step = EAnswerStep::Closed},
    {.statuses = ANSWER_306 | ANSWER_400 | ANSWER_401, .step = EAnswerStep::Box, .text = kMenuOffText},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableTabbedText,
     .textChoice = EBoxText::RowText},
};

// The member's own album offers their guestbook and diary; another member's its owner's home page,
// guestbook and diary.
constexpr SOwnerEntry kOwnEntries[] = {
    {EOwnerBoard::Guestbook, u" 방명록", EEntryShown::Always, EGuestbookKind::FromAlbum},
    {EOwnerBoard::Diary, u" 다이어리", EEntryShown::Always, EDiaryListKind::FromAlbum},
};
constexpr SOwnerEntry kOthersEntries[] = {
    {EOwnerBoard::HomePage, u"  홈뜰 홈", EEntryShown::Always, EHomeKind::ById},
    {EOwnerBoard::Guestbook, u"  방명록", EEntryShown::Always, EGuestbookKind::FromAlbum},
    {EOwnerBoard::Diary, u"  다이어리", EEntryShown::Always, EDiaryListKind::FromAlbum},
};
constexpr int kClosingEntries = 4;

// The list of an opening of any kind.
const SAlbumListOpening& ListOf(const SAlbumListOpening& opening)
{
    return opening;
}
template <EAlbumListKind kKind>
const SAlbumListOpening& ListOf(const SAlbumListFor<kKind>& opening)
{
    return opening.list;
}
const SAlbumListOpening& ListOf(const TAlbumListOpening& opening)
{
    return std::visit([](const auto& kind) -> const SAlbumListOpening& { return ListOf(kind); }, opening);
}
// An opening of the same type showing the list.
SAlbumListOpening WithList(const SAlbumListOpening& /*opening*/, SAlbumListOpening list)
{
    return list;
}
template <EAlbumListKind kKind>
SAlbumListFor<kKind> WithList(const SAlbumListFor<kKind>& /*opening*/, SAlbumListOpening list)
{
    return {.list = std::move(list)};
}

} // namespace

SShownFolder ChooseShownFolder(const CAlbumFolderListResult& folders, const SShownFolder& current,
                               bool ownAlbum)
{
    if (folders.tot_view == u"1") {
        return {CString(), current.name};
    }
    const int count = std::min(std::max(folders.board_cnt, 0), folders.folders.GetSize());
    for (int i = 0; i < count; ++i) {
        const CAlbumFolderListItem& folder = folders.folders[i];
        if (!current.number.IsEmpty()) {
            if (folder.board_no == current.number) {
                return {current.number, folder.board_nm};
            }
            continue;
        }
        const bool open = folder.board_bopen != 0 && folder.board_isgroup == 0;
        const bool ownClosedGroup = folder.board_bopen == 0 && folder.board_isgroup == 1 && ownAlbum;
        if (open || ownClosedGroup) {
            return {folder.board_no, folder.board_nm};
        }
    }
    return current;
}

CAlbumListScreen::~CAlbumListScreen()
{
    m_controls.DeleteAll();
}

void CAlbumListScreen::Release()
{
    CScreen::Release();
    m_listStep.Cancel();
    m_controls.DeleteAll();
    m_titleBar = nullptr;
    m_grid = nullptr;
}

// Opening.

CAlbumListScreen::CAlbumListScreen(SAlbumListOpening opening)
    : CAlbumListScreen(TAlbumListOpening(std::move(opening)))
{}

CAlbumListScreen::CAlbumListScreen(TAlbumListOpening opening) : CTypedScreen(std::move(opening))
{
    // Shown again by the upload screen with what to show, and by the photo it uploaded (which goes
    // back past the upload screen and the pickers) with the folder and page of the list.
    m_results.TakeAsReceiver<SAlbumListReceiver>(
        [this](const SAlbumListOpening& shown) {
            TakeShown(shown);
            Show();
        },
        [this](const SPhotoBackResult& photo) {
            TakePhotoBack(photo);
            Show();
        });
}

void CAlbumListScreen::TakePhotoBack(const SPhotoBackResult& photo)
{
    TakeShown({.kind = EAlbumListKind::FromPhoto,
               .ownerId = photo.key.ownerId,
               .ownerName = photo.key.ownerName,
               .folderNo = photo.list.listFolderNo,
               .folderName = photo.shown.folderName,
               .page = photo.list.page});
}

void CAlbumListScreen::OnOpening(const TAlbumListOpening& opening)
{
    const SAlbumListOpening& list = ListOf(opening);
    m_kind = list.kind;
    TakeShown(list);
    Show();
}

void CAlbumListScreen::OnShownAgain()
{
    Show();
}

void CAlbumListScreen::Show()
{
    if (GetOwnerId().IsEmpty()) {
        // Nobody's album to show.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    Load();
}

void CAlbumListScreen::TakeShown(const SAlbumListOpening& shown)
{
    SetOwner(shown.ownerId, shown.ownerName);
    const int page = shown.page > 0 ? shown.page : 1;
    switch (shown.kind) {
    case EAlbumListKind::ById:
    case EAlbumListKind::FromContent:
    case EAlbumListKind::FromAlbumList:
    case EAlbumListKind::FromPhoto:
        m_folderNo = shown.folderNo;
        m_folderName = shown.folderName;
        m_page = page;
        break;
    case EAlbumListKind::Folder:
        m_folderNo = shown.folderNo;
        m_folderName = shown.folderName;
        m_page = 1;
        break;
    case EAlbumListKind::FromUpload:
        m_page = page;
        break;
    case EAlbumListKind::FolderKeptName:
        m_folderNo = shown.folderNo;
        m_page = page;
        break;
    case EAlbumListKind::FromContact:
        m_folderNo.Empty();
        m_page = 1;
        break;
    default:
        m_page = 1;
        break;
    }
}

void CAlbumListScreen::TakeFolder(const SAlbumFolderChosen& folder)
{
    // The folder chosen shows like a folder by id, on its first page.
    TakeShown({.kind = EAlbumListKind::ById,
               .ownerId = folder.ownerId,
               .ownerName = folder.ownerName,
               .folderNo = folder.folderNo,
               .folderName = folder.folderName});
}

void CAlbumListScreen::Load()
{
    if (!m_folderNo.IsEmpty()) {
        RequestList();
        return;
    }
    m_folderName = kAllFolders;
    RequestFolders();
}

void CAlbumListScreen::OnActivated(bool active)
{
    CContentScreen::OnActivate(active);
    if (!active) {
        RemoveAllChildren();
        return;
    }
    GetScreenManager()->RegisterReturnTarget(this, SAlbumListReceiver::kId);
}

// The calls.

void CAlbumListScreen::RequestFolders()
{
    m_folderRequest.SetOwnerId(GetOwnerId().GetString());
    m_calls.Submit(m_folderRequest, kAlbumAnswers, &CAlbumListScreen::OnFolders);
}

void CAlbumListScreen::RequestList()
{
    m_listRequest.SetOwnerId(GetOwnerId());
    m_listRequest.SetFolderNo(m_folderNo);
    m_listRequest.SetPageNumber(m_page);
    m_calls.Submit(m_listRequest, kAlbumAnswers, &CAlbumListScreen::OnList);
}

bool CAlbumListScreen::ShowIfClosed(EAnswerStep step)
{
    if (step != EAnswerStep::Closed) {
        return false;
    }
    BuildClosed();
    GetScreenManager()->CompleteTransition();
    Invalidate();
    return true;
}

void CAlbumListScreen::OnFolders(EAnswerStep step)
{
    if (ShowIfClosed(step)) {
        return;
    }
    const SShownFolder shown =
        ChooseShownFolder(m_folderRequest.GetFolders(), SShownFolder{m_folderNo, m_folderName}, IsOwnPage());
    m_folderNo = shown.number;
    m_folderName = shown.name;
    // The page is asked for once this answer has been handled.
    m_listStep.Post([this] { RequestList(); });
}

void CAlbumListScreen::OnList(EAnswerStep step)
{
    if (ShowIfClosed(step)) {
        return;
    }
    BuildList();
    GetScreenManager()->CompleteTransition();
    Invalidate();
}

// Commands.

// The back button, by the opening's type: what each kind hands back is what its opening names.
void CAlbumListScreen::GoBack()
{
    std::visit([this](const auto& opening) { GoBackFor(opening); }, GetOpening());
}

void CAlbumListScreen::GoBackFor(const SAlbumListOpening& /*opening*/)
{
    if ((m_kind == EAlbumListKind::FromPhoto || m_kind == EAlbumListKind::ById) && m_page != 1) {
        ReopenOnPage(1);
        return;
    }
    GetScreenManager()->GoBack(0, nullptr);
}

void CAlbumListScreen::GoBackFor(const SAlbumListFor<EAlbumListKind::ById>& opening)
{
    if (m_page != 1) {
        ReopenOnPage(1);
        return;
    }
    HandBackFor(opening, 0, SHomeOpening{.kind = EHomeKind::Return, .ownerId = GetOwnerId()});
}

void CAlbumListScreen::GoBackFor(const SAlbumListFor<EAlbumListKind::FromContent>& opening)
{
    HandBackFor(opening, 0,
                SGuestbookOpening{
                    .kind = EGuestbookKind::FromAlbum, .ownerId = GetOwnerId(), .ownerName = GetOwnerName()});
}

void CAlbumListScreen::GoBackFor(const SAlbumListFor<EAlbumListKind::FromDiary>& opening)
{
    HandBackFor(opening, 0,
                SDiaryListOpening{
                    .kind = EDiaryListKind::FromAlbum, .ownerId = GetOwnerId(), .ownerName = GetOwnerName()});
}

void CAlbumListScreen::ReopenOnPage(int page)
{
    m_page = page;
    // Another page of the same list, of the same opening's type: its way back stays.
    const SAlbumListOpening list{.kind = m_kind,
                                 .ownerId = GetOwnerId(),
                                 .ownerName = GetOwnerName(),
                                 .folderNo = m_folderNo,
                                 .folderName = m_folderName,
                                 .page = page};
    std::visit([this, &list](const auto& opening) { ReplaceWith(WithList(opening, list)); }, GetOpening());
}

void CAlbumListScreen::OpenFolders()
{
    m_results.OpenForResult(
        SAlbumFolderOpening{
            .kind = EAlbumFolderKind::FromAlbumList, .ownerId = GetOwnerId(), .ownerName = GetOwnerName()},
        [this](const SAlbumFolderChosen& folder) {
            TakeFolder(folder);
            Show();
        },
        LeftWithoutChoice<SAlbumFolderLeft>());
}

void CAlbumListScreen::OpenPhoto(int index)
{
    const CAlbumListResult& list = m_listRequest.GetList();
    if (index < 0 || index >= list.photos.GetSize()) {
        return;
    }
    // The photo's folder as the photo screen asks for it: "0" for every folder. Taken from the
    // folder shown at each tap, not kept from the first: the list changes folders in place, and a
    // number kept from before would ask for a photo of the folder shown under the folder left.
    const bool allFolders = m_folderNo.IsEmpty() || m_folderName == kAllFolders;
    // The photo goes back with the folder and page of the list it was opened from.
    m_results.OpenForResult(
        SPhotoItemOpening<EPhotoItemKind::FromAlbumList>{
            .key = {.ownerId = GetOwnerId(),
                    .ownerName = GetOwnerName(),
                    .folderNo = allFolders ? CString(u"0") : m_folderNo,
                    .itemNo = list.photos[index].pph_no},
            .shown = {.folderName = m_folderName},
            .list = {.page = m_page, .listFolderNo = m_folderNo}},
        [this](const SPhotoBackResult& photo) {
            TakePhotoBack(photo);
            Show();
        });
}

void CAlbumListScreen::AskForNewPhoto()
{
    ShowPhotoSourcePopup(m_box, [this](EPhotoSource source) {
        if (source == EPhotoSource::PhoneAlbum) {
            OpenPhonePicker();
        } else if (source == EPhotoSource::Camera) {
            TakeCameraPicture();
        }
    });
}

void CAlbumListScreen::OpenPhonePicker()
{
    // The upload goes into the folder on show. The pickers hand the list nothing: the picture goes to
    // the upload screen in their place, and their back buttons leave the list as it was.
    m_results.OpenForResult(SPhotoPickerOpening{.origin = EPhotoPickerKind::FromAlbumList,
                                                .ownerId = GetOwnerId(),
                                                .folderNo = m_folderName.IsEmpty() ? CString() : m_folderNo},
                            LeftWithoutChoice<SPhotoPicked>(), LeftWithoutChoice<SPhotoPickerLeft>());
}

void CAlbumListScreen::TakeCameraPicture()
{
    CString path;
    if (!TakeCameraPhoto(path, kCameraTitle)) {
        return;
    }
    GetScreenManager()->OpenScreen(NewScreen(SPhotoUploadOpening{.ownerId = GetOwnerId(), .photoPath = path}),
                                   nullptr);
}

// The content frame.

std::span<const SOwnerEntry> CAlbumListScreen::GetOwnerEntries() const
{
    if (IsOwnPage()) {
        return kOwnEntries;
    }
    return kOthersEntries;
}

int CAlbumListScreen::GetSelectedTab() const
{
    return IsOwnPage() ? 1 : 2;
}

int CAlbumListScreen::GetPlannedMenuRows() const
{
    return static_cast<int>(GetOwnerEntries().size()) + kClosingEntries;
}

CPage* CreateAlbumListScreen(SAlbumListOpening opening)
{
    return new CAlbumListScreen(std::move(opening));
}

#include "screens/album/DiaryListScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/album/DiaryFolderScreen.h"
#include "screens/album/DiaryWriteScreen.h"
#include "screens/common/IeumUpdatesOpening.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/InputResult.h"
#include "shell/Application.h"
#include "shell/DiaryPhotoRow.h"
#include "shell/ScreenManager.h"
#include "shell/TempImageFile.h"
#include "ui/DiaryListPanel.h"
#include "ui/ImageFileName.h"
#include "ui/PageNavigator.h"
#include "ui/TitleBar.h"

#include "platform/File.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char16_t* kMenuOffText =
    u"해당 메뉴를 사용하지 않고 계십니다. 메뉴 사용설정은 유선 블로그를 통해 하실 수 있습니다.";

// Every call of the list: nothing to show (204) is a page; a refusal ends a pending change first
// (the opening's screen is not shown) and the blocked member's screen opens after it.
constexpr SAnswerRow kListAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
    {.statuses = ANSWER_306 | ANSWER_400 | ANSWER_401 | ANSWER_503,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableText,
     .block = EBlockNotice::CancelThenOpen},
    {.statuses = ANSWER_403,
     .step = EAnswerStep::Box,
     .text = kMenuOffText,
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::CancelThenOpen},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableText,
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::CancelThenOpen},
};

// A deletion is answered as every call of the list, and any failure ends the run where it stands
// (nothing more is sent, no "삭제 되었습니다."); once its notice is closed (at once for a 204, which
// shows none) the delete list shows again as the service now holds it. Left as it stood, the list
// would still show the entries the run deleted before the failure, ticked: a second try would send
// them again, refused as gone, and stop before the rest.
constexpr std::array<SAnswerRow, std::size(kListAnswers)>
WithClosingReported(const SAnswerRow (&rows)[std::size(kListAnswers)])
{
    std::array<SAnswerRow, std::size(kListAnswers)> reported{};
    for (std::size_t i = 0; i < reported.size(); ++i) {
        reported[i] = rows[i];
        if (reported[i].step == EAnswerStep::Box) {
            reported[i].close = EBoxClose::Reports;
        }
    }
    return reported;
}
constexpr auto kDeleteAnswers = WithClosingReported(kListAnswers);

// On the member's own diary their guestbook and album; on another member's the home page first.
constexpr SOwnerEntry kOwnerEntries[] = {
    {EOwnerBoard::HomePage, u"  홈뜰 홈", EEntryShown::OnOthersPages, EHomeKind::ById},
    // "  내 방명록" on the member's own diary, "  <name>  방명록" on another member's.
    {EOwnerBoard::Guestbook, u" 방명록", EEntryShown::OnOwnPage, EGuestbookKind::FromDiary},
    {EOwnerBoard::Guestbook, u"  방명록", EEntryShown::OnOthersPages, EGuestbookKind::FromDiary},
    {EOwnerBoard::Album, u" 사진첩", EEntryShown::OnOwnPage, EAlbumListKind::FromDiary},
    {EOwnerBoard::Album, u"  사진첩", EEntryShown::OnOthersPages, EAlbumListKind::FromDiary},
};

constexpr const char16_t* kAllFolders = u"전체보기";

// The member's own diary asks the logout plainly; another member's names the family's programs.
constexpr SLogoutTexts kOwnDiaryLogout{kLogoutAutoLoginQuestion, kNoticeTitle, false};

bool IsSingleEntryKind(EDiaryListKind kind)
{
    return kind == EDiaryListKind::FromIeumUpdates || kind == EDiaryListKind::EntryNote ||
           kind == EDiaryListKind::Launched;
}

// The kinds that name the folder and its name (and the page, Page only).
bool IsFolderKind(EDiaryListKind kind)
{
    return kind == EDiaryListKind::FirstPage || kind == EDiaryListKind::Written ||
           kind == EDiaryListKind::DeleteList || kind == EDiaryListKind::Page ||
           kind == EDiaryListKind::FolderChosen;
}

// The list of an opening of any kind.
const SDiaryListOpening& ListOf(const SDiaryListOpening& opening)
{
    return opening;
}
template <EDiaryListKind kKind>
const SDiaryListOpening& ListOf(const SDiaryListFor<kKind>& opening)
{
    return opening.list;
}
const SDiaryListOpening& ListOf(const TDiaryListOpening& opening)
{
    return std::visit([](const auto& kind) -> const SDiaryListOpening& { return ListOf(kind); }, opening);
}
// An opening of the same type showing the list.
SDiaryListOpening WithList(const SDiaryListOpening& /*opening*/, SDiaryListOpening list)
{
    return list;
}
template <EDiaryListKind kKind>
SDiaryListFor<kKind> WithList(const SDiaryListFor<kKind>& /*opening*/, SDiaryListOpening list)
{
    return {.list = std::move(list)};
}

} // namespace

CDiaryListScreen::CDiaryListScreen(SDiaryListOpening opening)
    : CDiaryListScreen(TDiaryListOpening(std::move(opening)))
{}

CDiaryListScreen::CDiaryListScreen(TDiaryListOpening opening)
    : CTypedScreen(std::move(opening)), m_mode(ListOf(GetOpening()).mode)
{}

CDiaryListScreen::~CDiaryListScreen()
{
    m_controls.DeleteAll();
}

void CDiaryListScreen::Release()
{
    CScreen::Release();
    m_step.Cancel();
    m_pictureStep.Cancel();
    m_controls.DeleteAll();
    m_panel = nullptr;
    m_groups.clear();
    m_rows.clear();
}

void CDiaryListScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    if (m_painted) {
        CScreen::Paint(dc, clip, x, y);
    }
}

// Opening.

void CDiaryListScreen::OnOpening(const TDiaryListOpening& opening)
{
    TakeList(ListOf(opening));
}

void CDiaryListScreen::OnShownAgain()
{
    // The list keeps the kind it was opened with, on which its back button depends.
    Reload();
}

// What a list shows: its opening's, or what it is handed back (a folder, a written entry's folder,
// what the delete list left). The way back stays the opening's (GoBack): a list handed back by the
// delete list or the album, or showing a written entry, still goes back as it was opened to go
// back, where taking the handed kind would hand its opener a list it never takes.
void CDiaryListScreen::TakeList(const SDiaryListOpening& list)
{
    TakeArgs(list);
    if (list.kind == EDiaryListKind::FolderChosen) {
        // The folder chosen: its first page at once, the folders known.
        DropPictures();
        m_loadedRows = 0;
        m_groups.clear();
        m_rows.clear();
        RemoveAllChildren();
        RequestEntries();
        return;
    }
    Reload();
}

void CDiaryListScreen::TakeArgs(const SDiaryListOpening& opening)
{
    const EDiaryListKind kind = opening.kind;
    m_kind = kind;
    SetOwner(opening.ownerId, opening.ownerName);
    if (IsSingleEntryKind(kind)) {
        m_folderNo = opening.folderNo;
        m_itemNo = opening.itemNo;
        m_singleEntry = true;
        m_page = 1;
    } else if (kind == EDiaryListKind::ById) {
        m_folderName = kAllFolders;
        m_page = 1;
    } else if (IsFolderKind(kind)) {
        m_folderName = opening.folderName.IsEmpty() ? CString(kAllFolders) : opening.folderName;
        m_folderNo = opening.folderNo;
        m_page = kind == EDiaryListKind::Page ? std::max(opening.page, 1) : 1;
        if (kind == EDiaryListKind::DeleteList) {
            m_singleEntry = false;
        }
    }
}

void CDiaryListScreen::OnInputResult(const CInputResult& input)
{
    if (input.m_code != INPUT_RESULT_CONFIRMED) {
        Reload();
        return;
    }
    // Refused, the input stays on top with its text, and what it sends again comes here again.
    RequestCommentWrite(input.m_text);
}

// The loading chain: the folders, the entries, the page, then each entry's pictures.

void CDiaryListScreen::Reload()
{
    DropPictures();
    m_loadedRows = 0;
    m_groups.clear();
    m_rows.clear();
    m_step.Cancel();
    RemoveAllChildren();
    m_controls.DeleteAll();
    m_panel = nullptr;
    RequestFolders();
}

void CDiaryListScreen::RequestFolders()
{
    m_folderRequest.SetOwnerId(GetOwnerId());
    m_calls.Submit(m_folderRequest, kListAnswers, &CDiaryListScreen::OnFolders);
}

void CDiaryListScreen::RequestEntries()
{
    if (m_singleEntry) {
        m_entryRequest.SetOwnerId(GetOwnerId());
        m_entryRequest.SetFolderNo(m_folderNo);
        m_entryRequest.SetItemNo(m_itemNo);
        m_calls.Submit(m_entryRequest, kListAnswers, &CDiaryListScreen::OnRows);
        return;
    }
    m_listRequest.SetOwnerId(GetOwnerId());
    m_listRequest.SetFolder(m_folderNo);
    m_listRequest.SetPage(m_page);
    m_calls.Submit(m_listRequest, kListAnswers, &CDiaryListScreen::OnRows);
}

void CDiaryListScreen::RequestCommentWrite(const CString& text)
{
    CString folder = m_folderNo;
    CString entry = m_entryRequest.GetEntry().diary_seq;
    if (!m_singleEntry) {
        const CSimpleArray<CDiaryListItem>& entries = m_listRequest.GetList().entries;
        if (m_selected < 0 || m_selected >= entries.GetSize()) {
            Reload();
            return;
        }
        folder.Format(u"%d", entries[m_selected].diary_folder_no);
        entry = entries[m_selected].diary_seq;
    }
    m_commentRequest.SetOwnerId(GetOwnerId());
    m_commentRequest.SetFolderNo(folder);
    m_commentRequest.SetItemNo(entry);
    m_commentRequest.SetText(text);
    m_commentRequest.SetListFlag(0);
    m_commentRequest.SetParentNo(CString());
    m_calls.Submit(m_commentRequest, kListAnswers, &CDiaryListScreen::OnCommentWritten);
}

bool CDiaryListScreen::ShowIfEmpty(EAnswerStep step)
{
    if (step != EAnswerStep::Empty) {
        return false;
    }
    // Nothing to show: the page is built from what is at hand.
    m_noContent = true;
    ShowPage();
    return true;
}

void CDiaryListScreen::OnFolders(EAnswerStep step)
{
    if (!ShowIfEmpty(step)) {
        OnFoldersDone();
    }
}

void CDiaryListScreen::OnRows(EAnswerStep step)
{
    if (!ShowIfEmpty(step)) {
        ShowRows();
    }
}

void CDiaryListScreen::ShowRows()
{
    MakeRows();
    ShowPage();
    m_pictureStep.Post([this] { LoadNextRow(); });
}

void CDiaryListScreen::OnCommentWritten(EAnswerStep step)
{
    if (step != EAnswerStep::Content) {
        // Nothing written (204): the input goes and the page is built from the entries at hand,
        // not fetched again. Unlike a 204 to the entries, this one does not mark the page as having
        // no content: a single entry would then show the unsupported-content text in place of the
        // entry the member has just read and commented on.
        ShowRows();
        return;
    }
    // The new comment is seen at once on the entry's comment page; the list is not drawn again
    // while it is left.
    m_painted = false;
    GetScreenManager()->CompleteTransition();
    m_step.Post([this] { OpenEntry(m_selected); });
}

void CDiaryListScreen::OnDeleted(EAnswerStep step)
{
    if (step != EAnswerStep::Content) {
        EndStoppedRun();
        return;
    }
    ++m_deleteIndex;
    m_step.Post([this] { DeleteNext(); });
}

void CDiaryListScreen::OnDeleteRefused(EBoxAnswer /*answer*/)
{
    EndStoppedRun();
}

void CDiaryListScreen::EndStoppedRun()
{
    // Nothing more is sent; the list shows what the service holds (kDeleteAnswers).
    m_deleteItems.RemoveAll();
    m_deleteFolders.RemoveAll();
    m_deleteIndex = 0;
    Reload();
}

void CDiaryListScreen::OnFoldersDone()
{
    if (m_folderNo.IsEmpty()) {
        m_folderName = kAllFolders;
    } else {
        const CDiaryFolderListResult& folders = m_folderRequest.GetFolders();
        for (int i = 0; i < folders.folders.GetSize(); ++i) {
            if (folders.folders[i].folder_no == m_folderNo) {
                m_folderName = folders.folders[i].folder_nm;
                break;
            }
        }
    }
    RequestEntries();
}

int CDiaryListScreen::GetEntryCount()
{
    return m_singleEntry ? 1 : m_listRequest.GetList().entries.GetSize();
}

void CDiaryListScreen::MakeRows()
{
    DropPictures();
    m_rows.clear();
    m_loadedRows = 0;
    for (int i = 0; i < GetEntryCount(); ++i) {
        const CString& content = m_singleEntry ? m_entryRequest.GetEntry().diary_message
                                               : m_listRequest.GetList().entries[i].diary_message2;
        auto* row = m_controls.Add(new CDiaryPhotoRow);
        row->SetContent(content);
        row->SplitContent();
        row->m_pictureTapped.Bind(*this, &CDiaryListScreen::OpenPicture);
        m_rows.push_back(row);
    }
}

void CDiaryListScreen::LoadNextRow()
{
    if (m_loadedRows >= static_cast<int>(m_rows.size())) {
        return;
    }
    // Called back at once when the content has no pictures.
    m_rows[static_cast<std::size_t>(m_loadedRows)]->LoadImages(&CDiaryListScreen::OnPhotoRowLoaded,
                                                               m_link.GetUserValue());
}

void CDiaryListScreen::OnPhotoRowLoaded(void* link)
{
    if (auto* self = CLiveLink::FindAs<CDiaryListScreen>(link)) {
        self->OnRowLoaded();
    }
}

void CDiaryListScreen::OnRowLoaded()
{
    if (m_loadedRows >= static_cast<int>(m_rows.size())) {
        return;
    }
    CDiaryPhotoRow* row = m_rows[static_cast<std::size_t>(m_loadedRows)];
    if (row->m_urlCount > 0) {
        LayOutRowAgain(*row);
    }
    if (!row->IsDone()) {
        return;
    }
    ++m_loadedRows;
    // The next row from the loop, not inside the last one's hand-over.
    m_pictureStep.Post([this] { LoadNextRow(); });
}

void CDiaryListScreen::DropPictures()
{
    m_pictureStep.Cancel();
    for (CDiaryPhotoRow* row : m_rows) {
        row->StopLoading();
    }
}

void CDiaryListScreen::ShowPage()
{
    BuildList();
    GetScreenManager()->CompleteTransition();
}

// Commands.

void CDiaryListScreen::OnTitleLeft()
{
    DropPictures();
    GoBack();
}

void CDiaryListScreen::OnTitleRight()
{
    DropPictures();
    if (m_singleEntry) {
        OpenEntryFolder();
    } else if (m_mode == EDiaryListMode::Delete) {
        AskDeleteChecked();
    } else {
        ShowWriteMenu();
    }
}

void CDiaryListScreen::OnWriteButton()
{
    DropPictures();
    ShowWriteMenu();
}

void CDiaryListScreen::OpenFolderScreen()
{
    DropPictures();
    m_results.OpenForResult(SDiaryFolderOpening{.ownerId = GetOwnerId(), .ownerName = GetOwnerName()},
                            [this](const SDiaryFolderChosen& folder) { TakeFolder(folder); });
}

void CDiaryListScreen::TakeFolder(const SDiaryFolderChosen& folder)
{
    // Should the list's call for the folder be refused, the folder screen stays on top: the next
    // folder it hands back comes here again.
    TakeList({.kind = EDiaryListKind::FolderChosen,
              .ownerId = folder.ownerId,
              .ownerName = folder.ownerName,
              .folderNo = folder.folderNo,
              .folderName = folder.folderName});
}

void CDiaryListScreen::OnEntryTapped(int index)
{
    // The entries' pictures report to OpenPicture on their own.
    if (m_mode != EDiaryListMode::List) {
        return;
    }
    // The member moves on: a picture still on its way would hold the calls of what comes next.
    DropPictures();
    OpenEntryAt(index);
}

void CDiaryListScreen::OpenEntryAt(int index)
{
    if (index < 0 || index >= GetEntryCount()) {
        return;
    }
    m_selected = index;
    const int comments = m_singleEntry ? m_entryRequest.GetEntry().reply_cnt
                                       : m_listRequest.GetList().entries[index].diary_reply_cnt;
    if (comments != 0) {
        OpenEntry(index);
        return;
    }
    m_results.OpenForResult(
        STextInputOpening{.handBack = EHandBack::ToOpener, .title = u"다이어리 댓글 작성"},
        [this](const CInputResult& input) { OnInputResult(input); });
}

void CDiaryListScreen::OpenEntry(int index)
{
    SDiaryItemOpening opening{.ownerId = GetOwnerId(), .ownerName = GetOwnerName(), .commentPage = 0};
    if (m_singleEntry) {
        const CDiaryItemResult& entry = m_entryRequest.GetEntry();
        opening.folderNo = m_folderNo;
        opening.itemNo = entry.diary_seq;
        opening.diaryDate = entry.diary_date;
        opening.faceCode = _wtoi(entry.diary_face_cd.GetString());
        opening.weatherCode = _wtoi(entry.diary_weather_cd.GetString());
        opening.content = entry.diary_message;
    } else {
        const CSimpleArray<CDiaryListItem>& entries = m_listRequest.GetList().entries;
        if (index < 0 || index >= entries.GetSize()) {
            return;
        }
        const CDiaryListItem& entry = entries[index];
        opening.folderNo.Format(u"%d", entry.diary_folder_no);
        opening.itemNo = entry.diary_seq;
        opening.diaryDate = entry.diary_date;
        opening.faceCode = entry.diary_face_cd;
        opening.weatherCode = entry.diary_weather_cd;
        opening.content = entry.diary_message2;
    }
    m_painted = true;
    GetScreenManager()->OpenScreen(NewScreen(std::move(opening)), nullptr);
}

void CDiaryListScreen::OpenPicture(CImage& picture)
{
    // The viewer gets a copy of its own: the rows and their pictures go when the list is covered.
    CTempImageFile file;
    if (!file.Create(u".jpg")) {
        return;
    }
    file.CloseFile();
    const CString path = file.GetPath();
    picture.Save(path, u"image/jpeg");
    m_viewerPicture.LoadFile(CImageFileName(path));
    DeleteFileW(path.GetString());
    GetScreenManager()->OpenScreen(NewScreen(SPhotoViewerOpening{.picture = &m_viewerPicture}), nullptr);
}

SDiaryListOpening CDiaryListScreen::MakeListOpening(EDiaryListKind kind, EDiaryListMode mode) const
{
    return {.kind = kind,
            .mode = mode,
            .ownerId = GetOwnerId(),
            .ownerName = GetOwnerName(),
            .folderNo = m_folderNo,
            .folderName = m_folderName};
}

void CDiaryListScreen::ReplaceWithPage(int page)
{
    SDiaryListOpening list = MakeListOpening(EDiaryListKind::Page, EDiaryListMode::List);
    list.page = page;
    std::visit([this, &list](const auto& opening) { ReplaceWith(WithList(opening, list)); }, GetOpening());
}

void CDiaryListScreen::ReopenFirstPage()
{
    const SDiaryListOpening list = MakeListOpening(EDiaryListKind::FirstPage, EDiaryListMode::List);
    std::visit([this, &list](const auto& opening) { ReplaceWith(WithList(opening, list)); }, GetOpening());
}

void CDiaryListScreen::OpenDeleteList()
{
    // Done, the delete list hands this list what is left to show.
    m_results.OpenForResult(
        SDiaryListFor<EDiaryListKind::DeleteList>{
            .list = MakeListOpening(EDiaryListKind::DeleteList, EDiaryListMode::Delete)},
        [this](const SDiaryListOpening& left) { TakeList(left); });
}

void CDiaryListScreen::OpenEntryFolder()
{
    GetScreenManager()->OpenScreen(
        NewScreen(MakeListOpening(EDiaryListKind::FolderChosen, EDiaryListMode::List)), nullptr);
}

// Going back hands on what the opening's kind names, whatever the list shows now (another folder,
// the folder of a written entry, what the delete list left): each opener takes what its own
// opening names. A list that hands its opener its own first page, as a diary list of any other
// kind once did, handed the screen below (a guestbook, a content screen's menu) a list it never
// takes; it goes back with nothing instead, which is what that screen made of it.
void CDiaryListScreen::GoBack()
{
    std::visit([this](const auto& opening) { GoBackFor(opening); }, GetOpening());
}

void CDiaryListScreen::GoBackFor(const SDiaryListOpening& opening)
{
    if (opening.kind == EDiaryListKind::FolderChosen) {
        // The single entry's folder: past the entry it was opened from.
        GetScreenManager()->GoBack(1, nullptr);
    } else if (m_page != 1) {
        ReopenFirstPage();
    } else {
        GetScreenManager()->GoBack(0, nullptr);
    }
}

void CDiaryListScreen::GoBackFor(const SDiaryListFor<EDiaryListKind::ById>& opening)
{
    // A later page goes back to the first one before it leaves, as a paged list of any kind does.
    if (m_page != 1) {
        ReopenFirstPage();
        return;
    }
    HandBackFor(opening, 0, SHomeOpening{.kind = EHomeKind::DiaryList, .ownerId = GetOwnerId()});
}

void CDiaryListScreen::GoBackFor(const SDiaryListFor<EDiaryListKind::FromIeumUpdates>& opening)
{
    HandBackFor(opening, 0, SDiaryHandedBack{.ownerId = GetOwnerId(), .page = m_page});
}

void CDiaryListScreen::GoBackFor(const SDiaryListFor<EDiaryListKind::EntryNote>& opening)
{
    if (m_page != 1) {
        ReopenFirstPage();
        return;
    }
    // The comments below take the entry back as they would be opened with it: fetched anew.
    HandBackFor(opening, 0,
                SDiaryItemOpening{.ownerId = GetOwnerId(),
                                  .ownerName = GetOwnerName(),
                                  .folderNo = m_folderNo,
                                  .itemNo = m_itemNo});
}

void CDiaryListScreen::GoBackFor(const SDiaryListFor<EDiaryListKind::DeleteList>& opening)
{
    HandBackFor(opening, 0, MakeListOpening(EDiaryListKind::DeleteList, EDiaryListMode::List));
}

void CDiaryListScreen::ShowWriteMenu()
{
    m_box.ShowItems(u"다이어리 쓰기", {u"일반 다이어리", u"터치 다이어리"}, [this](int item) {
        // The first item writes the typed diary, the second the touch diary.
        const EDiaryWriteMode mode = item == 0 ? EDiaryWriteMode::Typed : EDiaryWriteMode::Handwriting;
        m_results.OpenForResult(SDiaryWriteOpening{.ownerId = GetOwnerId(), .mode = mode},
                                [this](const SDiaryWritten& written) { TakeWritten(written); });
    });
}

void CDiaryListScreen::TakeWritten(const SDiaryWritten& written)
{
    TakeList({.kind = EDiaryListKind::Written,
              .ownerId = written.ownerId,
              .folderNo = written.folderNo,
              .folderName = written.folderName,
              .page = 1});
}

// Deleting.

void CDiaryListScreen::AskDeleteChecked()
{
    m_deleteItems.RemoveAll();
    m_deleteFolders.RemoveAll();
    m_deleteIndex = 0;
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        if (!m_groups[g]->IsChecked()) {
            continue;
        }
        if (m_singleEntry) {
            m_deleteItems.Add(m_entryRequest.GetEntry().diary_seq);
            m_deleteFolders.Add(_wtoi(m_folderNo.GetString()));
        } else {
            const CDiaryListItem& entry = m_listRequest.GetList().entries[static_cast<int>(g)];
            m_deleteItems.Add(entry.diary_seq);
            m_deleteFolders.Add(entry.diary_folder_no);
        }
    }
    m_deleteRun.Ask(m_box, m_deleteItems.GetSize(), {},
                    [this](EBoxAnswer answer) { OnDeleteAnswer(answer); });
}

void CDiaryListScreen::OnDeleteAnswer(EBoxAnswer answer)
{
    if (answer == EBoxAnswer::Yes) {
        DeleteNext();
        return;
    }
    m_deleteItems.RemoveAll();
    m_deleteFolders.RemoveAll();
    m_deleteIndex = 0;
}

void CDiaryListScreen::DeleteNext()
{
    if (m_deleteIndex >= m_deleteItems.GetSize()) {
        m_deleteRun.TellDeleted(m_box, [this](EBoxAnswer) { OnAllDeleted(); });
        return;
    }
    CString folder;
    folder.Format(u"%d", m_deleteFolders[m_deleteIndex]);
    m_deleteRequest.SetOwnerId(GetOwnerId());
    m_deleteRequest.SetFolderNo(folder);
    m_deleteRequest.SetItemNo(m_deleteItems[m_deleteIndex]);
    m_calls.Submit(m_deleteRequest, kDeleteAnswers, &CDiaryListScreen::OnDeleted,
                   {.boxClosed = &CDiaryListScreen::OnDeleteRefused});
}

void CDiaryListScreen::OnAllDeleted()
{
    if (m_deleteIndex == 0) {
        return;
    }
    // The list below shows what is left.
    m_singleEntry = false;
    std::visit([this](const auto& opening) { GoBackFor(opening); }, GetOpening());
}

// The content frame.

void CDiaryListScreen::AddLeadingMenuEntries(COptionsMenu& menu)
{
    if (IsOwnPage()) {
        menu.Add(u"  다이어리 삭제", [this] { OpenDeleteList(); });
    }
}

void CDiaryListScreen::OpenOwnerAlbum(SAlbumListOpening album)
{
    m_results.OpenForResult(SAlbumListFor<EAlbumListKind::FromDiary>{.list = std::move(album)},
                            [this](const SDiaryListOpening& list) { TakeList(list); });
}

std::span<const SOwnerEntry> CDiaryListScreen::GetOwnerEntries() const
{
    return kOwnerEntries;
}

const SLogoutTexts& CDiaryListScreen::GetLogoutTexts() const
{
    return IsOwnPage() ? kOwnDiaryLogout : kAutoLoginOffLogout;
}

int CDiaryListScreen::GetSelectedTab() const
{
    return IsOwnPage() ? 1 : 2;
}

int CDiaryListScreen::GetPlannedMenuRows() const
{
    return 7;
}

SMenuPlacement CDiaryListScreen::GetMenuPlacement() const
{
    // The diary's menu spells its version entry with a space.
    return {.versionText = u"  버젼 정보"};
}

CPage* CreateDiaryListScreen(SDiaryListOpening opening)
{
    return new CDiaryListScreen(std::move(opening));
}

/*
 * Fetches an owner's album folders and turns the tapped row into a result for the opener. Opening
 * and being shown again take the same path: the request goes out, and its answer handler builds
 * the page and completes the waiting transition. The opening stays the source of owner and kind
 * throughout, and the kind decides how both the back button and a tap end the screen.
 */
#include "screens/album/AlbumFolderScreen.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/AnswerHandling.h"
#include "screens/common/ScreenFactory.h"
#include "screens/writing/forms/AlbumFolderEntry.h"
#include "screens/writing/forms/FolderScreenPage.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"

namespace {

constexpr const char16_t* kFolderPrompt = u"사진 보기 할 폴더를 선택해 주세요.";
constexpr const char16_t* kAllFolders = u"전체보기";
constexpr const char16_t* kNoPhotos = u"등록된 사진이 없습니다.";

// The folders; a failure ends the opening with the status and the generic text, a block notice
// shows the screen with the service-blocked screen over it.
constexpr SAnswerRow kFolderAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableStatusFirstText,
     .textChoice = EBoxText::RowTextWithStatus},
};

} // namespace

CAlbumFolderScreen::CAlbumFolderScreen(SAlbumFolderOpening opening) : CTypedScreen(std::move(opening))
{}

void CAlbumFolderScreen::Release()
{
    CScreen::Release();
    m_folderList.Release();
}

void CAlbumFolderScreen::OnOpening(const SAlbumFolderOpening& /*opening*/)
{
    OnShownAgain();
}

void CAlbumFolderScreen::OnShownAgain()
{
    if (GetOpening().ownerId.IsEmpty()) {
        // Nobody's folders to show.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    // Opened, or shown again after the service-blocked screen: the folders are asked for anew.
    m_request.SetOwnerId(GetOpening().ownerId.GetString());
    m_calls.Submit(m_request, kFolderAnswers, &CAlbumFolderScreen::OnFolders);
}

void CAlbumFolderScreen::OnFolders()
{
    // The page is built before the transition completes, so the screen already has its content
    // when the change finishes.
    BuildPage();
    GetScreenManager()->CompleteTransition();
    Invalidate();
}

void CAlbumFolderScreen::BuildPage()
{
    // The folders are passed by address out of m_request, a member, so they outlast this call.
    BuildFolderScreenPage(
        *this, m_titleBar, [this] { LeaveWithoutChoice(); }, m_prompt, m_folderList,
        [this](const CFolderEntry& entry) { ChooseFolder(entry); }, kFolderPrompt, FOLDERLIST_ALBUM,
        &m_request.GetFolders(), GetOpening().ownerId, kFolderScreenPromptAt75);
}

void CAlbumFolderScreen::LeaveWithoutChoice()
{
    if (!IsForUpload()) {
        GetScreenManager()->GoBack(0, nullptr);
        return;
    }
    HandBack(0, SAlbumFolderLeft{.ownerId = GetOpening().ownerId});
}

void CAlbumFolderScreen::ChooseFolder(const CFolderEntry& entry)
{
    // A null choice is ignored and the screen stays open for another tap.
    const auto* folder = ReadFolderChoice<CAlbumFolderEntry>(entry);
    if (folder == nullptr) {
        return;
    }
    // An empty folder is still a valid upload target, so the count matters only while browsing.
    // The notice leaves the list in place.
    if (!IsForUpload() && folder->m_photoCount == 0) {
        ShowErrorNotice(kNoPhotos);
        return;
    }
    // The name follows the number: an empty m_boardNo goes back as "전체보기" whatever the row's
    // m_name holds, any other number with its own m_name.
    HandBack(0, SAlbumFolderChosen{.ownerId = GetOpening().ownerId,
                                   // The upload screen names only the owner.
                                   .ownerName = IsForUpload() ? CString() : GetOpening().ownerName,
                                   .folderNo = folder->m_boardNo,
                                   .folderName =
                                       folder->m_boardNo.IsEmpty() ? CString(kAllFolders) : folder->m_name});
}

CPage* CreateAlbumFolderScreen(SAlbumFolderOpening opening)
{
    return new CAlbumFolderScreen(std::move(opening));
}

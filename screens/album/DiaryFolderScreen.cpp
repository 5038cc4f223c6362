/*
 * Fetches an owner's diary folders, builds the list page from the answer and hands the tapped
 * folder back to the opener. The request is sent both on opening and when the screen is shown
 * again, so the page is rebuilt from a fresh answer each time. The transition is completed only
 * after the page is built.
 */
#include "screens/album/DiaryFolderScreen.h"

#include "screens/writing/forms/DiaryFolderEntry.h"
#include "screens/writing/forms/FolderScreenPage.h"
#include "shell/Application.h"
#include "shell/NavKinds.h"
#include "shell/ScreenManager.h"

#include <utility>

namespace {

constexpr const char16_t* kFolderPrompt = u"다이어리 보기 할 폴더를 선택해 주세요.";

// The folders, or the opening ends: quietly, or with the service-blocked screen over the opener.
constexpr SAnswerRow kFolderAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED, .step = EAnswerStep::Quiet},
};

} // namespace

CDiaryFolderScreen::CDiaryFolderScreen(SDiaryFolderOpening opening) : CTypedScreen(std::move(opening))
{}

void CDiaryFolderScreen::Release()
{
    CScreen::Release();
    m_folderList.Release();
}

void CDiaryFolderScreen::OnOpening(const SDiaryFolderOpening& opening)
{
    // Kept in members because OnShownAgain gets no opening, and the hand-back needs both values.
    m_ownerId = opening.ownerId;
    m_ownerName = opening.ownerName;
    RequestFolders();
}

void CDiaryFolderScreen::OnShownAgain()
{
    if (m_ownerId.IsEmpty()) {
        // Nobody's folders to show.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    // Shown again after the service-blocked screen: the folders are asked for anew.
    RequestFolders();
}

void CDiaryFolderScreen::RequestFolders()
{
    m_request.SetOwnerId(m_ownerId.GetString());
    // The answer is read later through m_request.GetFolders(), so the request is a member and not
    // a local.
    m_calls.Submit(m_request, kFolderAnswers, &CDiaryFolderScreen::OnFolders);
}

void CDiaryFolderScreen::OnFolders()
{
    BuildPage();
    GetScreenManager()->CompleteTransition();
    Invalidate();
}

void CDiaryFolderScreen::BuildPage()
{
    // Every folder by itself: the list leads with no "전체보기" row here.
    CDiaryFolderListResult& folders = m_request.GetFolders();
    // Cleared in the answer itself, and before the call below, which builds the list from it.
    folders.total_view = 0;
    BuildFolderScreenPage(
        *this, m_titleBar, [] { GetScreenManager()->GoBack(0, nullptr); }, m_prompt, m_folderList,
        [this](const CFolderEntry& entry) { ChooseFolder(entry); }, kFolderPrompt, FOLDERLIST_DIARY, &folders,
        m_ownerId);
}

void CDiaryFolderScreen::ChooseFolder(const CFolderEntry& entry)
{
    const auto* folder = ReadFolderChoice<CDiaryFolderEntry>(entry);
    // An entry that yields no diary folder is ignored, and the screen stays open for another tap.
    if (folder == nullptr) {
        return;
    }
    // The owner comes from the opening and the rest from the tapped entry, so the opener can show
    // the folder without looking it up.
    HandBack(0, SDiaryFolderChosen{.ownerId = m_ownerId,
                                   .ownerName = m_ownerName,
                                   .folderNo = folder->m_folderNo,
                                   .folderName = folder->m_name,
                                   .newIcon = folder->m_newIcon,
                                   .secret = folder->m_secret,
                                   .openScope = folder->m_openScope});
}

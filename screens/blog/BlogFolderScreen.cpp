/*
 * Asks for a menu's folders and turns the one touched into a post list opening. The answer's
 * content row leads to OnFolders, which builds the page and only then completes the transition.
 * The request is a member because OnFolders reads the folders out of it after the call. The
 * opening supplies both the request's ids and the fields carried over into the result.
 */
#include "screens/blog/BlogFolderScreen.h"

#include "screens/blog/BlogFailureRows.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/writing/forms/BlogFolderEntry.h"
#include "screens/writing/forms/FolderScreenPage.h"
#include "shell/Application.h"
#include "shell/NavKinds.h"
#include "shell/ScreenManager.h"

namespace {

// The folders; an empty answer is no answer (the notice, the opening ended: the post list stays).
constexpr SAnswerRow kFolderRows[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Box, .text = kServiceUnavailableTabbedText},
};
// Two rows of its own followed by the three shared ones, five in all; JoinRows keeps that order
// and takes both sizes from the arrays.
constexpr auto kFolderAnswers = JoinRows(kFolderRows, kBlogFailureRows);

} // namespace

void CBlogFolderScreen::Release()
{
    CScreen::Release();
    m_folderList.Release();
}

void CBlogFolderScreen::OnOpening(const SBlogFolderOpening& /*opening*/)
{
    RequestFolders();
}

void CBlogFolderScreen::OnShownAgain()
{
    const SBlogFolderOpening& opening = GetOpening();
    if (opening.blogId.IsEmpty() || opening.menuNo.IsEmpty()) {
        // No menu to show the folders of.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    // Shown again after the service-blocked screen: the folders are asked for anew.
    RequestFolders();
}

void CBlogFolderScreen::RequestFolders()
{
    const SBlogFolderOpening& opening = GetOpening();
    m_request.SetOwnerId(opening.blogId.GetString());
    m_request.SetMenuNo(opening.menuNo);
    m_calls.Submit(m_request, kFolderAnswers, &CBlogFolderScreen::OnFolders);
}

void CBlogFolderScreen::OnFolders()
{
    BuildFolderScreenPage(
        *this, m_titleBar, [] { GetScreenManager()->GoBack(0, nullptr); }, m_prompt, m_folderList,
        [this](const CFolderEntry& entry) { ChooseFolder(entry); }, kPrompt, FOLDERLIST_BLOG_FOLDER,
        &m_request.GetFolders(), CString(), kFolderScreenPromptAt75);
    GetScreenManager()->CompleteTransition();
    Invalidate();
}

void CBlogFolderScreen::ChooseFolder(const CFolderEntry& entry)
{
    // A null here means the entry gave no blog folder; nothing is handed back and the screen stays
    // as it is.
    const auto* folder = ReadFolderChoice<CBlogFolderEntry>(entry);
    if (folder == nullptr) {
        return;
    }
    const SBlogFolderOpening& opening = GetOpening();
    // Blog, menu and owner come unchanged from the opening; only the folder and the page are new,
    // and the page starts at 1 whichever was shown before.
    SBlogPostListOpening board{.blogId = opening.blogId,
                               .menuNo = opening.menuNo,
                               .menuName = opening.menuName,
                               .folderName = folder->m_name,
                               .page = 1,
                               .ownerName = opening.ownerName,
                               .ownerHomeId = opening.ownerHomeId};
    // The number becomes text for the opening: 12 gives "12", 0 gives "0".
    board.folderNo.Format(u"%d", folder->m_number);
    HandBack(0, SBlogFolderChosen{.board = std::move(board)});
}

CPage* CreateBlogFolderScreen(SBlogFolderOpening opening)
{
    return new CBlogFolderScreen(std::move(opening));
}

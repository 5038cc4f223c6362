#include "screens/blog/BlogFolderScreen.h"

#include "screens/blog/BlogFailureRows.h"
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
constexpr auto kFolderAnswers = JoinRows(kFolderRows, kBlogFailureRows);

} // namespace

void CBlogFolderScreen::Release()
{
    CScreen::Release();
    m_folderList.Release();
}

void CBlogFolderScreen::OnArgs(CNavArg* /*argument*/)
{
    const SBlogFolderOpening& opening = GetOpening();
    if (TakeOpening() == nullptr && (opening.blogId.IsEmpty() || opening.menuNo.IsEmpty())) {
        // No menu to show the folders of.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    // Opened, or shown again after the service-blocked screen: the folders are asked for anew.
    m_request.SetOwnerId(opening.blogId.GetString());
    m_request.SetMenuNo(opening.menuNo);
    m_calls.Submit(m_request, kFolderAnswers, &CBlogFolderScreen::OnFolders);
}

void CBlogFolderScreen::OnFolders()
{
    BuildFolderScreenPage(
        *this, m_titleBar, [] { GetScreenManager()->GoBack(0, nullptr); }, m_prompt, m_folderList, kPrompt,
        FOLDERLIST_BLOG_FOLDER, &m_request.GetFolders(), CString(), kFolderScreenPromptAt75);
    GetScreenManager()->CompleteTransition();
    Invalidate();
}

void CBlogFolderScreen::OnCommand(CControl* sender, int /*code*/, std::intptr_t a, std::intptr_t /*b*/)
{
    if (sender == &m_folderList) {
        ChooseFolder(a);
    }
}

void CBlogFolderScreen::ChooseFolder(std::intptr_t value)
{
    const auto* folder = ReadFolderChoice<CBlogFolderEntry>(value);
    if (folder == nullptr) {
        return;
    }
    // Not cleared first: an empty owner id keeps the one handed back before.
    m_answer.m_kind = NavKind(EBlogFolderResultKind::Chosen);
    const SBlogFolderOpening& opening = GetOpening();
    if (!opening.blogId.IsEmpty()) {
        m_answer.m_ownerId = opening.blogId;
    }
    m_answer.m_menuName = opening.menuName;
    m_answer.m_menuNo = opening.menuNo;
    m_answer.m_folderNo.Format(u"%d", folder->m_number);
    m_answer.m_folderName = folder->m_name;
    m_answer.m_page = 1;
    m_answer.m_ownerName = opening.ownerName;
    m_answer.m_ownerHomeId = opening.ownerHomeId;
    GetScreenManager()->GoBack(0, &m_answer);
}

CPage* CreateBlogFolderScreen(SBlogFolderOpening opening)
{
    return new CBlogFolderScreen(std::move(opening));
}

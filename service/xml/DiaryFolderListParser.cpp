/*
 * Binds a folder answer's elements either to the result record or to one working folder, m_folder,
 * which is appended to the result's list each time a folder counts as read.
 */
#include "service/xml/DiaryFolderListParser.h"

#include "service/xml/DiaryFolderListResult.h"

CDiaryFolderListParser::CDiaryFolderListParser()
{
    using R = CDiaryFolderListResult;
    using F = CDiaryFolderListItem;
    // Bindings that pass this slot number write to m_folder; those without it write to the result.
    const int folder = AddEntry(&m_folder);
    AddContainer("data");
    AddFlag("total_view", &R::total_view);
    AddNumber("folder_cnt", &R::folder_cnt);
    AddText("folder_no", &F::folder_no, folder);
    AddText("folder_nm", &F::folder_nm, folder);
    AddYesFlag("newicon", &F::newicon, folder);
    AddYesFlag("secret_folder", &F::secret_folder, folder);
    AddNumber("folder_bopen", &F::folder_bopen, folder);
    AddCommit("secret_folder", [this, folder] { AppendEntry<F>(folder, Slot<R>(kResult).folders); });
}

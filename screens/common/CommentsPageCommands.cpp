/*
 * Routes one command of a comments page to the host method that fits the sender's id, reading the
 * integer argument as a page choice pointer, a tab or a row index as that id requires.
 */
#include "screens/common/CommentsPageCommands.h"

#include "ui/CommentEntryRow.h"
#include "ui/CommentReplyRow.h"
#include "ui/Control.h"

void RunCommentsPageCommand(ICommentsPageHost& host, const SCommentsPageIds& ids, const CControl* titleBar,
                            CControl* sender, int code, std::intptr_t a)
{
    if (sender == nullptr) {
        return;
    }
    // The first match wins, so a screen's four ids must differ from each other and from both row
    // ids.
    const int id = sender->m_id;
    if (id == ids.titleBar) {
        if (sender == titleBar) {
            host.OnTitleCommand(code);
        }
    } else if (id == ids.headerButton) {
        host.OpenCommentedItem();
    } else if (id == ids.navigator) {
        host.OpenPage(reinterpret_cast<const CPageChoice*>(a));
    } else if (id == ids.tabBar) {
        host.RunCommentsTab(static_cast<int>(a));
    } else if (id == CCommentEntryRow::kRowId) {
        host.OnCommentCommand(sender, code, static_cast<int>(a));
    } else if (id == CCommentReplyRow::kRowId) {
        host.OnReplyCommand(code, static_cast<int>(a));
    }
}

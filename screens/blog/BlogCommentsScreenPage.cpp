// The blog comments' page: the title bar, the post's header (outside delete mode), the comments
// and their replies in a scrolled panel, the page navigator and the tab bar; or, for a menu not
// in use, the closed text.
#include "screens/blog/BlogCommentsScreen.h"

#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogPostSummaryRow.h"
#include "screens/common/CommentRows.h"
#include "screens/common/MainHome.h"
#include "screens/common/PageControls.h"
#include "ui/ButtonImages.h"
#include "ui/CommentEntryRow.h"
#include "ui/CommentListPanel.h"
#include "ui/CommentReplyRow.h"
#include "ui/FontTable.h"
#include "ui/ImageButton.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include <algorithm>

namespace {

constexpr int kTabBarSpace = 81;
constexpr RECT kClosedRect{0, 187, 480, 428};
constexpr int kNavigatorLowest = 486; // a list ending here or lower has the navigator under it

} // namespace

void CBlogCommentsScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    // A screen with nothing to show draws nothing while it goes.
    if (!m_body.IsLeaving()) {
        CScreen::Paint(dc, clip, x, y);
    }
}

void CBlogCommentsScreen::Build()
{
    m_body.ClearPage();
    AddTitleBar();
    if (m_closed) {
        AddClosedText();
    } else {
        CVerticalPanel* panel = m_body.AddPanel(GetHeight() - kTabBarSpace);
        if (!IsDeleteMode()) {
            AddHeader(*panel);
        }
        AddComments(*panel);
        AddNavigator(*panel);
    }
    AddContentTabBar(m_body.GetControls(), ID_TAB_BAR);
    m_body.SetBuilt();
}

void CBlogCommentsScreen::AddTitleBar()
{
    m_body.AddTitleBar(u"블로그 댓글");
}

void CBlogCommentsScreen::AddClosedText()
{
    CLabel* text = AddTextLabel(m_body.GetControls(), this, ID_CLOSED_TEXT, kClosedRect, kClosedText,
                                GetTableFont(&CFontTable::GetFont24), kMutedText, kCentred);
    text->SetStyle(GetTableFont(&CFontTable::GetFont24), kMutedText, kCentred, 0, 0, 1, 0);
}

void CBlogCommentsScreen::AddHeader(CVerticalPanel& panel)
{
    CString summary = m_summary;
    summary.Trim();
    m_body.AddHeader(m_body.GetControls().Add(
                         new CBlogPostSummaryRow(m_postTitle, summary.IsEmpty() ? m_postTitle : summary)),
                     panel);
}

void CBlogCommentsScreen::AddComments(CVerticalPanel& panel)
{
    const CBlogCommentListResult& list = m_listRequest.GetComments();
    if (list.comments.GetSize() == 0 || list.comments[0].totalcount == 0) {
        return;
    }
    m_body.BeginComments();
    for (int i = 0; i < list.comments.GetSize(); ++i) {
        const CBlogCommentItem& entry = list.comments[i];
        const bool reply = entry.comment_seq + entry.upper_comment_seq != 0;
        m_body.AddComment({.reply = reply,
                           .name = entry.writer_nm,
                           .date = entry.write_dt,
                           .text = entry.content,
                           .marked = entry.secret_yn,
                           .index = i},
                          m_body.IsDeletableBy(entry.writer_id),
                          reply || GetReplyPermission() == EBlogReplyPermission::Allowed
                              ? CCommentEntryRow::MODE_REPLY
                              : CCommentEntryRow::MODE_NONE);
    }
    m_body.EndComments(panel);
}

void CBlogCommentsScreen::AddNavigator(CVerticalPanel& panel)
{
    const CBlogCommentListResult& list = m_listRequest.GetComments();
    const int pages = list.comments.GetSize() > 0 ? list.comments[0].totalpage : GetPageCount();
    const int current = list.comments.GetSize() > 0 ? std::max(list.comments[0].pageno - 1, 0) : 0;
    // The list panel's bottom in the scrolled content (the content's end without a list).
    const CControl* comments = m_body.GetCommentList();
    const int bottom = comments != nullptr ? comments->m_rect.bottom : GetContentBottom(panel);
    m_body.AddNavigator(panel, ID_NAVIGATOR, pages, current, bottom < kNavigatorLowest);
}

// The blog comments' page: the title bar, the post's header (outside delete mode), the comments
// and their replies in a scrolled panel, the page navigator and the tab bar; or, for a menu not
// in use, the closed text.
#include "screens/blog/BlogCommentsScreen.h"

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
constexpr int kRowsX = 15;
constexpr int kRowsWidth = 450;
constexpr int kRowsGap = 15;
constexpr int kHeaderX = 15;
constexpr int kHeaderWidth = 450;
constexpr int kHeaderHeight = 44;
constexpr RECT kClosedRect{0, 187, 480, 428};
constexpr int kNavigatorLowest = 486; // a list ending here or lower has the navigator under it

} // namespace

void CBlogCommentsScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    // A screen with nothing to show draws nothing while it goes.
    if (m_leaving) {
        return;
    }
    CScreen::Paint(dc, clip, x, y);
}

void CBlogCommentsScreen::ClearPage()
{
    m_step.Cancel();
    RemoveAllChildren();
    m_controls.DeleteAll();
    m_titleBar = nullptr;
    m_comments = nullptr;
    m_deletableRows = 0;
}

void CBlogCommentsScreen::Build()
{
    ClearPage();
    AddTitleBar();
    if (m_closed) {
        AddClosedText();
    } else {
        CVerticalPanel* panel = AddPanel();
        if (!m_deleteMode) {
            AddHeader(*panel);
        }
        AddComments(*panel);
        AddNavigator(*panel);
    }
    AddContentTabBar(m_controls, ID_TAB_BAR);
    m_built = true;
}

void CBlogCommentsScreen::AddTitleBar()
{
    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(ID_TITLE_BAR, u"블로그 댓글", &kBackButtonImages,
                      m_deleteMode ? &kDeleteModeRightImages : &kWriteButtonImages);
    AddChild(m_titleBar);
}

void CBlogCommentsScreen::AddClosedText()
{
    CLabel* text = AddTextLabel(m_controls, this, ID_CLOSED_TEXT, kClosedRect, kClosedText,
                                GetTableFont(&CFontTable::GetFont24), kMutedText, kCentred);
    text->SetStyle(GetTableFont(&CFontTable::GetFont24), kMutedText, kCentred, 0, 0, 1, 0);
}

CVerticalPanel* CBlogCommentsScreen::AddPanel()
{
    const int top = m_titleBar->m_rect.bottom;
    return AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL,
                          RECT{0, top, GetWidth(), GetHeight() - kTabBarSpace});
}

void CBlogCommentsScreen::AddHeader(CVerticalPanel& panel)
{
    CString summary = m_summary;
    summary.Trim();
    auto* header =
        m_controls.Add(new CBlogPostSummaryRow(m_postTitle, summary.IsEmpty() ? m_postTitle : summary));
    header->Create(ID_HEADER, kHeaderX, 0, kHeaderWidth, kHeaderHeight);
    // A button over the whole header opens the post.
    auto* button = m_controls.Add(new CImageButton);
    button->Create(ID_HEADER_BUTTON, 0, 0, header->GetWidth(), header->GetHeight());
    header->AddChild(button);
    panel.AppendChildWithGap(header, -1);
}

void CBlogCommentsScreen::AddComments(CVerticalPanel& panel)
{
    const CBlogCommentListResult& list = m_listRequest.GetComments();
    if (list.comments.GetSize() == 0 || list.comments[0].totalcount == 0) {
        return;
    }
    m_comments = m_controls.Add(new CCommentListPanel);
    m_comments->Create(ID_COMMENTS, kRowsX, 0, kRowsWidth, 0);
    for (int i = 0; i < list.comments.GetSize(); ++i) {
        const CBlogCommentItem& entry = list.comments[i];
        const bool reply = entry.comment_seq + entry.upper_comment_seq != 0;
        SCommentRow row{.reply = reply,
                        .name = entry.writer_nm,
                        .date = entry.write_dt,
                        .text = entry.content,
                        .marked = entry.secret_yn,
                        .index = i};
        if (m_deleteMode) {
            if (IsDeletableBy(entry.writer_id)) {
                row.mode = CCommentEntryRow::MODE_DELETE;
                ++m_deletableRows;
            }
        } else if (reply || m_replyPermission != 0) {
            row.mode = CCommentEntryRow::MODE_REPLY;
        } else {
            row.mode = CCommentEntryRow::MODE_NONE;
        }
        AppendCommentRow(m_controls, *m_comments, row);
    }
    panel.AppendChildWithGap(m_comments, kRowsGap - 1);
}

void CBlogCommentsScreen::AddNavigator(CVerticalPanel& panel)
{
    const CBlogCommentListResult& list = m_listRequest.GetComments();
    const int pages = list.comments.GetSize() > 0 ? list.comments[0].totalpage : m_pageCount;
    const int current = list.comments.GetSize() > 0 ? std::max(list.comments[0].pageno - 1, 0) : 0;
    // The list panel's bottom in the scrolled content (the content's end without a list).
    const int bottom = m_comments != nullptr ? m_comments->m_rect.bottom : GetContentBottom(panel);
    AddListNavigator(m_controls, *this, &panel, ID_NAVIGATOR, pages, current, bottom < kNavigatorLowest);
}

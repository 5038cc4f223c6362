// The photo comments' page: the title bar, the photo's header (outside delete mode), the comments
// and their replies in a scrolled panel, the page navigator and the tab bar (outside delete mode).
#include "screens/album/PhotoCommentsScreen.h"

#include "screens/album/PhotoHeaderPanel.h"
#include "screens/common/CommentRows.h"
#include "screens/common/PageControls.h"
#include "screens/common/SettingValue.h"
#include "ui/ButtonImages.h"
#include "ui/CommentEntryRow.h"
#include "ui/CommentListPanel.h"
#include "ui/ImageButton.h"
#include "ui/PageNavigator.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include <algorithm>

namespace {

constexpr int kTabBarSpace = 81;
constexpr int kNavigatorLowest = 573; // the navigator moves into the panel below this

// The time without its seconds (the last three characters).
CString FormatCommentTime(const CString& time)
{
    return time.GetLength() > 3 ? time.Left(time.GetLength() - 3) : CString();
}

} // namespace

void CPhotoCommentsScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    // A screen with nothing to show draws nothing while it goes.
    if (!m_body.IsLeaving()) {
        CScreen::Paint(dc, clip, x, y);
    }
}

void CPhotoCommentsScreen::Build()
{
    m_body.ClearPage();
    m_panel = nullptr;
    AddTitleBar();
    m_panel = m_body.AddPanel(GetHeight() - (IsDeleteMode() ? 0 : kTabBarSpace));
    CVerticalPanel* panel = m_panel;
    if (!IsDeleteMode()) {
        AddHeader(*panel);
    }
    AddComments(*panel);
    AddNavigator(*panel);
    if (!IsDeleteMode()) {
        AddContentTabBar(m_body.GetControls(), ID_TAB_BAR);
    }
    m_body.SetBuilt();
}

void CPhotoCommentsScreen::AddTitleBar()
{
    m_body.AddTitleBar(u"사진 댓글");
}

void CPhotoCommentsScreen::AddHeader(CVerticalPanel& panel)
{
    m_body.AddHeader(
        m_body.GetControls().Add(new CPhotoHeaderPanel(m_shown.title, m_shown.text, m_shown.picture.data(),
                                                       static_cast<int>(m_shown.picture.size()))),
        panel);
}

void CPhotoCommentsScreen::AddComments(CVerticalPanel& panel)
{
    const CPhotoReplyListResult& list = m_listRequest.GetList();
    const int count = GetCommentCount();
    if (count <= 0) {
        return;
    }
    m_body.BeginComments();
    for (int i = 0; i < count; ++i) {
        const CPhotoReplyItem& entry = list.comments[i];
        m_body.AddComment({.reply = entry.com_parent_no != entry.com_no,
                           .name = entry.w_name,
                           .date = FormatCommentTime(entry.w_time),
                           .text = entry.com_msg,
                           .index = i},
                          m_body.IsDeletableBy(entry.w_id), CCommentEntryRow::MODE_REPLY);
    }
    m_body.EndComments(panel);
}

void CPhotoCommentsScreen::AddNavigator(CVerticalPanel& panel)
{
    const int bottom = m_body.GetTitleBar()->m_rect.bottom + GetContentBottom(panel);
    const int current = std::max(m_listRequest.GetList().p_page - 1, 0);
    m_body.AddNavigator(panel, ID_NAVIGATOR, GetTotalPages(), current, bottom <= kNavigatorLowest);
}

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
    if (m_leaving) {
        return;
    }
    CScreen::Paint(dc, clip, x, y);
}

void CPhotoCommentsScreen::ClearPage()
{
    m_step.Cancel();
    RemoveAllChildren();
    m_controls.DeleteAll();
    m_titleBar = nullptr;
    m_panel = nullptr;
    m_comments = nullptr;
    m_deletableRows = 0;
}

void CPhotoCommentsScreen::Build()
{
    ClearPage();
    AddTitleBar();
    CVerticalPanel* panel = AddPanel();
    if (!m_deleteMode) {
        AddHeader(*panel);
    }
    AddComments(*panel);
    AddNavigator(*panel);
    if (!m_deleteMode) {
        AddContentTabBar(m_controls, ID_TAB_BAR);
    }
    m_built = true;
}

void CPhotoCommentsScreen::AddTitleBar()
{
    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(ID_TITLE_BAR, u"사진 댓글", &kBackButtonImages,
                      m_deleteMode ? &kDeleteModeRightImages : &kWriteButtonImages);
    AddChild(m_titleBar);
}

CVerticalPanel* CPhotoCommentsScreen::AddPanel()
{
    const int top = m_titleBar->m_rect.bottom;
    const int bottom = GetHeight() - (m_deleteMode ? 0 : kTabBarSpace);
    m_panel = AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL, RECT{0, top, GetWidth(), bottom});
    return m_panel;
}

void CPhotoCommentsScreen::AddHeader(CVerticalPanel& panel)
{
    auto* header = m_controls.Add(new CPhotoHeaderPanel(m_photoTitle, m_photoText, m_picture.data(),
                                                        static_cast<int>(m_picture.size())));
    header->Create(ID_HEADER, kHeaderX, 0, kHeaderWidth, kHeaderHeight);
    // A button over the whole header opens the photo.
    auto* button = m_controls.Add(new CImageButton);
    button->Create(ID_HEADER_BUTTON, 0, 0, header->GetWidth(), header->GetHeight());
    header->AddChild(button);
    panel.AppendChildWithGap(header, -1);
}

void CPhotoCommentsScreen::AddComments(CVerticalPanel& panel)
{
    const CPhotoReplyListResult& list = m_listRequest.GetList();
    const int count = std::min(list.p_coms, list.comments.GetSize());
    if (count <= 0) {
        return;
    }
    m_comments = m_controls.Add(new CCommentListPanel);
    m_comments->Create(ID_COMMENTS, kRowsX, 0, kRowsWidth, 0);
    for (int i = 0; i < count; ++i) {
        const CPhotoReplyItem& entry = list.comments[i];
        const bool deletable = m_deleteMode && IsDeletableBy(entry.w_id);
        m_deletableRows += deletable ? 1 : 0;
        SCommentRow row{.reply = entry.com_parent_no != entry.com_no,
                        .name = entry.w_name,
                        .date = FormatCommentTime(entry.w_time),
                        .text = entry.com_msg,
                        .index = i};
        if (!m_deleteMode) {
            row.mode = CCommentEntryRow::MODE_REPLY;
        } else if (deletable) {
            row.mode = CCommentEntryRow::MODE_DELETE;
        }
        AppendCommentRow(m_controls, *m_comments, row);
    }
    panel.AppendChildWithGap(m_comments, kRowsGap - 1);
}

void CPhotoCommentsScreen::AddNavigator(CVerticalPanel& panel)
{
    const int bottom = m_titleBar->m_rect.bottom + GetContentBottom(panel);
    const int current = std::max(m_listRequest.GetList().p_page - 1, 0);
    AddListNavigator(m_controls, *this, &panel, ID_NAVIGATOR, m_totalPages, current,
                     bottom <= kNavigatorLowest);
}

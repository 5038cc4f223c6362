/*
 * Builds a page of comments on a screen and handles its taps, while the host supplies the comments
 * and carries out navigation, boxes and calls. A page is built from the top down: the title bar
 * first, since the panel starts at its bottom edge, and BeginComments before any AddComment, which
 * appends to the list made there. Taps leave their row in m_lastRow, from which TurnToWritten
 * later finds the page to show. In delete mode the title's right button starts a run over the
 * ticked rows, held in m_deleteRun and sent one call at a time.
 */
#include "screens/common/CommentsBody.h"

#include "screens/common/AnswerPolicy.h"
#include "screens/common/PageControls.h"
#include "screens/common/SettingValue.h"
#include "ui/ButtonImages.h"
#include "ui/CommentEntryRow.h"
#include "ui/CommentListPanel.h"
#include "ui/CommentListWalks.h"
#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/PageNavigator.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include <utility>

namespace {

constexpr int kRowsX = 15;
constexpr int kRowsWidth = 450;
constexpr int kRowsGap = 15;
constexpr int kHeaderHeight = 44;

CString GetMemberId()
{
    return ReadSettingValue(kSettingMyId);
}

} // namespace

CCommentsBody::~CCommentsBody()
{
    m_controls.DeleteAll();
}

// Unlike ClearPage, this does not detach the children from the screen and leaves the count of
// deletable rows alone.
void CCommentsBody::ReleasePage()
{
    m_step.Cancel();
    m_controls.DeleteAll();
    m_titleBar = nullptr;
    m_comments = nullptr;
}

void CCommentsBody::ClearPage()
{
    // A departure posted by LeaveOnce belongs to the page being taken down, so it is dropped
    // first.
    m_step.Cancel();
    // The screen lets go of its children before they are deleted, so that it keeps no pointer to a
    // deleted control.
    m_screen.RemoveAllChildren();
    m_controls.DeleteAll();
    m_titleBar = nullptr;
    m_comments = nullptr;
    m_deletableRows = 0;
}

CTitleBar* CCommentsBody::AddTitleBar(const char16_t* title)
{
    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(CCommentsPageIds::ID_TITLE_BAR, title, &kBackButtonImages,
                      m_deleteMode ? &kDeleteModeRightImages : &kWriteButtonImages);
    m_titleBar->SetButtonActions([this] { m_host.GoBackFromComments(); }, [this] { OnTitleRight(); });
    m_screen.AddChild(m_titleBar);
    return m_titleBar;
}

CVerticalPanel* CCommentsBody::AddPanel(int bottom)
{
    const int top = m_titleBar->m_rect.bottom;
    return AddScrollPanel(m_controls, m_screen, CCommentsPageIds::ID_SCROLL_VIEW, CCommentsPageIds::ID_PANEL,
                          RECT{0, top, m_screen.GetWidth(), bottom});
}

void CCommentsBody::AddHeader(CContainer* header, CVerticalPanel& panel)
{
    // The header is created before its button, which takes its size from it and so covers all of
    // it.
    header->Create(CCommentsPageIds::ID_HEADER, kRowsX, 0, kRowsWidth, kHeaderHeight);
    auto* button = m_controls.Add(new CImageButton);
    button->Create(CCommentsPageIds::ID_HEADER_BUTTON, 0, 0, header->GetWidth(), header->GetHeight());
    button->m_clicked.Set([this] { m_host.OpenCommentedItem(); });
    header->AddChild(button);
    panel.AppendChildWithGap(header, -1);
}

void CCommentsBody::BeginComments()
{
    m_comments = m_controls.Add(new CCommentListPanel);
    m_comments->Create(CCommentsPageIds::ID_COMMENTS, kRowsX, 0, kRowsWidth, 0);
}

CControl* CCommentsBody::AddComment(SCommentRow row, bool deletable, int normalMode)
{
    // Outside delete mode the caller's normalMode replaces whatever mode the row came with. In
    // delete mode a row that may not be deleted keeps its own and gets no check box from here.
    if (!m_deleteMode) {
        row.mode = normalMode;
    } else if (deletable) {
        row.mode = CCommentEntryRow::MODE_DELETE;
        ++m_deletableRows;
    }
    // Index and reply flag are captured by value, since the row is a local copy that ends with
    // this call.
    row.tapped = [this, index = row.index, reply = row.reply](CControl& tapped, ERowPart part) {
        OnRowTapped(tapped, part, index, reply);
    };
    return AppendCommentRow(m_controls, *m_comments, row);
}

void CCommentsBody::EndComments(CVerticalPanel& panel)
{
    panel.AppendChildWithGap(m_comments, kRowsGap - 1);
}

CPageNavigator* CCommentsBody::AddNavigator(CVerticalPanel& panel, int id, int pageCount, int currentPage,
                                            bool fixed)
{
    return AddListNavigator(
        m_controls, m_screen, &panel, id, [this](CPageChoice choice) { m_host.OpenPage(choice); }, pageCount,
        currentPage, fixed);
}

void CCommentsBody::OnTitleRight()
{
    if (m_deleteMode) {
        AskDeleteChecked();
    } else {
        if (m_host.CountsEachNewCommentAtTheEnd()) {
            // -1 stands for no tapped row, which GetCommentPageAfterWrite treats like the page's
            // last row: on the last page the total then grows by one.
            m_lastRow = -1;
        }
        m_host.OpenWriteForm(-1);
    }
}

void CCommentsBody::OnRowTapped(CControl& row, ERowPart part, int index, bool reply)
{
    // Check boxes are handled before the delete mode test below, which would otherwise swallow
    // them.
    if (part == ERowPart::CheckBox) {
        // A comment's check box takes its replies along; a reply's stands alone.
        if (!reply) {
            CheckRepliesOf(&row);
        }
        return;
    }
    // The index was fixed when the row was built, so it is checked against the host's present
    // count before the host is asked about it.
    if (m_deleteMode || index < 0 || index >= m_host.GetCommentCount()) {
        return;
    }
    if (part == ERowPart::Row) {
        m_lastRow = index;
        m_host.OpenWriterOf(index);
    } else if (part == ERowPart::Reply && !reply) {
        m_lastRow = index;
        m_host.OpenWriteForm(index);
    }
}

void CCommentsBody::SetTotals(int total, int pages)
{
    m_total = total;
    m_pageCount = pages;
}

void CCommentsBody::TurnToWritten()
{
    // The total goes in by value and comes back through the pointer, so later calls build on the
    // grown number. m_pageCount stays as it is until SetTotals.
    m_page = GetCommentPageAfterWrite(m_page, m_pageCount, m_total, m_lastRow, kPerPage, &m_total);
    // The tap is used up, so that an old -1 or last row does not count for the next written
    // comment.
    m_lastRow = 0;
}

void CCommentsBody::LeaveOnce(std::function<void()> goBack)
{
    // A second request while one is under way is dropped, so the screen goes back once and not
    // twice.
    if (m_leaving) {
        return;
    }
    m_leaving = true;
    // Once the completion of the screen's own opening has been carried out (it goes to the loop
    // first), so that the screen below is the one gone back to.
    m_step.Post(std::move(goBack));
}

void CCommentsBody::CheckRepliesOf(CControl* row)
{
    if (m_comments != nullptr) {
        // The cast holds only for comment rows. OnRowTapped keeps replies, which are of another
        // class, from getting here.
        CheckRepliesUnder(*m_comments, *static_cast<CCommentEntryRow*>(row));
        m_screen.Invalidate();
    }
}

void CCommentsBody::EnterDeleteMode()
{
    // On another member's page there must be at least one comment by this member; on the member's
    // own page every comment qualifies, so the search is skipped.
    if (!m_host.IsOwnComments() && !HasCommentOf(GetMemberId())) {
        m_host.ShowCommentsBox({u"삭제 가능한 댓글이 없습니다.", kNoticeTitle}, EBoxButtons::Ok,
                               [this](EBoxAnswer /*answer*/) { LeaveIfNothingDeletable(); });
        return;
    }
    m_host.OpenDeleteMode();
}

void CCommentsBody::AskDeleteChecked()
{
    const CString me = GetMemberId();
    // The capture of me by reference is sound because the test runs only inside this call. One own
    // entry among the ticked ones is enough for Ask, and the run still holds the others.
    const EDeleteChoice choice =
        ChooseTickedComments(m_comments, m_deleteRun, m_host.IsOwnComments(), [this, &me](int index) {
            return index < m_host.GetCommentCount() && m_host.GetCommentWriterId(index) == me;
        });
    if (choice == EDeleteChoice::NoneOwn) {
        return;
    }
    // With no row ticked the count passed is 0; otherwise it is the number the run began with,
    // which does not shrink as items are taken out.
    AskDeleteChosen(
        ShowInHost(), kDeleteBoxes, choice == EDeleteChoice::Ask ? m_deleteRun.GetChosenCount() : 0,
        [this](EBoxAnswer /*answer*/) { LeaveIfNothingDeletable(); },
        [this](EBoxAnswer answer) {
            if (answer == EBoxAnswer::Yes) {
                DeleteNextChecked();
            }
        });
}

void CCommentsBody::DeleteNextChecked()
{
    // One call sends at most one deletion, so it has to be made again for each further item. With
    // 2, 5 and 7 gathered in that order, 7 goes first, and if the host returns false for it, 5 is
    // tried at once. The closing box comes when nothing is left to send.
    if (!SendNextDeletion(m_deleteRun, [this](int index) { return m_host.SendCommentDeletion(index); })) {
        TellChosenDeleted(ShowInHost(), kDeleteBoxes,
                          [this](EBoxAnswer /*answer*/) { m_host.LeaveAfterDeleting(); });
    }
}

TShowDeleteBox CCommentsBody::ShowInHost()
{
    return [this](const SBoxTexts& texts, EBoxButtons buttons, TBoxAnswer onClosed) {
        m_host.ShowCommentsBox(texts, buttons, std::move(onClosed));
    };
}

void CCommentsBody::LeaveIfNothingDeletable()
{
    if (HasNothingDeletable()) {
        m_host.LeaveDeleteMode();
    }
}

bool CCommentsBody::HasCommentOf(const CString& writerId) const
{
    for (int i = 0; i < m_host.GetCommentCount(); ++i) {
        if (m_host.GetCommentWriterId(i) == writerId) {
            return true;
        }
    }
    return false;
}

bool CCommentsBody::IsDeletableBy(const CString& writerId) const
{
    // The page's owner may delete any comment, so the writer is compared only on another member's
    // page.
    return m_host.IsOwnComments() || writerId == GetMemberId();
}

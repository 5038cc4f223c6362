// The blog comments against the local service: a comment list opened over a page of the test's
// own with a post of the sample blogs, and what the test reads of it: its rows (a comment or a
// reply, the writer, the text, the button it carries), the calls the service received.
#pragma once

#include "BlogPostFixture.h"

#include "screens/blog/BlogCommentsScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "ui/CheckBox.h"
#include "ui/CommentEntryRow.h"
#include "ui/CommentListPanel.h"
#include "ui/CommentReplyRow.h"
#include "ui/PageNavigator.h"
#include "ui/PopupMenu.h"

#include <string>
#include <vector>

class CBlogCommentsFixture : public CBlogPostFixture
{
protected:
    static constexpr const char16_t* kRide = u"자전거 타고 한강까지"; // 20 entries, 3 pages
    static constexpr const char16_t* kWalk = u"토요일 아침 산책";     // minji's comment, junho's reply
    static constexpr const char16_t* kBrunch = u"성수동 브런치 카페"; // minji's comment alone
    static constexpr const char16_t* kRain = u"비 오는 주말엔 영화";  // no comment

    // One row as the test reads it: "C" a comment or "R" a reply, the writer, the text.
    struct SRow
    {
        std::string kind;
        std::string name;
        std::string text;
        bool operator==(const SRow&) const = default;
    };

    CBlogCommentsScreen* OpenComments(const SMember& member, const char16_t* title,
                                      EBlogReplyPermission permission = EBlogReplyPermission::Allowed,
                                      int kind = NavKind(EBlogCommentsKind::FromPost), int page = 1)
    {
        const CString number = PostNo(member, u"ajunho", u"3", title);
        LogInAs(member);
        m_opener = new CResultReceiverPage;
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr));
        FillComments(number, title, kind, page, permission);
        Manager().OpenScreen(NewComments(), nullptr);
        EXPECT_TRUE(WaitForRequests());
        m_postNo = number;
        return Comments();
    }
    void FillComments(const CString& number, const char16_t* title, int kind, int page,
                      EBlogReplyPermission permission = EBlogReplyPermission::Allowed)
    {
        m_comments = SBlogCommentsOpening{.kind = static_cast<EBlogCommentsKind>(kind),
                                          .ownerId = u"ajunho",
                                          .ownerName = u"이준호",
                                          .ownerHomeId = u"junho",
                                          .postNo = number,
                                          .postTitle = title,
                                          .summary = u"  요약 글  ",
                                          .page = page,
                                          .replyPermission = permission};
    }
    // The comments of the last opening, through the opening of its kind: for kind Page, the
    // delete mode, as no page given asks; for kind FromBlog, the blog home's.
    CBlogCommentsScreen* NewComments() const
    {
        switch (m_comments.kind) {
        case EBlogCommentsKind::Page:
            return new CBlogCommentsScreen(SBlogCommentsDeleteOpening{.page = m_comments});
        case EBlogCommentsKind::FromBlog:
            return new CBlogCommentsScreen(SBlogCommentsFromBlogOpening{.comments = m_comments});
        default:
            return new CBlogCommentsScreen(m_comments);
        }
    }
    CBlogCommentsScreen* Comments() { return dynamic_cast<CBlogCommentsScreen*>(TopPage()); }

    CControl* CommentsPanel()
    {
        auto* view = dynamic_cast<CScrollView*>(FindById(CBlogCommentsScreen::ID_SCROLL_VIEW));
        return view != nullptr ? view->m_content : nullptr;
    }
    CCommentListPanel* List()
    {
        CControl* panel = CommentsPanel();
        return panel != nullptr
                   ? dynamic_cast<CCommentListPanel*>(FindWithin(
                         panel,
                         [](CControl* control) { return control->m_id == CBlogCommentsScreen::ID_COMMENTS; }))
                   : nullptr;
    }
    std::vector<CControl*> RowControls()
    {
        std::vector<CControl*> rows;
        if (CCommentListPanel* list = List()) {
            for (POSITION at = list->m_rows.GetHeadPosition(); at != nullptr;) {
                rows.push_back(list->m_rows.GetNext(at));
            }
        }
        return rows;
    }
    std::vector<SRow> Rows()
    {
        std::vector<SRow> rows;
        for (CControl* row : RowControls()) {
            const CCommentListEntryView view = ViewOf(row);
            rows.push_back({view.reply ? "R" : "C", view.name, view.text});
        }
        return rows;
    }
    struct CCommentListEntryView
    {
        bool reply = false;
        std::string name;
        std::string text;
    };
    CCommentListEntryView ViewOf(CControl* row)
    {
        CCommentListEntryView view;
        view.reply = dynamic_cast<CCommentReplyRow*>(row) != nullptr;
        if (view.reply) {
            view.name = ToUtf8(GetControlText(RowPart(row, CCommentReplyRow::kNameId)));
            view.text = ToUtf8(GetControlText(RowPart(row, CCommentReplyRow::kTextId)));
            return view;
        }
        // The comment's texts, in order: the name first, the body last.
        std::vector<std::string> texts;
        FindWithin(row, [&texts](CControl* control) {
            const std::u16string text = GetControlText(control);
            if (!text.empty()) {
                texts.push_back(ToUtf8(text));
            }
            return false;
        });
        if (!texts.empty()) {
            view.name = texts.front();
            view.text = texts.back();
        }
        return view;
    }
    // The row's part of that id (its buttons, its check box), or null.
    CControl* RowPart(CControl* row, int id)
    {
        return FindWithin(row, [id](CControl* control) { return control->m_id == id; });
    }
    void TapInList(CControl* control)
    {
        TapInScrollView(dynamic_cast<CScrollView*>(FindById(CBlogCommentsScreen::ID_SCROLL_VIEW)), control);
        ASSERT_TRUE(WaitForRequests());
    }
    CPageNavigator* Navigator()
    {
        auto* navigator = dynamic_cast<CPageNavigator*>(FindById(CBlogCommentsScreen::ID_NAVIGATOR));
        if (navigator == nullptr && CommentsPanel() != nullptr) {
            navigator =
                dynamic_cast<CPageNavigator*>(FindById(CBlogCommentsScreen::ID_NAVIGATOR, CommentsPanel()));
        }
        return navigator;
    }
    // Taps the navigator's page of that number (1-based), in the panel or on the screen.
    void TapPage(int page)
    {
        CPageNavigator* navigator = Navigator();
        ASSERT_NE(navigator, nullptr);
        CControl* button = FindByText(std::u16string(1, static_cast<char16_t>(u'0' + page)), navigator);
        ASSERT_NE(button, nullptr);
        if (FindById(CBlogCommentsScreen::ID_NAVIGATOR) == navigator) {
            Tap(button);
            ASSERT_TRUE(WaitForRequests());
        } else {
            TapInList(button);
        }
    }
    // The check box of a row in delete mode, or null.
    CControl* CheckBoxOf(CControl* row)
    {
        return RowPart(row, dynamic_cast<CCommentReplyRow*>(row) != nullptr ? CCommentReplyRow::kCheckBoxId
                                                                            : CCommentEntryRow::kCheckBoxId);
    }
    bool IsChecked(CControl* row)
    {
        if (auto* reply = dynamic_cast<CCommentReplyRow*>(row)) {
            return reply->IsChecked();
        }
        auto* comment = dynamic_cast<CCommentEntryRow*>(row);
        return comment != nullptr && comment->IsChecked();
    }
    CTitleBar* TitleBar() { return dynamic_cast<CTitleBar*>(FindById(CBlogCommentsScreen::ID_TITLE_BAR)); }
    void TapRight()
    {
        Tap(&TitleBar()->m_rightButton);
        ASSERT_TRUE(WaitForRequests());
    }
    void TapLeft()
    {
        Tap(&TitleBar()->m_leftButton);
        ASSERT_TRUE(WaitForRequests());
    }
    // The options menu, opened from the menu tab; null when it did not open.
    CPopupMenu* OpenMenu()
    {
        auto* tabs = dynamic_cast<CTabBar*>(FindById(CBlogCommentsScreen::ID_TAB_BAR));
        if (tabs == nullptr) {
            return nullptr;
        }
        Tap(tabs->GetTab(3));
        EXPECT_TRUE(WaitForRequests());
        return dynamic_cast<CPopupMenu*>(TopPage());
    }
    // Chooses the options menu's entry of that text.
    void ChooseMenuEntry(const char16_t* text)
    {
        CPopupMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        for (int i = 0; i < menu->m_rows.GetRowCount(); ++i) {
            if (GetControlText(menu->m_rows.GetRow(i)) == std::u16string(text)) {
                Tap(menu->m_rows.GetRow(i));
                ASSERT_TRUE(WaitForRequests());
                return;
            }
        }
        FAIL() << "no entry " << ToUtf8(text);
    }
    // The calls the service received since the mark.
    std::vector<std::string> CallsSince(std::size_t mark)
    {
        const std::vector<std::string> calls = ServiceCalls();
        return std::vector<std::string>(
            calls.begin() + static_cast<std::ptrdiff_t>(std::min(mark, calls.size())), calls.end());
    }
    std::string ListCall(int page) const
    {
        return "GET /blog.svc/ajunho/board/" + ToUtf8(m_postNo.Str()) +
               "/comment/list?pageno=" + std::to_string(page) + "&perpage=9";
    }
    std::string CommentPath() const { return "blog.svc/ajunho/board/" + ToUtf8(m_postNo.Str()) + "/comment"; }

    SBlogCommentsOpening m_comments; // the last opening of the comments
    CString m_postNo;
};

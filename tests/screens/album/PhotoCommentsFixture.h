// The photo comments against the local service: the screen opened as the photo item and the news
// open it, over a page that records what comes back, and what the test reads of it: its rows, the
// calls the service received, the writing form it opens. Jiwoo's album "전시회" (folder 7) holds
// "봄 전시회", twenty comments and replies over three pages, and "작업실", one comment by minji;
// her folder 8 is closed to others.
#pragma once

#include "screens/ContentScreenFixture.h"
#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"
#include "screens/album/PhotoCommentsScreen.h"
#include "screens/writing/forms/InputFormScreen.h"
#include "service/api/AlbumListRequest.h"
#include "service/api/DownloadRequest.h"
#include "service/api/PhotoItemRequest.h"
#include "service/api/PhotoReplyListRequest.h"
#include "shell/NavKinds.h"
#include "ui/CommentEntryRow.h"
#include "ui/CommentListPanel.h"
#include "ui/CommentReplyRow.h"
#include "ui/PageNavigator.h"
#include "ui/PopupMenu.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"

#include "platform/Utf8.h"
#include "screens/album/AlbumOpenings.h"
#include "screens/common/ScreenFactory.h"

#include <algorithm>
#include <string>
#include <vector>

class CPhotoCommentsFixture : public CContentScreenFixture
{
protected:
    static constexpr const char16_t* kExhibition = u"봄 전시회";
    static constexpr const char16_t* kStudio = u"작업실";

    // The number of jiwoo's photo of the title in the folder, as the service lists it.
    static CString PhotoNumber(const char16_t* title, const char16_t* folder = u"7")
    {
        CAlbumListRequest list;
        list.SetAuthToken(KeyOf(kJiwoo));
        list.SetOwnerId(u"jiwoo");
        list.SetFolderNo(folder);
        if (!Exchange(list)) {
            return CString();
        }
        const CAlbumListResult& result = list.GetList();
        for (int i = 0; i < result.photos.GetSize(); ++i) {
            if (result.photos[i].pph_title == CString(title)) {
                return result.photos[i].pph_no;
            }
        }
        return CString();
    }

    // The photo's picture as the photo item downloaded it.
    static std::vector<BYTE> PictureOf(const CString& number)
    {
        CPhotoItemRequest item;
        item.SetAuthToken(KeyOf(kJiwoo));
        item.SetOwnerId(u"jiwoo");
        item.SetFolderNo(u"7");
        item.SetItemNo(number);
        if (!Exchange(item) || item.GetStatus() != 200) {
            return {};
        }
        CDownloadRequest download;
        download.SetUrl(item.GetPhoto().img_url);
        if (!Exchange(download) || download.GetStatus() != 200) {
            return {};
        }
        const CDownloadResult& bytes = download.GetDownload();
        return std::vector<BYTE>(bytes.GetData(), bytes.GetData() + bytes.GetLength());
    }

    // The member's comments screen on jiwoo's photo, opened over a page of the test's own: with the
    // photo's picture given (the photo item's kind 18), or with the numbers only (the news' kind 5).
    CPhotoCommentsScreen* Open(const SMember& member, const char16_t* title,
                               EPhotoCommentsKind kind = EPhotoCommentsKind::WithPhoto,
                               const char16_t* folder = u"7")
    {
        LogInAs(member);
        m_opener = new CResultReceiverPage;
        m_opener->Keep<SPhotoCommentsLeft>();
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr));
        m_number = PhotoNumber(title, folder);
        EXPECT_FALSE(m_number.IsEmpty());
        m_opening = {
            .kind = kind,
            .key = {.ownerId = u"jiwoo", .ownerName = u"정지우", .folderNo = folder, .itemNo = m_number}};
        if (kind == EPhotoCommentsKind::WithPhoto) {
            m_picture = PictureOf(m_number);
            m_opening.shown.title = title;
            m_opening.shown.text = u"첫 개인 전시회를 열었어요.";
            m_opening.shown.picture = m_picture;
        }
        m_callsBefore = ServiceCalls().size();
        EXPECT_TRUE(OpenAndSettle(new CPhotoCommentsScreen(m_opening), nullptr));
        return Comments();
    }

    CPhotoCommentsScreen* Comments() { return dynamic_cast<CPhotoCommentsScreen*>(TopPage()); }
    // The page navigator's choice, as a tap on one of its pages makes it.
    void ChoosePage(const CPageChoice& choice)
    {
        auto* navigator = dynamic_cast<CPageNavigator*>(FindInPage(CPhotoCommentsScreen::ID_NAVIGATOR));
        ASSERT_NE(navigator, nullptr);
        EXPECT_TRUE(navigator->m_pageChosen.Call(choice));
    }
    // The comments screen on top once nothing is pending.
    CPhotoCommentsScreen* Settled()
    {
        EXPECT_TRUE(WaitForRequests());
        EXPECT_TRUE(WaitForScreen(u"CPhotoCommentsScreen"));
        return Comments();
    }

    // The control of the id on the page, inside the list too.
    CControl* FindInPage(int id)
    {
        return FindWithin(TopPage(), [id](CControl* control) { return control->m_id == id; });
    }
    // The calls the screen made since it was opened.
    std::vector<std::string> ScreenCalls() const { return CallsSince(m_callsBefore); }

    CCommentListPanel* CommentPanel()
    {
        return dynamic_cast<CCommentListPanel*>(FindInPage(CPhotoCommentsScreen::ID_COMMENTS));
    }
    // The rows of the comment panel, in order.
    std::vector<CControl*> AllRows()
    {
        std::vector<CControl*> rows;
        if (CCommentListPanel* panel = CommentPanel()) {
            for (POSITION at = panel->m_rows.GetHeadPosition(); at != nullptr;) {
                rows.push_back(panel->m_rows.GetNext(at));
            }
        }
        return rows;
    }
    // Each row as "C text" (a comment) or "R text" (a reply), with "[v]" when it has a check box.
    std::vector<std::string> RowTexts()
    {
        std::vector<std::string> texts;
        for (CControl* row : AllRows()) {
            if (auto* comment = dynamic_cast<CCommentEntryRow*>(row)) {
                texts.push_back("C " + platform::utf8::FromWideLossy(comment->m_body.GetText().Str()) +
                                (comment->m_mode == CCommentEntryRow::MODE_DELETE ? " [v]" : ""));
            } else if (auto* reply = dynamic_cast<CCommentReplyRow*>(row)) {
                texts.push_back("R " + platform::utf8::FromWideLossy(reply->m_text.Str()) +
                                (reply->m_mode == CCommentReplyRow::kDeleteMode ? " [v]" : ""));
            }
        }
        return texts;
    }
    // The row whose text is the text.
    CControl* RowShowing(const std::u16string& text)
    {
        for (CControl* row : AllRows()) {
            if (auto* comment = dynamic_cast<CCommentEntryRow*>(row)) {
                if (comment->m_body.GetText().Str() == text) {
                    return row;
                }
            } else if (auto* reply = dynamic_cast<CCommentReplyRow*>(row)) {
                if (reply->m_text.Str() == text) {
                    return row;
                }
            }
        }
        return nullptr;
    }
    // A page of the photo's comments as the service gives it to minji; empty when it did not answer.
    CPhotoReplyListResult ServicePage(int page)
    {
        CPhotoReplyListRequest list;
        list.SetAuthToken(KeyOf(kMinji));
        list.SetOwnerId(u"jiwoo");
        list.SetPhotoNo(m_number);
        CString pageText;
        pageText.Format(u"%d", page);
        list.SetPage(pageText);
        if (!Exchange(list) || list.GetStatus() != 200) {
            return CPhotoReplyListResult();
        }
        return list.GetList();
    }
    // The texts of a page of the photo's comments as the service gives them, as RowTexts shows them
    // outside delete mode.
    std::vector<std::string> ServiceRows(int page)
    {
        const CPhotoReplyListResult result = ServicePage(page);
        std::vector<std::string> texts;
        for (int i = 0; i < std::min(result.p_coms, result.comments.GetSize()); ++i) {
            const CPhotoReplyItem& item = result.comments[i];
            texts.push_back((item.com_parent_no == item.com_no ? "C " : "R ") +
                            platform::utf8::FromWideLossy(item.com_msg.Str()));
        }
        return texts;
    }
    // The delete mode, from the menu's first entry.
    CPhotoCommentsScreen* EnterDeleteMode()
    {
        CPopupMenu* menu = ShowMenu();
        EXPECT_NE(menu, nullptr);
        if (menu == nullptr) {
            return nullptr;
        }
        Tap(MenuRow(menu, 0));
        return Settled();
    }

    void TapInPanel(CControl* control)
    {
        TapInScrollView(dynamic_cast<CScrollView*>(FindById(CPhotoCommentsScreen::ID_SCROLL_VIEW)), control);
    }
    CTitleBar* TitleBar() { return dynamic_cast<CTitleBar*>(FindById(CPhotoCommentsScreen::ID_TITLE_BAR)); }
    void TapTitleLeft() { Tap(&TitleBar()->m_leftButton); }
    void TapTitleRight() { Tap(&TitleBar()->m_rightButton); }
    std::string PageCall(int page) const
    {
        return "GET /hmyd.svc/jiwoo/photo/" + platform::utf8::FromWideLossy(m_number.Str()) +
               "/reply?page=" + std::to_string(page);
    }
    std::string ReplyPath() const
    {
        return "/hmyd.svc/jiwoo/photo/folder/7/item/" + platform::utf8::FromWideLossy(m_number.Str()) +
               "/reply";
    }
    // The options menu from the fourth tab, or null.
    CPopupMenu* ShowMenu() { return ShowMenuOfTabs(CPhotoCommentsScreen::ID_TAB_BAR); }
    static std::vector<std::string> MenuTexts(CPopupMenu* menu)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < menu->m_rows.GetRowCount(); ++i) {
            texts.push_back(platform::utf8::FromWideLossy(GetControlText(menu->m_rows.GetRow(i))));
        }
        return texts;
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
    SPhotoCommentsOpening m_opening;         // the opener's
    std::vector<BYTE> m_picture;
    CString m_number;
    std::size_t m_callsBefore = 0;
};

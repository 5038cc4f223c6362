// The blog post list against the local service: a post list opened over a page of the test's own
// with a board, and what the test reads of it: its rows, the calls the service received, its
// options menu.
#pragma once

#include "BlogFixture.h"
#include "screens/ResultReceiverPage.h"

#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogPostListScreen.h"
#include "shell/NavKinds.h"
#include "ui/BlogPostTextRow.h"
#include "ui/PopupMenu.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"

#include "support/Printers.h"

#include <string>
#include <vector>

// Opens a blog post list over a plain page and reads back what the list shows. Open logs in, puts
// the opener page in place, has Fill build the opening and pushes the list; tests that expect the
// list to fail call Fill and push the screen themselves. The readers search the scroll view's
// content afresh on each call, so they describe whichever page is on top at that moment.
class CBlogPostListFixture : public CBlogFixture
{
protected:
    CBlogPostListScreen* Open(const SMember& member, const char16_t* blogId, const char16_t* menuNo,
                              const char16_t* folderNo = u"", const char16_t* folderName = u"", int page = 1)
    {
        // The order matters: the opener must be settled under the list, since tests check that
        // going back or a failed load ends on it. Failed expectations here don't stop the test, so
        // callers check the result for null.
        LogInAs(member);
        m_opener = new CResultReceiverPage;
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr));
        Fill(blogId, menuNo, folderNo, folderName, page);
        EXPECT_TRUE(OpenAndSettle(new CBlogPostListScreen(m_opening), nullptr));
        return List();
    }
    void Fill(const char16_t* blogId, const char16_t* menuNo, const char16_t* folderNo,
              const char16_t* folderName, int page)
    {
        // Replaces the whole opening, so nothing of an earlier call stays. The menu and owner
        // names are fixed: a page past the last is titled "주인님의 메뉴" from them, while a page with
        // posts shows the menu's real name.
        m_opening = {.blogId = blogId,
                     .menuNo = menuNo,
                     .menuName = u"메뉴",
                     .folderNo = folderNo,
                     .folderName = folderName,
                     .page = page,
                     .ownerName = u"주인",
                     .ownerHomeId = u"owner-home"};
    }
    CBlogPostListScreen* List() { return dynamic_cast<CBlogPostListScreen*>(TopPage()); }

    CControl* Panel()
    {
        auto* view = dynamic_cast<CScrollView*>(FindById(CBlogPostListScreen::ID_SCROLL_VIEW));
        return view != nullptr ? view->m_content : nullptr;
    }
    CControl* InPanel(const std::function<bool(CControl*)>& match)
    {
        CControl* panel = Panel();
        return panel != nullptr ? FindWithin(panel, match) : nullptr;
    }
    CControl* InPanel(int id)
    {
        return InPanel([id](CControl* control) { return control->m_id == id; });
    }
    std::vector<CBlogPostTextRow*> Rows()
    {
        std::vector<CBlogPostTextRow*> rows;
        // The match collects and returns false, so the search never stops early and reaches each
        // row.
        InPanel([&rows](CControl* control) {
            if (auto* row = dynamic_cast<CBlogPostTextRow*>(control)) {
                rows.push_back(row);
            }
            return false;
        });
        return rows;
    }
    // The texts of the panel's labels, in order.
    std::vector<std::string> PanelTexts()
    {
        std::vector<std::string> texts;
        InPanel([&texts](CControl* control) {
            const std::u16string text = GetControlText(control);
            // Empty texts are skipped, so positions count shown texts only: for folder 31, index 1
            // is "주말" and 2 is "(3)".
            if (!text.empty()) {
                texts.push_back(ToUtf8(text));
            }
            return false;
        });
        return texts;
    }
    void TapInPanel(CControl* control)
    {
        TapInScrollView(dynamic_cast<CScrollView*>(FindById(CBlogPostListScreen::ID_SCROLL_VIEW)), control);
        // A fatal failure here leaves only this helper; the caller runs on.
        ASSERT_TRUE(WaitForRequests());
    }
    CControl* RowPart(CBlogPostTextRow* row, int id)
    {
        // Rows share their part ids, so the search stays inside one row.
        return FindWithin(row, [id](CControl* control) { return control->m_id == id; });
    }
    CTitleBar* TitleBar() { return dynamic_cast<CTitleBar*>(FindById(CBlogPostListScreen::ID_TITLE_BAR)); }
    CTabBar* Tabs() { return dynamic_cast<CTabBar*>(FindById(CBlogPostListScreen::ID_TAB_BAR)); }

    // The options menu from the fourth tab, or null.
    CPopupMenu* ShowMenu()
    {
        if (Tabs() == nullptr) {
            return nullptr;
        }
        // Tabs count from 0. The tap fetches the menus first, hence the wait before the cast.
        Tap(Tabs()->GetTab(3));
        EXPECT_TRUE(WaitForRequests());
        return dynamic_cast<CPopupMenu*>(TopPage());
    }
    std::vector<std::string> ShownRows(CPopupMenu* menu)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < menu->m_rows.GetRowCount(); ++i) {
            rows.push_back(ToUtf8(GetControlText(menu->m_rows.GetRow(i))));
        }
        return rows;
    }
    std::vector<std::string> Entries(COptionsMenu& menu)
    {
        std::vector<std::string> entries;
        for (int i = 0; i < menu.GetEntryCount(); ++i) {
            entries.push_back(ToUtf8(menu.GetEntryText(i).Str()));
        }
        return entries;
    }
    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
    SBlogPostListOpening m_opening;
};

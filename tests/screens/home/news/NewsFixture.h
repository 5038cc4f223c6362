// The news screens over a logged-in member: a test opens a news screen as the program does (the
// only screen) and waits until its answers have built it; a failed opening is tried over a page of
// the test's own, which stays when the opening is cancelled.
#pragma once

#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"
#include "screens/blog/BlogHomeScreen.h"
#include "screens/common/KitOpenings.h"

#include "shell/NavKinds.h"
#include "ui/Container.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"

#include <algorithm>
#include <functional>
#include <string>

class CNewsFixture : public CScreenTest
{
protected:
    // Opens the screen as the only screen and waits for its answers.
    template <class TScreen>
    TScreen* OpenNews(CNavArg* argument = nullptr)
    {
        EXPECT_TRUE(OpenAndSettle(new TScreen, argument, EOpen::Alone));
        return dynamic_cast<TScreen*>(TopPage());
    }
    // The screen of the class on top, nothing pending, its pictures in.
    bool WaitForSettled(const char16_t* className) { return WaitForScreen(className) && WaitForPictures(); }
    // A page of the test's own as the only screen: what stays when a news screen's opening is
    // cancelled.
    CResultReceiverPage* OpenBasePage()
    {
        auto* page = new CResultReceiverPage;
        EXPECT_TRUE(OpenAndSettle(page, nullptr, EOpen::Alone));
        return page;
    }
    // The screen's opening as the only screen while the row's fault stands, over the test's page.
    template <class TScreen>
    void ExpectOpeningFailure(const SFailureRow& row)
    {
        OpenBasePage();
        ExpectFailure(row, [this] { Manager().OpenScreenClearHistory(new TScreen, nullptr); });
    }
    // The screen's opening as the only screen meets a block notice: the service-blocked screen
    // opens; the screen it lies over is returned (the test's page when the opening was cancelled
    // first, the news screen when it was completed first).
    template <class TScreen>
    CPage* OpenIntoBlockNotice(const char* fault)
    {
        OpenBasePage();
        AddFault(fault);
        Manager().OpenScreenClearHistory(new TScreen, nullptr);
        EXPECT_TRUE(WaitForRequests());
        EXPECT_TRUE(WaitForScreen(u"CServiceBlockedScreen"));
        return ScreenBelowTop();
    }
    // Taps a tab of the bottom bar with the id.
    void TapTab(int barId, int tab)
    {
        auto* tabs = dynamic_cast<CTabBar*>(FindById(barId));
        ASSERT_NE(tabs, nullptr);
        Tap(tabs->GetTab(tab));
    }
    // The own-home tab of junho (whose main home is his blog) opened the blog over the news
    // screen, handed the number.
    void ExpectJunhosBlogOverTheNews(int backValue)
    {
        ASSERT_TRUE(WaitForScreen(u"CBlogHomeScreen"));
        const auto* blogHome = dynamic_cast<CBlogHomeScreen*>(TopPage());
        ASSERT_NE(blogHome, nullptr);
        EXPECT_EQ(blogHome->GetKind(), EBlogHomeKind::Blog);
        EXPECT_EQ(blogHome->GetOwnerId(), CString(kJunho.blogMain));
        EXPECT_EQ(blogHome->GetBackValue(), backValue);
        // Over the news, which the member comes back to.
        EXPECT_EQ(Manager().GetHistoryCount(), 1);
    }
    // The screen under the top one, null when the history is empty.
    CPage* ScreenBelowTop()
    {
        const int count = Manager().GetHistoryCount();
        return count > 0 ? Manager().GetHistoryAt(count - 1) : nullptr;
    }
    // Back to the screen below the top one.
    void GoBack()
    {
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitForRequests());
    }
    // A control of the top page by id, also inside scroll views' contents and row lists.
    CControl* FindOnPage(int id)
    {
        return FindWithin(TopPage(), [id](CControl* control) { return control->m_id == id; });
    }
    CControl* FindTextOnPage(const std::u16string& text)
    {
        return FindWithin(TopPage(), [&text](CControl* control) { return GetControlText(control) == text; });
    }
    // The calls answered so far that begin with the text.
    int CountCalls(const std::string& start) const
    {
        const std::vector<std::string> calls = ReceivedCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&start](const std::string& call) {
            return call.rfind(start, 0) == 0;
        }));
    }
    // The calls answered so far that are exactly the call ("GET /path", without the query).
    int CountCallsTo(const std::string& call) const
    {
        const std::vector<std::string> calls = ReceivedCalls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    // Scrolls the scroll view that holds the control so that the control is at the view's top
    // (or the view at its last position).
    void ScrollIntoView(CControl* control)
    {
        int top = 0;
        for (CControl* at = control; at != nullptr && at->m_parent != nullptr; at = at->m_parent) {
            top += at->m_rect.top;
            if (auto* view = dynamic_cast<CScrollView*>(at->m_parent)) {
                view->m_offset = std::min(top, std::max(0, view->GetLastPosition()));
                view->Invalidate();
                Pump();
                return;
            }
        }
    }
    // The texts of the container's children, first to last, joined with "|".
    static std::u16string TextsIn(CControl* control)
    {
        std::u16string texts;
        auto* container = dynamic_cast<CContainer*>(control);
        if (container == nullptr) {
            return texts;
        }
        const CControlPointerList& children = container->GetChildren();
        for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
            const std::u16string text = GetControlText(children.GetNext(at));
            if (!text.empty()) {
                texts += texts.empty() ? text : u"|" + text;
            }
        }
        return texts;
    }
};

// A failure table's rows as test names.
inline std::string FailureRowName(const testing::TestParamInfo<SFailureRow>& row)
{
    return row.param.name;
}

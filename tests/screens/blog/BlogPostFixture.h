// The blog post against the local service: a post screen opened over a page of the test's own,
// the numbers of the sample posts by their titles, and what the test reads of the page.
#pragma once

#include "BlogFixture.h"

#include "screens/ResultReceiverPage.h"

#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogPostScreen.h"
#include "service/api/RequestManager.h"
#include "shell/NavKinds.h"
#include "ui/ScreenHost.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"

#include "service/api/BlogPostListRequest.h"

#include "support/Printers.h"

#include <string>
#include <vector>

class CBlogPostFixture : public CBlogFixture
{
protected:
    // The number of the post of that title in the menu, as the member's list shows it.
    static CString PostNo(const SMember& member, const char16_t* blogId, const char16_t* menuNo,
                          const char16_t* title)
    {
        for (int page = 1; page <= 5; ++page) {
            CBlogPostListRequest list;
            list.SetAuthToken(KeyOf(member));
            list.SetOwnerId(blogId);
            list.SetMenuNo(menuNo);
            CString pageText;
            pageText.Format(u"%d", page);
            list.SetPage(pageText.GetString());
            if (!Exchange(list) || list.GetStatus() != 200) {
                break;
            }
            for (int i = 0; i < list.GetPosts().posts.GetSize(); ++i) {
                if (list.GetPosts().posts[i].title == CString(title)) {
                    CString number;
                    number.Format(u"%d", list.GetPosts().posts[i].post_seq);
                    return number;
                }
            }
        }
        ADD_FAILURE() << "no post " << ToUtf8(title);
        return CString();
    }
    // Waits, the clock running, until the post's pictures are in and nothing is pending.
    bool Settle()
    {
        return WaitFor([this] {
            AdvanceClock(50);
            return Manager().IsIdle() && !CRequestManager::GetInstance()->IsBusy() &&
                   !GetScreenHost()->IsBusy() && (Post() == nullptr || !Post()->HasPicturesToCome());
        });
    }
    CBlogPostScreen* Open(const SMember& member, const char16_t* blogId, const CString& postNo,
                          EBlogPostKind kind = EBlogPostKind::Post)
    {
        LogInAs(member);
        m_opener = new CResultReceiverPage;
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr));
        const SBlogPostOpening post{.kind = kind,
                                    .blogId = blogId,
                                    .postNo = postNo,
                                    .ownerName = u"주인",
                                    .ownerHomeId = u"owner-home"};
        // A comment notice's post is opened as the news opens it.
        Manager().OpenScreen(kind == EBlogPostKind::FromComment
                                 ? new CBlogPostScreen(SBlogCommentNoticeOpening{.post = post})
                                 : new CBlogPostScreen(post),
                             nullptr);
        EXPECT_TRUE(Settle());
        return Post();
    }
    CBlogPostScreen* Post() { return dynamic_cast<CBlogPostScreen*>(TopPage()); }

    CControl* Panel()
    {
        auto* view = dynamic_cast<CScrollView*>(FindById(CBlogPostScreen::ID_SCROLL_VIEW));
        return view != nullptr ? view->m_content : nullptr;
    }
    CControl* InPanel(int id)
    {
        CControl* panel = Panel();
        return panel != nullptr ? FindWithin(panel, [id](CControl* control) { return control->m_id == id; })
                                : nullptr;
    }
    std::vector<std::string> PanelTexts()
    {
        std::vector<std::string> texts;
        if (CControl* panel = Panel()) {
            FindWithin(panel, [&texts](CControl* control) {
                const std::u16string text = GetControlText(control);
                if (!text.empty()) {
                    texts.push_back(ToUtf8(text));
                }
                return false;
            });
        }
        return texts;
    }
    // The picture buttons of the body: "id x width height".
    std::vector<std::string> Pictures()
    {
        std::vector<std::string> pictures;
        for (int id = CBlogPostScreen::ID_FIRST_PICTURE; id < CBlogPostScreen::ID_FIRST_PICTURE + 20; ++id) {
            if (CControl* picture = InPanel(id)) {
                pictures.push_back(std::to_string(id) + " " + std::to_string(picture->m_rect.left) + " " +
                                   std::to_string(picture->GetWidth()) + " " +
                                   std::to_string(picture->GetHeight()));
            }
        }
        return pictures;
    }
    CTitleBar* TitleBar() { return dynamic_cast<CTitleBar*>(FindById(CBlogPostScreen::ID_TITLE_BAR)); }
    void TapBar(int tab)
    {
        auto* bar = dynamic_cast<CTabBar*>(FindById(CBlogPostScreen::ID_BOTTOM_BAR));
        ASSERT_NE(bar, nullptr);
        Tap(bar->GetTab(tab));
    }
    void TapInPanel(CControl* control)
    {
        TapInScrollView(dynamic_cast<CScrollView*>(FindById(CBlogPostScreen::ID_SCROLL_VIEW)), control);
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
};

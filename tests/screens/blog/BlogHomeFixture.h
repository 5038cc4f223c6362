// The blog home against the local service: a blog home opened over a page of the test's own, and
// what the test reads of it: its menu buttons, its recent rows, the screens it opens.
#pragma once

#include "BlogFixture.h"
#include "screens/ResultReceiverPage.h"

#include "screens/blog/BlogHomeScreen.h"
#include "screens/common/KitOpenings.h"
#include "shell/NavKinds.h"
#include "ui/BlogMenuButton.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/TextButton.h"

#include "support/Printers.h"

#include <string>
#include <vector>

class CBlogHomeFixture : public CBlogFixture
{
protected:
    CBlogHomeScreen* Open(const SMember& member, const char16_t* blogId,
                          EBlogHomeKind kind = EBlogHomeKind::Blog)
    {
        LogInAs(member);
        m_opener = new CResultReceiverPage;
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr));
        EXPECT_TRUE(OpenAndSettle(new CBlogHomeScreen({.kind = kind, .ownerId = blogId}), nullptr));
        return Home();
    }
    CBlogHomeScreen* Home() { return dynamic_cast<CBlogHomeScreen*>(TopPage()); }

    // The control of the id in the scrolled page (ids of the bars are taken again there).
    CControl* InPage(int id)
    {
        auto* view = dynamic_cast<CScrollView*>(FindById(CBlogHomeScreen::ID_SCROLL_VIEW));
        if (view == nullptr || view->m_content == nullptr) {
            return nullptr;
        }
        return FindWithin(view->m_content, [id](CControl* control) { return control->m_id == id; });
    }
    // The title line under the title.
    CControl* TitleLine()
    {
        CControl* bar = FindById(CBlogHomeScreen::ID_TITLE_BAR);
        return bar == nullptr ? nullptr : FindWithin(bar, [](CControl* control) {
            return control->m_id == CBlogHomeScreen::ID_TITLE_LINE &&
                   dynamic_cast<CLabel*>(control) != nullptr;
        });
    }
    // The captions of the menu block, by place: "id caption".
    std::vector<std::string> MenuButtons()
    {
        std::vector<std::string> buttons;
        for (int id = CBlogHomeScreen::ID_FIRST_MENU; id <= CBlogHomeScreen::ID_CONTACT; ++id) {
            CControl* control = InPage(id);
            if (control == nullptr) {
                continue;
            }
            if (auto* text = dynamic_cast<CTextButton*>(control)) {
                buttons.push_back(std::to_string(id) + " " + ToUtf8(text->m_caption.Str()));
            } else if (dynamic_cast<CBlogMenuButton*>(control) != nullptr) {
                buttons.push_back(std::to_string(id) + " " + ToUtf8(GetControlText(control)));
            }
        }
        return buttons;
    }
    // Taps a control of the scrolled page.
    void TapInPage(CControl* control)
    {
        TapInScrollView(dynamic_cast<CScrollView*>(FindById(CBlogHomeScreen::ID_SCROLL_VIEW)), control);
        ASSERT_TRUE(WaitForRequests());
    }
    // The reacting button of a recent row (the labels of the row carry its id too).
    CControl* RowButton(int id)
    {
        auto* view = dynamic_cast<CScrollView*>(FindById(CBlogHomeScreen::ID_SCROLL_VIEW));
        if (view == nullptr || view->m_content == nullptr) {
            return nullptr;
        }
        return FindWithin(view->m_content, [id](CControl* control) {
            return control->m_id == id && dynamic_cast<CImageButton*>(control) != nullptr;
        });
    }
    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
};

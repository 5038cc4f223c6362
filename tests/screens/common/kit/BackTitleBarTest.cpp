// The title bar as most pages have it, set by the kit: the right button runs the page's action
// and stays on the page, the left one goes back, and a bar given no action takes the right
// button's press quietly.
#include "screens/common/kit/KitTest.h"

#include "screens/common/PageControls.h"
#include "ui/ButtonImages.h"
#include "ui/ControlList.h"
#include "ui/TitleBar.h"

#include <gtest/gtest.h>

namespace {

// A page holding a title bar of its own.
class CTitledPage : public CLoggedPage
{
public:
    using CLoggedPage::CLoggedPage;
    ~CTitledPage() override { m_controls.DeleteAll(); }

    CTitleBar* AddTitleBar()
    {
        auto* bar = m_controls.Add(new CTitleBar);
        bar->Setup(1, u"제목", &kBackButtonImages, &kDoneButtonImages);
        AddChild(bar);
        return bar;
    }

    CControlList m_controls;
};

class BackTitleBar : public CKitTest
{
protected:
    void Tap(CControl& control)
    {
        RECT rect{};
        control.GetScreenRect(&rect);
        TapAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        m_driver.PumpUntilIdle();
    }
};

TEST_F(BackTitleBar, TheRightButtonRunsTheActionWhenGivenAndTheLeftOneGoesBack)
{
    CLoggedPage* below = OpenBelow();
    auto* page = new CTitledPage("titled", m_log);
    Manager().OpenScreen(page, nullptr);
    m_driver.PumpUntilIdle();
    ASSERT_EQ(TopPage(), page);
    CTitleBar* bar = page->AddTitleBar();
    int actions = 0;
    SetBackTitleActions(*bar, [&actions] { ++actions; });
    Tap(bar->m_rightButton);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(TopPage(), page);

    SetBackTitleActions(*bar);
    Tap(bar->m_rightButton);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(TopPage(), page);
    Tap(bar->m_leftButton);
    EXPECT_EQ(TopPage(), below);
}

} // namespace

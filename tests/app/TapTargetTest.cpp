// What the script lines tap-text and tap-id tap: the control is found on the page the pen goes to,
// only where it can be seen, told apart from others that match only where that matters, and the
// point handed back is a screen point at which the pen reaches it.
#include "app/TapTarget.h"
#include "ControlTreePage.h"
#include "MainWindowFixture.h"

#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/TextButton.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A screen point.
using Spot = std::pair<int, int>;
constexpr Spot kNowhere{-1, -1};

class TapTarget : public MainWindow
{
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        Open();
        m_page = OpenTreePage(false);
    }

    CControlTreePage* OpenTreePage(bool overlay)
    {
        auto* page = new CControlTreePage;
        if (overlay) {
            Screens().OpenOverlay(page, nullptr);
        } else {
            Screens().OpenScreen(page, nullptr);
        }
        Pump();
        return page;
    }

    static CTextButton* PlaceButton(CControlTreePage* page, CContainer* parent, int id,
                                    const char16_t* caption, RECT rect)
    {
        auto* button = page->Place<CTextButton>(parent, id, rect.left, rect.top, rect.right, rect.bottom);
        button->m_caption = caption;
        return button;
    }

    // The point found, with the control whose middle it is in m_chosen, or (-1, -1) with the reason
    // in m_error.
    Spot Find(const CTapTarget& target)
    {
        POINT point{};
        m_error.clear();
        m_chosen.clear();
        return target.Find(Screens(), point, m_error, &m_chosen) ? Spot{point.x, point.y} : kNowhere;
    }

    // The target is found at the spot, and a tap there clicks the control, and only that, on the
    // page.
    void ExpectTapClicks(const CTapTarget& target, Spot spot, CControlTreePage* page, CControl* control)
    {
        const Spot found = Find(target);
        ASSERT_EQ(found, spot) << m_error;
        m_device.GetDriver().Tap(found.first, found.second);
        Pump();
        EXPECT_EQ(page->m_clicked, (std::vector<CControl*>{control}));
    }

    CControlTreePage* m_page = nullptr; // not owned: the navigation manager's
    std::string m_error;
    std::string m_chosen;
};

TEST_F(TapTarget, ALabelLyingOnAButtonWithTheSameCaptionIsOneSpotAndThePenReachesTheButton)
{
    CTextButton* button = PlaceButton(m_page, nullptr, 7, u"확인", RECT{100, 100, 300, 160});
    auto* label = m_page->Place<CLabel>(nullptr, 8, 150, 110, 250, 150);
    label->m_text = u"확인";
    // The middle of the label, in screen points: the work area starts 52 points down.
    ExpectTapClicks(CTapTarget::WithText(u"확인"), Spot{200, 182}, m_page, button);
    EXPECT_EQ(m_chosen, "CLabel 8 at [150, 162, 250, 202]");
}

TEST_F(TapTarget, ControlsApartWithTheSameTextOrIdAreAmbiguous)
{
    PlaceButton(m_page, nullptr, 7, u"삭제", RECT{0, 100, 100, 160});
    PlaceButton(m_page, nullptr, 8, u"삭제", RECT{200, 100, 300, 160});
    EXPECT_EQ(Find(CTapTarget::WithText(u"삭제")), kNowhere);
    EXPECT_EQ(m_error,
              "2 controls apart with the text \"삭제\": CTextButton 7 at [0, 152, 100, 212]; CTextButton 8 "
              "at [200, 152, 300, 212]; a tap-id line tells them apart");
    EXPECT_EQ(Find(CTapTarget::WithIds({7})), (Spot{50, 182})) << m_error;
    EXPECT_EQ(m_chosen, "CTextButton 7 at [0, 152, 100, 212]");
}

TEST_F(TapTarget, IdsRepeatedInOtherBarsAreToldApartByTheBarsIds)
{
    auto* menu = m_page->Place<CContainer>(nullptr, 1, 0, 0, 480, 72);
    auto* tabs = m_page->Place<CContainer>(nullptr, 11, 0, 600, 480, 700);
    PlaceButton(m_page, menu, 2, u"새방명록", RECT{120, 0, 240, 72});
    CTextButton* homeTab = PlaceButton(m_page, tabs, 2, u"", RECT{120, 0, 240, 100});

    EXPECT_EQ(Find(CTapTarget::WithIds({2})), kNowhere);
    EXPECT_NE(m_error.find("2 controls apart with the id 2:"), std::string::npos) << m_error;
    EXPECT_EQ(Find(CTapTarget::WithIds({12, 2})), kNowhere);
    EXPECT_NE(m_error.find("no control on CControlTreePage with the id 12/2"), std::string::npos) << m_error;

    ExpectTapClicks(CTapTarget::WithIds({11, 2}), Spot{180, 702}, m_page, homeTab);
}

TEST_F(TapTarget, OnlyWhatCanBeSeenCountsAndAControlHalfInSightIsTappedInItsSeenPart)
{
    PlaceButton(m_page, nullptr, 7, u"숨김", RECT{0, 0, 100, 50})->m_visible = 0;
    auto* hiddenBox = m_page->Place<CContainer>(nullptr, 8, 0, 60, 480, 120);
    hiddenBox->m_visible = 0;
    PlaceButton(m_page, hiddenBox, 1, u"숨은 상자", RECT{0, 0, 100, 50});
    // A view 200 points high scrolled 50 down its content: the content's first 100 points show
    // their lower half, what lies 400 points down lies below the view.
    auto* view = m_page->Place<CScrollView>(nullptr, 9, 0, 200, 480, 400);
    auto* content = m_page->Make<CContainer>(10, 0, 0, 480, 1000);
    view->m_content = content;
    content->m_parent = view;
    view->m_offset = 50;
    CTextButton* half = PlaceButton(m_page, content, 1, u"반쯤", RECT{0, 0, 480, 100});
    PlaceButton(m_page, content, 2, u"지나감", RECT{0, 400, 480, 500});

    for (const char16_t* text : {u"숨김", u"숨은 상자", u"지나감"}) {
        EXPECT_EQ(Find(CTapTarget::WithText(text)), kNowhere);
        EXPECT_NE(m_error.find("is on CControlTreePage but hidden or out of sight"), std::string::npos)
            << m_error;
    }
    // The seen part is 200 to 250 of the work area, 252 to 302 on the screen.
    ExpectTapClicks(CTapTarget::WithText(u"반쯤"), Spot{240, 277}, m_page, half);
}

TEST_F(TapTarget, TheOverlayTakesThePenAndWhatLiesUnderItIsNotTapped)
{
    PlaceButton(m_page, nullptr, 7, u"확인", RECT{100, 100, 300, 160});
    CControlTreePage* overlay = OpenTreePage(true);
    ASSERT_EQ(Screens().GetTopScreen(), overlay);
    EXPECT_EQ(Find(CTapTarget::WithText(u"확인")), kNowhere);
    EXPECT_EQ(m_error, "the control with the text \"확인\" lies under CControlTreePage, which takes the pen");

    CTextButton* ok = PlaceButton(overlay, nullptr, 3, u"확인", RECT{100, 400, 300, 460});
    ExpectTapClicks(CTapTarget::WithText(u"확인"), Spot{200, 482}, overlay, ok);
    EXPECT_TRUE(m_page->m_clicked.empty());
}

TEST_F(TapTarget, WhenNothingMatchesTheFailureTellsTheTextsThePageShows)
{
    PlaceButton(m_page, nullptr, 7, u"확인", RECT{0, 100, 100, 160});
    PlaceButton(m_page, nullptr, 8, u"취소", RECT{200, 100, 300, 160});
    PlaceButton(m_page, nullptr, 9, u"확인", RECT{0, 300, 100, 360});
    PlaceButton(m_page, nullptr, 10, u"숨김", RECT{0, 400, 100, 460})->m_visible = 0;
    EXPECT_EQ(Find(CTapTarget::WithText(u"없음")), kNowhere);
    EXPECT_EQ(m_error, "no control on CControlTreePage with the text \"없음\"; it shows \"확인\", \"취소\"");
}

} // namespace

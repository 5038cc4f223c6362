// The two tool panels on a screen, driven by the pen: what the parent hears from each control,
// the panel reaching 64 pixels higher while the knob is held (balloon and swatch following the
// knob), the size popup (a choice, a tap away, the notice swallowed after a choice), the size
// indicator's picture, and the popup-open flag that every panel of a class shares.
#include "ui/compose/ImageMenuPopup.h"
#include "ui/compose/PenToolPanel.h"
#include "ui/compose/StickerItem.h"
#include "ui/compose/TextToolPanel.h"

#include "ui/harness/CommandSink.h"
#include "ui/harness/RowsPageTest.h"
#include "ui/harness/SolidImages.h"

#include "ui/Image.h"
#include "ui/ImageSource.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

constexpr COLORREF kAsIs = static_cast<COLORREF>(-1);

// One panel of each kind on the rows page, which keeps what they report.
class ToolPanels : public CRowsPageTest
{
protected:
    void SetUp() override
    {
        CTextToolPanel::s_popupOpen = 0;
        CPenToolPanel::s_popupOpen = 0;
        CRowsPageTest::SetUp();
        m_text = new CTextToolPanel;
        m_text->CreateAt(20, 8, 480, 464, 60);
        m_page->Put(m_text);
        m_pen = new CPenToolPanel;
        const RECT penRect{7, 607, 473, 667};
        m_pen->CreateAt(3, &penRect);
        m_page->Put(m_pen);
        NoteChoices(m_text);
        NoteChoices(m_pen);
        m_page->Invalidate();
        m_driver.PumpUntilIdle();
    }

    COLORREF Pixel(int x, int y) { return m_driver.GetPixel(x, y + kStatusBarHeight); }
    bool HasPopup() { return Manager().HasOverlay(); }
    CImageMenuPopup* Popup() { return dynamic_cast<CImageMenuPopup*>(Manager().GetTopScreen()); }
    // The meanings of a panel's functions, as Reports notes them.
    enum EMeaning
    {
        kColour,
        kSize,
        kClosed,
    };
    // Sets the panel's functions to note each choice for Reports.
    void NoteChoices(CToolPanel* panel)
    {
        auto& noted = m_choices[panel];
        panel->m_colourChosen.Set([&noted, panel](COLORREF colour) {
            noted.emplace_back(kColour, static_cast<std::intptr_t>(colour), panel->IsExpanded() ? 1 : 0);
        });
        panel->m_sizeChosen.Set([&noted](int width) { noted.emplace_back(kSize, width, 0); });
        panel->m_closed.Set([&noted] { noted.emplace_back(kClosed, 0, 0); });
    }
    // What the panel handed its functions, oldest first: the meaning, the value (the colour or the
    // pen width) and, for a colour, whether the panel stood raised (its knob held) at that moment.
    std::vector<std::tuple<int, std::intptr_t, std::intptr_t>> Reports(CControl* panel) const
    {
        const auto noted = m_choices.find(panel);
        return noted != m_choices.end() ? noted->second
                                        : std::vector<std::tuple<int, std::intptr_t, std::intptr_t>>{};
    }
    // The panel's size indicator as the screen must show it: the picture of that id over the
    // panel's background and its size box, compared pixel for pixel.
    void ExpectIndicator(CToolPanel* panel, int id)
    {
        const SToolPanelLayout& layout = panel->GetLayout();
        RECT at{};
        panel->GetScreenRect(&at);
        CTestSurface expected(200, 130, Pixel(2, 470)); // the screen's own colour
        if (layout.backgroundImage != 0) {
            GetSourceImage(layout.backgroundImage, CToolPanel::kPanelColour)->Draw(expected.GetDC(), 0, 0, 0);
        }
        GetSourceImage(layout.sizeBoxImages[0], kAsIs)
            ->Draw(expected.GetDC(), layout.sizeBoxRect.left, layout.sizeBoxRect.top, 0);
        CImage* indicator = GetSourceImage(id, kAsIs);
        ASSERT_NE(indicator, nullptr);
        indicator->Draw(expected.GetDC(), layout.indicatorX, CToolPanel::kIndicatorTop, 0);
        SIZE size{};
        indicator->GetSize(&size);
        const int left = at.left + layout.indicatorX;
        const int top = at.top + CToolPanel::kIndicatorTop + kStatusBarHeight;
        const std::vector<COLORREF> shown =
            m_driver.ReadScreen(RECT{left, top, left + size.cx, top + size.cy});
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(size.cx * size.cy));
        int differences = 0;
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x) {
                const COLORREF want = expected.GetPixel(layout.indicatorX + x, CToolPanel::kIndicatorTop + y);
                differences += shown[static_cast<std::size_t>(y * size.cx + x)] != want ? 1 : 0;
            }
        }
        EXPECT_EQ(differences, 0) << "indicator " << id;
    }

    CTextToolPanel* m_text = nullptr; // owned by the page
    CPenToolPanel* m_pen = nullptr;   // owned by the page
    std::map<CControl*, std::vector<std::tuple<int, std::intptr_t, std::intptr_t>>> m_choices;
};

TEST_F(ToolPanels, ColourButtonsReportWhiteAndBlack)
{
    TapOn(&m_text->m_whiteButton);
    TapOn(&m_text->m_blackButton);
    TapOn(&m_pen->m_blackButton);
    TapOn(&m_pen->m_whiteButton);
    using R = std::tuple<int, std::intptr_t, std::intptr_t>;
    EXPECT_EQ(Reports(m_text), (std::vector<R>{R{kColour, 0xFFFFFF, 0}, R{kColour, 0, 0}}));
    EXPECT_EQ(Reports(m_pen), (std::vector<R>{R{kColour, 0, 0}, R{kColour, 0xFFFFFF, 0}}));
    EXPECT_TRUE(m_page->m_commands.empty());
    EXPECT_EQ(m_pen->m_slider.GetPosition(), 0);
    EXPECT_FALSE(m_pen->m_slider.IsDragging());
    // The buttons as the member sees them: white framed black, black framed white.
    EXPECT_EQ(Pixel(8 + 405, 480 + 30), 0xFFFFFFu);
    EXPECT_EQ(Pixel(8 + 393, 480 + 30), 0u);
    EXPECT_EQ(Pixel(8 + 438, 480 + 30), 0u);
    EXPECT_EQ(Pixel(8 + 426, 480 + 30), 0xFFFFFFu);
}

TEST_F(ToolPanels, CloseButtonHidesThePenPanelAndReports)
{
    CPenToolPanel* panel = m_pen;
    TapOn(&panel->m_closeButton);
    EXPECT_EQ(panel->m_visible, 0);
    ASSERT_EQ(Reports(panel).size(), 1u);
    EXPECT_EQ(std::get<0>(Reports(panel)[0]), kClosed);
    // Hidden: its background is gone from the screen.
    EXPECT_NE(Pixel(7 + 200, 607 + 5), CToolPanel::kPanelColour);
}

TEST_F(ToolPanels, HoldingTheKnobRaisesThePanelWithTheBalloonFollowing)
{
    CPenToolPanel* panel = m_pen;
    // The slider spans 115 to 344 on the screen, 617 to 662; the first grab may be anywhere.
    m_driver.PenDown(200, 640 + kStatusBarHeight);
    m_driver.PumpUntilIdle();
    EXPECT_TRUE(panel->IsExpanded());
    EXPECT_EQ(panel->m_rect.top, 607 - 64);
    EXPECT_EQ(panel->m_inner.m_rect.top, 64);
    RECT slider{};
    panel->m_slider.GetScreenRect(&slider);
    EXPECT_EQ(slider.left, 115);
    EXPECT_EQ(slider.top, 617); // the controls stay where they were

    m_driver.PenMove(250, 640 + kStatusBarHeight);
    m_driver.PumpUntilIdle();
    const COLORREF colour = CToolPanel::ColourAt(50);
    EXPECT_EQ(colour, RGB(68, 187, 0));
    EXPECT_EQ(panel->m_balloon.m_visible, 1);
    EXPECT_EQ(panel->m_swatch.m_visible, 1);
    EXPECT_EQ(panel->m_balloon.m_rect.left, 105 + 50);
    EXPECT_EQ(panel->m_swatch.m_rect.left, 108 + 50);
    EXPECT_EQ(panel->m_swatch.m_rect.right, 132 + 50);
    // The swatch shows the colour above the collapsed panel.
    EXPECT_EQ(Pixel(7 + 170, 543 + 20), colour);
    SaveScreenshot(m_driver, "pen-panel-knob-held");

    m_driver.PenUp(250, 640 + kStatusBarHeight);
    m_driver.PumpUntilIdle();
    EXPECT_FALSE(panel->IsExpanded());
    EXPECT_EQ(panel->m_rect.top, 607);
    EXPECT_EQ(panel->m_inner.m_rect.top, 0);
    EXPECT_EQ(panel->m_balloon.m_visible, 0);
    EXPECT_EQ(panel->m_swatch.m_visible, 0);
    EXPECT_NE(Pixel(7 + 170, 543 + 20), colour);
    using R = std::tuple<int, std::intptr_t, std::intptr_t>;
    // Grabbed and moved with the panel raised, released once it is lowered again.
    EXPECT_EQ(Reports(panel),
              (std::vector<R>{R{kColour, 0x0000FF, 1}, R{kColour, colour, 1}, R{kColour, colour, 0}}));

    // A second hold from the knob's new place raises and restores the panel the same way.
    m_driver.PenDown(115 + 50 + 5, 640 + kStatusBarHeight);
    m_driver.PenMove(115 + 50 + 5 + 300, 640 + kStatusBarHeight);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(panel->m_rect.top, 543);
    EXPECT_EQ(panel->m_balloon.m_rect.left, 105 + 205);
    m_driver.PenUp(115 + 50 + 5 + 300, 640 + kStatusBarHeight);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(panel->m_rect.top, 607);
    EXPECT_EQ(std::get<1>(Reports(panel).back()), 0x0000FF);
}

struct SSizeCase
{
    const char* name;
    bool penPanel;
    int item;           // popup button chosen, 1 to 3
    int width;          // the pen width chosen
    int indicatorImage; // shown afterwards
};

void PrintTo(const SSizeCase& item, std::ostream* out)
{
    *out << item.name;
}

class SizePopups : public ToolPanels, public testing::WithParamInterface<SSizeCase>
{};

TEST_P(SizePopups, ChoosingASizeReportsTheWidthAndShowsItsIndicator)
{
    const SSizeCase& item = GetParam();
    CToolPanel* panel = item.penPanel ? static_cast<CToolPanel*>(m_pen) : static_cast<CToolPanel*>(m_text);
    ExpectIndicator(panel, panel->GetLayout().indicatorImages[2]); // the size at start
    TapOn(&panel->m_sizeBox);
    ASSERT_TRUE(HasPopup());
    EXPECT_TRUE(panel->m_sizeBox.IsChecked());
    CImageMenuPopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetInitialValue(), item.penPanel ? 0 : 2);
    ASSERT_EQ(popup->GetItemCount(), 3);
    const RECT& place = panel->GetLayout().popupRects[item.item - 1];
    EXPECT_EQ(popup->GetItem(item.item - 1)->m_rect.left, place.left);
    EXPECT_EQ(popup->GetItem(item.item - 1)->m_rect.top, place.top);
    SaveScreenshot(m_driver, std::string("size-popup-") + item.name);

    TapAt((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    EXPECT_FALSE(HasPopup());
    EXPECT_FALSE(panel->m_sizeBox.IsChecked());
    EXPECT_EQ(panel->GetSizeIndex(), item.item - 1);
    using R = std::tuple<int, std::intptr_t, std::intptr_t>;
    EXPECT_EQ(Reports(panel), (std::vector<R>{R{kSize, item.width, 0}}));
    EXPECT_TRUE(Reports(item.penPanel ? static_cast<CToolPanel*>(m_text) : m_pen).empty())
        << "the other panel";

    ExpectIndicator(panel, item.indicatorImage);
    SaveScreenshot(m_driver, std::string("size-chosen-") + item.name);
}

INSTANTIATE_TEST_SUITE_P(
    BothPanels, SizePopups,
    testing::Values(SSizeCase{"write1", false, 1, 10, 1016}, SSizeCase{"write2", false, 2, 15, 1022},
                    SSizeCase{"write3", false, 3, 20, 1028}, SSizeCase{"pen1", true, 1, 5, 1015},
                    SSizeCase{"pen2", true, 2, 10, 1021}, SSizeCase{"pen3", true, 3, 15, 1027}),
    [](const testing::TestParamInfo<SSizeCase>& param) { return std::string(param.param.name); });

TEST_F(ToolPanels, TapAwayFromThePopupChoosesTheInitialValuePlusOne)
{
    using R = std::tuple<int, std::intptr_t, std::intptr_t>;
    // Write mode: the popup starts from the current size, so a tap away keeps it.
    TapOn(&m_text->m_sizeBox);
    ASSERT_TRUE(HasPopup());
    TapAt(300, 200);
    EXPECT_FALSE(HasPopup());
    EXPECT_EQ(m_text->GetSizeIndex(), 2);
    EXPECT_EQ(Reports(m_text), (std::vector<R>{R{kSize, 20, 0}}));

    // Photo decoration: the popup starts from 0, so a tap away chooses the first size.
    TapOn(&m_pen->m_sizeBox);
    ASSERT_TRUE(HasPopup());
    TapAt(300, 200);
    EXPECT_FALSE(HasPopup());
    EXPECT_EQ(m_pen->GetSizeIndex(), 0);
    EXPECT_EQ(Reports(m_pen), (std::vector<R>{R{kSize, 5, 0}}));
    ExpectIndicator(m_pen, 1015);
}

TEST_F(ToolPanels, SizeBoxSwallowsTheUncheckAfterAChoiceAndOpensAgain)
{
    CToolPanel* panel = m_text;
    for (int round = 0; round < 2; ++round) {
        TapOn(&panel->m_sizeBox);
        ASSERT_TRUE(HasPopup()) << round;
        EXPECT_EQ(CTextToolPanel::s_popupOpen, 1);
        TapAt(80, 517); // the second size
        EXPECT_FALSE(HasPopup());
        EXPECT_EQ(CTextToolPanel::s_popupOpen, 0) << round;
    }
    // Only the choices were reported: the box's own notices were swallowed.
    using R = std::tuple<int, std::intptr_t, std::intptr_t>;
    EXPECT_EQ(Reports(panel), (std::vector<R>{R{kSize, 15, 0}, R{kSize, 15, 0}}));
}

TEST_F(ToolPanels, PopupOpenFlagIsSharedByThePanelsOfAClass)
{
    CTextToolPanel other;
    other.CreateAt(21, 8, 300, 464, 60);
    CCommandSink sink;
    sink.Create(30, 0, 0, 480, 748);
    sink.AddChild(&other);
    NoteChoices(&other);

    TapOn(&m_text->m_sizeBox);
    ASSERT_TRUE(HasPopup());
    EXPECT_EQ(CTextToolPanel::s_popupOpen, 1);
    EXPECT_EQ(CPenToolPanel::s_popupOpen, 0); // the other class has its own

    // Another panel of the class checked meanwhile opens nothing and reports nothing: its notice
    // clears the flag.
    other.m_sizeBox.Toggle();
    m_driver.PumpUntilIdle();
    EXPECT_EQ(CTextToolPanel::s_popupOpen, 0);
    EXPECT_TRUE(Reports(&other).empty());
    EXPECT_EQ(Popup()->GetInitialValue(), 2);
    // Unchecked again with no popup of the class open: no size was chosen, none is handed over.
    other.m_sizeBox.Toggle();
    EXPECT_TRUE(Reports(&other).empty());
    EXPECT_TRUE(sink.m_commands.empty());
    sink.RemoveAllChildren();
}

TEST_F(ToolPanels, PanelGoneWhileItsPopupIsOpenIsNotCalledAndFreesTheFlag)
{
    auto gone = std::make_unique<CPenToolPanel>();
    const RECT rect{7, 300, 473, 360};
    gone->CreateAt(8, &rect);
    m_page->AddChild(gone.get());
    bool told = false;
    gone->m_sizeChosen.Set([&told](int /*width*/) { told = true; });
    TapOn(&gone->m_sizeBox);
    ASSERT_TRUE(HasPopup());
    EXPECT_EQ(CPenToolPanel::s_popupOpen, 1);
    m_page->RemoveChild(gone.get());
    gone.reset(); // its screen rebuilt, say
    EXPECT_EQ(CPenToolPanel::s_popupOpen, 0);
    TapAt(64, 517); // a size: the popup closes and tells nobody
    EXPECT_FALSE(HasPopup());
    EXPECT_FALSE(told);
    EXPECT_TRUE(Reports(m_pen).empty());
    EXPECT_TRUE(m_page->m_commands.empty());
}

TEST_F(ToolPanels, PopupWithoutCallbackOnlyClosesOnAnItem)
{
    auto* popup = new CImageMenuPopup(1);
    auto* item = new CImageButton;
    item->SetImages(GetSourceImage(1017, kAsIs), GetSourceImage(1019, kAsIs), nullptr, nullptr);
    const RECT place{15, 423, 113, 486};
    item->CreateFromRect(1, &place);
    popup->AddItem(item);
    Manager().OpenOverlay(popup, nullptr);
    m_driver.PumpUntilIdle();
    ASSERT_TRUE(HasPopup());
    TapAt(300, 200); // away: without a callback nothing is chosen, the popup stays
    EXPECT_TRUE(HasPopup());
    TapAt(64, 454);
    EXPECT_FALSE(HasPopup());
    EXPECT_TRUE(m_page->m_commands.empty());
}

TEST_F(ToolPanels, HueTrackLiesUnderTheSlider)
{
    CImage* track = GetSourceImage(CToolPanel::kImageHueTrack, CToolPanel::kPanelColour);
    ASSERT_NE(track, nullptr);
    CTestSurface expected(205, 10, 0);
    track->Draw(expected.GetDC(), 0, 0, 0);
    // The write-mode track at x 166 of the screen, the photo decoration one 120 right of its
    // panel; both 29 below the panel's top. The knob (24 wide, at the slider's left) covers the
    // track's first pixels.
    struct STrack
    {
        CToolPanel* panel;
        int left;
        int knobRight;
    };
    for (const STrack& item : {STrack{m_text, 166, 8 + 146 + 24}, STrack{m_pen, 7 + 120, 7 + 108 + 24}}) {
        RECT at{};
        item.panel->GetScreenRect(&at);
        const int top = at.top + CToolPanel::kTrackTop + kStatusBarHeight;
        const std::vector<COLORREF> shown =
            m_driver.ReadScreen(RECT{item.left, top, item.left + 205, top + 10});
        ASSERT_EQ(shown.size(), 2050u);
        int differences = 0;
        for (int y = 0; y < 10; ++y) {
            for (int x = item.knobRight - item.left; x < 205; ++x) {
                differences +=
                    shown[static_cast<std::size_t>(y * 205 + x)] != expected.GetPixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differences, 0) << item.left;
    }
}

TEST_F(ToolPanels, StickerDeleteMarkShowsItsPressedState)
{
    const std::unique_ptr<CImage> picture = MakeSolidImage(40, 30, 0x00A000);
    CStickerItem item;
    item.Create(10001, 0, 0, 480, 748);
    item.SetImage(picture.get());
    std::vector<COLORREF> marks;
    for (int state : {WIDGET_NORMAL, WIDGET_PRESSED}) {
        item.m_state = state;
        CTestSurface surface(100, 50, 0xFFFFFF);
        item.DrawDeleteMark(surface.GetDC(), 3, 4);
        EXPECT_EQ(surface.GetPixel(3 + 40 + 4, 4 + 14), 0xFFFFFFu); // the gap before the mark
        marks.push_back(surface.GetPixel(3 + 40 + 5 + 2, 4 + 2));
        EXPECT_EQ(surface.GetPixel(3 + 40 + 5 + 14, 4 + 28), 0xFFFFFFu); // below the mark
    }
    EXPECT_EQ(marks[0], 0x2B3AD9u);
    EXPECT_EQ(marks[1], 0x18249Eu);
}

} // namespace

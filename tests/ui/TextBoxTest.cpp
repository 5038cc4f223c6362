// The text box on a screen: its height follows its lines, a long Korean text wraps over the
// repeated middle image, and the box scrolls inside a scroll view like any long content.
#include "ui/harness/Screenshot.h"
#include "ui/harness/SolidImages.h"
#include "ui/harness/UiTestWindow.h"

#include "shell/Application.h"
#include "ui/ControlList.h"
#include "ui/FontTable.h"
#include "ui/MainWindow.h"
#include "ui/Screen.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"

#include "platform/TestDriver.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kTop = 52;
constexpr COLORREF kMiddle = RGB(250, 250, 235);
constexpr COLORREF kInk = RGB(20, 20, 160);

const char16_t kPoem[] =
    u"산에는 꽃 피네 꽃이 피네 갈 봄 여름 없이 꽃이 피네 산에 산에 피는 꽃은 저만치 혼자서 "
    u"피어 있네 산에서 우는 작은 새여 꽃이 좋아 산에서 사노라네 산에는 꽃 지네 꽃이 지네 "
    u"갈 봄 여름 없이 꽃이 지네";

class TextBoxes : public testing::Test
{
protected:
    TextBoxes()
        : m_top(MakeSolidImage(300, 10, RGB(200, 200, 200))), m_middle(MakeSolidImage(300, 30, kMiddle)),
          m_bottom(MakeSolidImage(300, 10, RGB(200, 200, 200)))
    {}
    std::unique_ptr<CTextBox> MakeBox(const char16_t* text, int width = 300)
    {
        auto box = std::make_unique<CTextBox>();
        box->Create(1, 0, 0, width, 0);
        box->SetImages(m_top.get(), m_middle.get(), m_bottom.get());
        box->SetTextStyle(CFontTable::GetInstance()->GetFont24(), kInk, 10, 10, 0);
        box->SetText(text);
        return box;
    }

    platform::CTestDriver m_driver;
    CUiTestWindow m_window;
    std::unique_ptr<CImage> m_top;
    std::unique_ptr<CImage> m_middle;
    std::unique_ptr<CImage> m_bottom;
};

TEST_F(TextBoxes, FitsItsHeightToItsLines)
{
    struct Case
    {
        int minimum;
        int maximum;
        int height;
    };
    // Three lines between images of 10, 30 and 10: 110, within the limits.
    const Case cases[] = {{0, 0, 110}, {150, 0, 150}, {0, 80, 80}, {0, 200, 110}, {120, -5, 120}};
    for (const Case& item : cases) {
        auto box = MakeBox(u"첫째 줄\r\n둘째 줄\r\n셋째 줄");
        box->FitHeight(item.minimum, item.maximum);
        EXPECT_EQ(box->GetHeight(), item.height) << item.minimum << " " << item.maximum;
    }
    auto single = MakeBox(u"한 줄");
    single->SetTextStyle(nullptr, kInk, 10, 10, DT_SINGLELINE | DT_VCENTER);
    single->FitHeight(0, 0);
    EXPECT_EQ(single->GetHeight(), 20);
    auto empty = MakeBox(nullptr);
    EXPECT_TRUE(empty->GetText().IsEmpty());
}

TEST_F(TextBoxes, WithoutImagesPaintsNothingButTheText)
{
    auto box = std::make_unique<CTextBox>();
    box->Create(1, 0, 0, 200, 60);
    box->SetText(u"그림 없음");
    CTestSurface surface(200, 60, RGB(255, 255, 255));
    box->Paint(surface.GetDC(), nullptr, 0, 0); // no middle image: nothing to repeat, no division
    EXPECT_EQ(surface.GetPixel(199, 59), RGB(255, 255, 255));
}

// A screen whose only content is a scroll view over one tall text box.
class CTextPage : public CScreen
{
public:
    explicit CTextPage(std::unique_ptr<CTextBox> box) : m_box(std::move(box)) {}
    ~CTextPage() override { RemoveAllChildren(); }
    void OnArgs(CNavArg* /*argument*/) override
    {
        m_view.Create(2, 20, 100, 200, 200);
        m_view.m_content = m_box.get();
        m_box->m_parent = &m_view;
        AddChild(&m_view);
        GetScreenManager()->CompleteTransition();
    }
    std::unique_ptr<CTextBox> m_box;
    CScrollView m_view;
};

// How many rows of the area hold ink-coloured pixels.
int InkRows(platform::CTestDriver& driver, const RECT& area)
{
    const std::vector<COLORREF> pixels = driver.ReadScreen(area);
    const int width = area.right - area.left;
    int rows = 0;
    for (int y = 0; y < area.bottom - area.top; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF pixel = pixels[static_cast<std::size_t>(y * width + x)];
            if (GetBValue(pixel) > 120 && GetRValue(pixel) < 100) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

TEST_F(TextBoxes, LongKoreanTextWrapsAndScrolls)
{
    auto box = MakeBox(kPoem, 200);
    box->FitHeight(0, 0);
    const int lines = (box->GetHeight() - 20) / 30;
    EXPECT_GE(lines, 11); // some 90 syllables at 24 pixels in a 180-pixel line
    EXPECT_EQ(box->GetHeight(), 20 + 30 * lines);

    auto* page = new CTextPage(std::move(box));
    m_window.Manager().OpenScreen(page, nullptr);
    m_driver.PumpUntilIdle();
    const RECT view{20, kTop + 100, 220, kTop + 300};
    // Ink on every 30-pixel line band the view shows, the repeated middle image between.
    EXPECT_GE(InkRows(m_driver, view), 6 * 10);
    EXPECT_EQ(m_driver.GetPixel(22, kTop + 100 + 15), kMiddle);
    ASSERT_TRUE(SaveScreenshot(m_driver, "text-box-top"));

    m_driver.PenDown(150, kTop + 280);
    m_driver.PumpUntilIdle();
    for (int y = 275; y >= 130; y -= 5) {
        m_driver.AdvanceClock(200);
        m_driver.PenMove(150, kTop + y);
        m_driver.PumpUntilIdle();
    }
    m_driver.PenUp(150, kTop + 130);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(page->m_view.m_offset, 150);
    EXPECT_GE(InkRows(m_driver, view), 6 * 10);
    ASSERT_TRUE(SaveScreenshot(m_driver, "text-box-scrolled"));
}

} // namespace

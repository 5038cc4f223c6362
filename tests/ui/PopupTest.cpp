// Popup menus, combo buttons and their lists over a screen, driven by the pen: opened, chosen,
// dismissed by a touch outside, and a list whose combo button goes away while it is open.
#include "ui/harness/CommandSink.h"
#include "ui/harness/Screenshot.h"
#include "ui/harness/SolidImages.h"
#include "ui/harness/UiTestWindow.h"

#include "shell/Application.h"
#include "shell/ImageResourceStore.h"
#include "ui/ComboButton.h"
#include "ui/FontTable.h"
#include "ui/MainWindow.h"
#include "ui/PopupMenu.h"
#include "ui/Screen.h"
#include "ui/ScrollView.h"

#include "platform/TestDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTop = 52;
constexpr int kComboId = 7;

// A screen holding one combo button at (20, 300), 200 x 50, that keeps the items chosen through the
// combo's callback and the commands that reach it.
class CComboPage : public CScreen
{
public:
    CComboPage()
        : m_buttonImage(MakeSolidImage(200, 50, RGB(255, 255, 255))),
          m_rowImage(MakeSolidImage(200, 40, RGB(230, 240, 250))),
          m_rowPressedImage(MakeSolidImage(200, 40, RGB(90, 120, 200)))
    {}
    ~CComboPage() override { RemoveAllChildren(); }

    void OnArgs(CNavArg* /*argument*/) override
    {
        if (m_combo == nullptr) {
            m_combo = std::make_unique<CComboButton>();
            m_combo->SetImages(m_buttonImage.get(), m_buttonImage.get(), m_rowImage.get(),
                               m_rowPressedImage.get());
            m_combo->SetListItemSize(200, 40);
            m_combo->SetListFont(CFontTable::GetInstance()->GetFont24(), 0,
                                 DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            for (const char16_t* item : {u"사과", u"배", u"포도"}) {
                m_combo->AddItem(item);
            }
            m_combo->Create(kComboId, 20, 300, 200, 50);
            m_combo->SetCurrentItem(0);
            m_combo->m_clicked.Set([this] { m_chosen.push_back(m_combo->m_selectedIndex); });
            AddChild(m_combo.get());
        }
        GetScreenManager()->CompleteTransition();
    }
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override
    {
        m_commands.push_back(CCommand{sender, code, a, b});
    }
    // The combo button goes away (its screen rebuilt, say) while its list may be open.
    void DropCombo()
    {
        RemoveChild(m_combo.get());
        m_combo.reset();
    }

    std::unique_ptr<CComboButton> m_combo;
    std::vector<int> m_chosen;
    std::vector<CCommand> m_commands;

private:
    std::unique_ptr<CImage> m_buttonImage;
    std::unique_ptr<CImage> m_rowImage;
    std::unique_ptr<CImage> m_rowPressedImage;
};

struct CChoices
{
    std::vector<int> items;
};

void OnMenuChosen(int item, void* user)
{
    static_cast<CChoices*>(user)->items.push_back(item);
}

class Popups : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CImageResourceStore::GetInstance()->Open(ORIVO_RESOURCE_FILE));
        m_page = new CComboPage();
        Manager().OpenScreen(m_page, nullptr);
        m_driver.PumpUntilIdle();
    }
    void TearDown() override { CImageResourceStore::DeleteInstance(); }

    CScreenManager& Manager() { return m_window.Manager(); }
    void Tap(int x, int y)
    {
        m_driver.Tap(x, y + kTop);
        m_driver.PumpUntilIdle();
    }
    // The pen dragged slowly (no fling) from y by step pixels count times, then the view let rest.
    void DragSlowly(int x, int y, int step, int count)
    {
        m_driver.PenDown(x, y + kTop);
        m_driver.PumpUntilIdle();
        for (int i = 1; i <= count; ++i) {
            m_driver.AdvanceClock(200);
            m_driver.PenMove(x, y + step * i + kTop);
            m_driver.PumpUntilIdle();
        }
        m_driver.PenUp(x, y + step * count + kTop);
        m_driver.PumpUntilIdle();
        for (int i = 0; i < 200; ++i) {
            m_driver.AdvanceClock(16);
            m_driver.PumpUntilIdle();
        }
    }
    // The options menu a screen opens: its items, a 64-pixel row each unless fewer rows are given.
    CPopupMenu* OpenMenu(std::initializer_list<const char16_t*> items, int rows = 0)
    {
        auto* menu = new CPopupMenu();
        menu->SetRect(200, 100, 272, 64 * (rows > 0 ? rows : static_cast<int>(items.size())));
        menu->LoadItemImages();
        menu->SetTextColors(RGB(60, 60, 60), RGB(255, 255, 255));
        menu->SetFont(CFontTable::GetInstance()->GetFont24(), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        for (const char16_t* item : items) {
            menu->AddItem(item);
        }
        // A menu given fewer rows than its items stands for one its opener cut to fit the screen.
        menu->m_cutToFit = rows > 0 ? 1 : 0;
        menu->m_callback = &OnMenuChosen;
        menu->m_user = &m_choices;
        Manager().OpenOverlay(menu, nullptr);
        m_driver.PumpUntilIdle();
        return menu;
    }

    platform::CTestDriver m_driver;
    CUiTestWindow m_window;
    CComboPage* m_page = nullptr; // not owned: the manager's
    CChoices m_choices;
};

TEST_F(Popups, MenuSkipsHiddenItemsAndReportsTheChosenItemsIndex)
{
    CPopupMenu* menu = OpenMenu({u"글쓰기", u"Snap 업로드", u"새로고침"});
    ASSERT_EQ(Manager().GetTopScreen(), menu);
    // Two rows (ids 2 and 4) of the 272 x 64 row images; the top comes down by one row.
    EXPECT_EQ(menu->m_rect.top, 164);
    EXPECT_EQ(menu->m_rows.GetRowCount(), 2);
    EXPECT_EQ(menu->m_rows.GetRow(0)->m_id, 2);
    EXPECT_EQ(menu->m_rows.GetRow(1)->m_id, 4);
    EXPECT_EQ(menu->m_rows.GetRow(1)->m_rect.top, 64);
    EXPECT_EQ(dynamic_cast<CImageButton*>(menu->m_rows.GetRow(1))->m_normalImage, menu->m_lastImages[0]);
    ASSERT_TRUE(SaveScreenshot(m_driver, "popup-menu"));

    Tap(300, 164 + 64 + 30); // "새로고침"
    EXPECT_EQ(m_choices.items, std::vector<int>{2});
    EXPECT_FALSE(Manager().HasOverlay());
    EXPECT_EQ(Manager().GetTopScreen(), m_page);
}

TEST_F(Popups, TouchOutsideClosesTheMenuWithoutAChoice)
{
    OpenMenu({u"글쓰기", u"새로고침"});
    Tap(50, 600);
    Tap(50, 600); // a second touch reaches the screen, not another close
    EXPECT_TRUE(m_choices.items.empty());
    EXPECT_FALSE(Manager().HasOverlay());
    EXPECT_EQ(Manager().GetShownCount(), 1);
    EXPECT_EQ(Manager().GetTopScreen(), m_page);
}

TEST_F(Popups, MenuWhoseLastItemIsHiddenGivesNoRowTheLastRowImages)
{
    CPopupMenu* menu = OpenMenu({u"A", u"B", u"연락하기"});
    ASSERT_EQ(menu->m_rows.GetRowCount(), 2);
    EXPECT_EQ(dynamic_cast<CImageButton*>(menu->m_rows.GetRow(0))->m_normalImage, menu->m_firstImages[0]);
    EXPECT_EQ(dynamic_cast<CImageButton*>(menu->m_rows.GetRow(1))->m_normalImage, menu->m_middleImages[0]);
    Tap(300, menu->m_rect.top + 64 + 10); // "B"
    EXPECT_EQ(m_choices.items, std::vector<int>{1});
}

// A menu cut shorter than its rows scrolls them inside its rectangle: the first row is there to
// tap, and the last one comes into reach by dragging the rows up.
TEST_F(Popups, MenuShorterThanItsRowsScrollsThemAndEveryRowCanBeChosen)
{
    const auto items = {u"가", u"나", u"다", u"라", u"마", u"바", u"사", u"아"};
    CPopupMenu* menu = OpenMenu(items, 3);
    ASSERT_EQ(Manager().GetTopScreen(), menu);
    EXPECT_EQ(menu->m_rect.top, 100);
    EXPECT_EQ(menu->GetHeight(), 3 * 64); // the page keeps the rectangle it was given
    auto* view = dynamic_cast<CScrollView*>(menu->FindChild(CPopupMenu::kScrollViewId));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_content, &menu->m_rows);
    EXPECT_EQ(view->GetHeight(), 3 * 64);
    EXPECT_EQ(menu->m_rows.GetHeight(), 8 * 64);
    Tap(300, 100 + 10); // the first row
    EXPECT_EQ(m_choices.items, std::vector<int>{0});

    menu = OpenMenu(items, 3);
    // Drags that stay inside the menu, until the rows run past their end and come back to the last.
    for (int drag = 0; drag < 3; ++drag) {
        DragSlowly(300, 100 + 180, -20, 8);
    }
    ASSERT_NE(Manager().GetTopScreen(), m_page);
    view = dynamic_cast<CScrollView*>(menu->FindChild(CPopupMenu::kScrollViewId));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_offset, 5 * 64);
    ASSERT_TRUE(SaveScreenshot(m_driver, "popup-menu-scrolled"));
    Tap(300, 100 + 3 * 64 - 10); // the last row, at the bottom
    EXPECT_EQ(m_choices.items, (std::vector<int>{0, 7}));
    EXPECT_FALSE(Manager().HasOverlay());
}

// A menu its opener did not cut grows down to hold rows taller than its rectangle: two hidden
// items bring its top down two rows, the rows it shows stand below it, the last one to tap.
TEST_F(Popups, MenuNotCutGrowsDownToHoldItsRows)
{
    auto* menu = new CPopupMenu();
    menu->SetRect(200, 100, 272, 64 * 4);
    menu->LoadItemImages();
    for (const char16_t* item : {u"가", u"연락하기", u"나", u"Snap 업로드", u"다", u"라"}) {
        menu->AddItem(item);
    }
    menu->m_callback = &OnMenuChosen;
    menu->m_user = &m_choices;
    Manager().OpenOverlay(menu, nullptr);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(menu->m_popupRect.top, 100 + 2 * 64);
    EXPECT_EQ(menu->m_popupRect.bottom, 100 + 4 * 64);
    EXPECT_EQ(menu->FindChild(CPopupMenu::kScrollViewId), &menu->m_rows);
    EXPECT_EQ(menu->m_rect.top, 100 + 2 * 64);
    EXPECT_EQ(menu->m_rect.bottom, 100 + 6 * 64);
    Tap(300, 100 + 6 * 64 - 10); // "라", below the rectangle it was given
    EXPECT_EQ(m_choices.items, std::vector<int>{5});
}

// A menu its rows fit keeps them in place, without a scroll view.
TEST_F(Popups, MenuItsRowsFitHoldsThemWithoutScrolling)
{
    CPopupMenu* menu = OpenMenu({u"가", u"나", u"다"});
    EXPECT_EQ(menu->FindChild(CPopupMenu::kScrollViewId), &menu->m_rows);
    EXPECT_EQ(menu->m_rows.m_parent, menu);
}

TEST_F(Popups, ComboOpensItsListUnderItselfAndShowsTheChoice)
{
    Tap(100, 320);
    auto* list = dynamic_cast<CPopupList*>(Manager().GetTopScreen());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_rect.left, 20);
    EXPECT_EQ(list->m_rect.top, 350);
    EXPECT_EQ(list->m_rect.right, 220);
    EXPECT_EQ(list->m_rect.bottom, 350 + 3 * 40); // grown from 30 to hold the rows
    // The rows show on screen under the button: the second row's background.
    EXPECT_EQ(m_driver.GetPixel(25, kTop + 350 + 40 + 2), RGB(230, 240, 250));
    ASSERT_TRUE(SaveScreenshot(m_driver, "combo-list-open"));

    Tap(100, 350 + 40 + 20); // "배"
    EXPECT_FALSE(Manager().HasOverlay());
    EXPECT_EQ(m_page->m_combo->m_caption, CString(u"배"));
    EXPECT_EQ(m_page->m_combo->m_selectedIndex, 1);
    EXPECT_EQ(m_page->m_chosen, std::vector<int>{1});
    EXPECT_TRUE(m_page->m_commands.empty());
    ASSERT_TRUE(SaveScreenshot(m_driver, "combo-chosen"));

    // Opened again and dismissed: nothing changes.
    Tap(100, 320);
    ASSERT_TRUE(Manager().HasOverlay());
    Tap(400, 700);
    EXPECT_FALSE(Manager().HasOverlay());
    EXPECT_EQ(m_page->m_chosen, std::vector<int>{1});
    EXPECT_EQ(m_page->m_combo->m_caption, CString(u"배"));
}

TEST_F(Popups, ListWhoseComboWentAwayCallsNobody)
{
    Tap(100, 320);
    ASSERT_TRUE(Manager().HasOverlay());
    m_page->DropCombo();
    Tap(100, 350 + 20); // a row of the open list
    EXPECT_FALSE(Manager().HasOverlay());
    EXPECT_TRUE(m_page->m_chosen.empty());
    EXPECT_TRUE(m_page->m_commands.empty());
}

} // namespace

// A page built the way screens build theirs (a title bar, a label, a text button, a check box and
// a tab bar, kept in a control list), driven through the pen as the member drives it: opened,
// pressed, covered by a message box, answered and left again.
#include "ui/harness/LoggedPage.h"
#include "ui/harness/UiTestWindow.h"

#include "shell/Application.h"
#include "shell/ImageResourceStore.h"
#include "ui/CheckBox.h"
#include "ui/ControlList.h"
#include "ui/Label.h"
#include "ui/MessageBoxes.h"
#include "ui/ScreenDrawing.h"
#include "ui/TabBar.h"
#include "ui/TextButton.h"
#include "ui/TitleBar.h"

#include "platform/TestDriver.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kTop = 52;
constexpr int kTitleBarId = 1;
constexpr int kLabelId = 10;
constexpr int kSaveButtonId = 11;
constexpr int kCheckBoxId = 12;
constexpr int kTabBarId = 13;

class CSamplePage : public CScreen
{
public:
    explicit CSamplePage(std::vector<std::string>& log) : m_log(log) {}
    ~CSamplePage() override
    {
        m_controls.DeleteAll();
        m_log.push_back("page.delete");
    }

    void OnArgs(CNavArg* /*argument*/) override
    {
        if (GetChildCount() == 0) {
            Build();
        }
        GetScreenManager()->CompleteTransition();
    }
    void OnActivate(bool active) override
    {
        m_log.push_back(std::string("page.active ") + (active ? "1" : "0"));
    }
    void Release() override
    {
        CScreen::Release();
        m_controls.DeleteAll();
    }
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override
    {
        m_log.push_back("command " + std::to_string(sender->m_id) + " " + std::to_string(code) + " " +
                        std::to_string(a) + " " + std::to_string(b));
        if (sender->m_id == kSaveButtonId) {
            ShowMessageBox(&CSamplePage::OnAnswer, this, u"저장할까요?", nullptr, MSGBOX_BUTTONS_YES_NO);
        }
    }

    CCheckBox* GetCheckBox() const { return dynamic_cast<CCheckBox*>(FindChild(kCheckBoxId)); }

private:
    static void OnAnswer(int result, void* user)
    {
        static_cast<CSamplePage*>(user)->m_log.push_back("answer " + std::to_string(result));
    }

    void Build()
    {
        auto* title = new CTitleBar;
        const CImagePair back{22, 23};
        title->Setup(kTitleBarId, u"시험 화면", &back, nullptr);
        title->m_pressed.Set(
            [this](ETitleBarCode code) { m_log.push_back("title " + std::to_string(code)); });
        AddChild(m_controls.Append(title));

        auto* label = new CLabel;
        label->Create(kLabelId, 20, 90, 440, 40);
        label->m_text = CString(u"설명 글");
        AddChild(m_controls.Append(label));

        auto* save = new CTextButton;
        save->m_caption = CString(u"저장");
        CTextStyle caption;
        caption.Set(RGB(0, 0, 0), DT_CENTER | DT_VCENTER | DT_SINGLELINE, false, 0);
        save->SetTextStyles(caption, nullptr, nullptr, nullptr);
        save->Place(kSaveButtonId, 20, 150, 200, 60);
        AddChild(m_controls.Append(save));

        auto* box = new CCheckBox;
        box->Create(kCheckBoxId, 20, 240, 60, 60);
        AddChild(m_controls.Append(box));

        auto* tabs = new CTabBar;
        tabs->PlaceAtBottom(kTabBarId);
        AddChild(m_controls.Append(tabs));
        tabs->SetTabCount(2);
        CImageResourceStore* store = CImageResourceStore::GetInstance();
        for (int i = 0; i < 2; ++i) {
            tabs->AddTab(store->GetImage(24, kUndecodedColor), store->GetImage(25, kUndecodedColor), nullptr,
                         nullptr);
        }
        tabs->SelectTab(0, true);
        tabs->m_tabChosen.Set([this](int tab) { m_log.push_back("tab " + std::to_string(tab)); });
    }

    std::vector<std::string>& m_log;
    CControlList m_controls; // owned: everything the page made
};

class WholePage : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(CImageResourceStore::GetInstance()->Open(ORIVO_RESOURCE_FILE)); }
    void TearDown() override { CImageResourceStore::DeleteInstance(); }

    CScreenManager& Manager() { return m_window.Manager(); }
    void Tap(int x, int y)
    {
        m_driver.Tap(x, y + kTop);
        m_driver.PumpUntilIdle();
    }
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> log;
        log.swap(m_log);
        return log;
    }

    platform::CTestDriver m_driver;
    std::vector<std::string> m_log;
    CUiTestWindow m_window;
};

TEST_F(WholePage, IsOpenedPressedCoveredByAMessageBoxAnsweredAndLeft)
{
    auto* page = new CSamplePage(m_log);
    Manager().OpenScreen(page, nullptr);
    m_driver.PumpUntilIdle();
    ASSERT_EQ(Manager().GetTopScreen(), page);
    EXPECT_EQ(page->GetChildCount(), 5);
    EXPECT_EQ(m_driver.GetPixel(300, 260 + kTop), kScreenGrey);
    EXPECT_EQ(m_driver.GetPixel(300, 100 + kTop), RGB(255, 255, 255)); // the label's white

    Tap(50, 270);  // the check box
    Tap(360, 700); // the second tab
    Tap(50, 30);   // the title bar's left button
    Tap(240, 30);  // the title takes no pen
    EXPECT_TRUE(page->GetCheckBox()->IsChecked());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"page.active 1", "command 12 1 0 0", "tab 1",
                                                   "title " + std::to_string(TITLEBAR_LEFT)}));

    Tap(120, 180); // the save button opens a question over the page
    ASSERT_TRUE(Manager().HasOverlay());
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"command 11 0 0 0"}));
    // The page under the question takes no pen: the question covers the whole window.
    Tap(50, 270);
    EXPECT_TRUE(page->GetCheckBox()->IsChecked());
    EXPECT_TRUE(TakeLog().empty());

    // One line of text: the body is 3 x 34 high, the buttons lie at (748 - 102 - 120) / 2 + 160.
    Tap(140, 423 + 36); // "예"
    EXPECT_FALSE(Manager().HasOverlay());
    EXPECT_EQ(Manager().GetTopScreen(), page);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"answer 1", "page.active 1"}));
    Tap(50, 270);
    EXPECT_FALSE(page->GetCheckBox()->IsChecked());

    // Left for another screen: the page and everything it made go.
    Manager().ReplaceTopScreen(new CLoggedPage("next", m_log), nullptr);
    m_driver.PumpUntilIdle();
    const std::vector<std::string> log = TakeLog();
    EXPECT_EQ(log.front(), "command 12 2 0 0");
    EXPECT_NE(std::find(log.begin(), log.end(), "page.delete"), log.end());
    EXPECT_EQ(Manager().GetShownCount(), 1);
    EXPECT_EQ(Manager().GetHistoryCount(), 0);
}

} // namespace

// Esc on the desktop's keyboard answers the program's own message boxes in the SDL2 window: the
// key goes from the display to the program's main window (its own window procedure) and on to
// the box on top, also over an edit field that had the keyboard, which the box takes from it.
#include "support/Patience.h"
#include "support/SdlDisplayFixture.h"
#include "support/SdlEvents.h"

#include "shell/Application.h"
#include "shell/BusyIndicator.h"
#include "ui/EditField.h"
#include "ui/FontTable.h"
#include "ui/MessageBoxes.h"
#include "ui/NoticeHelper.h"
#include "ui/Screen.h"
#include "ui/ScreenHost.h"

#include "platform/SdlDisplay.h"
#include "platform/TestDriver.h"
#include "platform/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kTop = 52;
constexpr const char* kWindowTitle = "OrivoEscBoxes";
const WCHAR kClassName[] = u"OrivoEscBoxes";

// A screen with one edit field.
class CFieldPage : public CScreen
{
public:
    static constexpr int kFieldY = 100;

    void OnArgs(CNavArg* /*argument*/) override
    {
        m_field.SetFont(CFontTable::GetInstance()->GetFont28());
        m_field.Create(10, 20, kFieldY, 440, 40);
        AddChild(&m_field);
        GetScreenHost()->CompleteTransition();
    }

    CEditField m_field;
};

void OnResult(int result, void* user)
{
    static_cast<std::vector<int>*>(user)->push_back(result);
}

// The SDL2 display on a virtual X server and the program's main window, made as the program makes
// it, showing the page of one field.
class MessageBoxEscSdl : public CSdlDisplayFixture
{
protected:
    void SetUp() override
    {
        CSdlDisplayFixture::SetUp();
        if (IsReady()) {
            StartDisplay(kWindowTitle);
        }
        if (!IsReady()) {
            return;
        }
        m_window = CApplication::GetInstance()->CreateMainWindow(nullptr, kClassName, nullptr);
        ASSERT_NE(m_window, nullptr);
        m_page = new CFieldPage;
        Manager().OpenScreen(m_page, nullptr);
        m_driver->PumpUntilIdle();
    }

    void TearDown() override
    {
        if (m_window != nullptr) {
            ::DestroyWindow(m_window);
            m_driver->PumpUntilIdle();
            ::UnregisterClassW(kClassName, nullptr);
        }
        CApplication::GetInstance()->SetMainWindow(nullptr);
        CBusyIndicator::DeleteInstance();
        CSdlDisplayFixture::TearDown();
    }

    CScreenManager& Manager() { return CApplication::GetInstance()->GetScreenManager(); }

    // Esc pressed and released on the desktop's keyboard; true once the box has answered.
    bool PressEscUntilAnswered()
    {
        PushKey(SDLK_ESCAPE);
        return m_driver->PumpUntil([this] { return !m_results.empty() && !Manager().HasOverlay(); },
                                   kPatienceMilliseconds);
    }

    HWND m_window = nullptr;
    CFieldPage* m_page = nullptr; // not owned: the screen manager's
    std::vector<int> m_results;
};

TEST_F(MessageBoxEscSdl, EscAnswersAQuestionAsItsNoButton)
{
    CNoticeHelper notices;
    notices.AskYesNo(&OnResult, &m_results, u"삭제하시겠습니까?");
    m_driver->PumpUntilIdle();
    ASSERT_TRUE(Manager().HasOverlay());
    ASSERT_TRUE(PressEscUntilAnswered());
    EXPECT_EQ(m_results, std::vector<int>{0});
    EXPECT_EQ(Manager().GetTopScreen(), m_page);
}

// A box over the field that has the keyboard takes the keys as it takes the pen: what is typed
// while it is shown does not reach the field, Esc answers it, and the field has the keys again
// once it is answered.
TEST_F(MessageBoxEscSdl, ABoxOverTheFieldTakesTheKeysAndEscAnswersIt)
{
    CEditField& field = m_page->m_field;
    const int y = CFieldPage::kFieldY + 10 + kTop;
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, y);
    PushMouse(SDL_MOUSEBUTTONUP, 100, y);
    ASSERT_TRUE(m_driver->PumpUntil([&field] { return field.GetNativeEdit().GetWindow() != nullptr; },
                                    kPatienceMilliseconds));
    PushText(SDL_TEXTINPUT, "a");
    ASSERT_TRUE(
        m_driver->PumpUntil([&field] { return field.GetText() == CString(u"a"); }, kPatienceMilliseconds));
    ShowMessageBox(&OnResult, &m_results, u"저장했습니다", nullptr, MSGBOX_BUTTONS_OK);
    m_driver->PumpUntilIdle();
    ASSERT_EQ(::GetFocus(), m_window);
    PushText(SDL_TEXTINPUT, "b");
    PushText(SDL_TEXTEDITING, "ㅎ");
    PushText(SDL_TEXTEDITING, "");
    PushKey(SDLK_BACKSPACE);
    ASSERT_TRUE(PressEscUntilAnswered());
    EXPECT_EQ(m_results, std::vector<int>{-1});
    EXPECT_EQ(field.GetText(), CString(u"a"));
    EXPECT_EQ(::GetFocus(), field.GetNativeEdit().GetWindow());
}

} // namespace

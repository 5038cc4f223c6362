// An edit field in the SDL2 window on a virtual X server: the desktop's keyboard and input method
// reach the focused field as the phone's input panel would.
#include "support/Printers.h"
#include "support/SdlEvents.h"
#include "support/VirtualDisplay.h"
#include "ui/harness/UiTestWindow.h"

#include "ui/EditField.h"
#include "ui/FontTable.h"
#include "ui/MainWindow.h"
#include "ui/Screen.h"
#include "ui/ScreenHost.h"
#include "ui/TextModel.h"

#include "platform/SdlDisplay.h"
#include "platform/TestDriver.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

// The desktop libraries below SDL keep a few blocks until the process ends, made where the
// sanitizer cannot follow the stack; the toolkit's own code is checked for leaks by ui_tests.
extern "C" const char* __lsan_default_options()
{
    return "detect_leaks=0";
}

namespace {

constexpr int kTop = 52;

class CFieldPage : public CScreen
{
public:
    void OnArgs(CNavArg* /*argument*/) override
    {
        m_field.SetFont(CFontTable::GetInstance()->GetFont28());
        m_field.Create(10, 20, 100, 440, 40);
        AddChild(&m_field);
        GetScreenHost()->CompleteTransition();
    }

    CEditField m_field;
};

// What SDL reports for a key typed on the desktop: the key pressed, its text (or the input
// method's composition so far), the key released.
void PushTyped(Uint32 textType, const char* utf8, SDL_Keycode key)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
    PushText(textType, utf8);
    event.type = SDL_KEYUP;
    SDL_PushEvent(&event);
}

TEST(EditFieldSdl, TextTypedOnTheDesktopReachesTheFocusedField)
{
    if (!CVirtualDisplay::IsInstalled()) {
        GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps installs xvfb)";
    }
    CVirtualDisplay display;
    ASSERT_FALSE(display.GetName().empty()) << "Xvfb did not start";
    setenv("DISPLAY", display.GetName().c_str(), 1);

    platform::CTestDriver driver;
    ASSERT_TRUE(platform::StartSdlDisplay("홈뜰"));
    {
        CUiTestWindow window;
        auto* page = new CFieldPage;
        window.Manager().OpenScreen(page, nullptr);
        driver.PumpUntilIdle();
        CEditField& field = page->m_field;

        // The mouse is the pen: a click on the field focuses it.
        PushMouse(SDL_MOUSEBUTTONDOWN, 100, 110 + kTop);
        PushMouse(SDL_MOUSEBUTTONUP, 100, 110 + kTop);
        ASSERT_TRUE(
            driver.PumpUntil([&field] { return field.GetNativeEdit().GetWindow() != nullptr; }, 10000));

        PushTyped(SDL_TEXTINPUT, "a", SDLK_a);
        PushTyped(SDL_TEXTEDITING, "ㅎ", SDLK_g);
        PushTyped(SDL_TEXTEDITING, "호", SDLK_h);
        ASSERT_TRUE(driver.PumpUntil([&field] { return field.GetText() == CString(u"a호"); }, 10000));
        EXPECT_EQ(field.GetModel()->GetCompositionLength(), 1);
        PushTyped(SDL_TEXTEDITING, "홈", SDLK_a);
        PushTyped(SDL_TEXTINPUT, "홈", SDLK_SPACE);
        PushTyped(SDL_TEXTINPUT, "b", SDLK_b);
        ASSERT_TRUE(driver.PumpUntil([&field] { return field.GetText() == CString(u"a홈b"); }, 10000));
        EXPECT_EQ(field.GetModel()->GetCompositionLength(), 0);

        PushKey(SDLK_BACKSPACE);
        EXPECT_TRUE(driver.PumpUntil([&field] { return field.GetText() == CString(u"a홈"); }, 10000));
    }
    platform::StopSdlDisplay();
}

} // namespace

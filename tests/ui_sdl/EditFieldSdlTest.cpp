// Edit fields in the SDL2 window on a virtual X server: the desktop's keyboard and input method
// reach the focused field as the phone's input panel would, with the real ibus Hangul engine and
// with the event sequences it gives replayed.
#include "support/DesktopInputMethod.h"
#include "support/Patience.h"
#include "support/Printers.h"
#include "support/SdlDisplayFixture.h"
#include "support/SdlEvents.h"
#include "ui/harness/UiTestWindow.h"

#include "ui/EditField.h"
#include "ui/FontTable.h"
#include "ui/MainWindow.h"
#include "ui/Screen.h"
#include "ui/ScreenHost.h"
#include "ui/SingleLineTextModel.h"
#include "ui/TextModel.h"

#include "platform/SdlDisplay.h"
#include "platform/TestDriver.h"
#include "platform/Utf8.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

// The desktop libraries below SDL keep a few blocks until the process ends, made where the
// sanitizer cannot follow the stack; the toolkit's own code is checked for leaks by ui_tests.
extern "C" const char* __lsan_default_options()
{
    return "detect_leaks=0";
}

namespace {

constexpr int kTop = 52;

constexpr const char* kWindowTitle = "OrivoEditFields";

// An id field and a password field, as on the login form.
class CFieldPage : public CScreen
{
public:
    static constexpr int kFieldY = 100;
    static constexpr int kPasswordY = 200;

    void OnArgs(CNavArg* /*argument*/) override
    {
        m_field.SetFont(CFontTable::GetInstance()->GetFont28());
        m_field.Create(10, 20, kFieldY, 440, 40);
        AddChild(&m_field);
        m_password.SetFont(CFontTable::GetInstance()->GetFont28());
        m_password.SetPasswordMode(true);
        m_password.Create(11, 20, kPasswordY, 440, 40);
        AddChild(&m_password);
        GetScreenHost()->CompleteTransition();
    }

    CEditField m_field;
    CEditField m_password;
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

// The SDL2 display on a virtual X server, with the page of two fields open in the program's window.
class EditFieldSdl : public CSdlDisplayFixture
{
protected:
    void TearDown() override
    {
        m_window.reset();
        CSdlDisplayFixture::TearDown();
        m_inputMethod.reset();
    }

    void Start()
    {
        StartDisplay(kWindowTitle);
        if (!IsReady()) {
            return;
        }
        m_window = std::make_unique<CUiTestWindow>();
        m_page = new CFieldPage;
        m_window->Manager().OpenScreen(m_page, nullptr);
        m_driver->PumpUntilIdle();
    }

    // The mouse is the pen: a click on a field gives it the focus.
    void Click(CEditField& field)
    {
        const int y = field.m_rect.top + 10 + kTop;
        PushMouse(SDL_MOUSEBUTTONDOWN, 100, y);
        PushMouse(SDL_MOUSEBUTTONUP, 100, y);
        ASSERT_TRUE(m_driver->PumpUntil([&field] { return field.GetNativeEdit().GetWindow() != nullptr; },
                                        kPatienceMilliseconds));
    }

    bool WaitForText(CEditField& field, const char16_t* text, int composed)
    {
        return m_driver->PumpUntil(
            [&] {
                return field.GetText() == CString(text) &&
                       field.GetModel()->GetCompositionLength() == composed;
            },
            kPatienceMilliseconds);
    }

    std::unique_ptr<CDesktopInputMethod> m_inputMethod;
    std::unique_ptr<CUiTestWindow> m_window;
    CFieldPage* m_page = nullptr; // not owned: the screen manager's
};

// One step of a member typing Korean into the id and password fields: a click on a field or keys
// typed (as xdotool names them), what SDL reported for it with the ibus Hangul engine, and both
// fields' text afterwards (with the length of the syllable being composed in the focused one).
//
// The events were recorded from the real engine through SDL's own ibus support (SDL 2.26, ibus
// 1.5.27, ibus-hangul 1.5.4, on Xvfb): an SDL event watch wrote down every SDL_TEXTEDITING and
// SDL_TEXTINPUT while xdotool typed the keys. They are what SDL's text input gives the display
// where it does not ask ibus itself; RealInputMethodSdl.KeepsEverySyllableOnce types the same keys
// through the display's own ibus context. An empty composition
// while nothing was composed is left out: it changes nothing. After a click that moves the
// focus away from a composition, the program resets the input method, and the engine then hands
// the syllable over as finished text, which the program drops.
struct CTypingStep
{
    enum EAction
    {
        ClickId,
        ClickPassword,
        Keys,
        DesktopFocusLost,
    };
    EAction action;
    std::vector<std::string> keys;
    std::vector<std::pair<Uint32, std::string>> events;
    const char16_t* id;
    const char16_t* password;
    int composed;
};

constexpr Uint32 kEditing = SDL_TEXTEDITING;
constexpr Uint32 kInput = SDL_TEXTINPUT;
constexpr Uint32 kKeyDown = SDL_KEYDOWN;

const std::vector<CTypingStep>& TypingSteps()
{
    static const std::vector<CTypingStep> steps{
        {CTypingStep::ClickId, {}, {}, u"", u"", 0},
        // "서연": the engine finishes "서" when "ㅕ" takes the "ㅇ" along.
        {CTypingStep::Keys,
         {"shift+space", "t", "j", "d", "u", "s"},
         {{kEditing, "ㅅ"},
          {kEditing, "서"},
          {kEditing, "성"},
          {kEditing, ""},
          {kInput, "서"},
          {kEditing, "여"},
          {kEditing, "연"}},
         u"서연",
         u"",
         1},
        // To the password field while "연" is composed: it stays in the id field, once.
        {CTypingStep::ClickPassword, {}, {{kEditing, ""}, {kInput, "연"}}, u"서연", u"", 0},
        {CTypingStep::Keys, {"w", "l"}, {{kEditing, "ㅈ"}, {kEditing, "지"}}, u"서연", u"지", 1},
        {CTypingStep::ClickId, {}, {{kEditing, ""}, {kInput, "지"}}, u"서연", u"지", 0},
        // A syllable typed and backspaced away leaves nothing behind.
        {CTypingStep::Keys,
         {"d", "l", "BackSpace", "BackSpace"},
         {{kEditing, "ㅇ"}, {kEditing, "이"}, {kEditing, "ㅇ"}, {kEditing, ""}},
         u"서연",
         u"지",
         0},
        {CTypingStep::Keys, {"r", "k"}, {{kEditing, "ㄱ"}, {kEditing, "가"}}, u"서연가", u"지", 1},
        {CTypingStep::ClickPassword, {}, {{kEditing, ""}, {kInput, "가"}}, u"서연가", u"지", 0},
        {CTypingStep::Keys, {"a"}, {{kEditing, "ㅁ"}}, u"서연가", u"지ㅁ", 1},
        // The desktop's focus leaving the window: the engine finishes the syllable itself.
        {CTypingStep::DesktopFocusLost, {}, {{kEditing, ""}, {kInput, "ㅁ"}}, u"서연가", u"지ㅁ", 0},
    };
    return steps;
}

// A key pressed is pushed with its release right after it.
void PushTextEvents(const std::vector<std::pair<Uint32, std::string>>& events)
{
    for (const auto& [type, text] : events) {
        if (type == kKeyDown) {
            PushKey(SDL_GetKeyFromName(text.c_str()));
        } else {
            PushText(type, text.c_str());
        }
    }
}

// Keys the Hangul engine does not compose (space, digits, punctuation, the arrows), typed in its
// Hangul mode with its setting that leaves them to the window (as the program's own run has it,
// scripts/korean-input): SDL reports the key and its text at once, and the commit of the syllable
// being composed only after them. Recorded from the real engine as the table above, with the keys
// pressed by their SDL names; key releases are left out, as where they fall depends on when SDL
// reads the X server. Typed one after the other into the id field.
struct CKeyedTyping
{
    std::vector<std::string> keys;
    std::vector<std::pair<Uint32, std::string>> events;
    const char16_t* text;
    int composed;
};

const std::vector<CKeyedTyping>& KeyedTypings()
{
    static const std::vector<CKeyedTyping> typings{
        {{"shift+space", "d", "k", "s", "s", "u", "d", "space", "w", "l", "d", "n", "d", "i", "space", "1",
          "2", "3", "period"},
         {{kKeyDown, "Left Shift"},
          {kEditing, "ㅇ"},
          {kEditing, "아"},
          {kEditing, "안"},
          {kEditing, ""},
          {kInput, "안"},
          {kEditing, "ㄴ"},
          {kEditing, "녀"},
          {kEditing, "녕"},
          {kKeyDown, "Space"},
          {kInput, " "},
          {kEditing, ""},
          {kInput, "녕"},
          {kEditing, "ㅈ"},
          {kEditing, "지"},
          {kEditing, "징"},
          {kEditing, ""},
          {kInput, "지"},
          {kEditing, "우"},
          {kEditing, "웅"},
          {kEditing, ""},
          {kInput, "우"},
          {kEditing, "야"},
          {kKeyDown, "Space"},
          {kInput, " "},
          {kEditing, ""},
          {kInput, "야"},
          {kKeyDown, "1"},
          {kInput, "1"},
          {kKeyDown, "2"},
          {kInput, "2"},
          {kKeyDown, "3"},
          {kInput, "3"},
          {kKeyDown, "."},
          {kInput, "."}},
         u"안녕 지우야 123.",
         0},
        // The caret moved while a syllable is composed: the syllable stays where it was typed.
        {{"g", "k", "Left", "r", "k"},
         {{kEditing, "ㅎ"},
          {kEditing, "하"},
          {kKeyDown, "Left"},
          {kEditing, ""},
          {kInput, "하"},
          {kEditing, "ㄱ"},
          {kEditing, "가"}},
         u"안녕 지우야 123.가하",
         1},
    };
    return typings;
}

// The real ibus Hangul engine, keys typed on the X server: every syllable lands once, in the
// field it was typed in, and every key in the order it was typed.
//
// SDL keeps the input method it found at its first start for the rest of the process (and gives
// it up when it found none), so each suite of a real engine comes before the others in the file
// and ctest runs each as a program of its own; run in one program, the later ones are skipped.
class RealInputMethodSdl : public EditFieldSdl
{
protected:
    // Starts the engine and the display with the focus on the window, or skips the test.
    void StartWithTheEngine()
    {
        static bool engineUsed = false;
        if (!CDesktopInputMethod::IsInstalled()) {
            GTEST_SKIP() << "ibus, ibus-hangul and xdotool are not installed (scripts/install-deps installs "
                            "them)";
        }
        if (std::exchange(engineUsed, true)) {
            GTEST_SKIP() << "SDL of this process already typed through another ibus session: run the suite "
                            "alone (ctest does)";
        }
        m_inputMethod = std::make_unique<CDesktopInputMethod>(m_display->GetName());
        ASSERT_TRUE(m_inputMethod->IsReady()) << "the ibus daemon did not start with the Hangul engine";
        Start();
        ASSERT_TRUE(m_inputMethod->FocusWindowOf(getpid()));
    }

    // The same, with the id field clicked; false when the test was skipped or failed.
    bool StartInTheIdField()
    {
        StartWithTheEngine();
        if (IsSkipped() || HasFatalFailure()) {
            return false;
        }
        Click(m_page->m_field);
        return !HasFatalFailure();
    }
};

class RealInputMethodKeysSdl : public RealInputMethodSdl
{};

class RealInputMethodPasswordSdl : public RealInputMethodSdl
{};

class RealInputMethodModeSdl : public RealInputMethodSdl
{
protected:
    // The window's title once it ends with the mode's mark.
    bool WaitForTitleMark(const std::string& mark)
    {
        return WaitUntil([&] {
            const std::string title = m_inputMethod->WindowTitleOf(getpid());
            return title.size() >= mark.size() &&
                   title.compare(title.size() - mark.size(), mark.size(), mark) == 0;
        });
    }
};

class RealInputMethodStartTitleSdl : public RealInputMethodModeSdl
{};

class RealInputMethodSlowEngineSdl : public RealInputMethodSdl
{};

class RealInputMethodFirstKeySdl : public RealInputMethodSdl
{};

class RealInputMethodSlowBusSdl : public RealInputMethodSdl
{};

TEST_F(RealInputMethodSdl, KeepsEverySyllableOnce)
{
    StartWithTheEngine();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    CEditField& id = m_page->m_field;
    CEditField& password = m_page->m_password;
    for (const CTypingStep& step : TypingSteps()) {
        SCOPED_TRACE(platform::utf8::FromWideLossy(std::u16string(step.id) + u" / " + step.password));
        switch (step.action) {
        case CTypingStep::ClickId:
        case CTypingStep::ClickPassword:
            Click(step.action == CTypingStep::ClickId ? id : password);
            break;
        case CTypingStep::Keys:
            ASSERT_TRUE(m_inputMethod->TypeKeys(step.keys));
            break;
        case CTypingStep::DesktopFocusLost:
            ASSERT_TRUE(m_inputMethod->FocusRootWindow());
            break;
        }
        CEditField& focused = id.GetNativeEdit().GetWindow() != nullptr ? id : password;
        CEditField& other = &focused == &id ? password : id;
        ASSERT_TRUE(WaitForText(focused, &focused == &id ? step.id : step.password, step.composed))
            << platform::utf8::FromWideLossy(focused.GetText().Str());
        EXPECT_EQ(other.GetText(), CString(&other == &id ? step.id : step.password));
    }
}

TEST_F(RealInputMethodKeysSdl, PutsTheKeysItDoesNotComposeAfterTheSyllable)
{
    if (!StartInTheIdField()) {
        return;
    }
    CEditField& id = m_page->m_field;
    for (const CKeyedTyping& typing : KeyedTypings()) {
        SCOPED_TRACE(platform::utf8::FromWideLossy(typing.text));
        ASSERT_TRUE(m_inputMethod->TypeKeys(typing.keys));
        ASSERT_TRUE(WaitForText(id, typing.text, typing.composed))
            << platform::utf8::FromWideLossy(id.GetText().Str());
    }
}

// The member turns Hangul on in one field: it holds in the next field, after Esc (which answers
// the program's boxes, and which the engine alone takes for a return to Latin) and on the next
// screen, and the window's title shows it, until the member turns it off.
TEST_F(RealInputMethodModeSdl, TheHangulModeHoldsAcrossFieldsAndScreensAndShowsInTheTitle)
{
    if (!StartInTheIdField()) {
        return;
    }
    CEditField& id = m_page->m_field;
    CEditField& password = m_page->m_password;
    ASSERT_TRUE(m_inputMethod->TypeKeys({"a", "shift+space", "r", "k"}));
    ASSERT_TRUE(WaitForText(id, u"a가", 1));
    EXPECT_TRUE(WaitForTitleMark(" [한]")) << m_inputMethod->WindowTitleOf(getpid());

    Click(password);
    ASSERT_TRUE(m_inputMethod->TypeKeys({"s", "k", "space"}));
    ASSERT_TRUE(WaitForText(password, u"나 ", 0));
    EXPECT_EQ(id.GetText(), CString(u"a가"));

    ASSERT_TRUE(m_inputMethod->TypeKeys({"Escape"}));
    Click(id);
    ASSERT_TRUE(m_inputMethod->TypeKeys({"e", "k"}));
    ASSERT_TRUE(WaitForText(id, u"a가다", 1));
    EXPECT_TRUE(WaitForTitleMark(" [한]")) << m_inputMethod->WindowTitleOf(getpid());

    auto* next = new CFieldPage;
    m_window->Manager().OpenScreen(next, nullptr);
    m_driver->PumpUntilIdle();
    ASSERT_EQ(m_window->Manager().GetTopScreen(), next);
    Click(next->m_field);
    ASSERT_TRUE(m_inputMethod->TypeKeys({"f", "k"}));
    ASSERT_TRUE(WaitForText(next->m_field, u"라", 1));

    ASSERT_TRUE(m_inputMethod->TypeKeys({"shift+space", "b"}));
    ASSERT_TRUE(WaitForText(next->m_field, u"라b", 0));
    EXPECT_TRUE(WaitForTitleMark(" [A]")) << m_inputMethod->WindowTitleOf(getpid());
}

// The window shows the mode from the moment it has the desktop's focus, before any key: the
// engine starts in Latin.
TEST_F(RealInputMethodStartTitleSdl, TheTitleShowsTheModeBeforeTheFirstKey)
{
    StartWithTheEngine();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    EXPECT_TRUE(WaitForTitleMark(" [A]")) << m_inputMethod->WindowTitleOf(getpid());
}

// A password typed on the desktop's keyboard shows one dot per character, while typed and once
// the field is left.
TEST_F(RealInputMethodPasswordSdl, APasswordShowsOneDotPerCharacter)
{
    StartWithTheEngine();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    CEditField& id = m_page->m_field;
    CEditField& password = m_page->m_password;
    const std::vector<std::string> passwords{"m", "minji1234", "averyverylongpassword12345"};
    for (const std::string& typed : passwords) {
        SCOPED_TRACE(typed);
        password.SetText(u"");
        Click(password);
        std::vector<std::string> keys;
        for (const char key : typed) {
            keys.emplace_back(1, key);
        }
        ASSERT_TRUE(m_inputMethod->TypeKeys(keys));
        const std::u16string expected(typed.begin(), typed.end());
        ASSERT_TRUE(WaitForText(password, expected.c_str(), 0))
            << platform::utf8::FromWideLossy(password.GetText().Str());
        auto* model = dynamic_cast<CSingleLineTextModel*>(password.GetModel());
        ASSERT_NE(model, nullptr);
        // While typed, the last character shows as itself.
        const int length = static_cast<int>(typed.size());
        const CString typing = model->GetVisibleText();
        ASSERT_GT(typing.GetLength(), 0);
        EXPECT_LE(model->GetFirstVisible() + typing.GetLength(), length);
        EXPECT_EQ(typing.Left(typing.GetLength() - 1),
                  CString(CTextModel::kMaskChar, typing.GetLength() - 1));
        Click(id);
        const CString shown = model->GetVisibleText();
        EXPECT_EQ(shown, CString(CTextModel::kMaskChar, shown.GetLength()));
        EXPECT_LE(model->GetFirstVisible() + shown.GetLength(), length);
        // A password the field holds whole shows a dot for each character, no more.
        if (length <= 9) {
            EXPECT_EQ(shown.GetLength(), length);
            EXPECT_EQ(typing.GetLength(), length);
        }
    }
}

// Korean sentences with spaces and punctuation, as typed on the Hangul keyboard (in Hangul mode).
struct CSentence
{
    std::vector<std::string> keys;
    const char16_t* text;
};

// Keys as xdotool names them, from a line of them apart by spaces.
std::vector<std::string> KeysOf(const std::string& line)
{
    std::istringstream words(line);
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

const std::vector<CSentence>& Sentences()
{
    static const std::vector<CSentence> sentences{
        {KeysOf("w h g d k exclam space t k w l s space w k f space s k d h k T s p period"),
         u"좋아! 사진 잘 나왔네."},
        {KeysOf("d k s s u d space w l d n d i comma space w k f space w l s o question"),
         u"안녕 지우야, 잘 지내?"},
    };
    return sentences;
}

// The engine stands while a sentence is typed at once: every key waits in the X server's queue
// and then for the engine's answer, the display's loop behind them. What the field holds is what
// was typed, every time.
TEST_F(RealInputMethodSlowEngineSdl, KeepsTheOrderTypedWhileTheEngineIsSlow)
{
    if (!StartInTheIdField()) {
        return;
    }
    CEditField& field = m_page->m_field;
    ASSERT_TRUE(m_inputMethod->TypeKeys({"shift+space"}));
    constexpr int kRuns = 100;
    std::u16string expected;
    for (int run = 0; run < kRuns; ++run) {
        const CSentence& sentence = Sentences()[static_cast<std::size_t>(run) % Sentences().size()];
        SCOPED_TRACE(run);
        ASSERT_TRUE(m_inputMethod->StopEngine()) << "the Hangul engine's process was not found";
        ASSERT_TRUE(m_inputMethod->TypeKeysAtOnce(sentence.keys));
        ASSERT_TRUE(m_inputMethod->ContinueEngine());
        // Each sentence ends with punctuation: nothing is composed once every key is answered.
        expected += sentence.text;
        ASSERT_TRUE(WaitForText(field, expected.c_str(), 0))
            << platform::utf8::FromWideLossy(field.GetText().Str());
    }
}

// The window is focused and the keys typed at once, the first before anything told the input
// method about the focus: the first key too goes through the input method.
TEST_F(RealInputMethodFirstKeySdl, TypesThroughTheInputMethodFromTheFirstKey)
{
    if (!StartInTheIdField()) {
        return;
    }
    CEditField& field = m_page->m_field;
    constexpr int kRuns = 10;
    std::u16string expected;
    for (int run = 0; run < kRuns; ++run) {
        const CSentence& sentence = Sentences()[static_cast<std::size_t>(run) % Sentences().size()];
        SCOPED_TRACE(run);
        ASSERT_TRUE(m_inputMethod->FocusRootWindow());
        // Hangul on, the sentence, Hangul off again for the next run.
        std::vector<std::string> keys{"shift+space"};
        keys.insert(keys.end(), sentence.keys.begin(), sentence.keys.end());
        keys.emplace_back("shift+space");
        ASSERT_TRUE(m_inputMethod->FocusWindowAndType(getpid(), keys));
        expected += sentence.text;
        ASSERT_TRUE(WaitForText(field, expected.c_str(), 0))
            << platform::utf8::FromWideLossy(field.GetText().Str());
    }
}

// The window gets the desktop's focus while the session bus stands, and the first syllable is
// typed: whatever the window sent the daemon through the bus on its focus reaches the daemon only
// after that, in the middle of the syllable, as on a busy machine. The daemon's focus stays with
// the display's input context (the window makes no other), and the syllable goes on from its
// first keys.
TEST_F(RealInputMethodSlowBusSdl, KeepsTheSyllableTypedWhileTheSessionBusIsSlow)
{
    if (!StartInTheIdField()) {
        return;
    }
    CEditField& field = m_page->m_field;
    std::u16string expected;
    constexpr int kRuns = 3;
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(m_inputMethod->FocusRootWindow());
        ASSERT_TRUE(m_inputMethod->StopSessionBus()) << "the session's bus was not found";
        const bool typed = m_inputMethod->FocusWindowAndType(getpid(), {"shift+space", "r", "k"});
        const bool composed = typed && WaitForText(field, (expected + u"가").c_str(), 1);
        ASSERT_TRUE(m_inputMethod->ContinueSessionBus());
        ASSERT_TRUE(composed) << platform::utf8::FromWideLossy(field.GetText().Str());
        ASSERT_TRUE(m_inputMethod->PassSessionBus());
        ASSERT_TRUE(m_inputMethod->TypeKeys({"s", "period", "shift+space"}));
        expected += u"간.";
        ASSERT_TRUE(WaitForText(field, expected.c_str(), 0))
            << platform::utf8::FromWideLossy(field.GetText().Str());
    }
}

TEST_F(EditFieldSdl, TextTypedOnTheDesktopReachesTheFocusedField)
{
    Start();
    CEditField& field = m_page->m_field;
    Click(field);

    PushTyped(SDL_TEXTINPUT, "a", SDLK_a);
    PushTyped(SDL_TEXTEDITING, "ㅎ", SDLK_g);
    PushTyped(SDL_TEXTEDITING, "호", SDLK_h);
    ASSERT_TRUE(WaitForText(field, u"a호", 1));
    PushTyped(SDL_TEXTEDITING, "홈", SDLK_a);
    PushTyped(SDL_TEXTINPUT, "홈", SDLK_SPACE);
    PushTyped(SDL_TEXTINPUT, "b", SDLK_b);
    ASSERT_TRUE(WaitForText(field, u"a홈b", 0));

    PushKey(SDLK_BACKSPACE);
    EXPECT_TRUE(WaitForText(field, u"a홈", 0));
}

// The composition was dropped before the events of the focus move: what the program asked of the
// input method, replayed as the engine answers it.
TEST_F(EditFieldSdl, TheInputMethodsEventsKeepEverySyllableOnce)
{
    Start();
    CEditField& id = m_page->m_field;
    CEditField& password = m_page->m_password;
    for (const CTypingStep& step : TypingSteps()) {
        SCOPED_TRACE(platform::utf8::FromWideLossy(std::u16string(step.id) + u" / " + step.password));
        if (step.action == CTypingStep::ClickId || step.action == CTypingStep::ClickPassword) {
            Click(step.action == CTypingStep::ClickId ? id : password);
        }
        PushTextEvents(step.events);
        CEditField& focused = id.GetNativeEdit().GetWindow() != nullptr ? id : password;
        CEditField& other = &focused == &id ? password : id;
        ASSERT_TRUE(WaitForText(focused, &focused == &id ? step.id : step.password, step.composed))
            << platform::utf8::FromWideLossy(focused.GetText().Str());
        EXPECT_EQ(other.GetText(), CString(&other == &id ? step.id : step.password));
        EXPECT_EQ(other.GetModel()->GetCompositionLength(), 0);
    }
    const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(m_driver->SaveScreen((folder / "edit-fields-korean-typed.png").string()));
}

// The keys the engine leaves to the window, replayed in the order it gives them: each lands after
// the syllable that was being composed when it was typed.
TEST_F(EditFieldSdl, KeysTypedWhileASyllableIsComposedLandAfterIt)
{
    Start();
    CEditField& id = m_page->m_field;
    Click(id);
    for (const CKeyedTyping& typing : KeyedTypings()) {
        SCOPED_TRACE(platform::utf8::FromWideLossy(typing.text));
        PushTextEvents(typing.events);
        ASSERT_TRUE(WaitForText(id, typing.text, typing.composed))
            << platform::utf8::FromWideLossy(id.GetText().Str());
    }
}
} // namespace

// The pen, keys and the input method as the windows receive them.
#include "TestWindow.h"

#include "platform/Messages.h"
#include "platform/TestDriver.h"
#include "platform/Window.h"

#include "display/Display.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

using windowtest::CLoggedMessage;
using windowtest::CMessageLog;
using windowtest::CTestWindow;
using windowtest::CTestWindowOptions;

namespace {

// PenMessages fills these from the log and the tests write them by hand, so ExpectPen can compare
// the two lists field by field.
struct CPen
{
    UINT message;
    HWND window;
    int x; // as the window reads lParam: 16 bits each, unsigned
    int y;
};

// With a parent and WS_CHILD the rectangle counts from the parent's client area; without one it is
// in screen coordinates. The default style makes a visible top-level window, so a child has to
// pass WS_VISIBLE itself to be shown.
CTestWindowOptions At(RECT rect, DWORD style = WS_VISIBLE, HWND parent = nullptr)
{
    CTestWindowOptions options;
    options.rect = rect;
    options.style = style;
    options.parent = parent;
    return options;
}

class Input : public testing::Test
{
protected:
    // Pumps first, so that input the driver has queued reaches the windows, then picks the pen's
    // messages out of the log in the order they arrived. The log is emptied at the end, so each
    // call covers only what came since the previous one.
    std::vector<CPen> PenMessages()
    {
        m_driver.PumpUntilIdle();
        std::vector<CPen> pen;
        for (const CLoggedMessage& entry : m_log.Entries()) {
            if (entry.message == WM_LBUTTONDOWN || entry.message == WM_MOUSEMOVE ||
                entry.message == WM_LBUTTONUP) {
                pen.push_back(CPen{entry.message, entry.window, LOWORD(entry.lParam), HIWORD(entry.lParam)});
            }
        }
        m_log.Clear();
        return pen;
    }

    // These two outlive the windows, which are locals of a test body or members of a derived
    // fixture, so a message logged while a window is being destroyed still has a log to go to.
    platform::CTestDriver m_driver;
    CMessageLog m_log;
};

void ExpectPen(const std::vector<CPen>& actual, const std::vector<CPen>& expected)
{
    // Stops this helper before the loop could index past the shorter list. It ends only the
    // helper; the test that called it goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].message, expected[i].message) << "message " << i;
        EXPECT_EQ(actual[i].window, expected[i].window) << "message " << i;
        EXPECT_EQ(actual[i].x, expected[i].x) << "message " << i;
        EXPECT_EQ(actual[i].y, expected[i].y) << "message " << i;
    }
}

TEST_F(Input, ThePenGoesToTheWindowUnderItInClientCoordinates)
{
    CTestWindow left(m_log, {}, At(RECT{0, 52, 240, 800}));
    CTestWindow right(m_log, {}, At(RECT{240, 52, 480, 800}));
    // Placed in the client area of `right`, so on the screen it covers 250 to 300 across and 62 to
    // 112 down. The tap at (260, 70) falls inside it, at 260 - 250 = 10 and 70 - 62 = 8.
    CTestWindow child(m_log, {}, At(RECT{10, 10, 60, 60}, WS_CHILD | WS_VISIBLE, right.Handle()));
    // On the screen this covers 340 to 440 by 152 to 252, which holds the tap at (400, 200).
    // Without WS_VISIBLE it must not count when the window under the pen is looked up.
    CTestWindow hiddenChild(m_log, {}, At(RECT{100, 100, 200, 200}, WS_CHILD, right.Handle()));
    // Called for its side effect: it drops whatever creating the windows has logged.
    PenMessages();

    m_driver.Tap(10, 100);
    m_driver.Tap(260, 70);
    m_driver.Tap(400, 200); // over the hidden child: its parent gets it
    ExpectPen(PenMessages(), {
                                 {WM_LBUTTONDOWN, left.Handle(), 10, 48},
                                 {WM_LBUTTONUP, left.Handle(), 10, 48},
                                 {WM_LBUTTONDOWN, child.Handle(), 10, 8},
                                 {WM_LBUTTONUP, child.Handle(), 10, 8},
                                 {WM_LBUTTONDOWN, right.Handle(), 160, 148},
                                 {WM_LBUTTONUP, right.Handle(), 160, 148},
                             });
}

TEST_F(Input, TheCaptureTakesThePenWhereverItGoes)
{
    CTestWindow below(m_log, {}, At(RECT{0, 52, 480, 800}));
    // Lies over `below` and is created after it, so the pen goes down here. Taking the capture
    // inside the handler means it holds as soon as the button message has been handled.
    CTestWindow capturing(
        m_log,
        [](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (message == WM_LBUTTONDOWN) {
                SetCapture(hwnd);
            } else if (message == WM_LBUTTONUP) {
                ReleaseCapture();
            }
            return std::nullopt;
        },
        At(RECT{100, 300, 200, 400}));
    PenMessages();

    m_driver.PenDown(150, 350);
    // The window has to handle the button and take the capture before the moves follow. The pump
    // after PenUp does the same for the release, so that the last move is free again.
    m_driver.PumpUntilIdle();
    m_driver.PenMove(300, 350);
    m_driver.PenMove(120, 290); // above the window: y wraps to 16 bits
    m_driver.PenUp(130, 280);
    m_driver.PumpUntilIdle();
    m_driver.PenMove(300, 350); // no capture any more
    // Positions count from the capturing window's corner at (100, 300): the move to (120, 290)
    // gives y = -10, read as 0xFFF6, and the release at (130, 280) gives -20, read as 0xFFEC. The
    // last move goes to `below`, whose top is at 52, so 350 becomes 298.
    ExpectPen(PenMessages(), {
                                 {WM_LBUTTONDOWN, capturing.Handle(), 50, 50},
                                 {WM_MOUSEMOVE, capturing.Handle(), 200, 50},
                                 {WM_MOUSEMOVE, capturing.Handle(), 20, 0xFFF6},
                                 {WM_LBUTTONUP, capturing.Handle(), 30, 0xFFEC},
                                 {WM_MOUSEMOVE, below.Handle(), 300, 298},
                             });
}

TEST_F(Input, PostedMessagesComeBeforeThePen)
{
    CTestWindow window(m_log, {}, At(RECT{0, 52, 480, 800}));
    m_driver.PumpUntilIdle();
    m_log.Clear();
    m_driver.Tap(5, 60);
    // Posted after the tap but before anything is pumped, so both wait together. The expected
    // order therefore comes from the kind of message and not from the time it was queued.
    PostMessageW(window.Handle(), WM_USER + 5, 0, 0);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(m_log.Kinds({WM_USER + 5, WM_LBUTTONDOWN, WM_LBUTTONUP}),
              (std::vector<UINT>{WM_USER + 5, WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(Input, KeysGoToTheFocusAndTranslateToCharacters)
{
    CTestWindow window(m_log, {}, At(RECT{0, 52, 480, 800}));
    // A child without WS_VISIBLE: keys follow the focus and not what is on the screen or under the
    // pen.
    CTestWindow focused(m_log, {}, At(RECT{0, 0, 10, 10}, WS_CHILD, window.Handle()));
    SetFocus(focused.Handle());
    m_driver.PumpUntilIdle();
    // Drops the messages of creation and of the focus change, because the entries are counted and
    // indexed exactly below.
    m_log.Clear();
    m_driver.PressKey(VK_BACK);
    m_driver.PumpUntilIdle();
    const auto entries = m_log.Entries();
    // The whole log is checked, so one stray message to either window fails here, before the
    // indexing.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(entries[1].message, static_cast<UINT>(WM_CHAR));
    // The backspace character, made from the key press by the translation in the message loop.
    EXPECT_EQ(entries[1].wParam, 8u);
    EXPECT_EQ(entries[2].message, static_cast<UINT>(WM_KEYUP));
    for (const auto& entry : entries) {
        EXPECT_EQ(entry.window, focused.Handle());
    }
}

// An edit whose messages are logged on their way in, as the program's own edit class sees them.
class InputMethod : public Input
{
protected:
    void SetUp() override
    {
        m_parent = std::make_unique<CTestWindow>(m_log, windowtest::Handler{}, At(RECT{0, 52, 480, 800}));
        m_edit = CreateWindowExW(0, u"EDIT", nullptr, WS_CHILD, 0, 0, 100, 20, m_parent->Handle(), nullptr,
                                 nullptr, nullptr);
        // Puts Logging in front of the edit's own procedure and keeps the old one, which Logging
        // needs to pass messages on. The edit must exist by now, and nothing is recorded until
        // s_seen is set below.
        s_editProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongW(m_edit, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&InputMethod::Logging)));
        s_seen = &m_seen;
        SetFocus(m_edit);
        m_driver.PumpUntilIdle();
    }

    void TearDown() override
    {
        // The edit goes while its parent and m_seen still exist. Only then is s_seen cleared,
        // since it points into this fixture, which is about to be destroyed.
        DestroyWindow(m_edit);
        s_seen = nullptr;
    }

    // A window procedure has no object, so it finds the record through the static pointer. It
    // writes a character as itself, a selection as "[start,end]" and the release of VK_PROCESSKEY
    // as "^", and then hands every message to the edit's own procedure unchanged.
    static LRESULT CALLBACK Logging(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (s_seen && message == WM_KEYUP && wParam == VK_PROCESSKEY) {
            s_seen->push_back(u"^");
        } else if (s_seen && (message == WM_CHAR || message == EM_SETSEL)) {
            // Each end of the selection is written as a single digit by adding it to '0', so 1 and
            // 2 give "[1,2]". This reads properly only for positions 0 to 9, which is enough for
            // the short texts here.
            s_seen->push_back(message == WM_CHAR
                                  ? std::u16string(1, static_cast<char16_t>(wParam))
                                  : u"[" + std::u16string(1, static_cast<char16_t>(u'0' + wParam)) + u"," +
                                        std::u16string(1, static_cast<char16_t>(u'0' + lParam)) + u"]");
        }
        return CallWindowProcW(s_editProcedure, window, message, wParam, lParam);
    }

    // Reads at most 63 characters and the terminator. The buffer starts zeroed, so an edit without
    // text gives an empty string.
    std::u16string Text()
    {
        WCHAR text[64] = {};
        GetWindowTextW(m_edit, text, 64);
        return text;
    }

    // Joins what Logging recorded and empties the record, so each call shows only the steps since
    // the last one. It does not pump; the tests do that first.
    std::u16string Seen()
    {
        std::u16string all;
        for (const auto& each : m_seen) {
            all += each;
        }
        m_seen.clear();
        return all;
    }

    // EM_GETSEL writes both ends through the pointers in its parameters. Equal ends mean a bare
    // caret with nothing selected.
    std::pair<DWORD, DWORD> Selection()
    {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(m_edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }

    std::unique_ptr<CTestWindow> m_parent;
    HWND m_edit = nullptr;
    std::vector<std::u16string> m_seen;
    // Static because Logging is static. They serve one logged edit at a time and are set anew by
    // each SetUp.
    static inline WNDPROC s_editProcedure = nullptr;
    static inline std::vector<std::u16string>* s_seen = nullptr;
};

TEST_F(InputMethod, ASyllableBeingComposedIsInsertedAndSelected)
{
    m_driver.TypeText(u"a");
    m_driver.ComposeText(u"ㄱ");
    m_driver.PumpUntilIdle();
    // The finished "a" comes with its key release. The syllable follows without a release of its
    // own and is then selected from 1 to 2, right behind the "a".
    EXPECT_EQ(CString(Seen()), CString(u"a^ㄱ[1,2]"));
    EXPECT_EQ(CString(Text()), CString(u"aㄱ"));
    EXPECT_EQ(Selection(), std::make_pair(DWORD{1}, DWORD{2}));

    m_driver.ComposeText(u"가");
    m_driver.PumpUntilIdle();
    // The new form arrives as an ordinary character and replaces the selected syllable, so the
    // text stays two characters long and the same range is selected again.
    EXPECT_EQ(CString(Seen()), CString(u"가[1,2]"));
    EXPECT_EQ(CString(Text()), CString(u"a가"));

    // Finishing the syllable replaces the selection and leaves the caret behind it.
    m_driver.TypeText(u"각");
    m_driver.ComposeText(u"ㄴ");
    m_driver.PumpUntilIdle();
    // The finished syllable overwrites the selection, its release follows, and "[2,2]" closes the
    // composition. The next syllable then goes in at 2 and is selected up to 3.
    EXPECT_EQ(CString(Seen()), CString(u"각^[2,2]ㄴ[2,3]"));
    EXPECT_EQ(CString(Text()), CString(u"a각ㄴ"));

    // A dropped composition takes its syllable away, and the collapsed selection after it tells
    // the edit's owner that nothing is composed any more.
    m_driver.ComposeText(u"");
    m_driver.PumpUntilIdle();
    // The backspace deletes the selected syllable.
    EXPECT_EQ(CString(Seen()), CString(u"\b[2,2]"));
    EXPECT_EQ(CString(Text()), CString(u"a각"));
    EXPECT_EQ(Selection(), std::make_pair(DWORD{2}, DWORD{2}));

    // With nothing composed, an empty composition changes nothing.
    m_driver.ComposeText(u"");
    m_driver.PumpUntilIdle();
    EXPECT_EQ(CString(Seen()), CString(u""));
    EXPECT_EQ(CString(Text()), CString(u"a각"));
}

// What the display hears of the device's compositions.
class CCompositionEnds : public platform::IDisplay
{
public:
    // Registers itself for as long as it lives. The destructor takes the pointer back, so the
    // platform is not left calling an object that is gone.
    CCompositionEnds() { platform::SetDisplay(this); }
    ~CCompositionEnds() override { platform::SetDisplay(nullptr); }
    CCompositionEnds(const CCompositionEnds&) = delete;
    CCompositionEnds& operator=(const CCompositionEnds&) = delete;

    void OnScreenChanged(const RECT& /*screenArea*/) override {}
    void OnWindowRaised() override {}
    void OnDeviceDrawingChanged() override {}
    void OnCompositionEnded() override { ++count; }

    // Atomic, so the count holds whichever thread reports the end.
    std::atomic<int> count{0};
};

// The focus leaving the window that holds a composition ends it there: the syllable stays as
// finished text, and the display is told so that the desktop's input method does not finish it
// again in the window that has the focus now.
TEST_F(InputMethod, TheFocusLeavingEndsTheCompositionWhereItWas)
{
    CCompositionEnds display;
    // Not routed through Logging, so Seen covers m_edit alone and this edit is checked by its
    // text.
    HWND other = CreateWindowExW(0, u"EDIT", nullptr, WS_CHILD, 0, 40, 100, 20, m_parent->Handle(), nullptr,
                                 nullptr, nullptr);

    // Moving the focus with nothing composed ends nothing.
    SetFocus(other);
    SetFocus(m_edit);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(display.count, 0);

    m_driver.TypeText(u"서");
    m_driver.ComposeText(u"연");
    m_driver.PumpUntilIdle();
    // The rest means something only while a composition is open, so the test stops here if the
    // second syllable is not selected.
    ASSERT_EQ(Selection(), std::make_pair(DWORD{1}, DWORD{2}));
    Seen();
    SetFocus(other);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(display.count, 1);
    EXPECT_EQ(CString(Text()), CString(u"서연"));
    // The selection has collapsed behind the syllable, so the next character typed would no longer
    // replace it.
    EXPECT_EQ(Selection(), std::make_pair(DWORD{2}, DWORD{2}));

    // The next syllable starts afresh in the window that has the focus; the first one keeps its
    // text even when the input method drops its composition later.
    m_driver.ComposeText(u"ㅈ");
    // Drops the composition begun in `other`. The input method doing so itself is not reported to
    // the display, which is why the count is still 1 at the end of this step.
    m_driver.ComposeText(u"");
    m_driver.ComposeText(u"지");
    m_driver.PumpUntilIdle();
    WCHAR otherText[16] = {};
    GetWindowTextW(other, otherText, 16);
    EXPECT_EQ(CString(otherText), CString(u"지"));
    EXPECT_EQ(CString(Text()), CString(u"서연"));
    EXPECT_EQ(display.count, 1);

    // A window destroyed while it composes ends its composition too.
    DestroyWindow(other);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(display.count, 2);
}

TEST_F(InputMethod, FinishedTextIsCharactersEachFollowedByItsKeyRelease)
{
    m_driver.TypeText(u"홈뜰 ok\U0001F600");
    m_driver.PumpUntilIdle();
    // The last character takes two UTF-16 units, which arrive as two WM_CHAR messages, yet only
    // one release follows the pair.
    EXPECT_EQ(CString(Seen()), CString(u"홈^뜰^ ^o^k^\U0001F600^"));
    EXPECT_EQ(CString(Text()), CString(u"홈뜰 ok\U0001F600"));
}

} // namespace

/*
 * Checks the window functions one behaviour at a time: creation, classes, geometry, destruction,
 * window longs, titles, focus and activation. Most tests create a CTestWindow, act on it and
 * compare return values with the messages in its log; the log is cleared just before the step of
 * interest where exact counts or positions matter. A test that destroys a window itself calls
 * Forget afterwards. The last part registers a class during static initialisation and uses it from
 * a test later.
 */
#include "TestWindow.h"

#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Paint.h"
#include "platform/Timer.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using windowtest::CMessageLog;
using windowtest::CTestWindow;
using windowtest::CTestWindowOptions;
using windowtest::PumpPending;

namespace {

// A private message number from the WM_USER range, so it can't be taken for one of the system's.
constexpr UINT kFirstPosted = WM_USER + 20;

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(Window, CreateHandsTheParameterToWmCreateAndUsesTheWorkAreaByDefault)
{
    CMessageLog log;
    // Just its address matters: it has to come through creation unchanged.
    int marker = 0;
    LPVOID seenParam = nullptr;
    RECT clientAtCreate{};
    CTestWindowOptions options;
    options.defaultPlace = true;
    options.createParam = &marker;
    CTestWindow window(
        log,
        [&](HWND hwnd, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
            if (message == WM_CREATE) {
                seenParam = reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams;
                // The size is asked for inside WM_CREATE because a program may lay out its
                // contents there, so it must be final by then.
                GetClientRect(hwnd, &clientAtCreate);
            }
            return std::nullopt;
        },
        options);
    ASSERT_NE(window.Handle(), nullptr);
    EXPECT_EQ(seenParam, &marker);
    RECT screen{};
    GetWindowRect(window.Handle(), &screen);
    EXPECT_TRUE(SameRect(screen, RECT{0, 52, 480, 800}));
    // The height is 800 - 52 = 748: the window fills the area below the status bar, and its client
    // area is the whole window.
    EXPECT_TRUE(SameRect(clientAtCreate, RECT{0, 0, 480, 748}));
}

TEST(Window, CreateFailsWhenWmCreateRefuses)
{
    CMessageLog log;
    CTestWindow window(log, [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_CREATE) {
            // Returning -1 from WM_CREATE makes CreateWindowExW destroy the window and return
            // null. The handler is already bound by then, so WM_DESTROY is logged too.
            return -1;
        }
        return std::nullopt;
    });
    EXPECT_EQ(window.Handle(), nullptr);
    EXPECT_EQ(log.Kinds({WM_CREATE, WM_DESTROY}), (std::vector<UINT>{WM_CREATE, WM_DESTROY}));
}

TEST(Window, ClassesAreFoundByNameWithoutInstanceOrCase)
{
    WNDCLASSW edit{};
    ASSERT_TRUE(GetClassInfoW(nullptr, u"EDIT", &edit));
    EXPECT_NE(edit.lpfnWndProc, nullptr);

    // The copy keeps the edit control's procedure under a new name, which is how the lookup below
    // can be recognised.
    WNDCLASSW copy = edit;
    copy.lpszClassName = u"ClassTestCopy";
    ASSERT_NE(RegisterClassW(&copy), 0);
    // A name can be registered once. The error code is read straight after, before another call
    // can replace it.
    EXPECT_EQ(RegisterClassW(&copy), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));

    WNDCLASSW found{};
    // The instance is an arbitrary number and the name is in lower case; neither may keep the
    // class from being found.
    ASSERT_TRUE(GetClassInfoW(reinterpret_cast<HINSTANCE>(0x1234), u"classtestcopy", &found));
    EXPECT_EQ(found.lpfnWndProc, edit.lpfnWndProc);
    EXPECT_FALSE(GetClassInfoW(nullptr, u"NoSuchClass", &found));
    EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", nullptr, 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    // Frees the name, so that the test can run again in the same process.
    EXPECT_TRUE(UnregisterClassW(u"ClassTestCopy", nullptr));
}

TEST(Window, ChildGeometryIsRelativeToTheParent)
{
    CMessageLog log;
    CTestWindowOptions parentOptions;
    parentOptions.rect = RECT{10, 60, 410, 760};
    CTestWindow parent(log, {}, parentOptions);
    CTestWindowOptions childOptions;
    childOptions.style = WS_CHILD | WS_VISIBLE;
    childOptions.parent = parent.Handle();
    childOptions.rect = RECT{5, 7, 105, 57};
    CTestWindow child(log, {}, childOptions);

    EXPECT_EQ(GetParent(child.Handle()), parent.Handle());
    RECT client{};
    GetClientRect(child.Handle(), &client);
    EXPECT_TRUE(SameRect(client, RECT{0, 0, 100, 50}));
    RECT screen{};
    GetWindowRect(child.Handle(), &screen);
    // The parent's corner (10, 60) plus the child's place (5, 7) gives (15, 67), and the size of
    // 100 by 50 gives the other corner.
    EXPECT_TRUE(SameRect(screen, RECT{15, 67, 115, 117}));
    POINT point{1, 2};
    // Point (1, 2) becomes (16, 69) on the screen, and taking off the parent's corner (10, 60)
    // leaves (6, 9).
    ClientToScreen(child.Handle(), &point);
    EXPECT_EQ(point.x, 16);
    EXPECT_EQ(point.y, 69);
    ScreenToClient(parent.Handle(), &point);
    EXPECT_EQ(point.x, 6);
    EXPECT_EQ(point.y, 9);

    ShowWindow(parent.Handle(), SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(child.Handle()));
    // Hiding the parent leaves the child's own style bit set. IsWindowVisible also looks at the
    // parents, so it answers differently from the style.
    EXPECT_TRUE(GetWindowLongW(child.Handle(), GWL_STYLE) & WS_VISIBLE);
}

TEST(Window, DestroySendsWmDestroyAtOnceParentFirstAndKillsTimers)
{
    CMessageLog log;
    CTestWindow parent(log);
    CTestWindowOptions childOptions;
    childOptions.style = WS_CHILD;
    childOptions.parent = parent.Handle();
    CTestWindow child(log, {}, childOptions);
    const HWND parentHandle = parent.Handle();
    const HWND childHandle = child.Handle();
    // The timer and the posted message are both left pending on purpose, to see below that they go
    // with the window.
    ASSERT_NE(SetTimer(parentHandle, 5, 1, nullptr), 0u);
    PostMessageW(parentHandle, kFirstPosted, 0, 0);
    // Drops what creation logged, so that the count of exactly two entries below holds.
    log.Clear();

    // Nothing is pumped between this call and reading the log, so the two messages must have been
    // sent directly, the parent's first.
    ASSERT_TRUE(DestroyWindow(parentHandle));
    // Both handles are dead now, the child's with its parent's, so neither destructor should use
    // them.
    parent.Forget();
    child.Forget();
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].window, parentHandle);
    EXPECT_EQ(entries[0].message, static_cast<UINT>(WM_DESTROY));
    EXPECT_EQ(entries[1].window, childHandle);
    EXPECT_EQ(entries[1].message, static_cast<UINT>(WM_DESTROY));
    EXPECT_FALSE(IsWindow(parentHandle));
    EXPECT_FALSE(IsWindow(childHandle));

    // Neither the queued message nor the timer outlives the window.
    log.Clear();
    // Five milliseconds are well past the timer's period of one, so a surviving timer would be
    // due.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    MSG message{};
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST(Window, WindowLongsKeepPointersAndSubclassing)
{
    CMessageLog log;
    CTestWindow window(log);
    int data = 0;
    // This replaces the Binding that the window's own procedure reads from the same slot. No
    // message may reach that procedure until the slot is set to zero below, or it would take this
    // int for a Binding.
    SetWindowLongW(window.Handle(), GWL_USERDATA, reinterpret_cast<LONG_PTR>(&data));
    EXPECT_EQ(reinterpret_cast<int*>(GetWindowLongW(window.Handle(), GWL_USERDATA)), &data);

    // A window procedure is a plain function pointer, so the lambda can't capture and reaches
    // these through static variables.
    static WNDPROC previous = nullptr;
    static int seen = 0;
    const WNDPROC subclass = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_USER + 77) {
            seen += static_cast<int>(wParam);
            return 123;
        }
        return CallWindowProcW(previous, hwnd, message, wParam, lParam);
    };
    // The window keeps its user data in GWL_USERDATA, so its own procedure must run behind.
    previous = reinterpret_cast<WNDPROC>(
        SetWindowLongW(window.Handle(), GWL_WNDPROC, reinterpret_cast<LONG_PTR>(subclass)));
    ASSERT_NE(previous, nullptr);
    // With zero in the slot the window's own procedure passes messages straight to DefWindowProcW,
    // which also covers those sent when the window is destroyed.
    SetWindowLongW(window.Handle(), GWL_USERDATA, 0);
    // The subclass answers this message itself, so 123 shows that it runs in front of the old
    // procedure.
    EXPECT_EQ(SendMessageW(window.Handle(), WM_USER + 77, 5, 0), 123);
    EXPECT_EQ(seen, 5);
    // An index that means nothing gives zero.
    EXPECT_EQ(GetWindowLongW(window.Handle(), 12345), 0);
}

TEST(Window, TextAndFindByClassAndTitle)
{
    CMessageLog log;
    CTestWindowOptions options;
    options.title = u"홈뜰";
    options.className = u"FindTestClass";
    CTestWindow window(log, {}, options);
    EXPECT_EQ(FindWindowW(u"FindTestClass", u"홈뜰"), window.Handle());
    // Class names match without regard to case, and a null title or class matches any.
    EXPECT_EQ(FindWindowW(u"findtestclass", nullptr), window.Handle());
    EXPECT_EQ(FindWindowW(nullptr, u"홈뜰"), window.Handle());
    EXPECT_EQ(FindWindowW(u"FindTestClass", u"다른"), nullptr);

    WCHAR text[3] = {};
    // The size counts the terminator: room for 3 takes both characters, and room for 2 takes one
    // and still ends the text.
    EXPECT_EQ(GetWindowTextW(window.Handle(), text, 3), 2);
    EXPECT_EQ(std::u16string(text), u"홈뜰");
    EXPECT_EQ(GetWindowTextW(window.Handle(), text, 2), 1);
    EXPECT_EQ(std::u16string(text), u"홈");
    SetWindowTextW(window.Handle(), u"Snap");
    EXPECT_EQ(GetWindowTextLengthW(window.Handle()), 4);
    // The search goes by the present title, not the one given at creation.
    EXPECT_EQ(FindWindowW(u"FindTestClass", u"Snap"), window.Handle());
}

TEST(Window, FocusAndCaptureMoveWithNotifications)
{
    CMessageLog log;
    CTestWindow first(log);
    CTestWindow second(log);
    // Starts with no window in focus, so that the first SetFocus below returns null and sends no
    // WM_KILLFOCUS.
    SetFocus(nullptr);
    log.Clear();

    EXPECT_EQ(SetFocus(first.Handle()), nullptr);
    EXPECT_EQ(SetFocus(second.Handle()), first.Handle());
    EXPECT_EQ(GetFocus(), second.Handle());
    const auto entries = log.Entries();
    // One message for the first call and two for the second: the old window hears WM_KILLFOCUS
    // with the new one in wParam, then the new window hears WM_SETFOCUS with the old one.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].message, static_cast<UINT>(WM_SETFOCUS));
    EXPECT_EQ(entries[1].message, static_cast<UINT>(WM_KILLFOCUS));
    EXPECT_EQ(entries[1].window, first.Handle());
    EXPECT_EQ(entries[1].wParam, reinterpret_cast<WPARAM>(second.Handle()));
    EXPECT_EQ(entries[2].message, static_cast<UINT>(WM_SETFOCUS));
    EXPECT_EQ(entries[2].wParam, reinterpret_cast<WPARAM>(first.Handle()));

    EXPECT_EQ(SetCapture(first.Handle()), nullptr);
    // Like SetFocus, SetCapture returns the window that had it before.
    EXPECT_EQ(SetCapture(second.Handle()), first.Handle());
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);

    // A window that goes away takes the focus with it.
    DestroyWindow(second.Handle());
    second.Forget();
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST(Window, ShowingATopLevelWindowActivatesIt)
{
    CMessageLog log;
    CTestWindow first(log);
    CTestWindowOptions hidden;
    // Without WS_VISIBLE the second window does not come to the front when created, so the first
    // is still the active one.
    hidden.style = 0;
    CTestWindow second(log, {}, hidden);
    EXPECT_EQ(GetForegroundWindow(), first.Handle());
    log.Clear();

    // ShowWindow returns whether the window was visible before, so false is the right answer here
    // and not a failure.
    EXPECT_FALSE(ShowWindow(second.Handle(), SW_SHOW));
    EXPECT_EQ(GetForegroundWindow(), second.Handle());
    const auto entries = log.Entries();
    ASSERT_GE(entries.size(), 2u);
    // The window that loses activation is told first. The state is in the low word of wParam, so
    // that word alone is compared.
    EXPECT_EQ(entries[0].window, first.Handle());
    EXPECT_EQ(entries[0].message, static_cast<UINT>(WM_ACTIVATE));
    EXPECT_EQ(LOWORD(entries[0].wParam), WA_INACTIVE);
    EXPECT_EQ(entries[1].window, second.Handle());
    EXPECT_EQ(LOWORD(entries[1].wParam), WA_ACTIVE);

    // The shell sets the low bit of the handle; it is ignored.
    EXPECT_TRUE(
        SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(first.Handle()) | 1)));
    EXPECT_EQ(GetForegroundWindow(), first.Handle());
}

} // namespace

namespace {

// The program registers its edit class from a static initialiser, before its entry runs.
bool RegisterCopyOfEditEarly()
{
    // This runs during static initialisation, so the built-in edit class has to be available on
    // the first lookup, whichever source file is initialised first.
    WNDCLASSW edit{};
    if (!GetClassInfoW(nullptr, u"EDIT", &edit)) {
        return false;
    }
    edit.hInstance = nullptr;
    edit.lpszClassName = u"EarlyEditCopy";
    return RegisterClassW(&edit) != 0;
}

// The outcome is kept for the test below, since no test is running yet to report a failure.
const bool g_registeredEarly = RegisterCopyOfEditEarly();

TEST(Window, AClassRegisteredBeforeTheEntryWorks)
{
    ASSERT_TRUE(g_registeredEarly);
    HWND edit =
        CreateWindowExW(0, u"EarlyEditCopy", u"abc", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    // The caret of a new edit control is at the start, so the typed character goes in front of the
    // text: abc becomes dabc.
    SendMessageW(edit, WM_CHAR, u'd', 0);
    WCHAR text[8] = {};
    GetWindowTextW(edit, text, 8);
    EXPECT_EQ(std::u16string(text), u"dabc");
    DestroyWindow(edit);
}

} // namespace

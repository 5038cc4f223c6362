// The screen navigation manager: requests, their two halves, the stacks and the history, the
// registry, the busy count and the pen blocking, through a real main window.
#include "ui/harness/LoggedPage.h"
#include "ui/harness/UiTestWindow.h"

#include "ui/PenCapture.h"

#include "platform/TestDriver.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Drives the manager with pages that write each call they get to m_log as "name.event". Requests
// take effect while messages are pumped, so a test makes a request, pumps, and then compares the
// stacks and the log.
class ScreenManagerTest : public testing::Test
{
protected:
    CScreenManager& Manager() { return m_window.Manager(); }

    // Makes a page and remembers it under its name; a later page with the same name takes over the
    // entry. The manager deletes pages, so a pointer from m_pages is good only while its page
    // lives.
    CLoggedPage* NewPage(const std::string& name, EOnArgs onArgs = EOnArgs::Complete)
    {
        auto* page = new CLoggedPage(name, m_log, onArgs);
        m_pages[name] = page;
        return page;
    }

    // Reads a stack through its accessor from index 0 up. A page that is not a CLoggedPage appears
    // as "?", so a comparison fails instead of crashing.
    static Names NamesOf(int count, const std::function<CPage*(int)>& at)
    {
        Names names;
        for (int i = 0; i < count; ++i) {
            auto* page = dynamic_cast<CLoggedPage*>(at(i));
            names.push_back(page != nullptr ? page->GetName() : "?");
        }
        return names;
    }
    // The shown pages from the bottom up: an overlay P over A reads {"A", "P"}.
    Names Shown()
    {
        return NamesOf(Manager().GetShownCount(), [this](int i) { return Manager().GetShownAt(i); });
    }
    // The history with the oldest screen first, the opposite of GoBack's counting, where 0 is the
    // most recent.
    Names History()
    {
        return NamesOf(Manager().GetHistoryCount(), [this](int i) { return Manager().GetHistoryAt(i); });
    }
    // Empties the log as it returns it, so the next call gives only what happened since.
    Names TakeLog()
    {
        Names log;
        log.swap(m_log);
        return log;
    }
    // Sees only entries still in m_log: a deletion logged before the last TakeLog is not found.
    bool WasDeleted(const std::string& name) const
    {
        return std::find(m_log.begin(), m_log.end(), name + ".delete") != m_log.end();
    }
    void Pump() { m_driver.PumpUntilIdle(); }
    // Opens a page and pumps. The transition has ended on return unless the page answers Wait.
    void Open(const std::string& name, EOnArgs onArgs = EOnArgs::Complete)
    {
        Manager().OpenScreen(NewPage(name, onArgs), nullptr);
        Pump();
    }

    platform::CTestDriver m_driver;
    // Declared before m_window and so destroyed after it, because pages deleted with the window
    // still write here.
    Names m_log;
    std::map<std::string, CLoggedPage*> m_pages; // not owned: the manager owns the pages
    CUiTestWindow m_window;
};

// A table of request sequences against the stacks they leave.
enum class EStep
{
    Open,
    Back,
    OpenClear,
    Replace,
    Overlay,
    CloseOverlay,
    BackToRegistered,
    Register,
    Complete,
    Cancel,
    Behave, // sets how the named page answers its next OnArgs
};

// One request with its operands; what value and onArgs mean depends on the step.
struct CStep
{
    CStep(EStep kind, std::string pageName = {}, int number = 0, EOnArgs answer = EOnArgs::Complete)
        : step(kind), name(std::move(pageName)), value(number), onArgs(answer)
    {}
    EStep step;
    std::string name;
    // How far to go back for Back, where 0 is the most recent screen, and the registration id for
    // Register and BackToRegistered.
    int value;
    // How the page answers OnArgs. For BackToRegistered it carries the expected result instead:
    // Complete means 1, anything else 0.
    EOnArgs onArgs;
};

// A run of steps and the stacks it should leave. Only the names in deleted are checked, so a page
// deleted without being listed there goes unnoticed unless a stack shows it.
struct CSequence
{
    const char* title;
    std::vector<CStep> steps;
    Names shown;
    Names history;
    Names deleted;
};

void PrintTo(const CSequence& sequence, std::ostream* out)
{
    *out << sequence.title;
}

class ScreenManagerSequence : public ScreenManagerTest, public testing::WithParamInterface<CSequence>
{};

// Pumps after each step, so a step meets the outcome of the one before. After the last one the
// manager must be at rest whatever the sequence did.
TEST_P(ScreenManagerSequence, LeavesTheExpectedStacks)
{
    const CSequence& sequence = GetParam();
    for (const CStep& step : sequence.steps) {
        switch (step.step) {
        case EStep::Open:
            Manager().OpenScreen(NewPage(step.name, step.onArgs), nullptr);
            break;
        case EStep::Back:
            Manager().GoBack(step.value, nullptr);
            break;
        case EStep::OpenClear:
            Manager().OpenScreenClearHistory(NewPage(step.name, step.onArgs), nullptr);
            break;
        case EStep::Replace:
            Manager().ReplaceTopScreen(NewPage(step.name, step.onArgs), nullptr);
            break;
        case EStep::Overlay:
            Manager().OpenOverlay(NewPage(step.name, step.onArgs), nullptr);
            break;
        case EStep::CloseOverlay:
            Manager().CloseOverlay();
            break;
        case EStep::BackToRegistered:
            EXPECT_EQ(Manager().GoBackToRegistered(step.value, nullptr),
                      step.onArgs == EOnArgs::Complete ? 1 : 0)
                << "going back to " << step.value;
            break;
        case EStep::Register:
            // at() throws for an unknown name, so a step can refer only to a page that an earlier
            // step made.
            Manager().RegisterReturnTarget(m_pages.at(step.name), step.value);
            break;
        case EStep::Complete:
            Manager().CompleteTransition();
            break;
        case EStep::Cancel:
            Manager().CancelTransition();
            break;
        case EStep::Behave:
            m_pages.at(step.name)->SetOnArgs(step.onArgs);
            break;
        }
        // A page answering Wait is still pending after this, which is how the following step comes
        // to make its request during a transition.
        Pump();
    }
    EXPECT_EQ(Shown(), sequence.shown);
    EXPECT_EQ(History(), sequence.history);
    for (const std::string& name : sequence.deleted) {
        EXPECT_TRUE(WasDeleted(name)) << name;
    }
    EXPECT_TRUE(Manager().IsIdle());
    // Each request raises the count, so 0 shows that every one was matched by an end, cancelled
    // ones included.
    EXPECT_EQ(GetBusyCount(), 0);
    // Pages under an overlay stay blocked until they are on top again; the top page takes the pen.
    if (CPage* top = Manager().GetTopScreen()) {
        EXPECT_EQ(top->m_inputBlocked, 0);
    }
}

const EOnArgs kWait = EOnArgs::Wait;
const EOnArgs kCancel = EOnArgs::Cancel;
// Shares its value with kWait. It is used only with BackToRegistered, where no page reads it.
const EOnArgs kRefused = EOnArgs::Wait; // a request expected to return 0

// Two rows are less obvious. Clearing under an overlay starts from B shown, P over it and A in the
// history: D takes the place of P and the history goes, but B stays, giving {"B", "D"}. In the
// last row, Replace is asked for while B waits; the cancel deletes B, and only then does C replace
// A, so both A and B are gone and the history is empty.
INSTANTIATE_TEST_SUITE_P(
    Requests, ScreenManagerSequence,
    testing::Values(
        CSequence{
            "OpenOnTop", {{EStep::Open, "A"}, {EStep::Open, "B"}, {EStep::Open, "C"}}, {"C"}, {"A", "B"}, {}},
        CSequence{"BackToTheMostRecent",
                  {{EStep::Open, "A"}, {EStep::Open, "B"}, {EStep::Open, "C"}, {EStep::Back, "", 0}},
                  {"B"},
                  {"A"},
                  {"C"}},
        CSequence{"BackTwoDeletesWhatLiesAbove",
                  {{EStep::Open, "A"}, {EStep::Open, "B"}, {EStep::Open, "C"}, {EStep::Back, "", 1}},
                  {"A"},
                  {},
                  {"B", "C"}},
        CSequence{"OpenAndClearTheHistory",
                  {{EStep::Open, "A"}, {EStep::Open, "B"}, {EStep::Open, "C"}, {EStep::OpenClear, "D"}},
                  {"D"},
                  {},
                  {"A", "B", "C"}},
        CSequence{"ReplaceTheTopKeepsTheHistory",
                  {{EStep::Open, "A"}, {EStep::Open, "B"}, {EStep::Replace, "C"}},
                  {"C"},
                  {"A"},
                  {"B"}},
        CSequence{"OverlayThenClose",
                  {{EStep::Open, "A"}, {EStep::Overlay, "P"}, {EStep::CloseOverlay}},
                  {"A"},
                  {},
                  {"P"}},
        CSequence{"OverlayStaysShown", {{EStep::Open, "A"}, {EStep::Overlay, "P"}}, {"A", "P"}, {}, {}},
        CSequence{"ClearingUnderAnOverlayTakesDownOnlyTheOverlay",
                  {{EStep::Open, "A"}, {EStep::Open, "B"}, {EStep::Overlay, "P"}, {EStep::OpenClear, "D"}},
                  {"B", "D"},
                  {},
                  {"P", "A"}},
        CSequence{"CancelledOpenLeavesTheTop",
                  {{EStep::Open, "A"}, {EStep::Open, "B", 0, kCancel}},
                  {"A"},
                  {},
                  {"B"}},
        CSequence{
            "CancelledBackStaysInTheHistory",
            {{EStep::Open, "A"}, {EStep::Open, "B"}, {EStep::Behave, "A", 0, kCancel}, {EStep::Back, "", 0}},
            {"B"},
            {"A"},
            {}},
        CSequence{"WaitingOpenCompletesLater",
                  {{EStep::Open, "A"}, {EStep::Open, "B", 0, kWait}, {EStep::Complete}},
                  {"B"},
                  {"A"},
                  {}},
        CSequence{"WaitingOpenCancelledLater",
                  {{EStep::Open, "A"}, {EStep::Open, "B", 0, kWait}, {EStep::Cancel}},
                  {"A"},
                  {},
                  {"B"}},
        CSequence{"CompletionWithNothingPending", {{EStep::Open, "A"}, {EStep::Complete}}, {"A"}, {}, {}},
        CSequence{"BackToARegisteredScreen",
                  {{EStep::Open, "A"},
                   {EStep::Register, "A", 7},
                   {EStep::Open, "B"},
                   {EStep::Open, "C"},
                   {EStep::BackToRegistered, "", 7}},
                  {"A"},
                  {},
                  {"B", "C"}},
        CSequence{"ARegistrationIsUsedOnce",
                  {{EStep::Open, "A"},
                   {EStep::Register, "A", 7},
                   {EStep::Open, "B"},
                   {EStep::BackToRegistered, "", 7},
                   {EStep::Open, "C"},
                   {EStep::BackToRegistered, "", 7, kRefused}},
                  {"C"},
                  {"A"},
                  {"B"}},
        CSequence{"UnknownRegistrationChangesNothing",
                  {{EStep::Open, "A"}, {EStep::Open, "B"}, {EStep::BackToRegistered, "", 3, kRefused}},
                  {"B"},
                  {"A"},
                  {}},
        CSequence{"ADeletedScreenLeavesTheRegistry",
                  {{EStep::Open, "A"},
                   {EStep::Register, "A", 7},
                   {EStep::Open, "B"},
                   {EStep::OpenClear, "C"},
                   {EStep::Open, "D"},
                   {EStep::BackToRegistered, "", 7, kRefused}},
                  {"D"},
                  {"C"},
                  {"A", "B"}},
        CSequence{"ARequestWaitsForThePendingTransition",
                  {{EStep::Open, "A"}, {EStep::Open, "B", 0, kWait}, {EStep::Open, "C"}, {EStep::Complete}},
                  {"C"},
                  {"A", "B"},
                  {}},
        CSequence{"ARequestAfterACancelledWait",
                  {{EStep::Open, "A"}, {EStep::Open, "B", 0, kWait}, {EStep::Replace, "C"}, {EStep::Cancel}},
                  {"C"},
                  {},
                  {"A", "B"}}),
    [](const testing::TestParamInfo<CSequence>& param) { return std::string(param.param.title); });

// The order matters: the new page gets its argument first, while the old one is still active, so a
// refusal can leave the old page as it was. "-" stands for a null argument.
TEST_F(ScreenManagerTest, TheCoveredScreenIsDeactivatedAndReleasedIntoTheHistory)
{
    Open("A");
    // Drops the entries from opening A.
    TakeLog();
    Open("B");
    EXPECT_EQ(TakeLog(), (Names{"B.args -", "A.active 0", "A.release", "B.active 1"}));
}

// A page in the history is released but not deleted, so the same object comes back with its
// controls made anew. The page it returns from is deleted.
TEST_F(ScreenManagerTest, GoingBackCreatesTheScreenAgainAndHandsItTheNewArgument)
{
    Open("A");
    Open("B");
    CPage* a = Manager().GetHistoryAt(0);
    // An id of 0 marks a page without a window resource of its own; after going back it must be
    // non-zero again.
    EXPECT_EQ(a->m_id, 0); // released into the history
    TakeLog();
    // Stays in scope past the Pump in which the page is handed it.
    CNavArg argument;
    argument.m_kind = 42;
    EXPECT_EQ(Manager().GoBack(0, &argument), 1);
    Pump();
    EXPECT_NE(a->m_id, 0);
    EXPECT_EQ(a->GetWidth(), 480);
    // As when opening, A gets its argument before B is deactivated. B goes from release straight
    // to delete instead of into the history.
    EXPECT_EQ(TakeLog(), (Names{"A.args 42", "B.active 0", "B.release", "B.delete", "A.active 1"}));
}

// The home factory is a plain function pointer and cannot capture anything, so the page to hand
// out and the arguments received are kept in globals.
CPage* g_homePage = nullptr;
CNavArg* g_homeUserValue = nullptr;
CNavArg* g_homeArgument = nullptr;

// Gives g_homePage away once and clears it, so the page cannot get two owners. A further call
// returns null, which stands for a factory that made no page.
CPage* MakeHome(CNavArg* userValue, CNavArg* argument)
{
    g_homeUserValue = userValue;
    g_homeArgument = argument;
    return std::exchange(g_homePage, nullptr);
}

// With A and B in the history the valid distances are 0 and 1, so 2 is past the end and the
// factory is asked. The home page then replaces everything, the history included.
TEST_F(ScreenManagerTest, GoingBackPastTheHistoryOpensTheHomeFactorysScreenWithItsUserValue)
{
    Open("A");
    Open("B");
    Open("C");
    CNavArg userValue;
    userValue.m_kind = 92;
    g_homePage = NewPage("H");
    Manager().SetHomeFactory(&MakeHome, &userValue);
    EXPECT_EQ(Manager().GoBack(2, nullptr), 1);
    Pump();
    EXPECT_EQ(g_homeUserValue, &userValue);
    // GoBack was given no argument, so the factory receives the user value in its place, and the
    // page's OnArgs sees its kind, 92.
    EXPECT_EQ(g_homeArgument, &userValue);
    EXPECT_EQ(Shown(), Names{"H"});
    EXPECT_EQ(History(), Names{});
    EXPECT_TRUE(WasDeleted("A") && WasDeleted("B") && WasDeleted("C"));
    EXPECT_NE(std::find(m_log.begin(), m_log.end(), "H.args 92"), m_log.end());
}

// Covers both ways of having no home page: no factory set, and a factory returning null. GoBack
// must return 0 without leaving the top page blocked or the busy count raised.
TEST_F(ScreenManagerTest, GoingBackPastTheHistoryWithoutAFactoryLeavesThePageUsable)
{
    Open("A");
    EXPECT_EQ(Manager().GoBack(0, nullptr), 0);
    EXPECT_EQ(Manager().GetTopScreen()->m_inputBlocked, 0);
    g_homePage = nullptr;
    Manager().SetHomeFactory(&MakeHome, nullptr);
    EXPECT_EQ(Manager().GoBack(3, nullptr), 0);
    EXPECT_EQ(Manager().GetTopScreen()->m_inputBlocked, 0);
    EXPECT_EQ(GetBusyCount(), 0);
}

// After 25 opens S24 is shown and 24 pages have gone to the history. With a limit of 20 the oldest
// four, S0 to S3, are deleted and S4 is now the oldest.
TEST_F(ScreenManagerTest, TheHistoryKeepsTheTwentyMostRecentScreens)
{
    for (int i = 0; i < 25; ++i) {
        Open("S" + std::to_string(i));
        // Checked after each open, so the limit may not be passed even for a moment between
        // requests.
        EXPECT_LE(Manager().GetHistoryCount(), CScreenManager::kHistoryLimit);
    }
    EXPECT_EQ(Manager().GetHistoryCount(), 20);
    Names deleted;
    for (const std::string& entry : m_log) {
        if (entry.ends_with(".delete")) {
            deleted.push_back(entry);
        }
    }
    // Compares the whole list, so the order of deletion counts and no further page may be gone.
    EXPECT_EQ(deleted, (Names{"S0.delete", "S1.delete", "S2.delete", "S3.delete"}));
    EXPECT_EQ(History().front(), "S4");
    EXPECT_EQ(Shown(), Names{"S24"});
}

// Opening an overlay logs nothing for the page below, neither a deactivation nor a release.
// Closing it activates that page again, so a page must accept "active 1" twice with no "active 0"
// between.
TEST_F(ScreenManagerTest, AnOverlayLeavesTheScreenBelowActiveUntilItCloses)
{
    Open("A");
    TakeLog();
    Manager().OpenOverlay(NewPage("P"), nullptr);
    Pump();
    EXPECT_TRUE(Manager().HasOverlay());
    EXPECT_EQ(TakeLog(), (Names{"P.args -", "P.active 1"}));
    Manager().CloseOverlay();
    Pump();
    EXPECT_FALSE(Manager().HasOverlay());
    EXPECT_EQ(TakeLog(), (Names{"P.active 0", "P.release", "P.delete", "A.active 1"}));
    EXPECT_EQ(Manager().GetTopScreen()->m_inputBlocked, 0);
}

// Looks at the state twice: right after the request, before any message is handled, and again
// after the pump. Each new page cancels, so A stays on top and the next case starts from the same
// state.
TEST_F(ScreenManagerTest, RequestsBlockTheTopPageAndRaiseTheBusyCountUntilTheTransitionEnds)
{
    Open("A");
    CPage* a = Manager().GetTopScreen();
    struct CCase
    {
        const char* request;
        std::function<int()> make;
        // The top page's block count right after the request. Opening a screen leaves it at 0,
        // while the other three requests block at once.
        int blocked;
    };
    const CCase cases[] = {
        {"open", [&] { return Manager().OpenScreen(NewPage("B", EOnArgs::Cancel), nullptr); }, 0},
        {"clear", [&] { return Manager().OpenScreenClearHistory(NewPage("B", EOnArgs::Cancel), nullptr); },
         1},
        {"replace", [&] { return Manager().ReplaceTopScreen(NewPage("B", EOnArgs::Cancel), nullptr); }, 1},
        {"overlay", [&] { return Manager().OpenOverlay(NewPage("B", EOnArgs::Cancel), nullptr); }, 1},
    };
    for (const CCase& item : cases) {
        EXPECT_EQ(item.make(), 1) << item.request;
        EXPECT_EQ(a->m_inputBlocked, item.blocked) << item.request;
        EXPECT_EQ(GetBusyCount(), 1) << item.request;
        Pump();
        EXPECT_EQ(a->m_inputBlocked, 0) << item.request;
        // A cancelled transition has to undo both the block and the busy count.
        EXPECT_EQ(GetBusyCount(), 0) << item.request;
        EXPECT_EQ(Shown(), Names{"A"}) << item.request;
    }
}

// A screen factory that made no page (its screens not installed) hands the manager null: the
// request opens nothing and leaves the top page usable.
TEST_F(ScreenManagerTest, ARequestWithoutAPageOpensNothingAndLeavesThePageUsable)
{
    Open("A");
    CPage* a = Manager().GetTopScreen();
    struct CCase
    {
        const char* request;
        std::function<int()> make;
    };
    // Covers the four kinds of request that take a page.
    const CCase cases[] = {
        {"open", [&] { return Manager().OpenScreen(nullptr, nullptr); }},
        {"clear", [&] { return Manager().OpenScreenClearHistory(nullptr, nullptr); }},
        {"replace", [&] { return Manager().ReplaceTopScreen(nullptr, nullptr); }},
        {"overlay", [&] { return Manager().OpenOverlay(nullptr, nullptr); }},
    };
    for (const CCase& item : cases) {
        EXPECT_EQ(item.make(), 0) << item.request;
        // Checked before pumping: a refused request must not block or count at all, since no
        // transition would follow to undo it.
        EXPECT_EQ(a->m_inputBlocked, 0) << item.request;
        EXPECT_EQ(GetBusyCount(), 0) << item.request;
        // Shows that the refused request left no message behind that would change the stacks
        // later.
        Pump();
        EXPECT_EQ(Shown(), Names{"A"}) << item.request;
        EXPECT_EQ(Manager().GetTopScreen(), a) << item.request;
    }
}

// Both requests are made before any message is handled, so each has to keep its own page and
// argument until its turn. B is shown first and then goes to the history when C opens.
TEST_F(ScreenManagerTest, TwoRequestsBeforeTheFirstMessageEachOpenTheirOwnScreen)
{
    Open("A");
    CNavArg first;
    first.m_kind = 1;
    CNavArg second;
    second.m_kind = 2;
    Manager().OpenScreen(NewPage("B"), &first);
    Manager().OpenScreen(NewPage("C"), &second);
    // One for each request on its way.
    EXPECT_EQ(GetBusyCount(), 2);
    Pump();
    EXPECT_EQ(Shown(), Names{"C"});
    EXPECT_EQ(History(), (Names{"A", "B"}));
    EXPECT_NE(std::find(m_log.begin(), m_log.end(), "B.args 1"), m_log.end());
    EXPECT_NE(std::find(m_log.begin(), m_log.end(), "C.args 2"), m_log.end());
    EXPECT_EQ(GetBusyCount(), 0);
}

// Follows the busy count through two waiting pages: 1 from other work, 2 with B and 3 with C.
// Completing B brings it to 2 and completing C to 1, which leaves the other work's share
// untouched.
TEST_F(ScreenManagerTest, ACompletionCountsOnceAndNeverFinishesTheNextTransition)
{
    Open("A");
    StartBusyCount(); // someone else's work under way
    Manager().OpenScreen(NewPage("B", EOnArgs::Wait), nullptr);
    Pump();
    Manager().OpenScreen(NewPage("C", EOnArgs::Wait), nullptr);
    Pump();
    // C's request has been pumped but does not start while B is pending.
    EXPECT_EQ(Manager().GetPendingScreen(), m_pages.at("B"));
    Manager().CompleteTransition();
    // If this one counted as well, C would be shown too early or the busy count would fall below
    // the 2 expected next.
    Manager().CompleteTransition(); // a second completion by the same page
    Pump();
    // B is shown and C, which waited, has begun and still waits for its own completion.
    EXPECT_EQ(Shown(), Names{"B"});
    EXPECT_EQ(Manager().GetPendingScreen(), m_pages.at("C"));
    EXPECT_EQ(GetBusyCount(), 2);
    Manager().CompleteTransition();
    Pump();
    EXPECT_EQ(Shown(), Names{"C"});
    EXPECT_EQ(GetBusyCount(), 1);
}

// The callback is used up by the first transition, so the second open leaves the count at 1.
TEST_F(ScreenManagerTest, TheDoneCallbackRunsOnceAfterTheNextTransitionMessage)
{
    // Static because a lambda passed as a plain function pointer cannot capture. The count is set
    // to 0 below, since statics outlive a single run of the test.
    static int calls = 0;
    static void* seen = nullptr;
    calls = 0;
    Manager().SetTransitionDoneCallback(
        [](void* user) {
            ++calls;
            seen = user;
        },
        this);
    Open("A");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, this);
    Open("B");
    EXPECT_EQ(calls, 1);
}

// The rest callback hears of every end that leaves nothing pending and nothing on its way: a
// cancel followed at once by another request is not at rest until that one has ended too.
TEST_F(ScreenManagerTest, TheRestCallbackRunsOnlyWithNothingPendingOrOnItsWay)
{
    using Self = std::remove_pointer_t<decltype(this)>;
    static std::vector<Names> atRest;
    // The rest callback gets no user pointer, so the fixture is reached through this static.
    static Self* self = nullptr;
    atRest.clear();
    self = this;
    Manager().SetRestCallback([] { atRest.push_back(self->Shown()); });
    Open("A");
    ASSERT_EQ(atRest, std::vector<Names>{Names{"A"}});
    // Cancelled, with a page on its way at once: one rest, after the second page is shown.
    Manager().OpenScreen(NewPage("B", EOnArgs::Wait), nullptr);
    // B is waiting now, so the manager is not at rest and no new entry is expected.
    Pump();
    EXPECT_EQ(atRest.size(), 1u);
    // No pump between the cancel and the next request: the rest is reported only once C has been
    // shown, which gives one entry and not two.
    Manager().CancelTransition();
    Manager().OpenScreen(NewPage("C"), nullptr);
    Pump();
    EXPECT_EQ(atRest, (std::vector<Names>{Names{"A"}, Names{"C"}}));
    // Cancelled alone: at rest with the page shown before.
    Open("D", EOnArgs::Cancel);
    EXPECT_EQ(atRest.back(), Names{"C"});
    EXPECT_EQ(atRest.size(), 3u);
    // Null removes the callback, so opening E adds no entry. It also keeps the callback from
    // running through self during teardown.
    Manager().SetRestCallback(nullptr);
    Open("E");
    EXPECT_EQ(atRest.size(), 3u);
}

// Registering returns 1 for a new id and 0 when the id was already in use. Id 6 moves from B to A,
// so going back to 6 passes over B and deletes it; a page may be held under two ids, as A is here
// under 5 and 6.
TEST_F(ScreenManagerTest, RegisteringAnIdAgainReplacesItsScreen)
{
    Open("A");
    Open("B");
    Open("C");
    EXPECT_EQ(Manager().RegisterReturnTarget(m_pages.at("A"), 5), 1);
    EXPECT_EQ(Manager().RegisterReturnTarget(m_pages.at("B"), 6), 1);
    EXPECT_EQ(Manager().RegisterReturnTarget(m_pages.at("A"), 6), 0);
    EXPECT_EQ(Manager().GoBackToRegistered(6, nullptr), 1);
    Pump();
    EXPECT_EQ(Shown(), Names{"A"});
    EXPECT_TRUE(WasDeleted("B"));
}

// Puts a page in each place the manager can hold one: A in the history, B shown, P as an overlay,
// W pending and Q in a request not yet handled. Shutdown has to delete all five and bring the busy
// count back to 0.
TEST_F(ScreenManagerTest, ShutdownDeletesEveryPageTheManagerHolds)
{
    Open("A");
    Open("B");
    Manager().OpenOverlay(NewPage("P"), nullptr);
    Pump();
    Manager().OpenScreen(NewPage("W", EOnArgs::Wait), nullptr);
    Pump();
    Manager().OpenScreen(NewPage("Q"), nullptr); // its message is never handled
    // Clears the log, so every deletion found below was made by Shutdown.
    TakeLog();
    Manager().Shutdown();
    const Names log = TakeLog();
    for (const char* name : {"A", "B", "P", "W", "Q"}) {
        EXPECT_NE(std::find(log.begin(), log.end(), std::string(name) + ".delete"), log.end()) << name;
    }
    // The top page is deactivated before anything is deleted.
    EXPECT_EQ(log.front(), "P.active 0");
    EXPECT_EQ(Manager().GetShownCount(), 0);
    EXPECT_EQ(Manager().GetHistoryCount(), 0);
    EXPECT_EQ(GetBusyCount(), 0);
}

// The DC is fetched once and used throughout, so a resize may swap the bitmap selected into it but
// must keep the DC itself.
TEST_F(ScreenManagerTest, TheBackBufferIsKeptOnASameSizeResizeAndReplacedOnARealOne)
{
    const HWND window = m_window.Handle();
    const HDC back = Manager().GetBackBufferDC();
    const HBITMAP first = static_cast<HBITMAP>(GetCurrentObject(back, OBJ_BITMAP));
    ASSERT_NE(first, nullptr);
    constexpr COLORREF kMark = RGB(12, 34, 56);
    // A marked pixel shows that the contents survive too, not just the bitmap handle.
    SetPixel(back, 7, 9, kMark);

    Manager().ResizeBackBuffer(window);
    EXPECT_EQ(GetCurrentObject(back, OBJ_BITMAP), first);
    EXPECT_EQ(GetPixel(back, 7, 9), kMark);

    RECT bounds{};
    GetWindowRect(window, &bounds);
    // Halves the outer size; the last argument, FALSE, asks for no repaint.
    MoveWindow(window, bounds.left, bounds.top, (bounds.right - bounds.left) / 2,
               (bounds.bottom - bounds.top) / 2, FALSE);
    Manager().ResizeBackBuffer(window);
    const auto resized = static_cast<HBITMAP>(GetCurrentObject(back, OBJ_BITMAP));
    EXPECT_NE(resized, first);
    RECT client{};
    GetClientRect(window, &client);
    BITMAP info{};
    // GetObjectW returns the number of bytes it filled in, so a full BITMAP confirms that the
    // handle is a live bitmap.
    ASSERT_EQ(GetObjectW(resized, sizeof info, &info), static_cast<int>(sizeof info));
    // Measured against the client area, which can be smaller than the halved window because of its
    // frame.
    EXPECT_EQ(info.bmWidth, client.right - client.left);
    EXPECT_EQ(info.bmHeight, client.bottom - client.top);
}

} // namespace

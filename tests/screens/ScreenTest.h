// The fixture of the screens' tests: the program's shell in this process on the headless display
// and the manual clock (a device root of its own, the image resource file the build drew, a main
// window whose procedure is the program's), and tools/devservice on a free loopback port with the
// program's hosts routed to it.
//
// What a test does, each step followed by the messages it causes: find a control by id or text
// on the top page, tap it, type into the focused field, wait until the requests under way have
// ended and their answers were handed to the screens; and what it checks: the control tree
// (class, id, rectangle, text, image), the calls the service received, the top page, pixels, and
// screenshots saved under the build folder's "screenshots".
#pragma once

#include "ui/MessageBox.h"
#include "ui/harness/UiTestWindow.h"

#include "ServiceServer.h"

#include "platform/TestDriver.h"

#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

class CApiRequest;
class CControl;
class CPage;
class CScrollView;

// A sample member of the local service.
struct SMember
{
    const char16_t* id;
    const char16_t* login;
    const char16_t* password;
    const char16_t* blogMain; // "TidBlogMe": the main id when the member's main home is the blog
};

inline constexpr SMember kMinji{u"minji", u"minji@orivo.test", u"minji1234", u""};
inline constexpr SMember kJunho{u"junho", u"junho@orivo.test", u"junho1234", u"ajunho"};
inline constexpr SMember kSeoyeon{u"seoyeon", u"seoyeon@orivo.test", u"seoyeon1234", u""};
inline constexpr SMember kHyunwoo{u"hyunwoo", u"hyunwoo@orivo.test", u"hyunwoo1234", u""};
inline constexpr SMember kDayeon{u"dayeon", u"dayeon@orivo.test", u"dayeon1234", u""}; // boards off
inline constexpr SMember kJiwoo{u"jiwoo", u"jiwoo@orivo.test", u"jiwoo1234", u""};
inline constexpr SMember kSora{u"sora", u"sora@orivo.test", u"sora1234", u""};
inline constexpr SMember kTaeyang{u"taeyang", u"taeyang@orivo.test", u"taeyang1234", u""}; // nothing written
inline constexpr SMember kEunbi{u"eunbi", u"eunbi@orivo.test", u"eunbi1234", u""}; // blocked from the start

// A row of a screen's failure table: a fault of the service's fault plan (its form, as AddFault
// takes it; kServiceDown for no service at all; empty when the test prepares the failure itself)
// and what the member is shown: the box's text,
// or the service-blocked screen (null text). After the box is closed, the screen of the class
// screenAfter is on top; null: the screen that was on top before the step.
struct SFailureRow
{
    const char* name;
    const char* fault;
    const char16_t* text;
    const char16_t* screenAfter = nullptr;
    // The clock runs on while the call waits for an answer the service holds back (a late answer
    // meets the program's time limit): the fixture lets the clock run over the answers the service
    // holds back (RunClockOverHeldAnswers).
    bool clockRuns = false;
};
inline constexpr const char* kServiceDown = "down";

// A writing form a screen opens for its text and keeps on top when the service refuses the call
// the text makes (ExpectSentAgainAfterRefusal): how the test reaches it, the path the text is
// posted to (a prefix, without the leading "/"), what shows the opener went on with the text once
// the call went through, and the refusal's status (one the screen keeps the form for).
struct SRefusedForm
{
    const char* name;
    std::function<void()> open;
    std::string path;
    std::function<bool()> taken;
    int status = 500;
};

// One control as a tree dump shows it.
struct SControlRow
{
    std::string className;
    int id = 0;
    RECT rect{}; // in the parent
    std::string text;
    int imageId = 0; // of the control's picture, 0 for none (or one the store does not know)
};

class CScreenTest : public testing::Test
{
public:
    // The first control within the control that matches, also inside scroll views' contents and
    // row lists.
    static CControl* FindWithin(CControl* control, const std::function<bool(CControl*)>& match);

protected:
    static constexpr int kStatusBarHeight = 52;

    CScreenTest();
    ~CScreenTest() override;
    void SetUp() override;
    void TearDown() override;

    CScreenManager& Manager() { return m_window.Manager(); }
    CPage* TopPage() { return Manager().GetTopScreen(); }
    // The class of the page on top, for failure messages.
    std::string TopPageName()
    {
        CPage* top = TopPage();
        return top != nullptr ? typeid(*top).name() : "no page";
    }
    // The message box on top, null when none; its text, empty when none.
    CMessageBox* Box() { return dynamic_cast<CMessageBox*>(TopPage()); }
    std::u16string BoxText()
    {
        CMessageBox* box = Box();
        return box != nullptr ? box->GetText().Str() : std::u16string();
    }

    // Stores what a login leaves (the key, the member id and the main blog id) through a login of
    // the service fixture's own client, without the login screens.
    void LogInAs(const SMember& member);
    // The key of a login of the member through the service fixture's own client; empty when the
    // login failed. For calls a test makes as another member, outside the screens.
    static CString KeyOf(const SMember& member);
    // One exchange of the request through the program's own client, outside the screens and the
    // request manager; false when no answer was read.
    static bool Exchange(CApiRequest& request);
    // Opens the screen (on top, or as the only screen) with the argument and waits until its calls
    // have ended, their answers were handled and its pictures are in. True when nothing is
    // pending then.
    enum class EOpen
    {
        OnTop,
        Alone,
    };
    bool OpenAndSettle(CPage* screen, CNavArg* argument, EOpen how = EOpen::OnTop);
    // Waits until nothing is pending and the top page is of the class.
    bool WaitForScreen(const char16_t* className);
    static bool IsScreenOfClass(CPage* page, const char16_t* className);
    // The action while the row's fault stands, and what follows checked: the row's box (lying
    // within the screen, its OK too, closed with OK, a screenshot before) or the service-blocked
    // screen; no transition pending; the screen the row names (or the one before) on top and
    // taking taps. A refusal whose description the box shows, leaving the same screen on top, is
    // then met once more with that description made 2,000 characters long: the box shows it,
    // fits the screen and closes, and the screen stays usable.
    void ExpectFailure(const SFailureRow& row, const std::function<void()>& action);
    // How often the last ExpectFailure ran the action: 2 when it met the long description too.
    int GetFailureRuns() const { return m_failureRuns; }

    // The form opened, a text typed and sent, the call refused twice: the form stays on top with
    // the text; sent again, the same text goes out and is stored, and the opener takes it (the form
    // leaves, row.taken holds, no result is left untaken), however often the form was refused.
    void ExpectSentAgainAfterRefusal(const SRefusedForm& row);

    // Runs the action while the program's request manager is held busy with another call, so that
    // the call it makes is refused, and checks the refusal: the generic notice over the same
    // screen, no transition left pending, no call counted by countCalls; then closes the notice
    // (screenshot first) and lets the manager go.
    void ExpectRefusedWhileBusy(const std::function<void()>& action,
                                const std::function<std::size_t()>& countCalls,
                                const std::string& screenshot);

    // A fault of the service's fault plan, as a form ("kind=late&path=login.svc/").
    void AddFault(const std::string& form);
    // The service stops answering: connections are refused from now on.
    void StopService();
    // method + " " + path of every call answered so far.
    std::vector<std::string> ReceivedCalls() const;
    std::vector<devservice::CServiceServer::ReceivedCall> ReceivedCallRecords() const;
    // A request of the service's admin path ("POST", "version", "appid=W61MO10&version=1.2"); its
    // text, or empty when it did not answer 200.
    std::string AskAdmin(const std::string& method, const std::string& path, const std::string& form = {});

    // Controls of the top page (or of the given container), nearest first.
    CControl* FindControl(const std::function<bool(CControl*)>& match, CControl* within = nullptr);
    CControl* FindById(int id, CControl* within = nullptr);
    // A label's text, a button's caption, an edit field's text.
    CControl* FindByText(const std::u16string& text, CControl* within = nullptr);
    static std::u16string GetControlText(CControl* control);
    // The children of the control, each a row.
    std::vector<SControlRow> DumpChildren(CControl* container);
    // The control's children and everything inside them, depth first, each under its parent with
    // two spaces more: "class id (left,top,right,bottom) "text" #image"; automatic ids as "auto".
    std::vector<std::string> DumpTree(CControl* control, int depth = 0);
    static std::string FormatRow(const SControlRow& row, int depth);

    void TapAt(int x, int y);
    // Scrolls the view so that the control inside its content shows at the view's top when it can,
    // then taps it.
    void TapInScrollView(CScrollView* view, CControl* control);
    // A tap at the middle of the control's area on the screen, once the program takes the pen.
    void Tap(CControl* control);
    // The delete button tapped and the question answered 예; once the calls are over, the box the
    // run ends with, when boxText is not null, is checked and closed.
    void ConfirmDeletion(CControl* deleteButton, const char16_t* boxText);
    // A drag with the pen from the point of the page (as TapAt): pressed, held still for the rest
    // after the press, moved step pixels down (negative: up) moves times, 40 ms before each move,
    // and lifted where the last move left it after the rest before the lift; then the clock runs
    // until the view comes to rest.
    struct SPenDrag
    {
        int step = 0;
        int moves = 0;
        DWORD restAfterPress = 0;
        DWORD restBeforeLift = 0;
    };
    void DragAt(CScrollView* view, POINT from, const SPenDrag& drag);
    // A quick flick as a member's finger makes it: a drag (as DragAt) without a rest after the
    // press, lifted 100 ms after the last move.
    void FlickAt(CScrollView* view, POINT from, int step, int moves);
    void Type(const std::u16string& text);
    void Pump() { m_driver.PumpUntilIdle(); }
    // Moves the clock on and hands out what it made due, once the program waits for no answer:
    // the program's network time-outs run on this clock, so an answer the service is slow to give
    // (a busy machine, a late fault) never runs out here. With RunClockOverHeldAnswers on, the clock
    // also moves while the program waits for nothing but the answers a late fault of the service
    // holds back, whose time-outs then run out; an answer the service is working on still holds it.
    // It moves only once every exchange waits on the clock and every thread it woke has run.
    void AdvanceClock(DWORD milliseconds);
    // ExpectFailure turns it on for a row whose clock runs, and back as it was after the row; a
    // test whose clock runs while the service holds an answer back turns it on itself.
    void RunClockOverHeldAnswers(bool on) { m_clockRunsOverHeldAnswers = on; }
    // A test that hands a screen, on purpose, a result of the type the screen takes nowhere: the
    // debug output must then name it once (and no other result not taken).
    void HandResultNotTakenOnPurpose(const std::string& type) { m_resultNotTakenOnPurpose = type; }
    // Pumps until the request manager is idle, no hand-over waits and nothing is busy; false
    // after the patience.
    bool WaitForRequests();
    // Moves the clock on until every picture cell (a picture grid's too) with an address inside the
    // control the function gives (asked again each time, as a page may rebuild meanwhile; the top
    // page when it gives null) has its picture or gave up, and nothing is busy: the cells hand their
    // pictures over on timers, and the busy count they raise meanwhile holds the pen back. False
    // after the patience.
    bool WaitForPictures(const std::function<CControl*()>& within = [] { return nullptr; });
    // Pumps until the condition holds; false after the patience.
    bool WaitFor(const std::function<bool()>& condition);
    void Screenshot(const std::string& name);
    COLORREF GetPixel(int x, int y) { return m_driver.GetPixel(x, y + kStatusBarHeight); }

private:
    // Fails the test when a screen was handed a result no function of it took.
    void ExpectEveryResultTaken();

    int m_failureRuns = 0;
    std::string m_resultNotTakenOnPurpose;
    bool m_clockRunsOverHeldAnswers = false;
    // Waits in real time until no answer holds the clock; false after the patience.
    bool WaitUntilNoAnswerHoldsTheClock();
    void ExpectFailureOnce(const SFailureRow& row, const std::function<void()>& action);
    // The box on top and every control in it, its OK button included, lie within the work area.
    void ExpectBoxWithinTheScreen(const char* rowName);

protected:
    CTemporaryDeviceRoot m_root;
    platform::CTestDriver m_driver;
    CUiTestWindow m_window; // after the driver, which it needs
    std::string m_dataFolder;
    std::unique_ptr<devservice::CServiceServer> m_server;
};

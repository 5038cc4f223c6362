/*
 * Carries out parsed script lines in order on a thread of its own while the program's UI thread
 * keeps running its message loop. A line that touches the program's state is handed over by a
 * message to a hidden window and asked again until it is done, fails or runs out of time; waits
 * and message box answers stay on the runner's thread. The asked line, the answer and the end flag
 * are shared under one mutex and one condition variable. Start begins the run, OnProgramEnded
 * joins the thread once the program's loop has ended, and GetExitCode is read after that.
 */
#include "app/ScriptRunner.h"

#include "app/ControlDescription.h"
#include "app/ProgramCommandLine.h"
#include "app/ScreenDump.h"
#include "app/TapTarget.h"

#include "screens/home/login/StartScreen.h"
#include "service/api/RequestManager.h"
#include "service/http/HttpClient.h"
#include "shell/Application.h"
#include "shell/BusyIndicator.h"
#include "shell/PictureDownloadPool.h"
#include "shell/SettingsStore.h"

#include "platform/Messages.h"
#include "platform/SdlDisplay.h"
#include "platform/Utf8.h"
#include "platform/Window.h"
#include "ui/Container.h"
#include "ui/MessageBox.h"
#include "ui/ScrollView.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

constexpr const WCHAR* kWindowClass = u"OrivoScriptRunner";
constexpr UINT kStepMessage = WM_USER + 0x100;
// Ends the message loop from inside the UI thread, because PostQuitMessage acts on the queue of
// the thread that calls it and the runner's thread has a different one.
constexpr UINT kFailMessage = WM_USER + 0x101;

using Clock = std::chrono::steady_clock;
// The limits only turn a fault into a failure: an expectation is asked again until it holds,
// and what makes it hold (an answer of the service, another process) may take seconds on a loaded
// machine under the sanitizers.
constexpr auto kIdleLimit = std::chrono::seconds(30);
constexpr auto kExpectationLimit = std::chrono::seconds(30);
// A settle line moves the clock in steps of the shortest timer the screens set; each step waits
// until the UI thread has handled what the step before set off.
constexpr auto kSettleLimit = std::chrono::seconds(30);
constexpr DWORD kSettleStepMs = 10;
// A timer this short is work under way (a hand-over, an animation): settle waits until it ends.
constexpr DWORD kSettleTimerMs = 100;
constexpr auto kWaitFileLimit = std::chrono::seconds(60);
constexpr auto kMessageBoxLimit = std::chrono::seconds(30);
// How long the program may go on after the last line before that counts as a failure.
constexpr unsigned kProgramEndLimitMs = 10000;
// The pause between two tries; without it the runner's thread would spin and flood the UI thread
// with step messages.
constexpr auto kPollInterval = std::chrono::milliseconds(2);

// Lines carried out without asking the UI thread: waiting there would stop the very program whose
// file, message box or end is awaited. A command added here needs its own case in RunLine.
bool IsRunnerThreadLine(EScriptCommand command)
{
    return command == EScriptCommand::Wait || command == EScriptCommand::Answer ||
           command == EScriptCommand::WaitFile;
}

platform::EMessageBoxAnswer ToAnswer(const std::string& word)
{
    if (word == "1") {
        return platform::EMessageBoxAnswer::Button1;
    }
    if (word == "2") {
        return platform::EMessageBoxAnswer::Button2;
    }
    if (word == "cancel") {
        return platform::EMessageBoxAnswer::Cancel;
    }
    // "timeout" ends here, as does a word not tested above.
    return platform::EMessageBoxAnswer::Timeout;
}

// What a tap-text or tap-id line taps.
CTapTarget MakeTapTarget(const CScriptLine& line)
{
    return line.command == EScriptCommand::TapId
               ? CTapTarget::WithIds(line.numbers)
               : CTapTarget::WithText(platform::utf8::ToWideLossy(line.text));
}

HWND GetMainWindow()
{
    return CApplication::GetInstance()->GetMainWindow();
}

// Uses the order of an "expect window" line, so that the rectangle in a failure can be compared
// with the script or copied into it.
std::string DescribeRect(const RECT& rect)
{
    return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " + std::to_string(rect.right) +
           " " + std::to_string(rect.bottom);
}

// A COLORREF keeps red in its lowest byte, so the parts are taken out one by one to get the
// script's RRGGBB order: 0x000080FF becomes "FF8000".
std::string DescribeColor(COLORREF color)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", static_cast<unsigned>(GetRValue(color)),
                  static_cast<unsigned>(GetGValue(color)), static_cast<unsigned>(GetBValue(color)));
    return text;
}

// The start screen shown or in the history that came last.
const CStartScreen* FindLatestStartScreen()
{
    const CScreenManager& screens = CApplication::GetInstance()->GetScreenManager();
    // Both loops run from the last index down and the shown screens come before the history, so
    // the first match is the latest one.
    for (int i = screens.GetShownCount() - 1; i >= 0; --i) {
        if (const auto* start = dynamic_cast<const CStartScreen*>(screens.GetShownAt(i))) {
            return start;
        }
    }
    for (int i = screens.GetHistoryCount() - 1; i >= 0; --i) {
        if (const auto* start = dynamic_cast<const CStartScreen*>(screens.GetHistoryAt(i))) {
            return start;
        }
    }
    return nullptr;
}

// A scroll view in the control tree that still animates, or null.
const CScrollView* FindAnimatingScrollView(CControl* control)
{
    // A scroll view is tested before the plain container because its content hangs on m_content;
    // the search goes on there and does not look at a child list of the view itself. A null
    // control passes both casts as null and gives null.
    if (auto* view = dynamic_cast<CScrollView*>(control)) {
        if (view->GetScrollState() == SCROLL_ANIMATING) {
            return view;
        }
        return view->m_content != nullptr ? FindAnimatingScrollView(view->m_content) : nullptr;
    }
    auto* container = dynamic_cast<CContainer*>(control);
    if (container == nullptr) {
        return nullptr;
    }
    const CControlPointerList& children = container->GetChildren();
    // GetNext returns the child and moves the position on, so the loop has no step of its own.
    for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
        if (const CScrollView* found = FindAnimatingScrollView(children.GetNext(at))) {
            return found;
        }
    }
    return nullptr;
}

// Whether a picture download of the program waits or runs.
bool IsDownloadingPictures()
{
    CPictureDownloadPool* pool = CPictureDownloadPool::FindInstance();
    // A pool that does not exist counts as nothing to download.
    return pool != nullptr && !pool->IsIdle();
}

// What keeps a pen sent now from reaching the top page, or nothing: the busy count is up, a
// picture download is on its way that raises it at a moment of its own (after its look-up in the
// URL cache: a pen queued before would find it up and be dropped), or a screen transition.
std::string FindPenHoldBack(const CScreenManager& screens)
{
    // The first cause found is the one returned; TapControl takes an empty string as leave to tap.
    const LONG busy = CBusyIndicator::GetInstance()->GetCount();
    if (busy > 0) {
        return "busy " + std::to_string(busy);
    }
    CPictureDownloadPool* pool = CPictureDownloadPool::FindInstance();
    if (pool != nullptr && pool->HasBusyDownload()) {
        return "a picture download that will show the busy state";
    }
    if (screens.GetTopScreen()->m_inputBlocked != 0) {
        return "a screen transition";
    }
    return std::string();
}

// Whether nothing is busy, no call of the program's request manager or picture download is under
// way (also one that shows no busy state), no transition is pending and no scroll view of the top
// page animates; otherwise what still runs.
bool IsAtRest(std::string& running)
{
    // The causes are tested in a fixed order and the first is reported: with a busy count of 1 and
    // a call under way the text is "busy 1". When the result is true, running stays as it was.
    const LONG busy = CBusyIndicator::GetInstance()->GetCount();
    const CScreenManager& screens = CApplication::GetInstance()->GetScreenManager();
    if (busy != 0) {
        running = "busy " + std::to_string(busy);
    } else if (CRequestManager::GetInstance()->IsBusy()) {
        running = "a call";
    } else if (IsDownloadingPictures()) {
        running = "a picture download";
    } else if (!screens.IsIdle()) {
        running = "a screen transition";
    } else if (FindAnimatingScrollView(screens.GetTopScreen()) != nullptr) {
        running = "a scroll view's animation";
    } else {
        return true;
    }
    return false;
}

} // namespace

// The lines must stay unchanged in m_lines while the thread runs, because AskUiThread hands out
// pointers to them.
CScriptRunner::CScriptRunner(std::vector<CScriptLine> lines, platform::CTestDriver& driver, bool sdlDisplay)
    : m_lines(std::move(lines)), m_driver(driver), m_sdlDisplay(sdlDisplay)
{}

CScriptRunner::~CScriptRunner()
{
    // The thread has to be joined first, since it reads m_lines and posts to m_window. The window
    // goes next, because a class cannot be unregistered while a window of it exists.
    OnProgramEnded();
    if (m_window) {
        DestroyWindow(m_window);
    }
    UnregisterClassW(kWindowClass, nullptr);
}

// Has to be called on the UI thread: a window's messages are handled by the thread that created
// it, and that is what brings OnStepAsked to the right thread. When the window cannot be made, no
// thread is started.
bool CScriptRunner::Start()
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &CScriptRunner::WindowProc;
    windowClass.lpszClassName = kWindowClass;
    RegisterClassW(&windowClass);
    m_window = CreateWindowExW(0, kWindowClass, u"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    if (!m_window) {
        return false;
    }
    // Set before the thread starts, so that the first step message finds its runner. Messages that
    // arrive during the creation itself meet a null pointer in WindowProc and get the default
    // handling.
    SetWindowLongW(m_window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(this));
    m_thread = std::thread(&CScriptRunner::Run, this);
    return true;
}

void CScriptRunner::OnProgramEnded()
{
    {
        // The flag changes under the mutex so that a thread between testing it and going to sleep
        // cannot miss the notification.
        std::lock_guard lock(m_mutex);
        m_programEnded = true;
    }
    m_changed.notify_all();
    // False after an earlier join or when Start made no thread, which lets the destructor call
    // this method a second time.
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

int CScriptRunner::GetExitCode(int programExitCode) const
{
    // A failed script outweighs the program's own code, even a 0. The flag is read without the
    // mutex, so the thread must have been joined before.
    return m_failed ? kFailedExitCode : programExitCode;
}

LRESULT CALLBACK CScriptRunner::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* runner = reinterpret_cast<CScriptRunner*>(GetWindowLongW(window, GWL_USERDATA));
    if (runner && message == kStepMessage) {
        runner->OnStepAsked();
        return 0;
    }
    if (runner && message == kFailMessage) {
        PostQuitMessage(kFailedExitCode);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The runner's thread.

void CScriptRunner::Run()
{
    for (const CScriptLine& line : m_lines) {
        {
            std::lock_guard lock(m_mutex);
            // A wait ends with the program anyway: one the program's end came before is done.
            if (m_programEnded && line.command == EScriptCommand::Wait) {
                continue;
            }
            if (m_programEnded) {
                // Set directly instead of through Fail, which locks the mutex already held here.
                // With the program ended there is no loop left to quit either.
                m_failed = true;
                std::fprintf(stderr, "script line %d: not carried out, the program had ended\n", line.number);
                return;
            }
        }
        if (!RunLine(line)) {
            return;
        }
    }
    // Reached when the whole script was carried out; the program is expected to end by itself now,
    // for example after a "close" line.
    if (!WaitForProgramEnd(kProgramEndLimitMs)) {
        Fail(nullptr, "the program still runs after the script's last line");
    }
}

bool CScriptRunner::RunLine(const CScriptLine& line)
{
    if (!IsRunnerThreadLine(line.command)) {
        return RunOnUiThreadWhenIdle(line);
    }
    switch (line.command) {
    case EScriptCommand::Wait:
        // Sleeps on the condition variable, so "wait 5000" returns after one second if the program
        // ends then. Both outcomes count as done.
        WaitForProgramEnd(static_cast<unsigned>(line.numbers[0]));
        return true;
    case EScriptCommand::Answer:
        return AnswerMessageBox(line);
    case EScriptCommand::WaitFile:
        return WaitForFile(line);
    default:
        // Not reached while IsRunnerThreadLine lets through just the three commands above.
        return false;
    }
}

bool CScriptRunner::RunOnUiThreadWhenIdle(const CScriptLine& line)
{
    const auto start = Clock::now();
    // Two times are kept: start limits the line as a whole, idleSince the stretch without an idle
    // moment. NotYet proves the program was idle and renews idleSince, so after a NotYet at second
    // 20 and nothing but NotIdle from then on, the line is given up past second 50.
    auto idleSince = start;
    for (;;) {
        const EStepResult result = AskUiThread(line);
        switch (result) {
        case EStepResult::Done:
            return true;
        case EStepResult::ProgramEnded:
            Fail(&line, "not carried out, the program had ended");
            return false;
        case EStepResult::Failed:
            // The UI thread wrote m_failure before it stored its answer under the mutex, so the
            // text is complete here and stays so until the next step is asked.
            Fail(&line, m_failure);
            return false;
        case EStepResult::NotIdle:
            if (Clock::now() - idleSince > kIdleLimit) {
                Fail(&line, "the program never became idle");
                return false;
            }
            break;
        case EStepResult::NotYet:
            idleSince = Clock::now();
            if (Clock::now() - start >
                (line.command == EScriptCommand::Settle ? kSettleLimit : kExpectationLimit)) {
                Fail(&line, m_failure);
                return false;
            }
            break;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

CScriptRunner::EStepResult CScriptRunner::AskUiThread(const CScriptLine& line)
{
    std::unique_lock lock(m_mutex);
    if (m_programEnded) {
        return EStepResult::ProgramEnded;
    }
    // The line is set and the old answer cleared before the message is posted; otherwise the wait
    // below could take the answer of an earlier step for this one.
    m_asked = &line;
    m_answer.reset();
    if (!PostMessageW(m_window, kStepMessage, 0, 0)) {
        m_asked = nullptr;
        return EStepResult::ProgramEnded;
    }
    // The wait releases the mutex, which OnStepAsked needs to read the line and store the answer.
    // The end flag wakes it too, because a message left in the queue of an ended loop would get no
    // answer.
    m_changed.wait(lock, [&] { return m_answer.has_value() || m_programEnded; });
    // A step message handled late finds null and does nothing, instead of carrying out a line that
    // was given up.
    m_asked = nullptr;
    // An answer that came together with the program's end still counts.
    return m_answer.value_or(EStepResult::ProgramEnded);
}

bool CScriptRunner::AnswerMessageBox(const CScriptLine& line)
{
    const auto giveUp = Clock::now() + kMessageBoxLimit;
    // Polled, because the box appears whenever the UI thread gets to show it, possibly well after
    // the line that led to it was done.
    while (!m_driver.GetMessageBox()) {
        if (Clock::now() > giveUp) {
            Fail(&line, "no message box was shown");
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    if (!m_driver.AnswerMessageBox(ToAnswer(line.text))) {
        Fail(&line, "the message box could not be answered");
        return false;
    }
    return true;
}

bool CScriptRunner::WaitForFile(const CScriptLine& line)
{
    const auto giveUp = Clock::now() + kWaitFileLimit;
    // With an error code exists does not throw; a failed look-up counts as not there yet.
    std::error_code error;
    while (!std::filesystem::exists(line.text, error)) {
        if (Clock::now() > giveUp) {
            Fail(&line, "the file " + line.text + " did not come");
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

bool CScriptRunner::WaitForProgramEnd(unsigned realMilliseconds)
{
    std::unique_lock lock(m_mutex);
    // True at once when the program had already ended, false when the time ran out first.
    return m_changed.wait_for(lock, std::chrono::milliseconds(realMilliseconds),
                              [&] { return m_programEnded; });
}

void CScriptRunner::Fail(const CScriptLine* line, const std::string& reason)
{
    if (line) {
        std::fprintf(stderr, "script line %d (%s): %s\n", line->number, line->source.c_str(), reason.c_str());
    } else {
        std::fprintf(stderr, "script: %s\n", reason.c_str());
    }
    // Locks the mutex itself, so callers must not hold it. The end flag is tested under the lock
    // because the window is sure to exist until OnProgramEnded has set it and joined this thread.
    std::lock_guard lock(m_mutex);
    m_failed = true;
    if (!m_programEnded) {
        PostMessageW(m_window, kFailMessage, 0, 0);
    }
}

// The UI thread.

void CScriptRunner::OnStepAsked()
{
    const CScriptLine* line = nullptr;
    {
        // Held just for the copy: the step below runs without the mutex and may take its time.
        std::lock_guard lock(m_mutex);
        line = m_asked;
    }
    if (!line) {
        return;
    }
    // The step message itself is already out of the queue, so anything PeekMessageW still sees is
    // other work, such as input, painting or a timer. PM_NOREMOVE leaves it there; the answer is
    // then NotIdle, the loop handles that work, and the runner asks again.
    MSG waiting{};
    const EStepResult result =
        PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE) ? EStepResult::NotIdle : RunStep(*line);
    {
        std::lock_guard lock(m_mutex);
        m_answer = result;
    }
    m_changed.notify_all();
}

// Cases that break count as done once their action is handed over, not once its effects have
// shown; a following "expect" or "settle" line waits for those. Cases that can fail set m_failure
// before they return.
CScriptRunner::EStepResult CScriptRunner::RunStep(const CScriptLine& line)
{
    switch (line.command) {
    case EScriptCommand::Press:
        m_driver.PenDown(line.numbers[0], line.numbers[1]);
        break;
    case EScriptCommand::Move:
        m_driver.PenMove(line.numbers[0], line.numbers[1]);
        break;
    case EScriptCommand::Release:
        m_driver.PenUp(line.numbers[0], line.numbers[1]);
        break;
    case EScriptCommand::Tap:
        m_driver.Tap(line.numbers[0], line.numbers[1]);
        break;
    case EScriptCommand::Type:
        m_driver.TypeText(platform::utf8::ToWideLossy(line.text));
        break;
    case EScriptCommand::Advance:
        m_driver.AdvanceClock(static_cast<DWORD>(line.numbers[0]));
        break;
    case EScriptCommand::Screenshot: {
        const bool saved =
            m_sdlDisplay ? platform::SaveSdlDisplayPng(line.text) : m_driver.SaveScreen(line.text);
        if (!saved) {
            m_failure = "the screenshot " + line.text + " could not be saved";
            return EStepResult::Failed;
        }
        break;
    }
    case EScriptCommand::Done:
        if (!m_driver.PressDoneButton()) {
            m_failure = "the program shows no done button";
            return EStepResult::Failed;
        }
        break;
    case EScriptCommand::Close:
        // Posted, not sent, so that this step is answered before the program starts to close.
        PostMessageW(GetMainWindow(), WM_CLOSE, 0, 0);
        break;
    case EScriptCommand::Touch:
        // The temporary stream creates the file, or empties an existing one, and closes it again
        // at the end of the condition.
        if (!std::ofstream(line.text, std::ios::binary)) {
            m_failure = "the file " + line.text + " could not be made";
            return EStepResult::Failed;
        }
        break;
    case EScriptCommand::Background:
        // The runner's own window takes the foreground, so the main window loses it as it would to
        // another program.
        SetForegroundWindow(m_window);
        break;
    case EScriptCommand::Continue:
        PostMessageW(GetMainWindow(), WM_LAUNCH_CONTINUE, static_cast<WPARAM>(line.numbers[0]), 0);
        break;
    case EScriptCommand::Busy:
        if (line.text == "start") {
            // While the count is up, tap-text and tap-id lines are held back, so a "busy stop" has
            // to come before the next of them.
            CBusyIndicator::GetInstance()->Start();
        } else {
            CBusyIndicator::GetInstance()->Stop();
        }
        break;
    case EScriptCommand::TapText:
    case EScriptCommand::TapId:
        return TapControl(line);
    case EScriptCommand::Dump:
        return WriteDump(line);
    case EScriptCommand::Expect:
        return CheckExpectation(line);
    case EScriptCommand::Settle:
        return SettleStep();
    default:
        break;
    }
    return EStepResult::Done;
}

// Moves the clock by one step at most and then returns NotYet, so that the loop handles what
// became due before the next look. A single timer of 35 ms takes four steps, to 40 ms.
CScriptRunner::EStepResult CScriptRunner::SettleStep()
{
    std::string running;
    if (IsAtRest(running)) {
        // Longer timers do not hold settle up: with nothing else running, a notice that closes
        // after 3000 ms is still open when the line is done.
        if (!m_driver.HasShortTimer(kSettleTimerMs)) {
            return EStepResult::Done;
        }
        running = "a timer of at most " + std::to_string(kSettleTimerMs) + " ms";
    }
    // An exchange under way (a call's, a picture download's) ends by itself: the clock stands
    // still meanwhile, so that its time-outs on the clock do not run out however slowly the
    // machine answers.
    if (CHttpClient::GetExchangesUnderWay() == 0) {
        m_driver.AdvanceClock(kSettleStepMs);
    }
    m_failure = "never at rest: " + running;
    return EStepResult::NotYet;
}

CScriptRunner::EStepResult CScriptRunner::CheckExpectation(const CScriptLine& line)
{
    std::string seen;
    if (IsExpectationMet(line, seen)) {
        return EStepResult::Done;
    }
    // Overwritten at each try, so a failure reports what was found last.
    m_failure = "found " + seen;
    // A wrong screen often comes from a tap that hit something else, so the latest tap-text or
    // tap-id is named as well.
    if (line.what == "screen" && !m_lastTap.empty()) {
        m_failure += "; the last tap: " + m_lastTap;
    }
    return EStepResult::NotYet;
}

// Each branch puts what it found into seen, for the failure text, and reads numbers or words by
// index without testing their count, so the parser must have filled as many as the kind needs.
bool CScriptRunner::IsExpectationMet(const CScriptLine& line, std::string& seen)
{
    const HWND mainWindow = GetMainWindow();
    if (line.what == "window") {
        RECT rect{};
        if (!mainWindow || !GetWindowRect(mainWindow, &rect)) {
            seen = "no window";
            return false;
        }
        seen = DescribeRect(rect);
        return rect.left == line.numbers[0] && rect.top == line.numbers[1] && rect.right == line.numbers[2] &&
               rect.bottom == line.numbers[3];
    }
    if (line.what == "setting") {
        CSettingsStore* settings = CSettingsStore::GetInstance();
        // Without a settings store the value is empty, which meets an "expect setting KEY" line
        // that gives no value.
        const CString value =
            settings ? settings->GetValue(CString(platform::utf8::ToWideLossy(line.words[0]))) : CString();
        seen = "\"" + platform::utf8::FromWideLossy(value.Str()) + "\"";
        return value.Str() == platform::utf8::ToWideLossy(line.text);
    }
    if (line.what == "foreground") {
        const HWND foreground = GetForegroundWindow();
        seen = foreground == mainWindow ? "the main window" : "another window";
        // The main window is tested by itself because two null handles would compare as equal.
        return mainWindow && foreground == mainWindow;
    }
    if (line.what == "overlay") {
        const bool shown = CApplication::GetInstance()->GetScreenManager().HasOverlay();
        seen = shown ? "yes" : "no";
        return shown == (line.words[0] == "yes");
    }
    if (line.what == "busy") {
        const LONG count = CBusyIndicator::GetInstance()->GetCount();
        seen = std::to_string(count);
        return count == line.numbers[0];
    }
    if (line.what == "command-line") {
        const CString& commandLine = GetProgramCommandLine();
        seen = "\"" + platform::utf8::FromWideLossy(commandLine.Str()) + "\"";
        return commandLine.Str() == platform::utf8::ToWideLossy(line.text);
    }
    if (line.what == "pixel") {
        const COLORREF color = m_driver.GetPixel(line.numbers[0], line.numbers[1]);
        seen = DescribeColor(color);
        const auto wanted = static_cast<unsigned>(line.numbers[2]);
        // The wanted colour is a number in RRGGBB order and has to be turned round for the
        // comparison: FF8000 splits into FF, 80 and 00, and RGB makes 0x000080FF of them.
        return color == RGB((wanted >> 16) & 0xFF, (wanted >> 8) & 0xFF, wanted & 0xFF);
    }
    if (line.what == "history") {
        const int count = CApplication::GetInstance()->GetScreenManager().GetHistoryCount();
        seen = std::to_string(count);
        return count == line.numbers[0];
    }
    if (line.what == "start-screen") {
        const CStartScreen* start = FindLatestStartScreen();
        seen = start ? "a start screen with \"" +
                           platform::utf8::FromWideLossy(start->GetLaunchLine().Str()) + "\""
                     : "no start screen";
        return start && start->GetLaunchLine().Str() == platform::utf8::ToWideLossy(line.text);
    }
    if (line.what == "screen") {
        seen = DescribePage(CApplication::GetInstance()->GetScreenManager().GetTopScreen());
        return seen == line.words[0];
    }
    if (line.what == "notice") {
        const auto* box =
            dynamic_cast<const CMessageBox*>(CApplication::GetInstance()->GetScreenManager().GetTopScreen());
        seen = box ? "\"" + platform::utf8::FromWideLossy(box->GetText().Str()) + "\"" : "no message box";
        // A part of the text is enough, unlike the settings and command lines above, which must
        // match whole.
        return box &&
               box->GetText().Str().find(platform::utf8::ToWideLossy(line.text)) != std::u16string::npos;
    }
    if (line.what == "box") {
        // This is the device's message box as the driver sees it, whereas "notice" looks at a page
        // of the program's own.
        const auto box = m_driver.GetMessageBox();
        seen = box ? "\"" + platform::utf8::FromWideLossy(box->text) + "\"" : "no message box";
        return box && box->text.find(platform::utf8::ToWideLossy(line.text)) != std::u16string::npos;
    }
    // An unknown kind is not met at any try, so the line fails at the time limit with this text.
    seen = "nothing to check";
    return false;
}

CScriptRunner::EStepResult CScriptRunner::TapControl(const CScriptLine& line)
{
    const CScreenManager& screens = CApplication::GetInstance()->GetScreenManager();
    POINT point{};
    std::string chosen;
    // Find comes before the hold-back test, so a missing or ambiguous control is the reason
    // reported even while the program is busy. Nothing has been tapped when NotYet is returned, so
    // trying again cannot tap twice.
    if (!MakeTapTarget(line).Find(screens, point, m_failure, &chosen)) {
        return EStepResult::NotYet;
    }
    const std::string holdBack = FindPenHoldBack(screens);
    if (!holdBack.empty()) {
        m_failure = "the pen is held back: " + holdBack;
        return EStepResult::NotYet;
    }
    m_driver.Tap(point.x, point.y);
    m_lastTap = "line " + std::to_string(line.number) + " (" + line.source + ") tapped " +
                std::to_string(point.x) + " " + std::to_string(point.y) + ", the middle of " + chosen;
    return EStepResult::Done;
}

CScriptRunner::EStepResult CScriptRunner::WriteDump(const CScriptLine& line)
{
    std::ofstream file(line.text, std::ios::binary);
    file << DescribeShownPages(CApplication::GetInstance()->GetScreenManager(), m_shownTexts.GetTexts());
    // Closed before the test, because buffered data may fail to be written as late as here.
    file.close();
    if (!file) {
        m_failure = "the dump " + line.text + " could not be written";
        return EStepResult::Failed;
    }
    // The next dump then begins with the message boxes shown after this one.
    m_shownTexts.Clear();
    return EStepResult::Done;
}

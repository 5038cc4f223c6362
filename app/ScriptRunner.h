// CScriptRunner: drives the running program from a script (ScriptParser.h), the way a person and
// the programs around it would, for whole-program tests.
//
// The runner has a thread of its own and a hidden window on the UI thread. Lines that act on the
// program (the pen, text, the clock, the done button, screenshots, expectations) are carried out
// on the UI thread, by the window, and only while the UI thread is idle: nothing is queued for it
// (no posted or sent message, no input, no repaint, no due timer), so each line sees the whole
// effect of the lines before it (a file made by "touch" thus tells an onlooker that the program is
// up and has done what the lines before asked). The program's own message loop runs unchanged
// meanwhile. Lines that only wait (real time, a file, a device message box to answer) are carried
// out on the runner's thread, so they also work while the UI thread is blocked before its loop
// runs.
//
// An expectation that is not met is tried again while the UI thread is idle, for up to 30 s of real
// time (a settle line too). A line that fails (an expectation not met in time, a file not written,
// no message box to answer) is told on standard error, and the program is ended with exit code 3; so is a
// program that still runs 10 s after the last line, and a script whose lines were not all carried out when
// the program ended.
#pragma once

#include "app/ScriptLine.h"
#include "app/ShownTextLog.h"

#include "platform/Messages.h"
#include "platform/TestDriver.h"
#include "platform/Types.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class CScriptRunner
{
public:
    static constexpr int kFailedExitCode = 3;

    // The driver must outlive the runner; both live on the UI thread.
    CScriptRunner(std::vector<CScriptLine> lines, platform::CTestDriver& driver, bool sdlDisplay);
    ~CScriptRunner();
    CScriptRunner(const CScriptRunner&) = delete;
    CScriptRunner& operator=(const CScriptRunner&) = delete;

    // On the UI thread, before the program starts: the window and the thread.
    bool Start();
    // On the UI thread, once the program's message loop has ended: the thread ends.
    void OnProgramEnded();
    // The program's exit code, or kFailedExitCode when the script failed.
    int GetExitCode(int programExitCode) const;

private:
    enum class EStepResult
    {
        NotIdle,
        Done,
        NotYet, // an expectation not met yet
        Failed,
        ProgramEnded,
    };

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // The runner's thread.
    void Run();
    bool RunLine(const CScriptLine& line);
    bool RunOnUiThreadWhenIdle(const CScriptLine& line);
    EStepResult AskUiThread(const CScriptLine& line);
    bool AnswerMessageBox(const CScriptLine& line);
    bool WaitForFile(const CScriptLine& line);
    bool WaitForProgramEnd(unsigned realMilliseconds);
    void Fail(const CScriptLine* line, const std::string& reason);

    // The UI thread.
    void OnStepAsked();
    EStepResult RunStep(const CScriptLine& line);
    // One step of a settle line: done when the program is at rest, else the clock moves on.
    EStepResult SettleStep();
    EStepResult CheckExpectation(const CScriptLine& line);
    bool IsExpectationMet(const CScriptLine& line, std::string& seen);
    // A tap-text or tap-id line: the tap once the control is there and the pen reaches it.
    EStepResult TapControl(const CScriptLine& line);
    EStepResult WriteDump(const CScriptLine& line);

    std::vector<CScriptLine> m_lines;
    platform::CTestDriver& m_driver;
    const bool m_sdlDisplay;
    HWND m_window = nullptr; // owned: destroyed with the runner
    std::thread m_thread;
    CShownTextLog m_shownTexts; // the message boxes' texts for the next dump line (UI thread)

    std::mutex m_mutex;
    std::condition_variable m_changed;
    const CScriptLine* m_asked = nullptr; // the line handed to the UI thread, until answered
    std::optional<EStepResult> m_answer;
    bool m_programEnded = false;
    bool m_failed = false;
    std::string m_failure; // the reason of the last failure, for the failing line's message
    std::string m_lastTap; // the last tap line and the control it tapped, for a screen not reached
};

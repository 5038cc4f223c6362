// Driving the device from a test, the way a person would use the phone: the pen, the keyboard
// and the input method, the clock, and reading what the screen shows.
//
// The driver runs on the thread that owns the program's windows. While it exists the clock is
// the manual clock (timers and time-outs move only when the test advances it) and the display
// is headless. Pen and text are queued as the phone's input would be; PumpUntilIdle then hands
// everything waiting to the windows.
#pragma once

#include "platform/Types.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class CDeviceFrame;

enum class EMessageBoxAnswer
{
    Button1,
    Button2,
    Cancel,
    Timeout,
};

// The shell's state as the device keeps it.
struct CShellState
{
    HWND fullScreenWindow = nullptr; // the window of the last SHFullScreen call, and its flags
    DWORD fullScreenFlags = 0;
    int fullScreenCalls = 0;
    DWORD doneButton = 0; // SHDB_* of the foreground window
    DWORD orientation = 0;
    int orientationChanges = 0;
    bool inputPanelShown = false;
    std::vector<BYTE> inputMethodData;
    DWORD conversion = 0; // the input method's mode, as last set
    DWORD sentence = 0;
    int conversionChanges = 0;
};

struct CProgramLaunch
{
    std::u16string how; // "CreateProcess", "ShellExecuteEx", "tapiRequestMakeCall", "SHCameraCapture"
    std::u16string program;
    std::u16string parameters;
    std::u16string verb;
    std::u16string directory;
    int show = 0;
};

struct CDeviceMessageBox
{
    std::u16string title;
    std::u16string text;
    int kind = 0;
    std::u16string button1;
    std::u16string button2; // empty for a box with one button
    std::u16string program; // the program that asked for it; empty for MessageBoxW
};

class CTestDriver
{
public:
    // The device as just switched on: the manual clock at this local time (a Monday morning
    // when not given), no input panel, no message box, no launches recorded.
    CTestDriver();
    explicit CTestDriver(const SYSTEMTIME& localStart);
    // Back to the real clock.
    ~CTestDriver();
    CTestDriver(const CTestDriver&) = delete;
    CTestDriver& operator=(const CTestDriver&) = delete;

    // The pen at screen points.
    void PenDown(int x, int y);
    void PenMove(int x, int y);
    void PenUp(int x, int y);
    void Tap(int x, int y);

    // Finished text from the input method, to the focused window.
    void TypeText(const std::u16string& text);
    // The input method's syllable being composed; empty drops it.
    void ComposeText(const std::u16string& composing);
    // A key pressed and released.
    void PressKey(UINT virtualKey);

    void AdvanceClock(DWORD milliseconds);
    // Whether the calling thread has a timer set whose period is at most this long: a short
    // timer is something under way (a hand-over, an animation), which the clock must move on for.
    bool HasShortTimer(DWORD longestPeriod) const;

    // Dispatches everything the calling thread's queue holds now (paint and due timers included)
    // until it is empty or WM_QUIT comes; returns how many messages were dispatched.
    int PumpUntilIdle();
    // Pumps, waiting for messages from other threads as well, until done() is true or this much
    // real time has passed; returns done().
    bool PumpUntil(const std::function<bool()>& done, DWORD realMilliseconds);
    // The exit code of a WM_QUIT taken while pumping.
    std::optional<int> GetQuitCode() const { return m_quitCode; }

    // The screen as the device shows it (status bar, input panel and message box included).
    COLORREF GetPixel(int x, int y);
    // An area of it at once, row by row.
    std::vector<COLORREF> ReadScreen(const RECT& area);
    bool SaveScreen(const std::string& pngPath);

    CShellState GetShellState() const;
    // The status bar's done button; false when the foreground window shows none.
    bool PressDoneButton();
    // The device's own input-panel key.
    void ShowInputPanel(bool shown);

    std::optional<CDeviceMessageBox> GetMessageBox() const;
    std::vector<CDeviceMessageBox> GetMessageBoxHistory() const;
    bool AnswerMessageBox(EMessageBoxAnswer answer);
    // The next message box is answered at once, as soon as it is shown.
    void AnswerNextMessageBox(EMessageBoxAnswer answer);

    std::vector<CProgramLaunch> GetLaunches() const;
    // Keeps the bytes of every version of the file (a phone path) that a rename brings, from now
    // until the driver ends or another file is watched; GetFileVersions gives them, oldest first.
    bool WatchFileVersions(const std::u16string& phonePath);
    std::vector<std::vector<BYTE>> GetFileVersions() const;
    // Programs started from now on keep running until EndLaunchedPrograms.
    void HoldLaunchedPrograms(bool hold);
    void EndLaunchedPrograms();

    // What the camera answers from now on: the picture at this phone path, taken into the
    // camera's picture folder; nothing means the member cancels. Until a test chooses, the camera
    // takes the device's own picture (platform/Camera.h).
    void SetCameraPicture(std::optional<std::u16string> picture);
    // A reading of the motion sensor (thousandths of gravity), delivered while it is started.
    void TurnPhone(LONG x, LONG y, LONG z);

private:
    bool DispatchOne();

    std::unique_ptr<CDeviceFrame> m_frame;
    std::optional<int> m_quitCode;
};

} // namespace platform

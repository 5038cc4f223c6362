/*
 * Drives the platform from a test: it delivers pen, key, text and sensor input, dispatches the
 * calling thread's messages, and reads back the composed screen and what the device recorded. The
 * input methods do not pump here, so a test follows them with PumpUntilIdle or PumpUntil to have
 * queued messages handled. The constructor switches to a manual clock and the destructor back to
 * the real one. Much of the state is in process-wide objects that the constructor resets, so two
 * drivers at once would disturb each other.
 */
#include "platform/TestDriver.h"

#include "platform/Clock.h"
#include "platform/DeviceRoot.h"
#include "platform/Messages.h"
#include "platform/StreamDevice.h"
#include "platform/Window.h"

#include "core/FileJournal.h"
#include "device/CameraState.h"
#include "device/DevicePen.h"
#include "device/DeviceState.h"
#include "device/LaunchLog.h"
#include "device/SipGeometry.h"
#include "device/SystemMessageBoxes.h"
#include "display/DeviceFrame.h"
#include "window/InputRouter.h"
#include "window/ThreadQueue.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {

// SYSTEMTIME has the day of the week before the day of the month: month 3, weekday 1, day 4 is
// Monday 4 March 2024, at 09:00.
constexpr SYSTEMTIME kMondayMorning{2024, 3, 1, 4, 9, 0, 0, 0};

CDeviceMessageBox ToDriverBox(const CSystemBox& box)
{
    return CDeviceMessageBox{box.title, box.text, box.kind, box.button1, box.button2, box.program};
}

EBoxAnswer ToBoxAnswer(EMessageBoxAnswer answer)
{
    switch (answer) {
    case EMessageBoxAnswer::Button1:
        return EBoxAnswer::Button1;
    case EMessageBoxAnswer::Button2:
        return EBoxAnswer::Button2;
    case EMessageBoxAnswer::Cancel:
        return EBoxAnswer::Cancel;
    case EMessageBoxAnswer::Timeout:
        break;
    }
    return EBoxAnswer::Timeout;
}

} // namespace

CTestDriver::CTestDriver() : CTestDriver(kMondayMorning)
{}

CTestDriver::CTestDriver(const SYSTEMTIME& localStart) : m_frame(std::make_unique<CDeviceFrame>())
{
    UseManualClock(localStart);
    CDeviceState::GetInstance().Reset();
    CSystemMessageBoxes::GetInstance().Reset();
    CLaunchLog::GetInstance().Clear();
    CLaunchLog::GetInstance().HoldPrograms(false);
    SetCameraAnswer(SCameraAnswer{});
}

CTestDriver::~CTestDriver()
{
    // The launch log and the clock outlive the driver, so launched programs are ended and the real
    // clock is put back for whatever runs next.
    CLaunchLog::GetInstance().EndPrograms();
    CFileJournal::GetInstance().Watch(std::string());
    UseRealClock();
}

void CTestDriver::PenDown(int x, int y)
{
    DeliverPen(EPenAction::Down, POINT{x, y});
}

void CTestDriver::PenMove(int x, int y)
{
    DeliverPen(EPenAction::Move, POINT{x, y});
}

void CTestDriver::PenUp(int x, int y)
{
    DeliverPen(EPenAction::Up, POINT{x, y});
}

void CTestDriver::Tap(int x, int y)
{
    PenDown(x, y);
    PenUp(x, y);
}

void CTestDriver::TypeText(const std::u16string& text)
{
    DeliverText(text);
}

void CTestDriver::ComposeText(const std::u16string& composing)
{
    DeliverComposition(composing);
}

void CTestDriver::PressKey(UINT virtualKey)
{
    DeliverKey(virtualKey, true);
    DeliverKey(virtualKey, false);
}

void CTestDriver::AdvanceClock(DWORD milliseconds)
{
    // Qualified, because the bare name would find this method and call itself without end.
    platform::AdvanceClock(milliseconds);
}

bool CTestDriver::HasShortTimer(DWORD longestPeriod) const
{
    const std::shared_ptr<CThreadQueue> queue = CThreadQueue::FindCurrent();
    return queue && queue->HasTimerOfAtMost(longestPeriod);
}

bool CTestDriver::DispatchOne()
{
    MSG message{};
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        return false;
    }
    // The quit message is removed and its code kept, but it is neither dispatched nor counted:
    // with three messages ahead of it, PumpUntilIdle returns 3.
    if (message.message == WM_QUIT) {
        m_quitCode = static_cast<int>(message.wParam);
        return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

int CTestDriver::PumpUntilIdle()
{
    int count = 0;
    // A handler that posts a new message each time keeps this loop running, and PumpUntil tests
    // its limit only after the loop ends.
    while (DispatchOne()) {
        ++count;
    }
    return count;
}

bool CTestDriver::PumpUntil(const std::function<bool()>& done, DWORD realMilliseconds)
{
    // Real time, not the manual clock that AdvanceClock moves. With 0 the queue is still pumped
    // and the condition tested once; a condition met in the last pass counts even if the limit has
    // gone by.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMilliseconds);
    for (;;) {
        PumpUntilIdle();
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

COLORREF CTestDriver::GetPixel(int x, int y)
{
    // Composes the whole frame for one pixel. For many pixels ReadScreen composes once, so its
    // colours also belong to the same frame.
    m_frame->Compose();
    return m_frame->GetPixel(x, y);
}

std::vector<COLORREF> CTestDriver::ReadScreen(const RECT& area)
{
    m_frame->Compose();
    std::vector<COLORREF> colors;
    // Row by row, with right and bottom excluded: the area 10, 20, 13, 22 gives six colours, and
    // pixel (11, 21) is at index (21 - 20) * 3 + (11 - 10) = 4. An empty area gives an empty
    // vector.
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x) {
            colors.push_back(m_frame->GetPixel(x, y));
        }
    }
    return colors;
}

bool CTestDriver::SaveScreen(const std::string& pngPath)
{
    m_frame->Compose();
    return m_frame->SavePng(pngPath);
}

CShellState CTestDriver::GetShellState() const
{
    const CShellSnapshot snapshot = CDeviceState::GetInstance().GetSnapshot();
    CShellState state;
    state.fullScreenWindow = snapshot.fullScreenWindow;
    state.fullScreenFlags = snapshot.fullScreenFlags;
    state.fullScreenCalls = snapshot.fullScreenCalls;
    // Read after the snapshot and not part of it, so a change on another thread can fall between
    // the two. The button is asked for by foreground window, and is 0 when there is none.
    const HWND foreground = GetForegroundWindow();
    state.doneButton = foreground ? CDeviceState::GetInstance().GetDoneButton(foreground) : 0;
    state.orientation = snapshot.orientation;
    state.orientationChanges = snapshot.orientationChanges;
    state.inputPanelShown = snapshot.sipShown;
    state.inputMethodData = snapshot.imData;
    state.conversion = snapshot.conversion;
    state.sentence = snapshot.sentence;
    state.conversionChanges = snapshot.conversionChanges;
    return state;
}

bool CTestDriver::PressDoneButton()
{
    return platform::PressDoneButton();
}

void CTestDriver::ShowInputPanel(bool shown)
{
    ShowSip(shown);
}

std::optional<CDeviceMessageBox> CTestDriver::GetMessageBox() const
{
    if (auto box = CSystemMessageBoxes::GetInstance().GetShown()) {
        return ToDriverBox(*box);
    }
    return std::nullopt;
}

std::vector<CDeviceMessageBox> CTestDriver::GetMessageBoxHistory() const
{
    std::vector<CDeviceMessageBox> history;
    for (const CSystemBox& box : CSystemMessageBoxes::GetInstance().GetHistory()) {
        history.push_back(ToDriverBox(box));
    }
    return history;
}

bool CTestDriver::AnswerMessageBox(EMessageBoxAnswer answer)
{
    return CSystemMessageBoxes::GetInstance().Answer(ToBoxAnswer(answer));
}

void CTestDriver::AnswerNextMessageBox(EMessageBoxAnswer answer)
{
    CSystemMessageBoxes::GetInstance().ArrangeAnswer(ToBoxAnswer(answer));
}

std::vector<CProgramLaunch> CTestDriver::GetLaunches() const
{
    std::vector<CProgramLaunch> launches;
    for (const CLaunchRecord& launch : CLaunchLog::GetInstance().GetLaunches()) {
        // Filled by position, as in ToDriverBox: the order must follow the fields of the target
        // type.
        launches.push_back(CProgramLaunch{launch.how, launch.program, launch.parameters, launch.verb,
                                          launch.directory, launch.show});
    }
    return launches;
}

bool CTestDriver::WatchFileVersions(const std::u16string& phonePath)
{
    const std::optional<std::string> hostPath = MapPhonePath(phonePath.c_str());
    // A path that cannot be mapped leaves the earlier watch in place.
    if (!hostPath) {
        return false;
    }
    CFileJournal::GetInstance().Watch(*hostPath);
    return true;
}

std::vector<std::vector<BYTE>> CTestDriver::GetFileVersions() const
{
    return CFileJournal::GetInstance().GetVersions();
}

void CTestDriver::HoldLaunchedPrograms(bool hold)
{
    CLaunchLog::GetInstance().HoldPrograms(hold);
}

void CTestDriver::SetCameraPicture(std::optional<std::u16string> picture)
{
    // No value means that the camera is cancelled; a value, even an empty path, counts as a
    // picture taken.
    if (picture) {
        SetCameraAnswer(SCameraAnswer{ECameraAnswer::TakeChosenPicture, std::move(*picture)});
    } else {
        SetCameraAnswer(SCameraAnswer{ECameraAnswer::Cancel, std::u16string()});
    }
}

void CTestDriver::TurnPhone(LONG x, LONG y, LONG z)
{
    FeedAccelReading(ACCELREADING{x, y, z});
}

void CTestDriver::EndLaunchedPrograms()
{
    CLaunchLog::GetInstance().EndPrograms();
}

} // namespace platform

// The message boxes the device shows over the program: the message-box program's boxes
// (answered through named events) and MessageBoxW's. One is shown at a time, the oldest first;
// every box shown is kept in a history that tests read.
#pragma once

#include "platform/Types.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class EBoxAnswer
{
    Button1,
    Button2,
    Cancel,
    Timeout,
};

struct CSystemBox
{
    std::u16string title;
    std::u16string text;
    int kind = 0;
    std::u16string button1;
    std::u16string button2; // empty when the box has one button
    std::u16string program; // names the answer events; empty for MessageBoxW
    UINT type = 0;          // MessageBoxW's type
};

class CSystemMessageBoxes
{
public:
    static CSystemMessageBoxes& GetInstance();

    // The message-box program's argument: "1_<program>_<title>_<text>_<kind>_<button1>_<button2>".
    static std::optional<CSystemBox> ParseArgument(const std::u16string& argument);

    // Shows a box of the message-box program; the chosen button's event is signalled later.
    void ShowForProgram(const CSystemBox& box);
    // MessageBoxW: shows the box and keeps the calling thread's windows going until it is
    // answered, or answers at once without an interactive display.
    int ShowAndWait(const CSystemBox& box);

    std::optional<CSystemBox> GetShown() const;
    std::vector<CSystemBox> GetHistory() const;
    // Answers the box shown; false when none is.
    bool Answer(EBoxAnswer answer);
    // The next box shown is answered at once with this.
    void ArrangeAnswer(std::optional<EBoxAnswer> answer);
    void SetInteractive(bool interactive);
    void Reset();

private:
    struct CWaiting; // a MessageBoxW caller waiting for its answer

    struct CEntry
    {
        CSystemBox box;
        std::shared_ptr<CWaiting> waiting; // null for the message-box program's boxes
    };

    CSystemMessageBoxes() = default;
    void SignalProgramLocked(const CSystemBox& box, EBoxAnswer answer);
    void ResetProgramEventsLocked(const std::u16string& program);

    mutable std::mutex m_mutex;
    std::deque<CEntry> m_shown;
    std::vector<CSystemBox> m_history;
    std::optional<EBoxAnswer> m_arranged;
    bool m_interactive = false;
    // The device's own handles to each program's four answer events, opened once and kept, so
    // an answer given before the program opens its handles is not lost.
    std::map<std::u16string, std::vector<HANDLE>> m_events;
};

} // namespace platform

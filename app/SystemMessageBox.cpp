#include "app/SystemMessageBox.h"

#include "platform/Handle.h"
#include "platform/Process.h"
#include "platform/Sync.h"
#include "platform/WideString.h"

namespace {

constexpr int kArgumentSize = 260;
constexpr int kAnswerCount = 4;
constexpr const WCHAR* kMessageBoxProgram = u"\\Windows\\MsgBox.exe";
// The first event is the first button's; the others are the second button, Cancel and Timeout.
constexpr const WCHAR* kAnswerEvents[kAnswerCount] = {u"MobileOrivo/Button1", u"MobileOrivo/Button2",
                                                      u"MobileOrivo/Cancel", u"MobileOrivo/Timeout"};

class CAnswerEvents
{
public:
    CAnswerEvents()
    {
        for (int i = 0; i < kAnswerCount; ++i) {
            m_events[i] = CreateEventW(nullptr, FALSE, FALSE, kAnswerEvents[i]);
        }
    }
    ~CAnswerEvents()
    {
        for (HANDLE event : m_events) {
            if (event) {
                CloseHandle(event);
            }
        }
    }
    CAnswerEvents(const CAnswerEvents&) = delete;
    CAnswerEvents& operator=(const CAnswerEvents&) = delete;

    bool IsComplete() const
    {
        for (HANDLE event : m_events) {
            if (!event) {
                return false;
            }
        }
        return true;
    }
    // 1 for the first button, 2 for any other answer or a failed wait.
    int WaitForAnswer() const
    {
        if (!IsComplete()) {
            return 2;
        }
        return WaitForMultipleObjects(kAnswerCount, m_events, FALSE, INFINITE) == WAIT_OBJECT_0 ? 1 : 2;
    }

private:
    HANDLE m_events[kAnswerCount] = {}; // owned
};

bool StartMessageBoxProgram(WCHAR* argument)
{
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(kMessageBoxProgram, argument, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr,
                        &process)) {
        return false;
    }
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return true;
}

} // namespace

int ShowSystemMessageBox(LPCWSTR title, LPCWSTR text, int kind, int wait)
{
    const WCHAR* firstButton = u"확인";
    const WCHAR* secondButton = kind == 0 ? u"취소" : u"0";
    WCHAR argument[kArgumentSize] = {};
    _snwprintf(argument, kArgumentSize, u"1_MobileOrivo_%s_%s_%d_%s_%s", title, text, kind, firstButton,
               secondButton);
    if (!wait) {
        StartMessageBoxProgram(argument);
        return 2;
    }
    // The events exist before the box is shown, so that an answer given at once is not lost.
    const CAnswerEvents events;
    if (!StartMessageBoxProgram(argument)) {
        return 2;
    }
    return events.WaitForAnswer();
}

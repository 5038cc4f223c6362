/*
 * Keeps a queue of message boxes and delivers each answer to whoever asked. Boxes of the
 * message-box program are answered by setting one of four named events; a ShowAndWait caller is
 * answered through a shared CWaiting record and a message that wakes its loop. Answer takes the
 * front box, the same one GetShown reports. An arranged answer settles the next box without
 * queueing it. One mutex guards the queue, history, arranged answer and waiting records, and is
 * released before messages are posted or redraws announced.
 */
#include "device/SystemMessageBoxes.h"

#include "platform/Messages.h"
#include "platform/Process.h"
#include "platform/Sync.h"

#include "window/ScreenEvents.h"
#include "window/ThreadQueue.h"

#include <cstdlib>

namespace platform {

// Shared by the waiting caller and its queue entry, so it outlives whichever lets go first. The
// answer fields are read and written under m_mutex.
struct CSystemMessageBoxes::CWaiting
{
    std::shared_ptr<CThreadQueue> queue;
    bool answered = false;
    EBoxAnswer answer = EBoxAnswer::Cancel;
};

namespace {

// The order must follow EBoxAnswer, whose values index the events: Cancel is 2 and picks
// "/Cancel".
const char16_t* const kEventSuffixes[] = {u"/Button1", u"/Button2", u"/Cancel", u"/Timeout"};

std::size_t IndexOf(EBoxAnswer answer)
{
    return static_cast<std::size_t>(answer);
}

// In a two-button box every answer but Button1, Timeout included, counts as the second button.
// Other types give IDOK whatever the answer.
int ResultOf(const CSystemBox& box, EBoxAnswer answer)
{
    switch (box.type & MB_TYPEMASK) {
    case MB_YESNO:
        return answer == EBoxAnswer::Button1 ? IDYES : IDNO;
    case MB_OKCANCEL:
        return answer == EBoxAnswer::Button1 ? IDOK : IDCANCEL;
    default:
        return IDOK;
    }
}

// Yields one part more than there are underscores, keeping empty ones: "a__b" gives "a", "" and
// "b".
std::vector<std::u16string> SplitAtUnderscores(const std::u16string& text)
{
    std::vector<std::u16string> parts(1);
    for (char16_t unit : text) {
        if (unit == u'_') {
            parts.emplace_back();
        } else {
            parts.back().push_back(unit);
        }
    }
    return parts;
}

bool ParseNumber(const std::u16string& text, int* value)
{
    // Nine characters at most keep the value within an int: the largest is 999999999.
    if (text.empty() || text.size() > 9) {
        return false;
    }
    int number = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A minus counts only in front of something else, so "-12" gives -12 and a lone "-" fails
        // as a non-digit.
        if (text[i] == u'-' && i == 0 && text.size() > 1) {
            continue;
        }
        if (text[i] < u'0' || text[i] > u'9') {
            return false;
        }
        number = number * 10 + (text[i] - u'0');
    }
    *value = text[0] == u'-' ? -number : number;
    return true;
}

} // namespace

CSystemMessageBoxes& CSystemMessageBoxes::GetInstance()
{
    static CSystemMessageBoxes boxes;
    return boxes;
}

std::optional<CSystemBox> CSystemMessageBoxes::ParseArgument(const std::u16string& argument)
{
    // The title holds no underscore; the text may, so it takes everything up to the last three.
    const std::vector<std::u16string> parts = SplitAtUnderscores(argument);
    if (parts.size() < 7 || parts[1].empty()) {
        return std::nullopt;
    }
    CSystemBox box;
    box.program = parts[1];
    box.title = parts[2];
    // For "1_App_Title_a_b_0_OK_0" there are 8 parts: indexes 3 and 4 rejoin as "a_b", and the
    // last three are kind 0, button "OK" and no second button.
    for (std::size_t i = 3; i + 3 < parts.size(); ++i) {
        if (i > 3) {
            box.text.push_back(u'_');
        }
        box.text += parts[i];
    }
    if (!ParseNumber(parts[parts.size() - 3], &box.kind)) {
        return std::nullopt;
    }
    box.button1 = parts[parts.size() - 2];
    // A second button of "0" stands for none, which CSystemBox expresses as an empty string.
    box.button2 = parts.back() == u"0" ? std::u16string() : parts.back();
    return box;
}

void CSystemMessageBoxes::ShowForProgram(const CSystemBox& box)
{
    {
        std::lock_guard lock(m_mutex);
        m_history.push_back(box);
        // Must come before the arranged answer is signalled or the box is queued, so the events
        // hold no answer from an earlier box.
        ResetProgramEventsLocked(box.program);
        if (m_arranged) {
            SignalProgramLocked(box, *m_arranged);
            m_arranged.reset();
            return;
        }
        m_shown.push_back(CEntry{box, nullptr});
    }
    NotifyDeviceDrawingChanged();
}

int CSystemMessageBoxes::ShowAndWait(const CSystemBox& box)
{
    auto waiting = std::make_shared<CWaiting>();
    {
        std::lock_guard lock(m_mutex);
        m_history.push_back(box);
        if (m_arranged) {
            const EBoxAnswer answer = *m_arranged;
            m_arranged.reset();
            return ResultOf(box, answer);
        }
        // With no one to press a button, the call answers Button1 at once instead of blocking.
        if (!m_interactive) {
            return ResultOf(box, EBoxAnswer::Button1);
        }
        // The queue is set before the entry becomes visible in m_shown, since Answer and Reset
        // post to it without a null check.
        waiting->queue = CThreadQueue::GetCurrent();
        m_shown.push_back(CEntry{box, waiting});
    }
    NotifyDeviceDrawingChanged();
    // A modal loop: the caller's windows keep their messages until the box is answered.
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            if (waiting->answered) {
                return ResultOf(box, waiting->answer);
            }
        }
        MSG message{};
        if (!GetMessageW(&message, nullptr, 0, 0)) {
            // GetMessageW has consumed the WM_QUIT, so it is posted again with its exit code for
            // the caller's own loop to end too.
            PostQuitMessage(static_cast<int>(message.wParam));
            std::lock_guard lock(m_mutex);
            // Takes the abandoned box off the queue, or it would stay on display and swallow the
            // next answer.
            std::erase_if(m_shown, [&](const CEntry& entry) { return entry.waiting == waiting; });
            return ResultOf(box, EBoxAnswer::Cancel);
        }
        // This is the wake-up from Answer or Reset. It has nothing to dispatch; looping back is
        // what makes the answered flag get read.
        if (message.message == WM_NULL && message.hwnd == nullptr) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::optional<CSystemBox> CSystemMessageBoxes::GetShown() const
{
    std::lock_guard lock(m_mutex);
    if (m_shown.empty()) {
        return std::nullopt;
    }
    return m_shown.front().box;
}

std::vector<CSystemBox> CSystemMessageBoxes::GetHistory() const
{
    std::lock_guard lock(m_mutex);
    return m_history;
}

bool CSystemMessageBoxes::Answer(EBoxAnswer answer)
{
    std::shared_ptr<CWaiting> waiting;
    {
        std::lock_guard lock(m_mutex);
        if (m_shown.empty()) {
            return false;
        }
        CEntry entry = std::move(m_shown.front());
        m_shown.pop_front();
        if (entry.waiting) {
            waiting = entry.waiting;
            waiting->answered = true;
            waiting->answer = answer;
        } else {
            SignalProgramLocked(entry.box, answer);
        }
    }
    if (waiting) {
        // The answer was stored before this post, so the woken loop is sure to find it.
        waiting->queue->Post(MSG{nullptr, WM_NULL, 0, 0, 0, {0, 0}});
    }
    NotifyDeviceDrawingChanged();
    return true;
}

void CSystemMessageBoxes::ArrangeAnswer(std::optional<EBoxAnswer> answer)
{
    std::lock_guard lock(m_mutex);
    m_arranged = answer;
}

void CSystemMessageBoxes::SetInteractive(bool interactive)
{
    std::lock_guard lock(m_mutex);
    m_interactive = interactive;
}

// Waiting callers are released with Cancel, while the message-box program's boxes vanish without
// any event being set. The interactive setting and the event handles are kept.
void CSystemMessageBoxes::Reset()
{
    std::vector<std::shared_ptr<CWaiting>> waiting;
    {
        std::lock_guard lock(m_mutex);
        for (CEntry& entry : m_shown) {
            if (entry.waiting) {
                entry.waiting->answered = true;
                entry.waiting->answer = EBoxAnswer::Cancel;
                waiting.push_back(entry.waiting);
            }
        }
        m_shown.clear();
        m_history.clear();
        m_arranged.reset();
    }
    for (const auto& each : waiting) {
        each->queue->Post(MSG{nullptr, WM_NULL, 0, 0, 0, {0, 0}});
    }
}

void CSystemMessageBoxes::ResetProgramEventsLocked(const std::u16string& program)
{
    std::vector<HANDLE>& events = m_events[program];
    if (events.empty()) {
        for (const char16_t* suffix : kEventSuffixes) {
            const std::u16string name = program + suffix;
            // The events are auto-reset and start unsignalled, so one answer releases one wait.
            events.push_back(CreateEventW(nullptr, FALSE, FALSE, name.c_str()));
        }
    }
    // An answer the program never waited for must not answer its next box.
    for (HANDLE event : events) {
        ResetEvent(event);
    }
}

void CSystemMessageBoxes::SignalProgramLocked(const CSystemBox& box, EBoxAnswer answer)
{
    // Clears all four events first, so only the latest answer is left signalled.
    ResetProgramEventsLocked(box.program);
    SetEvent(m_events[box.program][IndexOf(answer)]);
}

} // namespace platform

/*
 * Implements the text side of an edit window: the procedure turns messages into changes of the
 * window's CEditState and passes those it does not handle to DefWindowProcW. Typing, deleting and
 * inserting all end in ReplaceSelection, which leaves the caret behind the new text. The helpers
 * rely on start <= end <= text size. A window's state appears on first use and is dropped at
 * WM_DESTROY.
 */
#include "window/EditControl.h"

#include "platform/Messages.h"
#include "platform/Window.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

namespace platform {

namespace {

constexpr std::size_t kDefaultLimit = 30000;
// The limit that EM_LIMITTEXT sets when asked for 0.
constexpr std::size_t kLargestLimit = 0x7FFFFFFE;

// Positions and the limit count UTF-16 units, so a surrogate pair takes two.
struct CEditState
{
    std::u16string text;
    std::size_t start = 0; // selection start, not after end
    std::size_t end = 0;   // selection end, where the caret is
    std::size_t limit = kDefaultLimit;
};

// The state of every edit window, by handle. Only the owning thread touches a window's state,
// the lock guards the map itself.
class CEditStates
{
public:
    static CEditStates& GetInstance()
    {
        static CEditStates states;
        return states;
    }

    // Creates the state on first use. The reference outlives the lock because a std::map does not
    // move its elements; it ends with Forget for the same window.
    CEditState& Get(HWND window)
    {
        std::lock_guard lock(m_mutex);
        return m_states[window];
    }

    void Forget(HWND window)
    {
        std::lock_guard lock(m_mutex);
        m_states.erase(window);
    }

private:
    std::mutex m_mutex;
    std::map<HWND, CEditState> m_states;
};

bool IsMultiLine(HWND window)
{
    return (GetWindowLongW(window, GWL_STYLE) & ES_MULTILINE) != 0;
}

// With nothing selected this is a plain insertion. In "abcd" with 1 to 3 selected, inserting "X"
// gives "aXd" and the caret at 2. The limit is not checked here; that is up to the callers.
void ReplaceSelection(CEditState& edit, const std::u16string& insert)
{
    edit.text.replace(edit.start, edit.end - edit.start, insert);
    edit.start += insert.size();
    edit.end = edit.start;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void DeleteBackward(CEditState& edit)
{
    if (edit.start != edit.end) {
        ReplaceSelection(edit, u"");
        return;
    }
    if (edit.start == 0) {
        return;
    }
    // A surrogate pair or a "\r\n" goes as a whole, since half of either would be left as a broken
    // character or line end: "a\r\n" with the caret at 3 becomes "a".
    std::size_t count = 1;
    if (edit.start >= 2 && IsLowSurrogate(edit.text[edit.start - 1])) {
        count = 2;
    } else if (edit.start >= 2 && edit.text[edit.start - 1] == u'\n' && edit.text[edit.start - 2] == u'\r') {
        count = 2;
    }
    // Stretches the empty selection backwards over what is to go, so that ReplaceSelection removes
    // it.
    edit.start -= count;
    ReplaceSelection(edit, u"");
}

void DeleteForward(CEditState& edit)
{
    if (edit.start == edit.end && edit.end < edit.text.size()) {
        // A low surrogate in the next unit means that the caret is in front of a pair, which is
        // removed whole.
        edit.end += (edit.end + 1 < edit.text.size() && IsLowSurrogate(edit.text[edit.end + 1])) ? 2 : 1;
    }
    ReplaceSelection(edit, u"");
}

void InsertLimited(CEditState& edit, std::u16string insert)
{
    const std::size_t kept = edit.text.size() - (edit.end - edit.start);
    // The text may already be over the limit, as neither WM_SETTEXT nor EM_LIMITTEXT shortens it,
    // and the unsigned subtraction would wrap. With a limit of 10 and 8 units, 3 of them selected,
    // 5 are kept and there is room for 5.
    const std::size_t room = edit.limit > kept ? edit.limit - kept : 0;
    if (insert.size() > room) {
        insert.resize(room);
    }
    ReplaceSelection(edit, insert);
}

void OnCharacter(HWND window, CEditState& edit, WCHAR character)
{
    if (GetWindowLongW(window, GWL_STYLE) & ES_READONLY) {
        return;
    }
    const bool multiLine = IsMultiLine(window);
    // Backspace arrives as a character, while Delete arrives as a key and is handled in OnKey.
    if (character == 8) {
        DeleteBackward(edit);
        return;
    }
    std::u16string insert;
    if (character == 13) {
        if (!multiLine) {
            return;
        }
        insert = u"\r\n";
    } else if (character == 9 && multiLine) {
        insert = u"\t";
    } else if (character < 0x20) {
        return;
    } else {
        if ((GetWindowLongW(window, GWL_STYLE) & ES_NUMBER) && (character < u'0' || character > u'9')) {
            return;
        }
        insert.assign(1, character);
    }
    const std::size_t kept = edit.text.size() - (edit.end - edit.start);
    // Input that does not fit is dropped whole, so a "\r\n" is not split; InsertLimited cuts its
    // text instead.
    if (kept + insert.size() > edit.limit) {
        return;
    }
    ReplaceSelection(edit, insert);
}

void OnKey(CEditState& edit, WPARAM key)
{
    switch (key) {
    case VK_LEFT:
        // With a selection, the arrow keys just collapse it, left to its start and right to its
        // end, without a further step.
        edit.start = edit.end = (edit.start == edit.end && edit.start > 0) ? edit.start - 1 : edit.start;
        break;
    case VK_RIGHT:
        edit.start = edit.end =
            (edit.start == edit.end && edit.end < edit.text.size()) ? edit.end + 1 : edit.end;
        break;
    case VK_HOME:
        edit.start = edit.end = 0;
        break;
    case VK_END:
        edit.start = edit.end = edit.text.size();
        break;
    case VK_DELETE:
        DeleteForward(edit);
        break;
    default:
        break;
    }
}

// A start of -1 drops the selection and leaves the caret at its end; 0 with -1 selects everything.
// Otherwise values out of range become the text length and the two are put in order: with 5 units,
// (4, 2) selects 2 to 4 and (2, -1) selects 2 to 5.
void SetSelection(CEditState& edit, long long start, long long end)
{
    const auto length = static_cast<long long>(edit.text.size());
    if (start == -1) {
        edit.start = edit.end;
        return;
    }
    if (start == 0 && end == -1) {
        edit.start = 0;
        edit.end = edit.text.size();
        return;
    }
    start = (start < 0 || start > length) ? length : start;
    end = (end < 0 || end > length) ? length : end;
    edit.start = static_cast<std::size_t>(std::min(start, end));
    edit.end = static_cast<std::size_t>(std::max(start, end));
}

LRESULT CopyText(const std::u16string& text, WPARAM maxCount, LPARAM buffer)
{
    auto* out = reinterpret_cast<WCHAR*>(buffer);
    if (!out || maxCount == 0) {
        return 0;
    }
    // The count includes the terminator: "hello" with a maxCount of 4 copies "hel" and returns 3.
    const std::size_t count = std::min<std::size_t>(text.size(), maxCount - 1);
    std::copy_n(text.data(), count, out);
    out[count] = 0;
    return static_cast<LRESULT>(count);
}

} // namespace

LRESULT EditControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        CEditState& edit = CEditStates::GetInstance().Get(window);
        edit.text = create && create->lpszName ? std::u16string(create->lpszName) : std::u16string();
        return 0;
    }
    case WM_DESTROY:
        CEditStates::GetInstance().Forget(window);
        return 0;
    case WM_SETTEXT: {
        CEditState& edit = CEditStates::GetInstance().Get(window);
        const auto* text = reinterpret_cast<const WCHAR*>(lParam);
        edit.text = text ? std::u16string(text) : std::u16string();
        // The old positions could lie beyond the end of the new text.
        edit.start = edit.end = 0;
        return TRUE;
    }
    case WM_GETTEXT:
        return CopyText(CEditStates::GetInstance().Get(window).text, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(CEditStates::GetInstance().Get(window).text.size());
    case EM_GETSEL: {
        const CEditState& edit = CEditStates::GetInstance().Get(window);
        if (wParam) {
            *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(edit.start);
        }
        if (lParam) {
            *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(edit.end);
        }
        // The packed result has 16 bits for each position, so larger ones are capped at 0xFFFF;
        // the pointers above receive them in full.
        return MAKELONG(static_cast<WORD>(std::min<std::size_t>(edit.start, 0xFFFF)),
                        static_cast<WORD>(std::min<std::size_t>(edit.end, 0xFFFF)));
    }
    case EM_SETSEL:
        // Narrowed to int so that a -1 passed in the unsigned wParam arrives as -1.
        SetSelection(CEditStates::GetInstance().Get(window), static_cast<int>(wParam),
                     static_cast<int>(lParam));
        return 0;
    case EM_REPLACESEL: {
        const auto* text = reinterpret_cast<const WCHAR*>(lParam);
        InsertLimited(CEditStates::GetInstance().Get(window), text ? std::u16string(text) : std::u16string());
        return 0;
    }
    case EM_LIMITTEXT:
        CEditStates::GetInstance().Get(window).limit =
            wParam == 0 ? kLargestLimit : static_cast<std::size_t>(wParam);
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(CEditStates::GetInstance().Get(window).limit);
    case WM_CHAR:
        OnCharacter(window, CEditStates::GetInstance().Get(window), static_cast<WCHAR>(wParam));
        return 0;
    case WM_KEYDOWN:
        OnKey(CEditStates::GetInstance().Get(window), wParam);
        return 0;
    case WM_KEYUP:
        return 0;
    case WM_CUT:
    case WM_CLEAR:
        ReplaceSelection(CEditStates::GetInstance().Get(window), u"");
        return 0;
    case WM_COPY:
    case WM_PASTE:
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace platform

/*
 * Puts one window procedure in front of the system edit control and lets a record object decide
 * what reaches it. Create hands the record over as the creation parameter, WM_CREATE stores it in
 * the window's user data, and later messages find it there. The record's handlers run first, so
 * they see the window as it was before the current message; on a key release the key press has
 * already been applied. Calls such as SetText send messages into this same procedure, so handlers
 * can be entered again from inside them.
 */
#include "ui/NativeEdit.h"

#include "ui/AnsiByteLimit.h"
#include "ui/EditField.h"
#include "ui/InputPanelData.h"
#include "ui/MainWindow.h"

#include "platform/Window.h"

#include <algorithm>

namespace {

// Neither style includes WS_VISIBLE, so the window is created hidden. The auto-scroll flags let
// the text run past the edge of the rectangle instead of being refused there.
constexpr DWORD kMultiLineStyle = WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL;
constexpr DWORD kSingleLineStyle = WS_CHILD | ES_AUTOHSCROLL;

WNDPROC g_editProcedure = nullptr; // the system EDIT procedure, saved at registration

// Null until WM_CREATE has stored the record. WM_NCCREATE, for one, arrives earlier, which is why
// the callers test the result.
CNativeEdit* FindRecord(HWND window)
{
    return reinterpret_cast<CNativeEdit*>(::GetWindowLongW(window, GWL_USERDATA));
}

LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::CallWindowProcW(g_editProcedure, window, message, wParam, lParam);
}

// The text as it will be once the character has replaced the selection.
CString TextAfterCharacter(const CString& text, int start, int end, WCHAR character, bool multiLine)
{
    // With "abcd", a selection from 1 to 3 and the character X, the result is "aXd". When start
    // equals end, nothing is removed.
    CString after = text.Left(start);
    // Enter arrives as a single 13 but counts as the two characters CR LF in a multi-line field.
    // In a one-line field it adds nothing.
    if (character == 13) {
        if (multiLine) {
            after += u"\r\n";
        }
    } else {
        after += character;
    }
    after += text.Mid(end);
    return after;
}

} // namespace

bool RegisterNativeEditClass()
{
    // The static makes this run once, and a failure is remembered too: later calls return false
    // without trying again.
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        if (!::GetClassInfoW(nullptr, u"EDIT", &windowClass)) {
            return false;
        }
        // Saved before the new class exists, because PassOn needs it from a window's very first
        // message.
        g_editProcedure = windowClass.lpfnWndProc;
        // The other fields, among them the extra window bytes, stay as the EDIT procedure expects
        // them.
        windowClass.lpfnWndProc = &NativeEditWndProc;
        windowClass.hInstance = nullptr;
        windowClass.lpszClassName = kNativeEditClassName;
        return ::RegisterClassW(&windowClass) != 0;
    }();
    return registered;
}

LRESULT CALLBACK NativeEditWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Stored before the EDIT procedure handles WM_CREATE, so messages it causes already find the
    // record. The record's m_window is still null then, as CreateWindowExW has not returned.
    if (message == WM_CREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        ::SetWindowLongW(window, GWL_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        return PassOn(window, message, wParam, lParam);
    }
    CNativeEdit* record = FindRecord(window);
    switch (message) {
    case EM_SETSEL:
        if (record != nullptr) {
            // The casts turn an unsigned -1 back into a negative number, which OnSetSel tests for.
            record->OnSetSel(static_cast<int>(wParam), static_cast<int>(lParam));
        }
        break;
    case WM_KEYDOWN:
        // Esc is the main window's: it answers a message box shown over the field.
        if (wParam == VK_ESCAPE) {
            return ::SendMessageW(GetMainWindow(), message, wParam, lParam);
        }
        // Tab leaves a one-line field for the next (this window may be gone when it returns).
        if (wParam == VK_TAB && record != nullptr && record->OnTab()) {
            return 0;
        }
        break;
    case WM_KEYUP:
        if (record != nullptr) {
            record->OnKeyUp();
        }
        break;
    case WM_CHAR:
        if (record != nullptr && !record->OnChar(static_cast<WCHAR>(LOWORD(wParam)))) {
            return 0;
        }
        break;
    case WM_COMMAND:
    case WM_CUT:
        return 0;
    case WM_EDIT_SETTEXT:
        if (record != nullptr) {
            record->SetText(reinterpret_cast<LPCWSTR>(wParam));
        }
        return 0;
    default:
        break;
    }
    return PassOn(window, message, wParam, lParam);
}

CNativeEdit::~CNativeEdit()
{
    // The window holds a plain pointer to this record in its user data, so it must not outlive it.
    Destroy();
}

HWND CNativeEdit::Create(CEditField* owner)
{
    // Checked before Destroy, so a null owner or a failed registration leaves an existing window
    // in place.
    if (owner == nullptr || !RegisterNativeEditClass()) {
        return nullptr;
    }
    Destroy();
    // Set before the window exists so that handlers entered during creation find the owner; taken
    // back if creation fails.
    m_owner = owner;
    const RECT& rect = owner->m_rect;
    m_window = ::CreateWindowExW(0, kNativeEditClassName, nullptr,
                                 owner->IsMultiLine() ? kMultiLineStyle : kSingleLineStyle, rect.left,
                                 rect.top, rect.right - rect.left, rect.bottom - rect.top, GetMainWindow(),
                                 nullptr, nullptr, this);
    if (m_window == nullptr) {
        m_owner = nullptr;
        return nullptr;
    }
    ::SetFocus(m_window);
    m_active = 1;
    return m_window;
}

void CNativeEdit::Destroy()
{
    // The fields are cleared first because DestroyWindow sends messages that still reach this
    // record. With no owner the handlers return early, and a nested Destroy finds no window to
    // destroy twice.
    HWND window = m_window;
    m_owner = nullptr;
    m_window = nullptr;
    m_active = 0;
    if (window != nullptr) {
        ::DestroyWindow(window);
    }
}

// A null text empties the window. The closing EM_SETSEL passes through OnSetSel, which trims the
// text to the field's byte limit and mirrors it into the field.
void CNativeEdit::SetText(LPCWSTR text)
{
    if (m_window == nullptr) {
        return;
    }
    // The text may be this window's own: its length is taken before the window changes.
    const CString copy = text != nullptr ? CString(text) : CString();
    ::SendMessageW(m_window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.GetString()));
    ::SendMessageW(m_window, EM_SETSEL, copy.GetLength(), copy.GetLength());
}

// This counts characters, not bytes, so it does not replace the byte check in OnChar.
void CNativeEdit::SetLimit(int limit)
{
    if (m_window != nullptr) {
        ::SendMessageW(m_window, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
    }
}

CString CNativeEdit::ReadText() const
{
    if (m_window == nullptr) {
        return CString();
    }
    const int length = ::GetWindowTextLengthW(m_window);
    CString text;
    // One place more for the terminating null, which the returned count leaves out: a text of 5
    // needs a buffer of 6 and is released with at most 5. A failed read returns 0 and gives an
    // empty string.
    WCHAR* buffer = text.GetBufferSetLength(length + 1);
    const int read = ::GetWindowTextW(m_window, buffer, length + 1);
    text.ReleaseBuffer(std::clamp(read, 0, length));
    return text;
}

// The positions are taken through the pointers, since the message's return value packs them into
// 16 bits each.
void CNativeEdit::ReadSelection(int* start, int* end) const
{
    DWORD first = 0;
    DWORD last = 0;
    ::SendMessageW(m_window, EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
    *start = static_cast<int>(first);
    *end = static_cast<int>(last);
}

void CNativeEdit::OnKeyUp()
{
    if (m_owner == nullptr) {
        return;
    }
    int start = 0;
    int end = 0;
    ReadSelection(&start, &end);
    m_owner->MirrorNativeState(ReadText(), start, end);
}

bool CNativeEdit::OnChar(WCHAR character)
{
    if (m_owner == nullptr) {
        return true;
    }
    if (GetSipImData() > 0) {
        // The panel in the input method's modes sends no key releases: the text is mirrored
        // once the character is in.
        ::PostMessageW(m_window, WM_KEYUP, 0, 0);
    }
    const int limit = m_owner->GetMaxBytes();
    // A limit of zero or less means no limit. Backspace and the other control characters pass
    // unmeasured; Enter is measured because it can add two characters.
    if (character == 8 || character == 0 || limit <= 0 || (character < 0x20 && character != 13)) {
        return true;
    }
    int start = 0;
    int end = 0;
    ReadSelection(&start, &end);
    // With a limit of 10 and 9 one-byte characters, Enter in a multi-line field would make 11 and
    // is refused. With one of the 9 selected it makes 10 and passes.
    const CString after = TextAfterCharacter(ReadText(), start, end, character, m_owner->IsMultiLine());
    return CountAnsiBytes(after) <= limit;
}

bool CNativeEdit::OnTab()
{
    if (m_owner == nullptr || m_owner->IsMultiLine()) {
        return false;
    }
    m_owner->FocusNextField();
    return true;
}

// The EDIT procedure has not applied the new selection yet, so it is worked out here from the
// arguments instead of being read back.
void CNativeEdit::OnSetSel(int start, int end)
{
    if (m_owner == nullptr) {
        return;
    }
    CString text = ReadText();
    const int length = text.GetLength();
    if (start < 0) {
        // Only the selection collapses: the caret stays where it is.
        int current = 0;
        // With 2 to 5 selected, the field receives 5 and 5.
        ReadSelection(&current, &end);
        start = end;
    } else {
        // For a text of 8, the pair 0 and -1 becomes 0 to 8, and 20 and 3 becomes 3 to 8, so the
        // field receives an ordered pair inside the text.
        end = (end < 0 || end > length) ? length : end;
        start = std::min(start, length);
        if (start > end) {
            std::swap(start, end);
        }
    }
    // When the text had to be cut, the window gets the shorter one and the positions are pulled
    // back to its end. Setting the text does not lead back here, as WM_SETTEXT has no case in
    // NativeEditWndProc.
    if (!TruncateToAnsiBytes(&text, m_owner->GetMaxBytes())) {
        ::SetWindowTextW(m_window, text.GetString());
        start = std::min(start, text.GetLength());
        end = std::min(end, text.GetLength());
    }
    m_owner->MirrorNativeState(text, start, end);
}

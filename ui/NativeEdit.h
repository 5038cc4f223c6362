// CNativeEdit: the hidden native window behind an edit field. While the field has the focus it
// owns an invisible child of the main window, of the program's class "OVEDIT" (the system "EDIT"
// class with the window procedure NativeEditWndProc in front of it), which takes the keyboard
// focus, the input panel's characters and the Korean input method's composition, and keeps the
// text, caret and selection. Its handlers run before the EDIT procedure sees the message:
// - WM_CHAR: a character that would take the text past the field's byte limit is refused;
// - WM_KEYUP and EM_SETSEL: the window's whole text and selection are mirrored into the field
//   (the input method selects the syllable it is composing, so the selection's length is the
//   composition's);
// - WM_KEYDOWN of Esc goes to the main window instead (a message box over the field answers it);
//   Tab in a one-line field moves the focus to the next field (CEditField::FocusNextField), and a
//   multi-line field takes it as a character;
// - WM_CUT and WM_COMMAND do nothing (no clipboard);
// - WM_EDIT_SETTEXT puts the text in wParam back into the window, caret at its end.
#pragma once

#include "platform/CString.h"
#include "platform/Messages.h"
#include "platform/Types.h"

class CEditField;

#define WM_EDIT_SETTEXT (WM_USER + 1)

inline const WCHAR kNativeEditClassName[] = u"OVEDIT";

class CNativeEdit
{
public:
    CNativeEdit() = default;
    ~CNativeEdit();
    CNativeEdit(const CNativeEdit&) = delete;
    CNativeEdit& operator=(const CNativeEdit&) = delete;

    // Creates the window for the owner at the owner's rectangle (multi-line when the owner is)
    // and gives it the keyboard focus; a window left from before is destroyed first. Null when
    // no owner is given or the window cannot be made.
    HWND Create(CEditField* owner);
    void Destroy();
    // Replaces the window's text and puts the caret at its end.
    void SetText(LPCWSTR text);
    // The window's limit in characters (EM_LIMITTEXT).
    void SetLimit(int limit);
    // The window's whole text (empty without a window).
    CString ReadText() const;

    HWND GetWindow() const { return m_window; }
    bool IsActive() const { return m_active != 0; }

    void OnKeyUp();
    // False when the character must not reach the window.
    bool OnChar(WCHAR character);
    void OnSetSel(int start, int end);
    // Tab: true when the key moved the focus on (a one-line field), and must go no further.
    bool OnTab();

private:
    // The selection's start and end, read from the window.
    void ReadSelection(int* start, int* end) const;

    CEditField* m_owner = nullptr; // not owned: the field that made the window
    HWND m_window = nullptr;       // owned: destroyed by Destroy and the destructor
    int m_active = 0;
};

// Registers "OVEDIT" once; later calls do nothing. True when the class exists.
bool RegisterNativeEditClass();
LRESULT CALLBACK NativeEditWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

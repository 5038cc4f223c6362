// The built-in "EDIT" window class: a text buffer with a caret and a selection that takes
// characters and keys. It is never drawn: the program draws what it mirrors from it.
//
// WM_CHAR inserts the character in place of the selection (backspace deletes the selection or
// the character before the caret; return starts a new line in a multi-line edit only; other
// control characters are ignored); a character that would pass the limit of EM_LIMITTEXT is
// refused. EM_GETSEL packs start and end with MAKELONG; EM_SETSEL clamps to the text, swaps a
// reversed pair, selects everything for (0, -1) and only collapses the selection for a start
// of -1. WM_SETTEXT is not limited and puts the caret at the start. The device has no
// clipboard: WM_CUT and WM_CLEAR delete the selection, WM_COPY and WM_PASTE do nothing.
#pragma once

#include "platform/Types.h"

namespace platform {

LRESULT EditControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace platform

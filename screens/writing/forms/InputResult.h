// CInputResult: what the text and line input screens hand back to the screen that opened them
// when the member leaves with the title bar's buttons: which button, the field's text and the
// secret check box. A plain struct that the opener receives by its type (OpenForResult, kit
// ScreenResults.h).
#pragma once

#include "platform/CString.h"

// Which title bar button the member left with.
enum EInputResultCode
{
    INPUT_RESULT_CANCELLED = 100, // the left button
    INPUT_RESULT_CONFIRMED = 101, // the right button
};

class CInputResult
{
public:
    EInputResultCode m_code = INPUT_RESULT_CANCELLED;
    CString m_text;
    int m_secret = 0; // 1: the secret check box was checked
};

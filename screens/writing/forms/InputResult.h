// CInputResult: what the text and line input screens hand back to the screen that opened them
// when the member leaves with the title bar's buttons. It travels as its own type: a receiver
// recognises it with dynamic_cast and copies what it needs at once.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

enum EInputResultCode
{
    INPUT_RESULT_CANCELLED = 100, // the left button
    INPUT_RESULT_CONFIRMED = 101, // the right button
};

class CInputResult : public CNavArg
{
public:
    CInputResult() = default;
    ~CInputResult() override = default;

    void Clear() override
    {
        m_code = 0;
        m_text.Empty();
        m_secret = 0;
    }

    int m_code = 0; // EInputResultCode
    CString m_text;
    int m_secret = 0; // 1: the secret check box was checked
};

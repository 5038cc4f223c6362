// CIntStringPair: a number and a text handed back between screens; the frequent-address picker
// hands one back (ADDRESS_PICKED with the address, or ADDRESS_PICKER_LEFT). It travels as its own
// type: a receiver recognises it with dynamic_cast.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

enum EAddressPickerResult
{
    ADDRESS_PICKER_LEFT = 100, // the title bar's left button
    ADDRESS_PICKED = 102,      // a domain was picked
};

class CIntStringPair : public CNavArg
{
public:
    void Clear() override
    {
        m_value = 0;
        m_text.Empty();
    }

    int m_value = 0;
    CString m_text;
};

// CPhoneNumberEntry: one phone number of a contact with its kind (1 = mobile; the family's
// contacts application reads the kinds).
#pragma once

#include "platform/CString.h"
#include "ui/UiObject.h"

class CPhoneNumberEntry : public CUiObject
{
public:
    CPhoneNumberEntry() = default;
    CPhoneNumberEntry(const CString& number, int kind) : m_kind(kind), m_number(number) {}

    void Set(const CString& number, int kind)
    {
        m_number = number;
        m_kind = kind;
    }

    int m_kind = 0;
    CString m_number;
};

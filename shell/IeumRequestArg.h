// CIeumRequestArg: opens the detail of one friend (이음) request the member received, filled from
// the start summary's request entry. The kind is the opener's; the screen does not read it.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CIeumRequestArg : public CNavArg
{
public:
    CIeumRequestArg() { CIeumRequestArg::Clear(); }
    ~CIeumRequestArg() override = default;

    void Clear() override
    {
        m_requesterId.Empty();
        m_requesterName.Empty();
        m_ownName.Empty();
        m_requesterIeumName.Empty();
        m_ownIeumName.Empty();
        m_flag = 0;
        m_message.Empty();
    }
    void Assign(const CIeumRequestArg& other)
    {
        m_kind = other.m_kind;
        m_requesterId = other.m_requesterId;
        m_requesterName = other.m_requesterName;
        m_ownName = other.m_ownName;
        m_requesterIeumName = other.m_requesterIeumName;
        m_ownIeumName = other.m_ownIeumName;
        m_flag = other.m_flag;
        m_message = other.m_message;
    }

    CString m_requesterId;
    CString m_requesterName;
    CString m_ownName;
    CString m_requesterIeumName;
    CString m_ownIeumName;
    int m_flag = 0; // 1 or 3: new ieum names for an existing relation
    CString m_message;
};

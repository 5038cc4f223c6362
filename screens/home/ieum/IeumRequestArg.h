// CIeumRequestArg: one friend request that another member sent to the signed-in member, as the
// notification list gives it: who asks, the names each of the two would carry, the message, and
// whether it asks for a new relation or new names for an existing one (flag 1 or 3).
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

    // Kind, texts and flag of the other record; assigning a record to itself changes nothing.
    void Assign(const CIeumRequestArg& other)
    {
        if (&other == this) {
            return;
        }
        m_kind = other.m_kind;
        m_requesterId = other.m_requesterId;
        m_requesterName = other.m_requesterName;
        m_ownName = other.m_ownName;
        m_requesterIeumName = other.m_requesterIeumName;
        m_ownIeumName = other.m_ownIeumName;
        m_flag = other.m_flag;
        m_message = other.m_message;
    }

    // A change of the names of an existing relation rather than a new one.
    bool IsChange() const { return m_flag == 1 || m_flag == 3; }

    CString m_requesterId;       // contact_from_id
    CString m_requesterName;     // contact_from_name
    CString m_ownName;           // contact_to_name
    CString m_requesterIeumName; // contact_from_relationname
    CString m_ownIeumName;       // contact_to_relationname
    int m_flag = 0;              // contact_flag
    CString m_message;           // contact_comment
};

// CIeumSendArg: opens the friend request send screen (kind 49): the member asked, and in confirm
// mode the names and the message entered on the entry page. Clear empties those three texts.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CIeumSendArg : public CNavArg
{
public:
    CIeumSendArg() = default;
    ~CIeumSendArg() override = default;

    void Clear() override
    {
        m_relationTo.Empty();
        m_relationFrom.Empty();
        m_message.Empty();
    }

    CString m_targetId;
    CString m_targetName;
    int m_confirm = 0;      // 0 entry mode, otherwise confirm mode
    CString m_relationTo;   // the name for the member asked ("relation_to")
    CString m_relationFrom; // the name for oneself ("relation_from")
    CString m_message;      // "content"
};

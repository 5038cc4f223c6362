// CContactSaveArg: opens the save-to-contacts screen for a friend: kind 37 from the friend list,
// 41 from the contact-a-friend screen. The screen reads only the member id.
#pragma once

#include "shell/NavKinds.h"
#include "ui/NavArg.h"

#include "platform/CString.h"

class CContactSaveArg : public CNavArg
{
public:
    static constexpr int kFromFriendList = NAVKIND_CONTACT_SAVE_FROM_LIST;
    static constexpr int kFromContactScreen = NAVKIND_CONTACT_SAVE_FROM_CONTACT;

    CContactSaveArg() = default;
    ~CContactSaveArg() override = default;

    void Clear() override
    {
        m_displayName.Empty();
        m_memberId.Empty();
        m_text3.Empty();
    }

    CString m_displayName;
    CString m_memberId; // the friend's member id
    CString m_text3;
};

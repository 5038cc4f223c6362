// CContactSaveArg: opens the save-to-contacts screen for a friend: kind 37 from the friend list,
// 41 from the contact-a-friend screen; the screen reads only the member id. The blog contact form
// is opened with kind 91 from the blog owner's profile: the owner's member id and blog id.
#pragma once

#include "shell/NavKinds.h"
#include "ui/NavArg.h"

#include "platform/CString.h"

// The save-to-contacts screen opened from the friend list.
enum class ESaveContactKind : int
{
    FromFriendList = 37,
};

class CContactSaveArg : public CNavArg
{
public:
    static constexpr int kFromFriendList = NavKind(ESaveContactKind::FromFriendList);
    static constexpr int kFromContactScreen = NAVKIND_CONTACT_SAVE_FROM_CONTACT;

    CContactSaveArg() = default;
    ~CContactSaveArg() override = default;

    void Clear() override
    {
        m_displayName.Empty();
        m_memberId.Empty();
        m_text3.Empty();
        m_blogId.Empty();
    }

    CString m_displayName;
    CString m_memberId; // the friend's member id
    CString m_text3;
    CString m_blogId; // the blog owner's blog id (the blog contact form)
};

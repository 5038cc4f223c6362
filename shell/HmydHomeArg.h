// CHmydHomeArg: a member's home page as the shell opens it (a deep link, a notification, the home
// factory's user value) and as screens hand it back to the home page or the contact screen, which
// read its kind as their own (EHomeKind, EContactFriendKind, screens/common/ScreenFactory.h). The
// home page's kinds FromIeumUpdates, AsGiven, HandBack and DeepLink name the owner; for ById,
// FromContent, Return, DiaryList, OwnWhenEmpty and FromContact an empty owner id means the
// member's own page.
//
// The opener's home page data travels as a shared copy, so the opened screen may keep it however
// long it lives; the record an opener hands on for EHomeKind::HandBack belongs to that opener,
// which lies below the home page in the history for as long as the home page can hand it back.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

#include <memory>

class CHomeMainResult;

class CHmydHomeArg : public CNavArg
{
public:
    CHmydHomeArg() { CHmydHomeArg::Clear(); }
    ~CHmydHomeArg() override = default;

    void Clear() override
    {
        m_ownerId.Empty();
        m_ownerName.Empty();
        m_homeData.reset();
        m_backArg = nullptr;
        m_backValue = 0;
    }

    CString m_ownerId;
    CString m_ownerName;
    std::shared_ptr<const CHomeMainResult> m_homeData; // the opener's loaded home page, or null
    // Not owned: what the home page hands back when the member leaves it (EHomeKind::HandBack:
    // the friend request the opener showed).
    CNavArg* m_backArg = nullptr;
    int m_backValue = 0; // kept by the home page and handed on to the member's own home
};

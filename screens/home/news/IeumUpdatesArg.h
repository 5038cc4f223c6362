// CIeumUpdatesArg: what the next friends' updates screen shows: mode 1 a friend picked in the
// grid, 2 another page of friends, 3 another page of the friend's updates. For modes 1 and 3 it
// carries the friend page the opener shows, as a shared copy, so that the next screen shows the
// same friends without asking for them again.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

#include <memory>

class CIeumUpdateListResult;

// The friends' updates given back the diary list they opened.
enum class EIeumUpdatesKind : int
{
    DiaryHandedBack = 28,
};

class CIeumUpdatesArg : public CNavArg
{
public:
    enum EMode
    {
        MODE_NONE = -1,
        MODE_FRIEND = 1,
        MODE_FRIEND_PAGE = 2,
        MODE_DETAIL_PAGE = 3,
    };

    CIeumUpdatesArg() { CIeumUpdatesArg::Clear(); }
    ~CIeumUpdatesArg() override = default;

    // The selected index is the opener's and stays.
    void Clear() override
    {
        m_mode = MODE_NONE;
        m_ieumId.Empty();
        m_listPage = -1;
        m_detailPage = -1;
        m_friends.reset();
    }

    int m_mode = MODE_NONE;
    CString m_ieumId;
    int m_listPage = -1;   // 0-based
    int m_detailPage = -1; // 0-based
    int m_selectedIndex = 0;
    std::shared_ptr<const CIeumUpdateListResult> m_friends; // the opener's friend page, or null
};

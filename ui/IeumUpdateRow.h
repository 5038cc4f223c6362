// CIeumUpdateRow: a row of the friends' updates screen: a kind icon (1 photo, 2 diary, 3 blog),
// the friend's name and a time at the right, over a button that takes the whole row. Any tap
// calls m_tapped.
#pragma once
#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/ControlList.h"

#include "platform/CString.h"

class CIeumUpdateRow : public CContainer
{
public:
    static constexpr int kIconId = 1;
    static constexpr int kNameId = 2;
    static constexpr int kTimeId = 3;
    static constexpr int kButtonId = 4;

    CIeumUpdateRow() = default;
    ~CIeumUpdateRow() override;
    bool OnCreate() override;
    void Release() override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    void SetName(const CString& name) { m_name = name; }
    void SetTimeText(const CString& text) { m_timeText = text; }
    void SetHighlighted(int highlighted) { m_highlighted = highlighted; }

    int m_kind = 0;
    CString m_name;
    CString m_timeText;
    int m_highlighted = 0;
    CControlList m_created;      // owned: the children OnCreate made
    CCommandCallback<> m_tapped; // any tap on the row
};

// CButton: a widget that tells its parent when it is clicked (OnCommand with code 0), unless
// its owner turned the notify flag off. It paints a white box, or a black one while pressed.
// Parents tell buttons apart by the sender's id, unless the owner set the button's m_clicked, which
// a click then calls instead.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/Widget.h"

#include <cstdint>

class CButton : public CWidget
{
public:
    CButton() = default;
    ~CButton() override = default;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnClick() override;
    // Code 1 to the parent when the notify flag is set.
    virtual void NotifyParentCode1();

    // The parent's OnCommand with this button as the sender.
    void NotifyParent(int code, std::intptr_t a, std::intptr_t b);

    int m_notify = 1;             // 0: a click tells nobody
    CCommandCallback<> m_clicked; // set: a click calls it, and the parent hears nothing
};

// CInputEditField: the text input screen's edit field. Its native window lives from the screen's
// set-up to the screen's end, and while keep-active is set it behaves as focused even when it
// is not: the input panel stays up and the caret keeps blinking (once a second). Its caret is
// drawn on its line relative to the field's own top, so that it scrolls with the text.
#pragma once

#include "ui/EditField.h"

class CInputEditField : public CEditField
{
public:
    static constexpr UINT kInputBlinkInterval = 1000;

    CInputEditField() = default;
    ~CInputEditField() override;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void SetFocus(bool focused) override;
    void Reactivate(bool on) override;

    int m_keepActive = 0;
    int m_savedKeepActive = 0;
};

// CCheckBox: a button with a checked flag that every click inverts. It calls its owner's m_clicked
// once the flag changed (the owner reads IsChecked), or, while the owner set none, tells its parent
// code 1 when it became checked and 2 when it became unchecked, whatever the notify flag says.
#pragma once

#include "ui/Button.h"

enum ECheckBoxCode
{
    CHECKBOX_CHECKED = 1,
    CHECKBOX_UNCHECKED = 2,
};

class CCheckBox : public CButton
{
public:
    CCheckBox() = default;
    ~CCheckBox() override = default;

    // The button's box, then a "v" in the current font when checked.
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnClick() override { Toggle(); }

    void Toggle();
    // With notify not 0 the owner (or the parent) hears the new state as from a click.
    void SetChecked(int checked, int notify);
    bool IsChecked() const { return m_checked != 0; }

    int m_checked = 0;

private:
    void Report();
};

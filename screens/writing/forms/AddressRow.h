// CAddressRow: one mail domain in the frequent-address screens: a row button over the whole row
// (pressed picture 176), the domain's label, and in the delete screen a check box. A checked row
// is shaded; a pressed row shows its label in white. A tap on the row calls the owner's m_chosen.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/ImageCheckBox.h"
#include "ui/Label.h"

#include "platform/CString.h"

enum EAddressRowMode
{
    ADDRESS_ROW_WITH_CHECK_BOX = 100,
    ADDRESS_ROW_PLAIN = 101,
};

class CAddressRow : public CContainer
{
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 71;
    static constexpr int kButtonId = 1;
    static constexpr int kCheckBoxId = 3;
    static constexpr int kLabelId = 4;

    CAddressRow() = default;
    ~CAddressRow() override = default;

    // Stores the domain and mode and creates the row at (0, 0), 480 x 71.
    bool Setup(int id, LPCWSTR domain, int mode);

    bool OnCreate() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    // The row button's pressed state.
    void SetFocus(bool pressed) override;

    const CString& GetDomain() const { return m_domain; }
    CImageCheckBox& GetCheckBox() { return m_checkBox; }
    CLabel& GetLabel() { return m_label; }

    int m_checkedCopy = 0; // the check box's state, as the delete screen last read it
    CCommandCallback<> m_chosen;

private:
    CString m_domain;
    CImageButton m_button;
    CImageCheckBox m_checkBox;
    CLabel m_label;
    int m_mode = ADDRESS_ROW_PLAIN;
};

// CCheckBoxRow: a write-form row with a check box and its caption ("비공개"). The owner writes the
// initial state before creating the row and reads IsChecked when it submits; a tap on the box
// toggles it and calls m_toggled with the new state.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/FormRow.h"
#include "ui/ImageCheckBox.h"

class CCheckBoxRow : public CFormRow
{
public:
    static constexpr int kCheckBoxId = 1;

    CCheckBoxRow() = default;
    ~CCheckBoxRow() override = default;

    bool OnCreate() override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    // The box's unchecked, unchecked-pressed and checked pictures of the image source, asked on
    // the row grey (there is no checked-pressed picture).
    void SetImages(int unchecked, int uncheckedPressed, int checked);
    bool IsChecked() const { return m_checkBox.IsChecked(); }

    CImageCheckBox& GetCheckBox() { return m_checkBox; }

    int m_initialChecked = 0;         // written by the owner before the row is created
    CCommandCallback<bool> m_toggled; // a toggle calls it with the new state

private:
    CImageCheckBox m_checkBox;
};

/*
 * Puts a check box and a caption into a form row, and passes the box's state codes on to the row's
 * owner as a bool.
 */
#include "ui/CheckBoxRow.h"

#include "ui/ImageSource.h"

bool CCheckBoxRow::OnCreate()
{
    m_checkBox.CreateFromRect(kCheckBoxId, &m_boxRect);
    // With notify 0 the initial state is set silently, so m_toggled is not called during creation.
    m_checkBox.SetChecked(m_initialChecked, 0);
    AddChild(&m_checkBox);
    AddCaption();
    return true;
}

void CCheckBoxRow::OnCommand(CControl* sender, int code, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (sender->m_id != kCheckBoxId) {
        return;
    }
    m_toggled.Call(code == CHECKBOX_CHECKED);
}

void CCheckBoxRow::SetImages(int unchecked, int uncheckedPressed, int checked)
{
    // The check box takes the checked picture second and the pressed one third, unlike this
    // function's parameters.
    m_checkBox.SetImages(GetSourceImage(unchecked, kRowGrey), GetSourceImage(checked, kRowGrey),
                         GetSourceImage(uncheckedPressed, kRowGrey), nullptr);
}

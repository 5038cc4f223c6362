#include "ui/CheckBoxRow.h"

#include "ui/ImageSource.h"

bool CCheckBoxRow::OnCreate()
{
    m_checkBox.CreateFromRect(kCheckBoxId, &m_boxRect);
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
    const bool checked = code == CHECKBOX_CHECKED;
    if (!m_toggled.Call(checked) && m_parent != nullptr) {
        m_parent->OnCommand(this, kToggledCode, checked ? 1 : 0, 0);
    }
}

void CCheckBoxRow::SetImages(int unchecked, int uncheckedPressed, int checked)
{
    m_checkBox.SetImages(GetSourceImage(unchecked, kRowGrey), GetSourceImage(checked, kRowGrey),
                         GetSourceImage(uncheckedPressed, kRowGrey), nullptr);
}

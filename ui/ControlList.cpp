#include "ui/ControlList.h"

#include "ui/Control.h"

CControlList::~CControlList()
{
    m_controls.RemoveAll();
}

CControl* CControlList::Append(CControl* control)
{
    if (control != nullptr) {
        m_controls.AddTail(control);
    }
    return control;
}

void CControlList::DeleteAll()
{
    // Taken off the list before it is deleted, so that a destructor that looks at the list sees
    // only controls that still exist.
    while (!m_controls.IsEmpty()) {
        delete m_controls.RemoveHead();
    }
}

CControl* CControlList::FindById(int id) const
{
    for (POSITION position = m_controls.GetHeadPosition(); position != nullptr;) {
        CControl* control = m_controls.GetNext(position);
        if (control->m_id == id) {
            return control;
        }
    }
    return nullptr;
}

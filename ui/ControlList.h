// CControlList: the owning list in which a screen, row or popup keeps every control it created
// with new; DeleteAll deletes them (after the owner has released its containers). The destructor
// only empties the list.
#pragma once

#include "ui/ControlPointerList.h"

class CControlList
{
public:
    CControlList() = default;
    virtual ~CControlList();
    CControlList(const CControlList&) = delete;
    CControlList& operator=(const CControlList&) = delete;

    // Appends at the tail and returns the same control, so that one expression can create and
    // append it.
    CControl* Append(CControl* control);
    template <typename T>
    T* Add(T* control)
    {
        Append(control);
        return control;
    }
    // Deletes every control from head to tail, then empties the list.
    void DeleteAll();
    // The first control with the id, or null.
    CControl* FindById(int id) const;
    int GetCount() const { return static_cast<int>(m_controls.GetCount()); }

private:
    CControlPointerList m_controls; // owned
};

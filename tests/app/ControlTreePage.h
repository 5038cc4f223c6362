// A page holding the controls a test places on it, for the tests of what the script runner taps
// and dumps: it completes its opening at once, keeps the controls whose clicks reached it, and
// deletes its controls with itself.
#pragma once

#include "shell/Application.h"
#include "ui/Container.h"
#include "ui/ControlList.h"
#include "ui/Page.h"

#include <vector>

class CControlTreePage : public CPage
{
public:
    CControlTreePage() = default;
    ~CControlTreePage() override { m_controls.DeleteAll(); }

    void OnArgs(CNavArg* /*argument*/) override { GetScreenManager()->CompleteTransition(); }
    void OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/) override
    {
        m_clicked.push_back(sender);
    }

    // A new control of the class with the id at the rectangle (relative to its parent, this page
    // when parent is null), added to the parent.
    template <typename T>
    T* Place(CContainer* parent, int id, int left, int top, int right, int bottom)
    {
        T* control = m_controls.Add(new T);
        control->Create(id, left, top, right - left, bottom - top);
        (parent != nullptr ? parent : this)->AddChild(control);
        return control;
    }
    // A control that an owner other than a container holds (a scroll view's content, a row).
    template <typename T>
    T* Make(int id, int left, int top, int right, int bottom)
    {
        T* control = m_controls.Add(new T);
        control->Create(id, left, top, right - left, bottom - top);
        return control;
    }

    std::vector<CControl*> m_clicked; // not owned: the senders of the clicks, oldest first

private:
    CControlList m_controls; // owned
};

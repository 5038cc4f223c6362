// CCommandCallback: what a tap on a control means, set by the control's owner as a function with a
// typed payload (the part of a row tapped, the title bar's button ...). The rows, panels, bars and
// grids tell their owners only through their callbacks: one left unset makes the tap do nothing. A
// plain control inside one of them (a button, a check box, a count badge, a picture cell) tells
// that container through OnCommand while its own callback is unset: that is how the container
// hears its children, and no screen hears those reports.
#pragma once

#include <functional>
#include <utility>

template <typename... TArgs>
class CCommandCallback
{
public:
    using TFunction = std::function<void(TArgs...)>;

    void Set(TFunction function) { m_function = std::move(function); }
    // A member function of the owner, which must outlive the control.
    template <class TOwner>
    void Bind(TOwner& owner, void (TOwner::*method)(TArgs...))
    {
        m_function = [&owner, method](TArgs... args) { (owner.*method)(args...); };
    }
    void Clear() { m_function = nullptr; }
    bool IsSet() const { return static_cast<bool>(m_function); }

    // Calls the function; false when none is set. The function may delete the control that holds
    // this callback (a screen building its page anew): it runs from a copy.
    bool Call(TArgs... args) const
    {
        if (!m_function) {
            return false;
        }
        const TFunction function = m_function;
        function(args...);
        return true;
    }

private:
    TFunction m_function;
};

// CNavArg: what a page is given when it is opened or returned to. The kind, a program-wide code,
// tells the page why; subclasses carry the rest and reset it in Clear. The opener owns its
// argument objects (usually one member refilled for every hand-over); the opened page copies what
// it needs in OnArgs and keeps no pointer to the argument.
#pragma once

#include "ui/UiObject.h"

class CNavArg : public CUiObject
{
public:
    CNavArg() = default;
    ~CNavArg() override = default;

    // Resets the subclass's fields; nothing here.
    virtual void Clear() {}

    int m_kind = 0; // set by the opener before every hand-over
};

// CPickedPhotosArg: what the phone album picker and its attach preview hand back to the screen
// that opened the first picker: the chosen picture paths of the phone (at least one), in grid
// order. A member who backs out hands back nothing. The screen that hands it back owns the
// record; the receiver copies the paths in its OnArgs.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

class CPickedPhotosArg : public CNavArg
{
public:
    CPickedPhotosArg() = default;
    ~CPickedPhotosArg() override = default;

    void Clear() override { m_paths.RemoveAll(); }

    CSimpleArray<CString> m_paths;
};

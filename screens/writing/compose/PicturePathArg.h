// CPicturePathArg: the path of a content picture made by the composer. The touch content screen is
// opened with it (the picture to show), and the compose view screen hands one back when the member
// confirms a page (the JPEG it wrote). Whoever hands it over owns it; the receiver copies the path.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CPicturePathArg : public CNavArg
{
public:
    CPicturePathArg() = default;
    ~CPicturePathArg() override = default;

    void Clear() override { m_path.Empty(); }

    CString m_path;
};
